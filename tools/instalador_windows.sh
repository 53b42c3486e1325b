#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Makes the Windows installer from a folder laid out as the zip's Quirindal/, with NSIS
# (pacote/windows/quirindal.nsi). tools/windows.sh runs it on the folder it zips; the tests
# run it on the same files with another version, to have an earlier install to replace.
#
#   instalador_windows.sh --versao 1.3.0 --origem PASTA --icone quirindal.ico --saida SAIDA.exe
#
# The same files give the same installer byte for byte: they are installed in sorted order,
# and every file carries the time from tools/epoca.sh (NSIS keeps each file's time, and sets
# it on the installed copy).
set -euo pipefail
raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
uso="uso: instalador_windows.sh --versao X.Y.Z --origem PASTA --icone ARQUIVO.ico --saida ARQUIVO.exe"

versao="" origem="" icone="" saida=""
while [ $# -gt 0 ]; do
    case "$1" in
    --versao | --origem | --icone | --saida)
        [ $# -ge 2 ] || { echo "$uso" >&2; exit 2; }
        declare "${1#--}=$2"
        shift 2
        ;;
    *)
        echo "$uso" >&2
        exit 2
        ;;
    esac
done
# The version goes into the exe's version resource as X.Y.Z.0, which takes numbers only.
if ! [[ "$versao" =~ ^[0-9]+\.[0-9]+\.[0-9]+$ ]]; then
    echo "instalador_windows: versão \"$versao\" não é da forma X.Y.Z" >&2
    exit 2
fi
[ -f "$origem/quirindal.exe" ] || { echo "instalador_windows: sem quirindal.exe em \"$origem\"" >&2; exit 2; }
[ -f "$icone" ] || { echo "instalador_windows: ícone \"$icone\" não existe" >&2; exit 2; }
[ -n "$saida" ] || { echo "$uso" >&2; exit 2; }
origem="$(cd "$origem" && pwd)"
icone="$(cd "$(dirname "$icone")" && pwd)/$(basename "$icone")"
mkdir -p "$(dirname "$saida")"
saida="$(cd "$(dirname "$saida")" && pwd)/$(basename "$saida")"

umask 022
export LC_ALL=C.UTF-8 TZ=UTC
epoca="$(bash "$raiz/tools/epoca.sh")"

trabalho="$(mktemp -d)"
trap 'rm -rf "$trabalho"' EXIT
# A copy, so the times can be set without touching the caller's folder.
estagio="$trabalho/Quirindal"
cp -r "$origem" "$estagio"
find "$estagio" -exec touch -h -d "@$epoca" {} +

# What to install and, in the uninstaller, what to take back: every file by name, folders
# and files in byte order. Names go inside NSIS strings: only plain ones are let through.
cd "$estagio"
estranhos="$(find . -mindepth 1 | LC_ALL=C grep -v '^[./A-Za-z0-9_@+ -]*$' || true)"
if [ -n "$estranhos" ]; then
    echo "instalador_windows: nomes que o script do NSIS não aceita:" >&2
    echo "$estranhos" >&2
    exit 1
fi
if [ -n "$(find . -mindepth 1 ! -type f ! -type d)" ]; then
    echo "instalador_windows: só arquivos e pastas são instalados" >&2
    exit 1
fi
janelas() { # ./a/b → \a\b, . → nothing
    local p="${1#.}"
    echo "${p//\//\\}"
}
pastas="$(find . -type d | LC_ALL=C sort)"
{
    while IFS= read -r pasta; do
        echo "SetOutPath \"\$INSTDIR$(janelas "$pasta")\""
        find "$pasta" -mindepth 1 -maxdepth 1 -type f | LC_ALL=C sort |
            while IFS= read -r arquivo; do echo "File \"$estagio/${arquivo#./}\""; done
    done <<<"$pastas"
} >"$trabalho/arquivos.nsh"
{
    find . -type f | LC_ALL=C sort |
        while IFS= read -r arquivo; do echo "Delete \"\$INSTDIR$(janelas "$arquivo")\""; done
    # Deepest first; the install folder itself goes last, after the uninstaller.
    find . -mindepth 1 -type d | LC_ALL=C sort -r |
        while IFS= read -r pasta; do echo "RMDir \"\$INSTDIR$(janelas "$pasta")\""; done
} >"$trabalho/remocao.nsh"
cd "$raiz"

makensis -V2 -WX -INPUTCHARSET UTF8 -DVERSAO="$versao" -DORIGEM="$estagio" \
    -DLISTAS="$trabalho" -DICONE="$icone" -DSAIDA="$saida.novo" \
    "$raiz/pacote/windows/quirindal.nsi" >&2
mv "$saida.novo" "$saida"
echo "$saida"
