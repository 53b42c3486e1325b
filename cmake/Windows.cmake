# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Windows exe (cross-built with cmake/MinGW64.cmake, see tools/windows.sh): a GUI
# program with no console window, the game's icon and a version resource, and everything
# linked in statically, so it needs nothing but Windows' own DLLs. tools/windows.sh puts it
# in the zip with the pictures, fonts and licences.
enable_language(RC)

set(quirindal_windows ${PROJECT_BINARY_DIR}/windows)

# The icon, from the same renders as the Linux desktop icon; the largest one stays PNG.
find_program(QUIRINDAL_ICOTOOL icotool)
if(NOT QUIRINDAL_ICOTOOL)
  message(FATAL_ERROR "icotool (Debian package icoutils) not found: it makes the exe's icon")
endif()
set(quirindal_icones)
foreach(lado 16 32 48 64 128)
  list(APPEND quirindal_icones ${PROJECT_SOURCE_DIR}/pacote/icones/${lado}.png)
endforeach()
add_custom_command(OUTPUT ${quirindal_windows}/quirindal.ico
  COMMAND ${QUIRINDAL_ICOTOOL} -c -o ${quirindal_windows}/quirindal.ico ${quirindal_icones}
    --raw=${PROJECT_SOURCE_DIR}/pacote/icones/256.png
  DEPENDS ${quirindal_icones} ${PROJECT_SOURCE_DIR}/pacote/icones/256.png VERBATIM)

# Version numbers for the resource: 1.0.0 → 1,0,0,0.
set(QUIRINDAL_VERSAO_RC
  "${PROJECT_VERSION_MAJOR},${PROJECT_VERSION_MINOR},${PROJECT_VERSION_PATCH},0")
set(QUIRINDAL_ICONE ${quirindal_windows}/quirindal.ico)
configure_file(${PROJECT_SOURCE_DIR}/pacote/windows/quirindal.rc.in
  ${quirindal_windows}/quirindal.rc @ONLY)
target_sources(quirindal PRIVATE ${quirindal_windows}/quirindal.rc)
set_source_files_properties(${quirindal_windows}/quirindal.rc PROPERTIES
  OBJECT_DEPENDS ${quirindal_windows}/quirindal.ico)

set_target_properties(quirindal PROPERTIES WIN32_EXECUTABLE ON)
# Static C++ runtime, winpthreads and SFML; stripped; no link time stamp in the header, so
# the same sources give the same exe.
target_link_options(quirindal PRIVATE
  -static -static-libgcc -static-libstdc++ -s -Wl,--no-insert-timestamp)

# The tests' helper that starts the game as a shortcut does and reads the message box it shows
# (tests/e2e/como_atalho.cpp). Built beside the game, it stays out of the zip and the installer:
# tools/windows.sh takes quirindal.exe alone from this folder.
add_executable(como_atalho WIN32 tests/e2e/como_atalho.cpp)
target_compile_options(como_atalho PRIVATE -municode)
target_link_options(como_atalho PRIVATE -municode -static -s)

# The tests' helper that sends the game's own windows WM_DPICHANGED, which Wine never sends, and
# checks what the game does with it (tests/e2e/dpi_sob_wine.cpp). Beside the game, out of the zip.
add_executable(dpi_sob_wine tests/e2e/dpi_sob_wine.cpp)
target_link_libraries(dpi_sob_wine PRIVATE quirindal_nucleo)
target_link_options(dpi_sob_wine PRIVATE -static -static-libgcc -static-libstdc++ -s)
