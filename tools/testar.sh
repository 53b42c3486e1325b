#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Sets up, builds and runs every test: unit, drawing and end-to-end tests (licences, packages
# and the source tarball included), a session of the real program under valgrind, the unit and
# drawing tests again under AddressSanitizer and UBSan, so a leak, a bad access or undefined
# behaviour fails the run (with the game itself given broken values by other programs), the
# bytes other programs hand the game under clang's libFuzzer, and the tests of the thread that
# reads pictures ahead under ThreadSanitizer, so a data race fails it too; then, on Debian 12,
# the Windows zip and installer with their tests under Wine,
# this whole script again inside Debian 13 (SFML 2.6) and Debian testing (forky, SFML 3),
# the Debian packages of all three releases built and checked in clean systems of each, and
# the game cross-built for i386, arm64, armhf, ppc64el and s390x in a Debian 12 system of its
# own, with the unit tests of all five and the drawing tests of arm64 and s390x run there,
# under qemu (tools/arquiteturas.sh, whose own command runs them all).
#
#   bash tools/testar.sh                    # everything: what CI runs
#   bash tools/testar.sh --so-esta-maquina  # this machine's own stage only: build, ctest,
#                                           # valgrind, sanitizers (a few minutes)
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
nucleos="$(nproc)"
so_esta_maquina=0
case "${1:-}" in
"") ;;
--so-esta-maquina) so_esta_maquina=1 ;;
*)
    echo "uso: bash tools/testar.sh [--so-esta-maquina]" >&2
    exit 2
    ;;
esac
# The time of each stage, printed at the end, whether the run passes or fails; a failed run's
# last line names the stage and what failed in it (the tests, where ctest ran them), so CI's
# reader finds it without scrolling, stages run in another release's system included.
tempos=()
etapa_atual=""
inicio_etapa=$SECONDS
falhou_em="" # what failed, when the failing step can say more than its command
comeca_etapa() { # NAME
    etapa_atual="$1"
    inicio_etapa=$SECONDS
}
fim_de_etapa() {
    tempos+=("$(printf '%-28s %4d s' "$etapa_atual" $((SECONDS - inicio_etapa)))")
    etapa_atual=""
}
resumo() {
    echo
    echo "Tempo de cada etapa:"
    printf '  %s\n' "${tempos[@]}"
}
ao_falhar() { # the failing command, from the ERR trap
    [ -n "$falhou_em" ] || falhou_em="$1"
}
ao_sair() {
    local status=$?
    [ "$status" -ne 0 ] || return 0
    if [ -n "$etapa_atual" ]; then
        tempos+=("$(printf '%-28s %4d s  (falhou)' "$etapa_atual" $((SECONDS - inicio_etapa)))")
    fi
    resumo
    echo "FALHOU: etapa \"${etapa_atual:-preparação}\": ${falhou_em:-status $status}"
}
trap 'ao_falhar "$BASH_COMMAND"' ERR
trap ao_sair EXIT

# ctest in a build folder; when tests fail, they are what the last line names.
testa() { # DIR [CTEST_OPTIONS...]
    local pasta="$1" status=0
    shift
    ctest --test-dir "$pasta" --output-on-failure "$@" || status=$?
    if [ "$status" -ne 0 ]; then
        local falhos="$pasta/Testing/Temporary/LastTestsFailed.log"
        falhou_em="ctest em ${pasta#"$raiz"/}"
        [ -s "$falhos" ] && falhou_em+=": $(cut -d: -f2- "$falhos" | paste -sd ' ')"
        return "$status"
    fi
}

# A script whose own failure ends in such a line (tools/debian.sh runs this one in another
# release; tools/pacotes_debian.sh names its step): that line, inside this one's.
roda_e_conta() { # COMMAND...
    local registro status=0
    registro="$(mktemp)"
    "$@" 2>&1 | tee "$registro" || status=$?
    if [ "$status" -ne 0 ]; then
        # Its own step first, then what failed inside it.
        falhou_em="$(sed -n 's/^FALHOU: //p' "$registro" | tac | paste -sd ';' | sed 's/;/; /g')"
        [ -n "$falhou_em" ] || falhou_em="$*"
    fi
    rm -f "$registro"
    return "$status"
}

comeca_etapa "esta máquina"
bash "$raiz/tools/instala.sh" g++ cmake make libsfml-dev libstb-dev libgtest-dev libbenchmark-dev \
    xvfb xauth xdotool x11-utils x11-xserver-utils openbox xsettingsd libx11-dev libxrandr-dev \
    libgl-dev libgl1-mesa-dri imagemagick python3 \
    lintian desktop-file-utils appstream dpkg-dev file man-db reuse git blhc
# The package's Build-Depends (debian/control), for the tests that build and check it.
bash "$raiz/tools/pacote.sh" --so-dependencias

# The benchmarks are built too, so they keep compiling; they run only on demand.
cmake -S "$raiz" -B "$raiz/build-testes" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUIRINDAL_BENCHMARKS=ON >/dev/null
cmake --build "$raiz/build-testes" -j"$nucleos"
testa "$raiz/build-testes" -j"$nucleos"

# The real program under valgrind: a whole game, every screen, out through "Sair".
bash "$raiz/tools/valgrind.sh" --arvore "$raiz/build-testes"

cmake -S "$raiz" -B "$raiz/build-asan" -DCMAKE_BUILD_TYPE=Debug -DQUIRINDAL_SANITIZE=ON >/dev/null
cmake --build "$raiz/build-asan" --target testes_unidade testes_desenho quirindal fecha_janela \
    -j"$nucleos"
