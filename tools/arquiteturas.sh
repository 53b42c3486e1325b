#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The game built for the other architectures Debian builds it on, i386, arm64, armhf, ppc64el
# and s390x (big-endian), and its tests run there: in a clean Debian 12 system of their own
# (build-arquiteturas/sistema, made with debootstrap once and reused), with Debian's cross
# compilers (crossbuild-essential-<arch>) and each architecture's libraries side by side
# (multiarch, set up inside that system only), on a clean clone of the current commit (commit
# first). The i386 programs run natively; the others through qemu-user, named explicitly
# (qemu-aarch64 ...), as this machine has no binfmt_misc: CMake's CMAKE_CROSSCOMPILING_EMULATOR,
# which ctest puts before every test program, and the end-to-end harness's launcher.
#
#   bash tools/arquiteturas.sh          # all: unit and drawing tests of all five; end to end,
#                                       # the menu, command-line, scale (at the start and
#                                       # followed), start, places and
#                                       # stillness tests on arm64, the command line and the
#                                       # XSETTINGS scale, at the start and followed, on s390x
#   bash tools/arquiteturas.sh --parte  # what the test command runs: unit tests of all five,
#                                       # drawing tests of arm64 and s390x
#
# Needs root (it asks sudo otherwise). As tools/debian.sh, it changes nothing on the machine but
# that folder: the system's mounts live in a mount namespace of their own, gone with the run.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
arquiteturas=(i386 arm64 armhf ppc64el s390x)

uso() {
    echo "uso: bash tools/arquiteturas.sh [--parte]" >&2
    exit 2
}

# --- The qemu-user program of each architecture (none: it runs natively) ---------------------

emulador_de() { # ARCH
    case "$1" in
    i386) echo "" ;;
    arm64) echo qemu-aarch64 ;;
    armhf) echo qemu-arm ;;
    ppc64el) echo qemu-ppc64le ;;
    s390x) echo qemu-s390x ;;
    *) return 1 ;;
    esac
}

# --- Inside the system, in the clone: build and test ------------------------------------------

passo="" # the step under way, which a failed run names in its last line
etapa() {
    passo="$1"
    printf '\n=== arquiteturas: %s (%s)\n' "$1" "$(date +%T)"
}

# One architecture's build, as a cross build with Debian's compilers for it (i386 too: its
# programs run here all the same, so no emulator stands before them).
configura() { # ARCH
    local arq="$1" tripla cpu emulador
    tripla="$(dpkg-architecture -a"$arq" -qDEB_HOST_GNU_TYPE 2>/dev/null)"
    cpu="$(dpkg-architecture -a"$arq" -qDEB_HOST_GNU_CPU 2>/dev/null)"
    emulador="$(emulador_de "$arq")"
    local opcoes=(-G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_SYSTEM_NAME=Linux
        -DCMAKE_SYSTEM_PROCESSOR="$cpu" -DCMAKE_C_COMPILER="$tripla-gcc"
        -DCMAKE_CXX_COMPILER="$tripla-g++")
    # -L /: the libraries of every architecture lie under the one root (multiarch).
    [ -z "$emulador" ] || opcoes+=("-DCMAKE_CROSSCOMPILING_EMULATOR=$emulador;-L;/")
    cmake -S . -B "build-$arq" "${opcoes[@]}" >"build-$arq.log" 2>&1 &&
        cmake --build "build-$arq" >>"build-$arq.log" 2>&1 ||
        { tail -n 40 "build-$arq.log"; echo "FALHOU: construção para $arq"; return 1; }
}

# ctest in one architecture's build, its output in build-ARCH/LABEL.log; when tests fail, the
# last line names them.
testa_arquitetura() { # ARCH LOG_NAME CTEST_OPTIONS...
    local arq="$1" registro="build-$1/$2.log" status=0 inicio=$SECONDS
    shift 2
    local ambiente=()
    # Mesa 22.3's llvmpipe misdraws textured sprites under qemu-arm 7.2 (seen here: 10 drawing
    # tests found white where the picture was, e.g. at (150, 168) for magenta, with
    # QEMU_CPU=cortex-a15 too); softpipe, its other software driver, draws them right. A real
    # armhf machine runs llvmpipe natively, so only this stage asks for softpipe.
    [ "$arq" != armhf ] || ambiente=(GALLIUM_DRIVER=softpipe)
    env "${ambiente[@]}" ctest --test-dir "build-$arq" --output-on-failure -j"$(nproc)" "$@" \
        >"$registro" 2>&1 || status=$?
    if [ "$status" -ne 0 ]; then
        cat "$registro"
        local falhos="build-$arq/Testing/Temporary/LastTestsFailed.log"
        echo "FALHOU: $arq, $(cut -d: -f2- "$falhos" 2>/dev/null | paste -sd ' ')"
    else
        grep -E '^(100% tests passed|Total Test time)' "$registro" | sed "s/^/$arq: /"
    fi
    echo "$arq, $(basename "$registro" .log): $((SECONDS - inicio)) s"
    return "$status"
}

