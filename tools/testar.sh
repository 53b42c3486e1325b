#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up, builds and runs every test: unit, drawing and end-to-end tests, then the unit and
# drawing tests again under AddressSanitizer and UBSan, so a leak, a bad access or undefined
# behaviour fails the run.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
nucleos="$(nproc)"

bash "$raiz/tools/instala.sh" g++ cmake make libsfml-dev libgtest-dev libbenchmark-dev \
    xvfb xauth xdotool x11-utils libx11-dev libgl1-mesa-dri imagemagick python3 \
    lintian desktop-file-utils appstream dpkg-dev file man-db

# The benchmarks are built too, so they keep compiling; they run only on demand.
cmake -S "$raiz" -B "$raiz/build-testes" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUIRINDAL_BENCHMARKS=ON >/dev/null
cmake --build "$raiz/build-testes" -j"$nucleos"
ctest --test-dir "$raiz/build-testes" --output-on-failure -j"$nucleos"

# The real program under valgrind: a whole game, every screen, out through "Sair".
bash "$raiz/tools/valgrind.sh" --arvore "$raiz/build-testes"

cmake -S "$raiz" -B "$raiz/build-asan" -DCMAKE_BUILD_TYPE=Debug -DQUIRINDAL_SANITIZE=ON >/dev/null
cmake --build "$raiz/build-asan" --target testes_unidade testes_desenho -j"$nucleos"
ctest --test-dir "$raiz/build-asan" --output-on-failure -j"$nucleos"

# --- Debian 13 stage: the same commands on Debian 13 (SFML 2.6), in a system of its own --------
# tools/debian13.sh runs this script there on a clean clone of the current commit, then makes,
# checks and installs the Debian 13 package. Inside Debian 13 there is nothing more to do.
codinome="$(. /etc/os-release && echo "${VERSION_CODENAME:-}")"
if [ "$codinome" = bookworm ]; then
    bash "$raiz/tools/debian13.sh"
else
    echo "Etapa Debian 13 omitida: ela parte de um Debian 12, e este sistema é ${codinome:-outro}."
fi
