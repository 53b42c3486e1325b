#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Builds (Release, in build-bench) and runs the speed report: frame cost of every screen against
# its floor, time to first frame, CPU and wake-ups at rest, how soon a click is read,
# click-to-frame latency and the Google Benchmark cases, all under a private virtual X server
# with Mesa's software renderer (bench/medir.py). By default frame cost and rest are reported
# at 1x and at 2x (HiDPI) beside each other, which takes about twelve minutes; --escala 2 gives
# the 2x figures alone, --escala 1 today's report alone (about six minutes). Options go to
# bench/medir.py (--help lists them).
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
