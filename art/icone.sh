#!/usr/bin/env bash
# Gera o ícone do jogo a partir de art/icone.svg e art/icone-pequeno.svg:
#   Imagens/Icone.png            64 × 64, o ícone das janelas
#   pacote/icones/NN.png         16 a 256, os tamanhos do tema hicolor
# Os tamanhos 16 e 32 saem do desenho simplificado, que não vira borrão.
# Pode ser rodado de qualquer diretório e quantas vezes quiser.
set -euo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$raiz"

for cmd in rsvg-convert identify; do
    command -v "$cmd" >/dev/null || { echo "falta o programa: $cmd" >&2; exit 1; }
done

erros=0
png() { # svg saida lado
    rsvg-convert -w "$3" -h "$3" -o "$2" "$1"
    local tam
    tam="$(identify -format '%wx%h' "$2")"
    if [[ "$tam" != "$3x$3" ]]; then
        echo "ERRO: $2 saiu com $tam, esperado $3x$3" >&2
        erros=$((erros + 1))
    else
        echo "ok  $2 ($tam)"
    fi
}

mkdir -p pacote/icones
for lado in 16 32; do
    png art/icone-pequeno.svg "pacote/icones/$lado.png" "$lado"
done
for lado in 48 64 128 256; do
    png art/icone.svg "pacote/icones/$lado.png" "$lado"
done
png art/icone.svg Imagens/Icone.png 64

if (( erros > 0 )); then
    echo "$erros ícone(s) com tamanho errado" >&2
    exit 1
fi
