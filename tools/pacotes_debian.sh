#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian packages, made and checked as Debian makes and checks them, from the current
# commit (commit first):
#   - one source package, in build-pacotes/: the orig tarball (the release's source tarball,
#     tools/lancamento.sh's, under Debian's name: no debian/ in it), the .dsc, the
#     .debian.tar.xz (debian/) and the _source.changes;
#   - for each release and architecture asked for, in build-pacotes/<release>/<arch>/, its
#     binary package, built as a build daemon builds it: in a clean minimal system of that
#     release (debootstrap --variant=buildd, kept untouched as build-limpo/<release>.tar and
#     unpacked afresh for every build), holding only build-essential and the Build-Depends, by a
#     user who is not root, with nocheck (the tests ran in the test systems); for another
#     architecture than this machine's, cross-built there as Debian's cross builders do (its
#     cross compiler, the Build-Depends of that architecture, the cross and nocheck profiles).
#     Each release's binary has a version of its own, so an upgrade to the next release
#     replaces it: 1.3.0-1~deb12u1, 1.3.0-1~deb13u1, 1.3.0-1 for testing;
#   - checked: lintian --pedantic (that release's) on the .dsc, the .changes and the .deb, with
#     no error and no warning; blhc --debian --all on the build's log; hardening-check on the
#     program; then, in another fresh system of the release, the package installed: the
#     package's autopkgtest, run by autopkgtest itself (null runner), or, for a package of
#     another architecture, whose program this machine runs only through qemu-user (it has no
#     binfmt_misc), the same test with the program started through qemu, and --version; every
#     font link of the installed package resolving.
#   - with --duas-vezes, each binary package is built a second time, in another fresh system,
#     in another folder, under another time zone and umask, and must be the same bytes.
# Beside each package: construcao.log, lintian.txt, hardening-check.txt, autopkgtest/
# (autopkgtest's output folder, or the test's captures).
#
#   sudo bash tools/pacotes_debian.sh                    # Debian 12, 13 and testing (forky)
#   sudo bash tools/pacotes_debian.sh trixie forky       # only those
#   sudo bash tools/pacotes_debian.sh bookworm bookworm:arm64 bookworm:armhf   # RELEASE:ARCH
#
# One apt cache, build-limpo/apt, serves every system (a file name there is one package's
# version and architecture, the same file whichever release has it). The mounts live in a
# mount namespace of their own, gone with the run however it ends.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
pasta="$raiz/build-pacotes"
limpos="$raiz/build-limpo"
cache="$limpos/apt"
nativa="$(dpkg --print-architecture)"

if [ "$(id -u)" -ne 0 ]; then
    exec sudo bash "${BASH_SOURCE[0]}" "$@"
fi

passo="" # the step under way, which a failed run names in its last line
etapa() {
    passo="$1"
    printf '\n=== %s (%s)\n' "$1" "$(date +%T)" >&2
}

nome_de() { # RELEASE
    case "$1" in
    bookworm) echo "Debian 12" ;;
    trixie) echo "Debian 13" ;;
    forky) echo "Debian testing (forky)" ;;
    *) return 1 ;;
    esac
}

# The binary's version: the stable releases' own suffix, as backports have it; none for testing.
sufixo_de() { # RELEASE
    case "$1" in
    bookworm) echo "~deb12u1" ;;
    trixie) echo "~deb13u1" ;;
    *) echo "" ;;
    esac
}

