#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes a release of the commit checked out: the source tarball, the Debian source package and
# the binary packages for Debian 12 (amd64, i386, arm64, armhf: each built twice, the same
# bytes, and the foreign ones tested under qemu), Debian 13 and Debian testing (forky), the
# Windows installer and zip, and SHA256SUMS, in build-lancamento/quirindal-<version>/, whose
# path it prints as its last line (everything else goes to stderr). A user checks the files
# with
#     sha256sum -c SHA256SUMS
# in that folder. With --so-fonte DIR, it only makes the tarball of the last commit in DIR and
# proves that it builds (the tests do that; uncommitted changes are then left out, not refused).
# With --tarball FILE, it only writes the source tarball of the last commit to FILE
# (tools/pacotes_debian.sh takes it as the orig tarball).
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
uso="uso: lancamento.sh [--so-fonte PASTA | --tarball ARQUIVO]"

# The source as committed, without debian/ (the packaging goes in the Debian source package's
# own tarball, as Debian's sponsors expect of an upstream tarball), with the commit's time on
# every member; gzip without a name or time.
tarball() { # NAME FILE
    git -c safe.directory='*' -C "$raiz" archive --format=tar --prefix="$1/" HEAD -- . \
        ':(exclude)debian' | gzip -9n >"$2"
}

so_fonte=0
case "${1:-}" in
"") ;;
--so-fonte)
    so_fonte=1
    destino="${2:?$uso}"
    ;;
--tarball) ;;
*)
    echo "$uso" >&2
    exit 2
    ;;
esac

# The version is CMake's, the one --version prints.
versao="$(sed -n 's/^project(Quirindal VERSION \([0-9.]*\).*/\1/p' "$raiz/CMakeLists.txt")"
[ -n "$versao" ] || { echo "lancamento: versão não achada no CMakeLists.txt" >&2; exit 1; }
nome="quirindal-$versao"
if [ "${1:-}" = --tarball ]; then
    tarball "$nome" "${2:?$uso}"
    exit 0
fi
pasta="$raiz/build-lancamento/$nome"
[ "$so_fonte" -eq 1 ] && pasta="$destino"

# Everything in a release comes from one commit: refuse a tree with uncommitted changes.
if [ "$so_fonte" -eq 0 ] && [ -n "$(git -C "$raiz" status --porcelain --untracked-files=no)" ]; then
    echo "lancamento: há mudanças não registradas; faça o commit antes" >&2
    exit 1
fi

[ "$so_fonte" -eq 0 ] && rm -rf "$pasta" # our own folder; a folder given is only added to
mkdir -p "$pasta"

tarball "$nome" "$pasta/$nome.tar.gz"

# What a player needs from an install, under its prefix: the launcher and the program, every
# picture, both fonts, the desktop entry, the icon, the metainfo, the manual page, the changelog,
# the copyright summary and the licences.
instalados_esperados() { # SOURCE_DIR
    local id=org.example.quirindal figura
    printf '%s\n' games/quirindal libexec/quirindal/quirindal \
        "share/games/quirindal/Fontes/arial.ttf" "share/games/quirindal/Fontes/Morvane Solid.ttf" \
        "share/applications/$id.desktop" "share/icons/hicolor/256x256/apps/$id.png" \
        "share/icons/hicolor/scalable/apps/$id.svg" "share/metainfo/$id.metainfo.xml" \
        share/man/man6/quirindal.6.gz share/doc/quirindal/changelog.gz \
        share/doc/quirindal/copyright
    for figura in "$1"/Imagens/*; do
        printf 'share/games/quirindal/Imagens/%s\n' "${figura##*/}"
    done
    for figura in "$1"/LICENSES/*; do
        printf 'share/doc/quirindal/LICENSES/%s\n' "${figura##*/}"
    done
}

