#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# A contributor's Debian package, built on this machine from the tree as it is, by the
# standard commands (debian/): `apt-get build-dep ./`, then `dpkg-buildpackage -us -uc -b` on a
# copy of the tree in build-pacote/, so the build leaves the tree alone. Prints the .deb's path
# as its last line; everything else goes to stderr. Install it with
#     sudo apt-get install ./build-pacote/quirindal_*.deb
# DEB_BUILD_OPTIONS=nocheck skips the build's tests, as for any Debian package. Packages for
# each release, built as Debian's build daemons build them, come from tools/pacotes_debian.sh.
#     bash tools/pacote.sh --so-dependencias   # only installs the Build-Depends
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
pasta="$raiz/build-pacote"
# The same commit gives the same .deb, byte for byte: whoever builds it, wherever, whenever.
# Files made on the way are 755/644 whatever the caller's umask; every time stamp is the
# changelog's (dpkg's SOURCE_DATE_EPOCH); paths of the tree stay out of the binary.
umask 022
export LC_ALL=C.UTF-8 TZ=UTC
unset SOURCE_DATE_EPOCH

sudo_se_preciso() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
bash "$raiz/tools/instala.sh" build-essential dpkg-dev devscripts >&2
# The Build-Depends (test-only ones too, unless nocheck): installs only what is missing.
perfis=()
case " ${DEB_BUILD_OPTIONS:-} " in *" nocheck "*) perfis=(-Pnocheck) ;; esac
if ! (cd "$raiz" && dpkg-checkbuilddeps "${perfis[@]}" 2>/dev/null); then
    sudo_se_preciso env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 \
        build-dep -y -q --no-install-recommends "${perfis[@]}" "$raiz" >&2
fi
[ "${1:-}" = --so-dependencias ] && exit 0

# The tree's own files (tracked and new ones, as a clone would have them), not its builds.
fonte="$pasta/quirindal"
rm -rf "$pasta"
mkdir -p "$fonte"
if git -C "$raiz" rev-parse --git-dir >/dev/null 2>&1; then
    git -C "$raiz" ls-files -z -co --exclude-standard |
        (cd "$raiz" && xargs -0 cp --parents -P -t "$fonte" -- 2>/dev/null || true)
else
    tar -C "$raiz" --exclude='./build*' --exclude=./.git -cf - . | tar -C "$fonte" -xf -
fi
chmod -R u+rwX,go+rX,go-w "$fonte"
(cd "$fonte" && dpkg-buildpackage -us -uc -b "${perfis[@]}") >&2
ls "$pasta"/quirindal_*.deb
