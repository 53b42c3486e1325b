#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds the Debian package in build-pacote/ (a Release build with Debian's hardening flags)
# and prints the .deb's path as its last line; everything else goes to stderr. Install it with
#     sudo apt-get install ./build-pacote/quirindal_*.deb
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
pasta="$raiz/build-pacote"
# The same commit gives the same .deb, byte for byte: whoever builds it, wherever, whenever.
# Folders and files made on the way are 755/644 whatever the caller's umask; every time
# stamp is the last commit's (tools/epoca.sh); paths of the tree stay out of the binary
# (QUIRINDAL_REPRODUZIVEL).
umask 022
export LC_ALL=C.UTF-8 TZ=UTC
SOURCE_DATE_EPOCH="$(bash "$raiz/tools/epoca.sh")"
export SOURCE_DATE_EPOCH
arvore="$pasta/arvore"

# dpkg-dev and file: CPack finds the library dependencies with dpkg-shlibdeps. appstream: the
# metainfo is written in the form of the system's AppStream (cmake/Instalacao.cmake).
bash "$raiz/tools/instala.sh" g++ cmake make libsfml-dev libstb-dev libx11-dev libxrandr-dev libgl-dev dpkg-dev file appstream >&2

# All of Debian's hardening, bindnow included. CMake takes no CPPFLAGS: the preprocessor's
# flags (fortify) go with the compiler's.
export DEB_BUILD_MAINT_OPTIONS="hardening=+all"
# dpkg-buildflags maps the current folder away only when its path holds no space; the
# build maps the tree's own paths itself, so that one is dropped to keep the flags the same.
sem_mapa() { sed -E 's/ ?-f(file|debug)-prefix-map=[^ ]*//g'; }
cxxflags="$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS | sem_mapa)"
ldflags="$(dpkg-buildflags --get LDFLAGS)"

cmake -S "$raiz" -B "$arvore" -DCMAKE_BUILD_TYPE=Release -DQUIRINDAL_TESTS=OFF \
    -DQUIRINDAL_REPRODUZIVEL=ON -DCMAKE_CXX_FLAGS="$cxxflags" -DCMAKE_EXE_LINKER_FLAGS="$ldflags" >&2
cmake --build "$arvore" -j"$(nproc)" >&2

rm -f "$pasta"/quirindal_*.deb
cpack -G DEB --config "$arvore/CPackConfig.cmake" -B "$pasta" >&2
ls "$pasta"/quirindal_*.deb
