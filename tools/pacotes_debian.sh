#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The Debian packages, made and checked as Debian makes and checks them, from the current
# commit (commit first):
#   - one source package, in build-pacotes/: the orig tarball (the release's source tarball,
#     tools/lancamento.sh's, under Debian's name), the .dsc, the .debian.tar.xz and the
#     _source.changes;
#   - for each release, in build-pacotes/<release>/, its binary package, built as a build daemon
#     builds it: in a clean minimal system of that release (debootstrap --variant=buildd, kept
#     untouched as build-limpo/<release>.tar and unpacked afresh for every build), holding only
#     build-essential and the Build-Depends, by a user who is not root, with nocheck (the tests
#     ran in the test systems). Each release's binary has a version of its own, so an upgrade
#     to the next release replaces it: 1.3.0-1~deb12u1, 1.3.0-1~deb13u1, 1.3.0-1 for testing;
#   - checked: lintian --pedantic (that release's) on the .dsc, the .changes and the .deb, with
#     no error and no warning; blhc --debian --all on the build's log; hardening-check on the
#     program; then, in another fresh system of the release, the package's autopkgtest, run by
#     autopkgtest itself (null runner), and every font link of the installed package resolving.
# Beside each package: construcao.log, lintian.txt, autopkgtest/ (autopkgtest's output folder).
#
#   sudo bash tools/pacotes_debian.sh                  # Debian 12, 13 and testing (forky)
#   sudo bash tools/pacotes_debian.sh trixie forky     # only those
#
# One apt cache, build-limpo/apt, serves every system (a file name there is one package's
# version, the same file whichever release has it). The mounts live in a mount namespace of
# their own, gone with the run however it ends.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
pasta="$raiz/build-pacotes"
limpos="$raiz/build-limpo"
cache="$limpos/apt"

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

sistema_novo() { # RELEASE DIR: the pristine system, unpacked afresh
    rm -rf "$2"
    mkdir -p "$2"
    tar -C "$2" --numeric-owner -xf "$limpos/$1.tar"
    monta_com_cache "$2"
    apt_no_sistema "$2" update >/dev/null
}