# The same tests of several architectures side by side, each spread by ctest over every core;
# the status is non-zero if any failed.
testa_juntas() { # LOG_NAME "ARCH..." CTEST_OPTIONS...
    local nome="$1" arq pid status=0
    read -r -a juntas <<<"$2"
    shift 2
    local processos=()
    for arq in "${juntas[@]}"; do
        testa_arquitetura "$arq" "$nome" "$@" &
        processos+=($!)
    done
    for pid in "${processos[@]}"; do wait "$pid" || status=1; done
    return "$status"
}

aqui() { # --parte|--tudo
    local modo="$1" arq inicio=$SECONDS
    etapa "construção para ${arquiteturas[*]}"
    local construcoes=() status=0
    for arq in "${arquiteturas[@]}"; do
        configura "$arq" &
        construcoes+=($!)
    done
    for pid in "${construcoes[@]}"; do wait "$pid" || status=1; done
    [ "$status" -eq 0 ] || exit 1
    echo "construídas em $((SECONDS - inicio)) s"

    local falhas=0 desenhadas=(arm64 s390x)
    [ "$modo" = --parte ] || desenhadas=("${arquiteturas[@]}")
    etapa "testes de unidade de ${arquiteturas[*]}"
    testa_juntas unidade "${arquiteturas[*]}" -L unidade || falhas=1
    etapa "testes de desenho de ${desenhadas[*]}"
    testa_juntas desenho "${desenhadas[*]}" -L desenho || falhas=1
    if [ "$modo" = --tudo ]; then
        # The game and fecha_janela under qemu, against this machine's X server, xsettingsd
        # and openbox: on arm64 the menu, the command line, the desktop's scale (at the start and
        # as it changes), the start where
        # the game can't draw and the windows' places and stillness, the last three with the
        # shims built for arm64 preloaded through qemu; the command line and the scale read
        # from XSETTINGS (of either byte order), at the start and as it changes, on s390x, the
        # big-endian one, where the windows' colours can't be read right: Mesa 22.3's software
        # OpenGL (llvmpipe and softpipe alike, with MIT-SHM or without) hands the X server the
        # big-endian client's pixels in an XImage marked in the server's byte order, so blue
        # shows the pad byte (the menu's (20, 20, 90) arrives as (20, 20, 255)); the same image
        # marked MSBFirst draws right. s390x's drawing tests read the pixels back through
        # OpenGL itself, where they are right.
        etapa "testes de ponta a ponta de arm64 s390x"
        testa_arquitetura arm64 ponta-a-ponta \
            -R '^(e2e_menu|opcoes|e2e_escala|e2e_reescala|e2e_inicio|e2e_lugar|e2e_repouso)$' &
        local arm64=$!
        testa_arquitetura s390x ponta-a-ponta \
            -R '^(opcoes|e2e_escala_xsettings|e2e_reescala_xsettings)$' || falhas=1
        wait "$arm64" || falhas=1
    fi
    echo "testes em $((SECONDS - inicio)) s"
    [ "$falhas" -eq 0 ] || { passo=""; exit 1; }
}

if [ "${1:-}" = "--aqui" ]; then
    aqui "$2"
    exit
fi

# --- On the host: the system, the clone; the rest in a mount namespace of its own -------------

pasta="$raiz/build-arquiteturas"
sistema="$pasta/sistema"
feito="$sistema/.quirindal-sistema-feito"   # written once debootstrap and apt's sources are done
pronto="$sistema/.quirindal-sistema-pronto" # the packages it holds, written once installed
arvore=/root/quirindal

if [ "$(id -u)" -ne 0 ]; then
    exec sudo bash "${BASH_SOURCE[0]}" "$@"
fi

. "$raiz/tools/sistema.sh"

