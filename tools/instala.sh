#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Installs the Debian packages that are missing from the given list (quick when none is).
set -euo pipefail

faltam=()
for pacote in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$pacote" 2>/dev/null | grep -q "install ok installed"; then
        faltam+=("$pacote")
    fi
done
[ ${#faltam[@]} -eq 0 ] && exit 0

echo "Instalando: ${faltam[*]}"
sudo_se_preciso() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
# Another install may hold dpkg's lock (two scripts set up at once): wait for it.
espera=(-o DPkg::Lock::Timeout=600)
sudo_se_preciso apt-get "${espera[@]}" update -q
sudo_se_preciso env DEBIAN_FRONTEND=noninteractive apt-get "${espera[@]}" install -y -q \
    --no-install-recommends "${faltam[@]}"
