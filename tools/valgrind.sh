#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Runs two scripted sessions of the real game under valgrind memcheck (tests/valgrind/):
# "Sair" as soon as the menu shows, while pictures are still read ahead; then menu, a whole
# game to a result, card selection, tutorial, about page, "Sair". Fails when valgrind reports
# any error, a definite or indirect leak included.
#
#   bash tools/valgrind.sh [--arvore BUILD_DIR] [--gerar]
#
# --arvore uses quirindal and fecha_janela already built there (tools/testar.sh's tree, say)
# instead of building build-valgrind; --gerar writes candidate suppressions into the log.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

arvore=""
extra=()
while [ $# -gt 0 ]; do
    case "$1" in
    --arvore) arvore="$(cd "$2" && pwd)"; shift 2 ;;
    --gerar) extra+=(--gerar); shift ;;
    *) echo "uso: $0 [--arvore PASTA] [--gerar]" >&2; exit 2 ;;
    esac
done

bash "$raiz/tools/instala.sh" g++ cmake make libsfml-dev libstb-dev libgtest-dev libxrandr-dev libgl-dev valgrind \
    xvfb xauth xdotool x11-utils libx11-dev libgl1-mesa-dri imagemagick python3

if [ -z "$arvore" ]; then
    # -O1 keeps valgrind's stacks close to the source and the run quick.
    arvore="$raiz/build-valgrind"
    cmake -S "$raiz" -B "$arvore" -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g -fno-omit-frame-pointer" >/dev/null
    cmake --build "$arvore" --target quirindal fecha_janela -j"$(nproc)"
fi

exec /usr/bin/python3 "$raiz/tests/valgrind/sessao_valgrind.py" \
    --programa "$arvore/quirindal" --fecha "$arvore/tests/e2e/fecha_janela" \
    --supressoes "$raiz/tests/valgrind/quirindal.supp" --registro "$arvore/valgrind.log" \
    "${extra[@]}"