# What the system holds: each architecture's cross compiler and the game's and the tests'
# libraries for it (Multi-Arch: same, so all five lie side by side), and, for this machine's
# architecture only, the tools that run the tests.
pacotes_do_sistema() {
    local arq
    echo cmake ninja-build dpkg-dev qemu-user libstb-dev xvfb xauth python3 xdotool x11-utils \
        x11-xserver-utils imagemagick xsettingsd openbox
    for arq in "${arquiteturas[@]}"; do
        echo "crossbuild-essential-$arq"
        for pacote in libsfml-dev libgtest-dev libx11-dev libxrandr-dev libgl-dev libgl1-mesa-dri; do
            echo "$pacote:$arq"
        done
    done
}

apt_no_sistema() { # ARGS...
    no_sistema "$sistema" apt-get -o DPkg::Lock::Timeout=600 -q -y --no-install-recommends "$@"
}

ao_sair() {
    local status=$?
    desmonta
    [ "$status" -eq 0 ] || [ -z "$passo" ] || echo "FALHOU: $passo"
}

dentro_do_espaco() { # MIRROR --parte|--tudo
    trap ao_sair EXIT
    local espelho="$1" modo="$2" inicio=$SECONDS
    if [ ! -e "$feito" ]; then
        etapa "sistema novo em $sistema, de $espelho"
        rm -rf "$sistema"
        debootstrap --variant=minbase bookworm "$sistema" "$espelho"
        # Without the security suite: it has no s390x here, and with it libc's versions split
        # between the architectures, which multiarch refuses.
        {
            echo "deb $espelho bookworm main"
            echo "deb $espelho bookworm-updates main"
        } >"$sistema/etc/apt/sources.list"
        local arq
        for arq in "${arquiteturas[@]}"; do
            no_sistema "$sistema" dpkg --add-architecture "$arq"
        done
        touch "$feito"
    else
        etapa "sistema de antes em $sistema"
    fi
    poe_o_clone "$sistema" "$pasta" "$arvore"
    # A list that changed since is installed anew.
    local pacotes
    pacotes="$(pacotes_do_sistema | tr '\n' ' ')"
    if [ "$(cat "$pronto" 2>/dev/null)" != "$pacotes" ]; then
        etapa "pacotes do sistema"
        apt_no_sistema update
        # shellcheck disable=SC2086 # one package a word
        apt_no_sistema install $pacotes
        echo "$pacotes" >"$pronto"
        echo "sistema pronto em $((SECONDS - inicio)) s"
    fi
    # A run killed in the middle of an install leaves dpkg to finish it.
    no_sistema "$sistema" dpkg --configure -a

    passo=""
    no_sistema "$sistema" bash -c "cd $arvore && bash tools/arquiteturas.sh --aqui $modo"
    desmonta
    etapa "pronto em $((SECONDS - inicio)) s"
}

if [ "${1:-}" = "--dentro" ]; then
    shift
    dentro_do_espaco "$@"
    exit
fi

modo=--tudo
case "${1:-}" in
"") ;;
--parte) modo=--parte ;;
*) uso ;;
esac

# The archive the machine's apt sources name (as tools/debian.sh finds it).
espelho="$(awk '
    /^URIs:/ { uris = $2 }
    /^Suites:/ { for (i = 2; i <= NF; i++) if ($i ~ /^[a-z]+$/) { print uris; exit } }
    /^deb / { for (i = 2; i <= NF; i++) if ($i ~ /^(http|https|file):/) { u = $i; s = $(i + 1)
              if (s ~ /^[a-z]+$/) { print u; exit } } }
' /etc/apt/sources.list.d/*.sources /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
    2>/dev/null | head -n 1)"
espelho="${espelho:-http://deb.debian.org/debian}"

bash "$raiz/tools/instala.sh" debootstrap git

git_() { git -c safe.directory='*' "$@"; }
mkdir -p "$pasta"
commit="$(git_ -C "$raiz" rev-parse HEAD)"
rm -rf "$pasta/clone"
git_ clone -q --no-checkout "$raiz" "$pasta/clone"
git_ -C "$pasta/clone" checkout -q --detach "$commit"
echo "arquiteturas: commit $commit"

# The rest in a mount and process namespace of its own (tools/sistema.sh).
status=0
num_espaco_proprio bash "${BASH_SOURCE[0]}" --dentro "$espelho" "$modo" || status=$?
exit "$status"
