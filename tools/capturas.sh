#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Takes the README's pictures (docs/*.png) again from the real program and its real art.
# Rerun it after changing the art or a screen's layout. Optional argument: another folder.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
saida="${1:-$raiz/docs}"

bash "$raiz/tools/instala.sh" g++ cmake make libsfml-dev libstb-dev libgtest-dev libx11-dev libxrandr-dev libgl-dev xvfb xauth \
    xdotool x11-utils libgl1-mesa-dri imagemagick python3
cmake -S "$raiz" -B "$raiz/build-capturas" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$raiz/build-capturas" --target quirindal fecha_janela -j"$(nproc)"
/usr/bin/python3 "$raiz/tools/capturas.py" --programa "$raiz/build-capturas/quirindal" \
    --fecha "$raiz/build-capturas/tests/e2e/fecha_janela" --saida "$saida"
