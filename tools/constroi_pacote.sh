#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The binary package's build as a build daemon runs it, by its build user inside a clean system
# (tools/pacotes_debian.sh copies this file there and runs it): the source package unpacked, a
# binary-only changelog entry giving this release's binary its version (as sbuild's
# --append-to-version does; none for testing), then dpkg-buildpackage, native or cross,
# without the tests (they ran in the test systems). The log goes to ../construcao.log.
#
#   constroi_pacote.sh DSC RELEASE RELEASE_NAME SUFFIX ARCH
set -euo pipefail
dsc="$1" lancamento="$2" nome="$3" sufixo="$4" arquitetura="$5"

cd "$(dirname "$dsc")"
dpkg-source -x "$(basename "$dsc")" quirindal >/dev/null
cd quirindal
if [ -n "$sufixo" ]; then
    # Dated as the source's latest entry, so the build's time stamps stay the same.
    versao="$(dpkg-parsechangelog -S Version)"
    data="$(dpkg-parsechangelog -S Date)"
    quem="$(dpkg-parsechangelog -S Maintainer)"
    {
        printf 'quirindal (%s%s) %s; urgency=medium, binary-only=yes\n\n' \
            "$versao" "$sufixo" "$lancamento"
        printf '  * Built for %s.\n\n' "$nome"
        printf ' -- %s  %s\n\n' "$quem" "$data"
        cat debian/changelog
    } >debian/changelog.novo
    mv debian/changelog.novo debian/changelog
fi

# A cross build as Debian's cross builders make one: the cross and nocheck profiles.
opcoes=(-Pnocheck)
# shellcheck disable=SC2054 # one option: the two profiles
[ "$arquitetura" = "$(dpkg --print-architecture)" ] || opcoes=(-a"$arquitetura" -Pcross,nocheck)
DEB_BUILD_OPTIONS='nocheck parallel=16' dpkg-buildpackage -us -uc -b "${opcoes[@]}" \
    >../construcao.log 2>&1 || {
    tail -n 60 ../construcao.log
    exit 1
}
