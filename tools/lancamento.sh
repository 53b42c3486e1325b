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

# Proof that the tarball alone builds, with no git around: unpacked in a temporary folder.
prova="$(mktemp -d)"
trap 'rm -rf "$prova"' EXIT
tar -xzf "$pasta/$nome.tar.gz" -C "$prova"
cmake -S "$prova/$nome" -B "$prova/build" -DCMAKE_BUILD_TYPE=Release -DQUIRINDAL_TESTS=OFF >&2
cmake --build "$prova/build" --target quirindal -j"$(nproc)" >&2
impresso="$("$prova/build/quirindal" --version)"
if [ "$impresso" != "Quirindal $versao" ]; then
    echo "lancamento: o programa do tarball diz \"$impresso\", esperado \"Quirindal $versao\"" >&2
    exit 1
fi
echo "tarball: constrói sem git e diz \"$impresso\"" >&2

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
