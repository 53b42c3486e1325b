# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Run by `cmake --install` (debhelper's too, with DESTDIR): writes the desktop entry once the
# final prefix is known, naming the launcher by its full path, since a root session's PATH has
# no games/.
# Set before it: QUIRINDAL_ID, QUIRINDAL_DIR_LANCADOR, QUIRINDAL_DIR_APLICACOES and
# QUIRINDAL_MODELO_DESKTOP.
set(lancador "${CMAKE_INSTALL_PREFIX}/${QUIRINDAL_DIR_LANCADOR}/quirindal")

# Exec: a path with reserved characters goes in double quotes, with " ` $ \ escaped in them,
# and % doubled; then every value escapes its backslashes once more.
set(EXEC "${lancador}")
string(REPLACE "%" "%%" EXEC "${EXEC}")
if(EXEC MATCHES "[] \t\"'\\\\><~|&;$*?#()`[]")
  string(REGEX REPLACE "([\"`$\\\\])" "\\\\\\1" EXEC "${EXEC}")
  set(EXEC "\"${EXEC}\"")
endif()
string(REPLACE "\\" "\\\\" EXEC "${EXEC}")
string(REPLACE "\\" "\\\\" TRYEXEC "${lancador}")

set(destino
  "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/${QUIRINDAL_DIR_APLICACOES}/${QUIRINDAL_ID}.desktop")
message(STATUS "Installing: ${destino}")
# Straight to its place: two installs of one tree into different prefixes may run at once.
# configure_file would keep the template's mode, group-writable in a checkout made under
# umask 002; the entry is written afresh, 644 where CMake can set it (else as the umask says).
file(READ "${QUIRINDAL_MODELO_DESKTOP}" entrada)
string(CONFIGURE "${entrada}" entrada @ONLY)
get_filename_component(pasta_destino "${destino}" DIRECTORY)
file(MAKE_DIRECTORY "${pasta_destino}")
file(WRITE "${destino}" "${entrada}")
if(CMAKE_VERSION VERSION_GREATER_EQUAL 3.19)
  file(CHMOD "${destino}" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
endif()
list(APPEND CMAKE_INSTALL_MANIFEST_FILES "${destino}")
