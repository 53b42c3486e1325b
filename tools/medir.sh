#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds (Release, in build-bench) and runs the speed report: frame cost of every screen against
# its floor, time to first frame, CPU and wake-ups of every thread at rest (beside GNOME
# Aisleriot and KDE KPatience where installed), how soon a press is read on every screen,
# click-to-frame latency and the Google Benchmark cases, all under a private virtual X server
# with Mesa's software renderer (bench/medir.py). By default it reports at 1x and at 2x (HiDPI)
# beside each other, which takes about half an hour; --escala 2 gives the 2x figures alone,
# --escala 1 the 1x report alone. Options go to bench/medir.py (--help lists them).
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$raiz/tools/instala.sh" g++ cmake make libsfml-dev libstb-dev libx11-dev libxrandr-dev libgl-dev libbenchmark-dev xvfb \
    libgl1-mesa-dri libx11-dev libxtst6 python3
cmake -S "$raiz" -B "$raiz/build-bench" -DCMAKE_BUILD_TYPE=Release -DQUIRINDAL_TESTS=OFF \
    -DQUIRINDAL_BENCHMARKS=ON >/dev/null
# Two jobs at most: the machine's cores are shared.
cmake --build "$raiz/build-bench" -j2 --target quirindal desempenho quadros abertura janela_nua trocas \
    >/dev/null
exec /usr/bin/python3 "$raiz/bench/medir.py" --raiz "$raiz" --construcao "$raiz/build-bench" "$@"
