# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Cross-compiling for 64-bit Windows with Debian's MinGW-w64, the posix-threads flavour
# (std::thread and friends for SFML). Libraries and headers are looked for only in MinGW's
# own tree and in QUIRINDAL_DEPENDENCIAS (our FreeType and SFML builds), never in the
# host's /usr.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(quirindal_alvo x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${quirindal_alvo}-gcc-posix)
set(CMAKE_CXX_COMPILER ${quirindal_alvo}-g++-posix)
set(CMAKE_RC_COMPILER ${quirindal_alvo}-windres)

list(APPEND CMAKE_TRY_COMPILE_PLATFORM_VARIABLES QUIRINDAL_DEPENDENCIAS)
set(CMAKE_FIND_ROOT_PATH /usr/${quirindal_alvo} ${QUIRINDAL_DEPENDENCIAS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
