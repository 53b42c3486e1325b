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
# Another install may hold dpkg's lock (two scripts set up at once): wait for it. apt waits for
# dpkg's lock when told to, but not for the lock of its lists, which an update holds: that one
# is tried again, for as long.
espera=(-o DPkg::Lock::Timeout=600)
for vez in $(seq 60); do
    saida="$(sudo_se_preciso env LC_ALL=C apt-get "${espera[@]}" update -q 2>&1)" && break
    if [ "$vez" -eq 60 ] || ! grep -q 'Could not get lock /var/lib/apt/lists/lock' <<<"$saida"; then
        echo "$saida" >&2
        exit 1
    fi
    sleep 10
done
echo "$saida"
sudo_se_preciso env DEBIAN_FRONTEND=noninteractive apt-get "${espera[@]}" install -y -q \
    --no-install-recommends "${faltam[@]}"
