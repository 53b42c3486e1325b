#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# The README's commands on another Debian release, from a Debian 12 machine: makes a minimal
# system of that release with debootstrap in build-<release>/sistema (or reuses the one made
# before), copies a clean clone of the current commit into it, and runs the whole test command
# there (tools/testar.sh) and the run command (tools/jogar.sh, under Xvfb: the menu opens and
# closes when asked). That release's package is built and checked apart, in clean systems, by
# tools/pacotes_debian.sh.
#
#   bash tools/debian.sh trixie     # Debian 13, SFML 2.6
#   bash tools/debian.sh forky      # Debian testing (forky, to be Debian 14), SFML 3
#
# Needs root (it asks sudo otherwise). The host keeps everything as it was but this folder:
# the chroot's mounts live in a mount namespace of their own, which goes away with the run
# however it ends, killed included; a trap also unmounts them in order on an ordinary exit.
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
versao="${1:-}"
case "$versao" in
trixie) nome_da_versao="Debian 13" ;;
forky) nome_da_versao="Debian testing (forky)" ;;
*)
    echo "uso: bash tools/debian.sh trixie|forky" >&2
    exit 2
    ;;
esac
shift
pasta="$raiz/build-$versao"
sistema="$pasta/sistema"
pronto="$sistema/.quirindal-sistema-pronto" # written once debootstrap and apt's sources are done
arvore=/root/quirindal # the clone, inside the system

if [ "$(id -u)" -ne 0 ]; then
    exec sudo bash "${BASH_SOURCE[0]}" "$versao" "$@"
fi

# --- Inside the mount namespace: mount, run, unmount ----------------------------------------

. "$raiz/tools/sistema.sh"

passo="" # the step under way, which a failed run names in its last line
etapa() {
    passo="$1"
    printf '\n=== %s: %s (%s)\n' "$nome_da_versao" "$1" "$(date +%T)"
}
ao_sair() {
    local status=$?
    desmonta
    [ "$status" -eq 0 ] || echo "FALHOU: $passo"
}

dentro_do_espaco() {
    trap ao_sair EXIT
    local espelho="$1" seguranca="$2" inicio
    inicio=$(date +%s)

    if [ ! -e "$pronto" ]; then
        etapa "sistema novo em $sistema, de $espelho"
        rm -rf "$sistema"
        # Debian 12's debootstrap knows no release after trixie; its sid script serves testing.
        local roteiro=()
        [ -e "/usr/share/debootstrap/scripts/$versao" ] || roteiro=(/usr/share/debootstrap/scripts/sid)
        debootstrap --variant=minbase "$versao" "$sistema" "$espelho" "${roteiro[@]}"
        if [ "$versao" = trixie ]; then
            {
                echo "deb $espelho $versao main"
                echo "deb $espelho $versao-updates main"
                [ -z "$seguranca" ] || echo "deb $seguranca $versao-security main"
            } >"$sistema/etc/apt/sources.list"
        else
            # Testing has no updates suite. Mirrors may serve its Release file past its
            # Valid-Until date (seen here: 39 days), which apt refuses unless told otherwise;
            # the setting lives in the made system only.
            echo "deb $espelho $versao main" >"$sistema/etc/apt/sources.list"
            echo 'Acquire::Check-Valid-Until "false";' >"$sistema/etc/apt/apt.conf.d/99quirindal-validade"
        fi
        touch "$pronto"
        echo "sistema feito em $(($(date +%s) - inicio)) s"
    else
        etapa "sistema de antes em $sistema"
    fi
    poe_o_clone "$sistema" "$pasta" "$arvore"
    # A run killed in the middle of an install leaves dpkg to finish it.
    no_sistema "$sistema" dpkg --configure -a

    etapa "testes (tools/testar.sh)"
    no_sistema "$sistema" bash -c "cd $arvore && bash tools/testar.sh"

    # The README's run command: it builds the game and opens the menu, which closes when asked.
    etapa "tools/jogar.sh"
    no_sistema "$sistema" xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
        cd '"$arvore"'
        bash tools/jogar.sh >/tmp/jogar.log 2>&1 &
        janela=""
        for _ in $(seq 600); do
            janela="$(xdotool search --name "^Menu de Op" 2>/dev/null | head -n 1)" || true
            [ -n "$janela" ] && break
            kill -0 $! 2>/dev/null || break
            sleep 1
        done
        if [ -z "$janela" ]; then cat /tmp/jogar.log; echo "o menu não abriu" >&2; exit 1; fi
        echo "menu aberto: janela $janela"
        build-testes/tests/e2e/fecha_janela "$janela"
        status=0
        wait $! || status=$?
        echo "jogo fechado, status $status"
        exit $status'

    desmonta
    etapa "pronto em $(($(date +%s) - inicio)) s"
}

if [ "${1:-}" = "--dentro" ]; then
    shift
    dentro_do_espaco "$@"
    exit
fi

# --- On the host: tools, archive and the clone; then the rest in a namespace of its own ---

# The archive and the security archive the machine's own apt sources name.
espelho_do_host() { # SUITE_PATTERN
    local fontes=(/etc/apt/sources.list.d/*.sources /etc/apt/sources.list /etc/apt/sources.list.d/*.list)
    local uri
    uri="$(awk -v padrao="$1" '
        /^URIs:/ { uris = $2 }
        /^Suites:/ { for (i = 2; i <= NF; i++) if ($i ~ padrao) { print uris; exit } }
        /^deb / { for (i = 2; i <= NF; i++) if ($i ~ /^(http|https|file):/) { u = $i; s = $(i + 1)
                  if (s ~ padrao) { print u; exit } } }
    ' "${fontes[@]}" 2>/dev/null | head -n 1)"
    echo "$uri"
}
espelho="$(espelho_do_host '^[a-z]+$')"
espelho="${espelho:-http://deb.debian.org/debian}"
seguranca="$(espelho_do_host '^[a-z]+-security$')"

bash "$raiz/tools/instala.sh" debootstrap git

# A clean clone of the current commit, not the working folder with whatever it holds. Run with
# sudo, git would find the tree not root's own and refuse it.
git_() { git -c safe.directory='*' "$@"; }
mkdir -p "$pasta"
commit="$(git_ -C "$raiz" rev-parse HEAD)"
clone="$pasta/clone"
rm -rf "$clone"
git_ clone -q --no-checkout "$raiz" "$clone"
git_ -C "$clone" checkout -q --detach "$commit"
echo "$nome_da_versao: commit $commit"

# The rest in a mount and process namespace of its own (tools/sistema.sh).
status=0
num_espaco_proprio bash "${BASH_SOURCE[0]}" "$versao" --dentro "$espelho" "$seguranca" || status=$?
exit "$status"
