#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Prints the time stamp, in seconds since 1970, that every member of the .deb and the Windows
# zip carries, so that one commit gives the same files whenever it is built: the caller's
# SOURCE_DATE_EPOCH when set; else the last commit's time when this tree is a git checkout of
# its own; else (an unpacked source tarball) the release date set in cmake/Instalacao.cmake.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

if [ -n "${SOURCE_DATE_EPOCH:-}" ]; then
    echo "$SOURCE_DATE_EPOCH"
elif [ -e "$raiz/.git" ]; then
    git -c safe.directory='*' -C "$raiz" log -1 --format=%ct
else
    data="$(sed -n 's/^set(QUIRINDAL_DATA_VERSAO "\([0-9-]*\)".*/\1/p' "$raiz/cmake/Instalacao.cmake")"
    date -u -d "${data:?sem QUIRINDAL_DATA_VERSAO em cmake/Instalacao.cmake}" +%s
fi