testa "$raiz/build-asan" -j"$nucleos"

# The bytes other programs hand the game (the desktop's settings, the properties of the root
# window and of our windows, the X resources), fuzzed with clang's libFuzzer over a fixed number
# of inputs, under AddressSanitizer and UBSan. The fuzzer's runtime comes with the clang of the
# release (libclang-rt-<its version>-dev, only recommended by clang).
bash "$raiz/tools/instala.sh" clang
bash "$raiz/tools/instala.sh" "libclang-rt-$(clang -dumpversion | cut -d. -f1)-dev"
CXX=clang++ cmake -S "$raiz" -B "$raiz/build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DQUIRINDAL_FUZZ=ON -DQUIRINDAL_TESTS=OFF >/dev/null
cmake --build "$raiz/build-fuzz" --target fuzz_valores -j"$nucleos"
testa "$raiz/build-fuzz"

# The thread that reads pictures ahead, under ThreadSanitizer: the drawing tests that run it.
# Their counter of file opens is left out of the instrumentation (tests/desenho/Aberturas.cpp):
# the runtime opens files while it symbolizes a report, and instrumented code there waited on
# the runtime's own lock forever (GCC 16 in about half the runs, GCC 14 once).
cmake -S "$raiz" -B "$raiz/build-tsan" -DCMAKE_BUILD_TYPE=Debug -DQUIRINDAL_SANITIZE_THREAD=ON \
    >/dev/null
cmake --build "$raiz/build-tsan" --target testes_desenho -j"$nucleos"
testa "$raiz/build-tsan" -R '^desenho_preparo$'
fim_de_etapa

if [ "$so_esta_maquina" -eq 1 ]; then
    echo "Etapas do Windows, das outras versões do Debian e das outras arquiteturas omitidas" \
        "(--so-esta-maquina)."
    resumo
    exit 0
fi

# --- Windows ----------------------------------------------------------------------------------
# The Windows zip and installer, cross-built from Debian 12's own source packages, MinGW-w64
# and NSIS, then their tests (ctest label "windows"): the exe's header, the game under Wine,
# the installer under Wine (install, play, uninstall, install over an earlier version), both
# rebuilt from two clones. Other systems lack those exact packages: the stage is skipped, and
# says so.
codinome="$(. /etc/os-release 2>/dev/null && echo "${VERSION_CODENAME:-}")"
if [ "$codinome" = bookworm ]; then
    comeca_etapa "Windows"
    # windows.sh's last two lines: the installer's path, then the zip's.
    feitos_windows="$(bash "$raiz/tools/windows.sh" | tail -n 2)"
    instalador_windows="$(head -n 1 <<<"$feitos_windows")"
    zip_windows="$(tail -n 1 <<<"$feitos_windows")"
    cmake -S "$raiz" -B "$raiz/build-testes" -DQUIRINDAL_ZIP_WINDOWS="$zip_windows" \
        -DQUIRINDAL_INSTALADOR_WINDOWS="$instalador_windows" >/dev/null
    status_windows=0
    testa "$raiz/build-testes" -j"$nucleos" -L windows || status_windows=$?
    # The tree's other tests don't depend on them: leave it as configured above, passed or
    # not, or the next run of the tree's tests would test this zip again.
    cmake -S "$raiz" -B "$raiz/build-testes" -UQUIRINDAL_ZIP_WINDOWS \
        -UQUIRINDAL_INSTALADOR_WINDOWS >/dev/null
    [ "$status_windows" -eq 0 ] || exit "$status_windows"
    fim_de_etapa
else
    echo "Windows: etapa PULADA: o build do Windows precisa do Debian 12 (bookworm);" \
        "este sistema é \"${codinome:-desconhecido}\"."
fi

# --- Other Debian releases: the same commands in a system of each, made with debootstrap ------
# tools/debian.sh runs this script there on a clean clone of the current commit, and the run
# command: Debian 13 proves SFML 2.6, testing (forky) SFML 3. Inside those releases there is
# nothing more to do.
# Then the Debian packages, as Debian makes and checks them: one source package, each release's
# binary built in a clean system of that release, lintian, blhc, hardening-check and the
# autopkgtest there (tools/pacotes_debian.sh).
if [ "$codinome" = bookworm ]; then
    comeca_etapa "Debian 13 (trixie)"
    roda_e_conta bash "$raiz/tools/debian.sh" trixie
    fim_de_etapa
    comeca_etapa "Debian testing (forky)"
    roda_e_conta bash "$raiz/tools/debian.sh" forky
    fim_de_etapa
    comeca_etapa "pacotes Debian 12/13/testing"
    roda_e_conta bash "$raiz/tools/pacotes_debian.sh" bookworm trixie forky
    fim_de_etapa
    # The other architectures Debian builds the game on: what fits CI's time (the 64-bit ARM
    # of a Raspberry Pi, and s390x, the big-endian one); `bash tools/arquiteturas.sh` runs
    # every test of all five.
    comeca_etapa "arquiteturas (qemu)"
    roda_e_conta bash "$raiz/tools/arquiteturas.sh" --parte
    fim_de_etapa
else
    echo "Etapas Debian 13, testing e das outras arquiteturas omitidas: elas partem de um" \
        "Debian 12 (bookworm), e este sistema é \"${codinome:-desconhecido}\"."
fi
resumo
