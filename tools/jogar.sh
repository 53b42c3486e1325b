#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up, builds and starts the game. Works from any folder: the game runs in the repository,
# where its Imagens/ and Fontes/ folders are.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

bash "$raiz/tools/instala.sh" g++ cmake make libsfml-dev libstb-dev libx11-dev libxrandr-dev libgl-dev
cmake -S "$raiz" -B "$raiz/build" -DCMAKE_BUILD_TYPE=Release -DQUIRINDAL_TESTS=OFF >/dev/null
cmake --build "$raiz/build" --target quirindal -j"$(nproc)"

cd "$raiz"
exec "$raiz/build/quirindal"