# The one file a glob names, or a failure saying what was looked for: never ls's output.
um_so() { # GLOB_RESULTS...
    if [ $# -ne 1 ] || [ ! -e "$1" ]; then
        echo "esperado um arquivo, achei: $*" >&2
        return 1
    fi
    echo "$1"
}

# --- Inside the mount namespace -------------------------------------------------------------

. "$raiz/tools/sistema.sh"

# The mounts of tools/sistema.sh, the shared apt cache, and the host's name servers.
monta_com_cache() { # DIR
    monta_sistema "$1"
    mount --bind "$cache" "$1/var/cache/apt/archives"
    montados+=("$1/var/cache/apt/archives")
    cp /etc/resolv.conf "$1/etc/resolv.conf"
}

apt_no_sistema() { # DIR ARGS...
    local dir="$1"
    shift
    no_sistema "$dir" apt-get -o DPkg::Lock::Timeout=600 -o APT::Keep-Downloaded-Packages=true \
        -q -y --no-install-recommends "$@"
}

sistema_novo() { # RELEASE ARCH DIR: the pristine system, unpacked afresh, knowing ARCH
    rm -rf "$3"
    mkdir -p "$3"
    tar -C "$3" --numeric-owner -xf "$limpos/$1.tar"
    [ "$2" = "$nativa" ] || no_sistema "$3" dpkg --add-architecture "$2"
    monta_com_cache "$3"
    apt_no_sistema "$3" update >/dev/null
}

# The source package's files, copied into DIR.
copia_fonte() { # DIR
    local dsc
    dsc="$(um_so "$pasta"/quirindal_*.dsc)"
    cp "$dsc" "$(um_so "$pasta"/quirindal_*.orig.tar.gz)" \
        "$(um_so "$pasta"/quirindal_*.debian.tar.*)" "$1/"
    basename "$dsc"
}

# The binary package built in a fresh system, at /PLACE inside it, by a build user, with the
# umask and time zone given; left in SYSTEM/PLACE.
constroi_em() { # RELEASE ARCH SYSTEM PLACE UMASK TZ
    local versao_l="$1" arq="$2" sistema="$3" lugar="$4" mascara="$5" fuso="$6" fonte
    local cruzada=()
    # shellcheck disable=SC2054 # one option: the two profiles
    [ "$arq" = "$nativa" ] || cruzada=(-a"$arq" -Pcross,nocheck)
    sistema_novo "$versao_l" "$arq" "$sistema"
    mkdir -p "$sistema/$lugar"
    fonte="$(copia_fonte "$sistema/$lugar")"
    [ ${#cruzada[@]} -eq 0 ] || apt_no_sistema "$sistema" install "crossbuild-essential-$arq" >/dev/null
    apt_no_sistema "$sistema" build-dep -Pnocheck "${cruzada[@]}" "/$lugar/$fonte" >/dev/null
    cp "$raiz/tools/constroi_pacote.sh" "$sistema/$lugar/"
    no_sistema "$sistema" useradd --create-home construtor
    no_sistema "$sistema" chown -R construtor: "/$lugar"
    no_sistema "$sistema" runuser -u construtor -- env HOME=/home/construtor TZ="$fuso" \
        bash -c 'umask "$1" && shift && exec bash "$@"' _ "$mascara" \
        "/$lugar/constroi_pacote.sh" "/$lugar/$fonte" "$versao_l" "$(nome_de "$versao_l")" \
        "$(sufixo_de "$versao_l")" "$arq"
}

constroi() { # RELEASE ARCH
    local versao_l="$1" arq="$2" sistema="$pasta/$1/$2/sistema" saida="$pasta/$1/$2"
    local inicio=$SECONDS versao_bin
    etapa "$(nome_de "$versao_l") $arq: construção num sistema limpo"
    constroi_em "$versao_l" "$arq" "$sistema" construir 022 UTC
    versao_bin="$(no_sistema "$sistema" dpkg-parsechangelog -l /construir/quirindal/debian/changelog -S Version)"
    echo "construído: quirindal $versao_bin ($arq) em $((SECONDS - inicio)) s" >&2
    rm -rf "${saida:?}/autopkgtest"
    find "$saida" -maxdepth 1 -type f -delete
    cp "$sistema"/construir/*.deb "$sistema"/construir/*.changes "$sistema"/construir/*.buildinfo \
        "$sistema/construir/construcao.log" "$saida/"
}

lintian_do() { # RELEASE ARCH: lintian of that release, in the build system
    local versao_l="$1" arq="$2" sistema="$pasta/$1/$2/sistema" saida="$pasta/$1/$2"
    local inicio=$SECONDS status=0 fonte
    etapa "$(nome_de "$versao_l") $arq: lintian --pedantic"
    apt_no_sistema "$sistema" install lintian >/dev/null
    cp "$pasta"/quirindal_*_source.changes "$pasta"/quirindal_*_source.buildinfo "$sistema/construir/"
    fonte="$(basename "$(um_so "$pasta"/quirindal_*.dsc)")"
    no_sistema "$sistema" runuser -u construtor -- env -C /construir lintian --pedantic -I \
        --tag-display-limit 0 --fail-on error,warning "$fonte" \
        "$(basename "$(um_so "$sistema"/construir/quirindal_*_source.changes)")" \
        "$(basename "$(um_so "$sistema"/construir/quirindal_*_"$arq".changes)")" \
        "$(basename "$(um_so "$sistema"/construir/quirindal_*_"$arq".deb)")" \
        >"$saida/lintian.txt" 2>&1 || status=$?
    no_sistema "$sistema" lintian --version >>"$saida/lintian.txt"
    cat "$saida/lintian.txt" >&2
    [ "$status" -eq 0 ] || { echo "lintian: erros ou avisos" >&2; return 1; }
    echo "lintian em $((SECONDS - inicio)) s" >&2
}

blhc_do() { # RELEASE ARCH: every compile and link command with the release's flags
    etapa "$(nome_de "$1") $2: blhc"
    blhc --debian --all "$pasta/$1/$2/construcao.log" >&2
    echo "blhc: nenhuma flag faltando" >&2
}

# The release's own hardening-check (devscripts; a package of its own where it has one), on
# the program as packaged. PIE, the stack protector, RELRO and BIND_NOW must show: every
# release's flags give them. Stack clash and control flow protection are in the flags from
# Debian 13 on, and only shown; fortify finds no function of the program's to protect.
protecao_do() { # RELEASE ARCH
    local versao_l="$1" arq="$2" sistema="$pasta/$1/$2/sistema" saida="$pasta/$1/$2"
    local verificador=devscripts protecao deb
    etapa "$(nome_de "$versao_l") $arq: hardening-check"
    no_sistema "$sistema" apt-cache show hardening-check >/dev/null 2>&1 && verificador=hardening-check
    apt_no_sistema "$sistema" install "$verificador" >/dev/null
    deb="$(basename "$(um_so "$sistema"/construir/quirindal_*_"$arq".deb)")"
    no_sistema "$sistema" dpkg-deb -x "/construir/$deb" /extraido
    no_sistema "$sistema" hardening-check /extraido/usr/libexec/quirindal/quirindal \
        >"$saida/hardening-check.txt" || true
    cat "$saida/hardening-check.txt" >&2
    for protecao in "Position Independent Executable" "Stack protected" "Read-only relocations" \
        "Immediate binding"; do
        grep -q "^ $protecao: yes\$" "$saida/hardening-check.txt" ||
            { echo "hardening-check: falta \"$protecao\"" >&2; return 1; }
    done
}

# The same bytes from a second build: another fresh system, another folder, time zone and
# umask. The members that differ are named where they do.
reproducao_do() { # RELEASE ARCH
    local versao_l="$1" arq="$2" sistema="$pasta/$1/$2/sistema2" saida="$pasta/$1/$2"
    local primeiro segundo
    etapa "$(nome_de "$versao_l") $arq: segunda construção, mesmos bytes"
    constroi_em "$versao_l" "$arq" "$sistema" "outra/pasta de construção" 002 Pacific/Kiritimati
    primeiro="$(um_so "$saida"/quirindal_*_"$arq".deb)"
    segundo="$(um_so "$sistema/outra/pasta de construção"/quirindal_*_"$arq".deb)"
    if ! cmp "$primeiro" "$segundo" >&2; then
        python3 "$raiz/tests/reproduzivel/diferencas.py" "$primeiro" "$segundo" >&2 || true
        return 1
    fi
    echo "duas construções, os mesmos bytes: $(sha256sum "$primeiro" | cut -d' ' -f1)" >&2
    desmonta
    rm -rf "$sistema"
}

# The installed package, in another fresh system of the release: autopkgtest, or, for another
# architecture, its test with the program under qemu; then every link, and --version.
testa() { # RELEASE ARCH
    local versao_l="$1" arq="$2" sistema="$pasta/$1/$2/sistema" saida="$pasta/$1/$2"
    local inicio=$SECONDS deb fonte status=0 emulador=""
    deb="$(basename "$(um_so "$saida"/quirindal_*_"$arq".deb)")"
    sistema_novo "$versao_l" "$arq" "$sistema"
    mkdir -p "$sistema/testar"
    cp "$saida/$deb" "$sistema/testar/"
    fonte="$(copia_fonte "$sistema/testar")"
    if [ "$arq" = "$nativa" ]; then
        etapa "$(nome_de "$versao_l") $arq: autopkgtest (null, num sistema limpo)"
        apt_no_sistema "$sistema" install autopkgtest >/dev/null
        no_sistema "$sistema" autopkgtest --output-dir /testar/saida \
            "/testar/$deb" "/testar/$fonte" -- null >"$saida/autopkgtest.log" 2>&1 || status=$?
    else
        etapa "$(nome_de "$versao_l") $arq: o teste do pacote, com o programa sob qemu"
        emulador="$(qemu_de "$arq") -L /"
        # shellcheck disable=SC2046 # one package a word
        apt_no_sistema "$sistema" install qemu-user dpkg-dev "/testar/$deb" \
            $(dependencias_do_teste "$arq") >/dev/null
        no_sistema "$sistema" dpkg-source -x "/testar/$fonte" /testar/fonte >/dev/null
        mkdir -p "$sistema/testar/saida"
        # shellcheck disable=SC2046 # none, or one variable
        no_sistema "$sistema" env AUTOPKGTEST_ARTIFACTS=/testar/saida \
            QUIRINDAL_EMULADOR="$emulador" $(driver_sob_qemu "$arq") \
            sh /testar/fonte/debian/tests/menu >"$saida/autopkgtest.log" 2>&1 || status=$?
    fi
    cp -r "$sistema/testar/saida" "$saida/autopkgtest" 2>/dev/null || true
    tail -n 25 "$saida/autopkgtest.log" >&2
    [ "$status" -eq 0 ] || { echo "o teste do pacote falhou ($status)" >&2; return 1; }

    # Installed now: every link of the package resolves, and the program knows its version.
    local quebrados esperado obtido
    quebrados="$(no_sistema "$sistema" find /usr/share/games/quirindal -xtype l)"
    [ -z "$quebrados" ] || { echo "links que não resolvem: $quebrados" >&2; return 1; }
    no_sistema "$sistema" ls -l /usr/share/games/quirindal/Fontes/ >&2
    esperado="Quirindal $(dpkg-deb -f "$saida/$deb" Version | sed 's/-[^-]*$//')"
    if [ -z "$emulador" ]; then
        obtido="$(no_sistema "$sistema" /usr/games/quirindal --version)"
    else
        # shellcheck disable=SC2086 # the emulator's words
        obtido="$(no_sistema "$sistema" $emulador /usr/libexec/quirindal/quirindal --version)"
    fi
    [ "$obtido" = "$esperado" ] || {
        echo "quirindal --version disse \"$obtido\", esperava \"$esperado\"" >&2
        return 1
    }
    echo "pacote testado em $((SECONDS - inicio)) s" >&2
    desmonta
    rm -rf "$sistema"
}

# qemu-user's program for an architecture's binaries.
qemu_de() { # ARCH
    case "$1" in
    i386) echo qemu-i386 ;;
    arm64) echo qemu-aarch64 ;;
    armhf) echo qemu-arm ;;
    ppc64el) echo qemu-ppc64le ;;
    s390x) echo qemu-s390x ;;
    *) return 1 ;;
    esac
}

# What debian/tests/control names, the OpenGL driver of the package's architecture (it loads
# into the program), the rest this machine's own.
dependencias_do_teste() { # ARCH
    echo imagemagick libgl1-mesa-dri "libgl1-mesa-dri:$1" python3 xauth xdotool xvfb
}

# Mesa 22.3's llvmpipe misdraws textured sprites under qemu-arm 7.2 (tools/arquiteturas.sh).
driver_sob_qemu() { # ARCH
    [ "$1" != armhf ] || echo GALLIUM_DRIVER=softpipe
}

if [ "${1:-}" = "--dentro" ]; then
    duas_vezes="$2"
    shift 2
    ao_sair() {
        local status=$?
        desmonta
        [ "$status" -eq 0 ] || echo "FALHOU: $passo" >&2
    }
    trap ao_sair EXIT
    for alvo in "$@"; do
        versao_l="${alvo%%:*}" arq="${alvo#*:}"
        constroi "$versao_l" "$arq"
        lintian_do "$versao_l" "$arq"
        blhc_do "$versao_l" "$arq"
        protecao_do "$versao_l" "$arq"
        desmonta
        rm -rf "${pasta:?}/$versao_l/$arq/sistema"
        [ "$duas_vezes" -eq 0 ] || reproducao_do "$versao_l" "$arq"
        testa "$versao_l" "$arq"
    done
    exit
fi

# --- On the host ----------------------------------------------------------------------------

uso() {
    echo "uso: bash tools/pacotes_debian.sh [--duas-vezes] [RELEASE[:ARCH]]..." \
        "(RELEASE: bookworm, trixie, forky; ARCH: $nativa, i386, arm64, armhf...)" >&2
    exit 2
}
duas_vezes=0
if [ "${1:-}" = --duas-vezes ]; then
    duas_vezes=1
    shift
fi
pedidos=("$@")
[ ${#pedidos[@]} -gt 0 ] || pedidos=(bookworm trixie forky)
alvos=() lancamentos=()
for pedido in "${pedidos[@]}"; do
    versao_l="${pedido%%:*}" arq="$nativa"
    [ "$versao_l" = "$pedido" ] || arq="${pedido#*:}"
    nome_de "$versao_l" >/dev/null || uso
    [ "$arq" = "$nativa" ] || qemu_de "$arq" >/dev/null || uso
    alvos+=("$versao_l:$arq")
    case " ${lancamentos[*]} " in *" $versao_l "*) ;; *) lancamentos+=("$versao_l") ;; esac
done

bash "$raiz/tools/instala.sh" debootstrap git dpkg-dev debhelper blhc devscripts python3 >&2

# The archive the machine's apt sources name (as tools/debian.sh finds it).
espelho_do_host() { # SUITE_PATTERN
    awk -v padrao="$1" '
        /^URIs:/ { uris = $2 }
        /^Suites:/ { for (i = 2; i <= NF; i++) if ($i ~ padrao) { print uris; exit } }
        /^deb / { for (i = 2; i <= NF; i++) if ($i ~ /^(http|https|file):/) { u = $i; s = $(i + 1)
                  if (s ~ padrao) { print u; exit } } }
    ' /etc/apt/sources.list.d/*.sources /etc/apt/sources.list /etc/apt/sources.list.d/*.list \
        2>/dev/null | head -n 1
}
espelho="$(espelho_do_host '^[a-z]+$')"
espelho="${espelho:-http://deb.debian.org/debian}"
seguranca="$(espelho_do_host '^[a-z]+-security$')"
seguranca="${seguranca:-http://deb.debian.org/debian-security}"

# The pristine systems: made once, then only ever unpacked into a fresh folder.
mkdir -p "$cache/partial"
for versao_l in "${lancamentos[@]}"; do
    [ -e "$limpos/$versao_l.tar" ] && continue
    etapa "$(nome_de "$versao_l"): sistema mínimo de construção (debootstrap --variant=buildd)"
    novo="$limpos/$versao_l.novo"
    rm -rf "$novo"
    roteiro=()
    [ -e "/usr/share/debootstrap/scripts/$versao_l" ] || roteiro=(/usr/share/debootstrap/scripts/sid)
    debootstrap --variant=buildd --cache-dir="$cache" "$versao_l" "$novo" "$espelho" \
        "${roteiro[@]}" >&2
    if [ "$versao_l" = forky ]; then
        # Testing has no updates suite; mirrors may serve its Release file past Valid-Until.
        echo "deb $espelho $versao_l main" >"$novo/etc/apt/sources.list"
        echo 'Acquire::Check-Valid-Until "false";' >"$novo/etc/apt/apt.conf.d/99quirindal-validade"
    else
        {
            echo "deb $espelho $versao_l main"
            echo "deb $espelho $versao_l-updates main"
            echo "deb $seguranca $versao_l-security main"
        } >"$novo/etc/apt/sources.list"
    fi
    rm -f "$novo"/var/cache/apt/archives/*.deb
    tar -C "$novo" --numeric-owner -cf "$limpos/$versao_l.tar.novo" .
    mv "$limpos/$versao_l.tar.novo" "$limpos/$versao_l.tar"
    rm -rf "$novo"
done

# The source package, from the commit: its orig tarball is the release's source tarball, which
# has no debian/; the source package's debian.tar carries it.
git_() { git -c safe.directory='*' "$@"; }
versao="$(sed -n 's/^project(Quirindal VERSION \([0-9.]*\).*/\1/p' "$raiz/CMakeLists.txt")"
etapa "pacote-fonte quirindal $versao (commit $(git_ -C "$raiz" rev-parse --short HEAD))"
rm -rf "$pasta"
mkdir -p "$pasta/fonte"
bash "$raiz/tools/lancamento.sh" --tarball "$pasta/fonte/quirindal_$versao.orig.tar.gz" >&2
tar -C "$pasta/fonte" -xzf "$pasta/fonte/quirindal_$versao.orig.tar.gz"
git_ -C "$raiz" archive --format=tar HEAD debian | tar -C "$pasta/fonte/quirindal-$versao" -xf -
(cd "$pasta/fonte/quirindal-$versao" && LC_ALL=C.UTF-8 dpkg-buildpackage -S -us -uc -d >&2)
mv "$pasta"/fonte/quirindal_* "$pasta/"
rm -rf "$pasta/fonte"
for alvo in "${alvos[@]}"; do mkdir -p "$pasta/${alvo%%:*}/${alvo#*:}"; done

status=0
num_espaco_proprio bash "${BASH_SOURCE[0]}" --dentro "$duas_vezes" "${alvos[@]}" || status=$?
[ "$status" -eq 0 ] || exit "$status"
printf '%s\n' "$pasta"/quirindal_*.dsc "$pasta"/*/*/quirindal_*.deb