# The tarball as a packager takes it (other distributions, Flathub, a player building from
# source): unpacked alone in an empty folder, with no git and nothing of the tree around it,
# configured with the default options, every target built, its unit and drawing tests run, and
# installed into a staging folder, whose files are listed and checked.
prova_o_tarball() { # TARBALL
    local nucleos impresso faltam=0 esperado
    prova="$(mktemp -d)" # not local: the trap removes it when the script ends
    trap 'rm -rf "$prova"' EXIT
    nucleos="$(nproc)"
    tar -xzf "$1" -C "$prova"
    if [ -e "$prova/$nome/debian" ]; then
        echo "lancamento: o tarball traz debian/" >&2
        exit 1
    fi
    cmake -S "$prova/$nome" -B "$prova/build" -DCMAKE_BUILD_TYPE=Release >&2
    cmake --build "$prova/build" -j"$nucleos" >&2
    impresso="$("$prova/build/quirindal" --version)"
    if [ "$impresso" != "Quirindal $versao" ]; then
        echo "lancamento: o programa do tarball diz \"$impresso\", esperado \"Quirindal $versao\"" >&2
        exit 1
    fi
    ctest --test-dir "$prova/build" -L 'unidade|desenho' -j"$nucleos" --output-on-failure >&2
    DESTDIR="$prova/instalado" cmake --install "$prova/build" >&2
    echo "tarball: instalado em DESTDIR, sob /usr/local:" >&2
    (cd "$prova/instalado/usr/local" && find . -mindepth 1 ! -type d -printf '  %P\n' |
        LC_ALL=C sort) >&2
    while IFS= read -r esperado; do
        if [ ! -e "$prova/instalado/usr/local/$esperado" ]; then
            echo "lancamento: a instalação do tarball não tem $esperado" >&2
            faltam=1
        fi
    done < <(instalados_esperados "$prova/$nome")
    [ "$faltam" -eq 0 ] || exit 1
    echo "tarball: sem git nem debian/, constrói, passa nos testes, instala e diz \"$impresso\"" >&2
}
prova_o_tarball "$pasta/$nome.tar.gz"

if [ "$so_fonte" -eq 0 ]; then
    # The Debian source package (its orig tarball is the tarball above, under Debian's name;
    # debian/ is in its .debian.tar) and one folder per release with that release's binary
    # packages, Debian's file names and its own version (1.3.0-1~deb12u1, 1.3.0-1~deb13u1,
    # 1.3.0-1), each built in a clean system of its release and checked there (lintian,
    # autopkgtest), each built twice to the same bytes. Debian 12's for the players' other
    # machines too: old PCs (i386), the Raspberry Pi (arm64, armhf).
    bash "$raiz/tools/pacotes_debian.sh" --duas-vezes bookworm bookworm:i386 bookworm:arm64 \
        bookworm:armhf trixie forky >&2
    cmp "$raiz/build-pacotes/quirindal_$versao.orig.tar.gz" "$pasta/$nome.tar.gz" >&2
    echo "tarball: o mesmo que o orig do pacote-fonte, e sem debian/" >&2
    if tar -tzf "$pasta/$nome.tar.gz" | grep -q "^$nome/debian/"; then
        echo "lancamento: o tarball traz debian/" >&2
        exit 1
    fi
    cp "$raiz"/build-pacotes/quirindal_"$versao".orig.tar.gz "$raiz"/build-pacotes/quirindal_"$versao"-*.dsc \
        "$raiz"/build-pacotes/quirindal_"$versao"-*.debian.tar.* "$pasta/"
    mkdir -p "$pasta/debian12" "$pasta/debian13" "$pasta/debian-testing-forky"
    cp "$raiz"/build-pacotes/bookworm/*/quirindal_"$versao"-*~deb12u*_*.deb "$pasta/debian12/"
    cp "$raiz"/build-pacotes/trixie/*/quirindal_"$versao"-*~deb13u*_*.deb "$pasta/debian13/"
    cp "$raiz"/build-pacotes/forky/*/quirindal_"$versao"-[0-9]*_*.deb "$pasta/debian-testing-forky/"
    # windows.sh's last two lines: the installer, then the zip.
    bash "$raiz/tools/windows.sh" | tail -n 2 | while IFS= read -r feito; do
        cp "$feito" "$pasta/"
    done
fi

(cd "$pasta" && find . -type f ! -name SHA256SUMS -printf '%P\n' | LC_ALL=C sort |
    xargs -d '\n' sha256sum -- >SHA256SUMS && sha256sum --quiet -c SHA256SUMS >&2)
echo "$pasta"
