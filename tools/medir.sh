#!/usr/bin/env bash
# Builds and runs the frame benchmarks under a virtual X server, with the game's own pictures.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$raiz/tools/instala.sh" g++ cmake make libsfml-dev libbenchmark-dev xvfb xauth libgl1-mesa-dri
cmake -S "$raiz" -B "$raiz/build-bench" -DCMAKE_BUILD_TYPE=Release -DQUIRINDAL_TESTS=OFF \
    -DQUIRINDAL_BENCHMARKS=ON >/dev/null
cmake --build "$raiz/build-bench" --target desempenho -j"$(nproc)"
cd "$raiz"
xvfb-run -a -s "-screen 0 1280x1024x24" "$raiz/build-bench/bench/desempenho" "$@"
