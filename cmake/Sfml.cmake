# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# SFML 2.5 or later, of either line: 3.x where the system has it (Debian 14 on), else 2.x.
# Sets quirindal_sfml_alvos (the libraries to link) and quirindal_sfml_fonte (src/Sfml2.cpp or
# src/Sfml3.cpp, the one source that knows which line it is).
find_package(SFML 3 QUIET COMPONENTS Graphics Window System)
if(SFML_FOUND)
  set(quirindal_sfml_alvos SFML::Graphics SFML::Window SFML::System)
  set(quirindal_sfml_fonte src/Sfml3.cpp)
else()
  find_package(SFML 2.5 REQUIRED COMPONENTS graphics window system)
  set(quirindal_sfml_alvos sfml-graphics sfml-window sfml-system)
  set(quirindal_sfml_fonte src/Sfml2.cpp)
endif()
message(STATUS "SFML ${SFML_VERSION}: ${quirindal_sfml_fonte}")