constroi() { # RELEASE
    local versao_l="$1" sistema="$pasta/$1/sistema" saida="$pasta/$1"
    local fonte versao_bin sufixo inicio=$SECONDS
    fonte="$(cd "$pasta" && ls quirindal_*.dsc)"
    sufixo="$(sufixo_de "$versao_l")"

    etapa "$(nome_de "$versao_l"): construção num sistema limpo"
    sistema_novo "$versao_l" "$sistema"
    mkdir -p "$sistema/construir"
    cp "$pasta"/quirindal_*.orig.tar.gz "$pasta"/quirindal_*.debian.tar.* "$pasta/$fonte" \
        "$sistema/construir/"
    apt_no_sistema "$sistema" build-dep -Pnocheck "/construir/$fonte" >/dev/null
    no_sistema "$sistema" useradd --create-home construtor
    no_sistema "$sistema" chown -R construtor: /construir
    # The binary-only entry that gives this release's binary its version (as sbuild's
    # --append-to-version does), dated as the source's latest entry, so the build's time stamps
    # stay the same.
    no_sistema "$sistema" su construtor -c "
        set -e
        cd /construir
        dpkg-source -x $fonte quirindal >/dev/null
        cd quirindal
        if [ -n '$sufixo' ]; then
            fonte_v=\$(dpkg-parsechangelog -S Version)
            data=\$(dpkg-parsechangelog -S Date)
            quem=\$(dpkg-parsechangelog -S Maintainer)
            { printf 'quirindal (%s$sufixo) $versao_l; urgency=medium, binary-only=yes\n\n' \"\$fonte_v\"
              printf '  * Built for $(nome_de "$versao_l").\n\n'
              printf ' -- %s  %s\n\n' \"\$quem\" \"\$data\"
              cat debian/changelog; } >debian/changelog.novo
            mv debian/changelog.novo debian/changelog
        fi
        DEB_BUILD_OPTIONS='nocheck parallel=16' dpkg-buildpackage -us -uc -b -Pnocheck >../construcao.log 2>&1 ||
            { tail -n 60 ../construcao.log; exit 1; }
    "
    versao_bin="$(no_sistema "$sistema" dpkg-parsechangelog -l /construir/quirindal/debian/changelog -S Version)"
    echo "construído: quirindal $versao_bin em $((SECONDS - inicio)) s" >&2

    rm -rf "${saida:?}/autopkgtest"
    find "$saida" -maxdepth 1 -type f -delete
    cp "$sistema"/construir/*.deb "$sistema"/construir/*.changes "$sistema"/construir/*.buildinfo \
        "$sistema/construir/construcao.log" "$saida/"

    etapa "$(nome_de "$versao_l"): lintian --pedantic"
    inicio=$SECONDS
    apt_no_sistema "$sistema" install lintian >/dev/null
    cp "$pasta"/quirindal_*_source.changes "$pasta"/quirindal_*_source.buildinfo "$sistema/construir/"
    local status=0
    no_sistema "$sistema" su construtor -c "cd /construir && lintian --pedantic -I \
        --tag-display-limit 0 --fail-on error,warning $fonte quirindal_*_source.changes \
        quirindal_*_$(dpkg --print-architecture).changes quirindal_*.deb" >"$saida/lintian.txt" 2>&1 ||
        status=$?
    no_sistema "$sistema" lintian --version >>"$saida/lintian.txt"
    cat "$saida/lintian.txt" >&2
    [ "$status" -eq 0 ] || { echo "lintian: erros ou avisos" >&2; return 1; }
    echo "lintian em $((SECONDS - inicio)) s" >&2

    # The release's own hardening-check (devscripts; a package of its own where it has one), on
    # the program as packaged. PIE, the stack protector, RELRO and BIND_NOW must show: every
    # release's flags give them. Stack clash and control flow protection are in the flags from
    # Debian 13 on, and only shown; fortify finds no function of the program's to protect.
    etapa "$(nome_de "$versao_l"): blhc e hardening-check"
    blhc --debian --all "$saida/construcao.log" >&2
    echo "blhc: nenhuma flag faltando" >&2
    local verificador=devscripts protecao
    no_sistema "$sistema" apt-cache show hardening-check >/dev/null 2>&1 && verificador=hardening-check
    apt_no_sistema "$sistema" install "$verificador" >/dev/null
    no_sistema "$sistema" bash -c "mkdir /extraido && dpkg-deb -x /construir/quirindal_*.deb /extraido &&
        hardening-check /extraido/usr/libexec/quirindal/quirindal" >"$saida/hardening-check.txt" || true
    cat "$saida/hardening-check.txt" >&2
    for protecao in "Position Independent Executable" "Stack protected" "Read-only relocations" \
        "Immediate binding"; do
        grep -q "^ $protecao: yes\$" "$saida/hardening-check.txt" ||
            { echo "hardening-check: falta \"$protecao\"" >&2; return 1; }
    done
    desmonta
    rm -rf "$sistema"
}

testa() { # RELEASE: autopkgtest in another fresh system, and the installed package's links
    local versao_l="$1" sistema="$pasta/$1/sistema" saida="$pasta/$1" inicio=$SECONDS
    local deb fonte
    deb="$(cd "$saida" && ls quirindal_*.deb)"
    fonte="$(cd "$pasta" && ls quirindal_*.dsc)"
    etapa "$(nome_de "$versao_l"): autopkgtest (null, num sistema limpo)"
    sistema_novo "$versao_l" "$sistema"
    mkdir -p "$sistema/testar"
    cp "$saida/$deb" "$pasta"/quirindal_*.orig.tar.gz "$pasta"/quirindal_*.debian.tar.* \
        "$pasta/$fonte" "$sistema/testar/"
    apt_no_sistema "$sistema" install autopkgtest >/dev/null
    local status=0
    no_sistema "$sistema" autopkgtest --output-dir /testar/saida \
        "/testar/$deb" "/testar/$fonte" -- null >"$saida/autopkgtest.log" 2>&1 || status=$?
    cp -r "$sistema/testar/saida" "$saida/autopkgtest" 2>/dev/null || true
    tail -n 25 "$saida/autopkgtest.log" >&2
    [ "$status" -eq 0 ] || { echo "autopkgtest falhou ($status)" >&2; return 1; }

    # Installed now: every link of the package resolves, and the launcher knows its version.
    local quebrados esperado obtido
    quebrados="$(no_sistema "$sistema" find /usr/share/games/quirindal -xtype l)"
    [ -z "$quebrados" ] || { echo "links que não resolvem: $quebrados" >&2; return 1; }
    no_sistema "$sistema" ls -l /usr/share/games/quirindal/Fontes/ >&2
    esperado="Quirindal $(dpkg-deb -f "$saida/$deb" Version | sed 's/-[^-]*$//')"
    obtido="$(no_sistema "$sistema" /usr/games/quirindal --version)"
    [ "$obtido" = "$esperado" ] || {
        echo "quirindal --version disse \"$obtido\", esperava \"$esperado\"" >&2
        return 1
    }
    echo "autopkgtest e links em $((SECONDS - inicio)) s" >&2
    desmonta
    rm -rf "$sistema"
}

if [ "${1:-}" = "--dentro" ]; then
    shift
    ao_sair() {
        local status=$?
        desmonta
        [ "$status" -eq 0 ] || echo "FALHOU: $passo" >&2
    }
    trap ao_sair EXIT
    for versao_l in "$@"; do
        constroi "$versao_l"
        testa "$versao_l"
    done
    exit
fi

# --- On the host ----------------------------------------------------------------------------

lancamentos=("$@")
[ ${#lancamentos[@]} -gt 0 ] || lancamentos=(bookworm trixie forky)
for versao_l in "${lancamentos[@]}"; do
    nome_de "$versao_l" >/dev/null || {
        echo "uso: bash tools/pacotes_debian.sh [bookworm] [trixie] [forky]" >&2
        exit 2
    }
done

bash "$raiz/tools/instala.sh" debootstrap git dpkg-dev debhelper blhc devscripts >&2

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

# The source package, from the commit: its orig tarball is the release's source tarball.
git_() { git -c safe.directory='*' "$@"; }
versao="$(sed -n 's/^project(Quirindal VERSION \([0-9.]*\).*/\1/p' "$raiz/CMakeLists.txt")"
etapa "pacote-fonte quirindal $versao (commit $(git_ -C "$raiz" rev-parse --short HEAD))"
rm -rf "$pasta"
mkdir -p "$pasta/fonte"
git_ -C "$raiz" archive --format=tar --prefix="quirindal-$versao/" HEAD |
    gzip -9n >"$pasta/fonte/quirindal_$versao.orig.tar.gz"
tar -C "$pasta/fonte" -xzf "$pasta/fonte/quirindal_$versao.orig.tar.gz"
(cd "$pasta/fonte/quirindal-$versao" && LC_ALL=C.UTF-8 dpkg-buildpackage -S -us -uc -d >&2)
mv "$pasta"/fonte/quirindal_* "$pasta/"
rm -rf "$pasta/fonte"
for versao_l in "${lancamentos[@]}"; do mkdir -p "$pasta/$versao_l"; done

setpriv --pdeathsig KILL unshare --mount --propagation private --pid --fork --kill-child \
    bash "${BASH_SOURCE[0]}" --dentro "${lancamentos[@]}" &
espaco=$!
trap 'kill -KILL "$espaco" 2>/dev/null || true' EXIT
status=0
wait "$espaco" || status=$?
trap - EXIT
[ "$status" -eq 0 ] || exit "$status"
ls "$pasta"/quirindal_*.dsc "$pasta"/*/quirindal_*.deb
