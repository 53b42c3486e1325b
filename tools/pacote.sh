#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package in build-pacote/ (a Release build with Debian's hardening flags)
# and prints the .deb's path as its last line; everything else goes to stderr. Install it with
#     sudo apt-get install ./build-pacote/quirindal_*.deb
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
pasta="$raiz/build-pacote"
arvore="$pasta/arvore"

# dpkg-dev and file: CPack finds the library dependencies with dpkg-shlibdeps. appstream: the
# metainfo is written in the form of the system's AppStream (cmake/Instalacao.cmake).
bash "$raiz/tools/instala.sh" g++ cmake make libsfml-dev dpkg-dev file appstream >&2

# All of Debian's hardening, bindnow included. CMake takes no CPPFLAGS: the preprocessor's
# flags (fortify) go with the compiler's.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"

cmake -S "$raiz" -B "$arvore" -DCMAKE_BUILD_TYPE=Release -DQUIRINDAL_TESTS=OFF \
    -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >&2
cmake --build "$arvore" -j"$(nproc)" >&2

rm -f "$pasta"/quirindal_*.deb
cpack -G DEB --config "$arvore/CPackConfig.cmake" -B "$pasta" >&2
ls "$pasta"/quirindal_*.deb
