#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up, builds and runs every test: unit, drawing and end-to-end tests (licences, packages
# and the source tarball included), a session of the real program under valgrind, the unit and
# drawing tests again under AddressSanitizer and UBSan, so a leak, a bad access or undefined
# behaviour fails the run; then, on Debian 12, the Windows zip with its tests under Wine, and
# this whole script again inside Debian 13.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
nucleos="$(nproc)"

bash "$raiz/tools/instala.sh" g++ cmake make libsfml-dev libgtest-dev libbenchmark-dev \
    xvfb xauth xdotool x11-utils libx11-dev libgl1-mesa-dri imagemagick python3 \
    lintian desktop-file-utils appstream dpkg-dev file man-db reuse git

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

# --- Windows ----------------------------------------------------------------------------------
# The Windows zip, cross-built from Debian 12's own source packages and MinGW-w64, then its
# tests (ctest label "windows"): the exe's header, the game under Wine, the zip rebuilt from
# two clones. Other systems lack those exact packages: the stage is skipped, and says so.
codinome="$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")"
if [ "$codinome" = bookworm ]; then
    inicio_windows=$SECONDS
    zip_windows="$(bash "$raiz/tools/windows.sh" | tail -n 1)"
    cmake -S "$raiz" -B "$raiz/build-testes" -DQUIRINDAL_ZIP_WINDOWS="$zip_windows" >/dev/null
    ctest --test-dir "$raiz/build-testes" --output-on-failure -j"$nucleos" -L windows
    # The tree's other tests don't depend on the zip: leave it as configured above.
    cmake -S "$raiz" -B "$raiz/build-testes" -UQUIRINDAL_ZIP_WINDOWS >/dev/null
    echo "Windows: etapa pronta em $((SECONDS - inicio_windows)) s"
else
    echo "Windows: etapa PULADA: o build do Windows precisa do Debian 12 (bookworm);" \
        "este sistema é \"${codinome:-desconhecido}\"."
fi

# --- Debian 13 stage: the same commands on Debian 13 (SFML 2.6), in a system of its own --------
# tools/debian13.sh runs this script there on a clean clone of the current commit, then makes,
# checks and installs the Debian 13 package. Inside Debian 13 there is nothing more to do.
if [ "$codinome" = bookworm ]; then
    bash "$raiz/tools/debian13.sh"
else
    echo "Etapa Debian 13 omitida: ela parte de um Debian 12, e este sistema é ${codinome:-outro}."
fi
