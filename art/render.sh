#!/usr/bin/env bash
# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

# Gera todas as imagens de Imagens/ a partir dos SVGs de art/.
# Pode ser rodado de qualquer diretório e quantas vezes quiser.
set -euo pipefail

raiz="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$raiz"

for cmd in rsvg-convert convert identify; do
    command -v "$cmd" >/dev/null || { echo "falta o programa: $cmd" >&2; exit 1; }
done

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

erros=0

confere() { # arquivo largura altura
    local tam
    tam="$(identify -format '%wx%h' "$1")"
    if [[ "$tam" != "$2x$3" ]]; then
        echo "ERRO: $1 saiu com $tam, esperado $2x$3" >&2
        erros=$((erros + 1))
    else
        echo "ok  $1 ($tam)"
    fi
}

png1() { # svg saida largura altura
    rsvg-convert -w "$3" -h "$4" -o "$2" "$1"
    confere "$2" "$3" "$4"
}

jpg1() { # svg saida largura altura  (JPEG não tem transparência: achata sobre preto)
    rsvg-convert -w "$3" -h "$4" -o "$tmp/j.png" "$1"
    convert "$tmp/j.png" -background black -flatten -strip -quality 90 "$2"
    confere "$2" "$3" "$4"
}

# As figuras do jogo saem também em dobro (Carta1@2x.png ao lado de Carta1.png), para as telas
# de alta densidade: acima da escala 1 o jogo desenha com elas.
dobro() { # saida -> saida com @2x antes da extensão
    echo "${1%.*}@2x.${1##*.}"
}
png() { # svg saida largura altura
    png1 "$1" "$2" "$3" "$4"
    png1 "$1" "$(dobro "$2")" $(($3 * 2)) $(($4 * 2))
}
jpg() { # svg saida largura altura
    jpg1 "$1" "$2" "$3" "$4"
    jpg1 "$1" "$(dobro "$2")" $(($3 * 2)) $(($4 * 2))
}

mkdir -p Imagens

# Cartas (as criaturas vêm primeiro: a ilustração do tutorial usa os PNGs delas)
for i in 1 2 3 4 5 6 7 8 9 10; do
    png "art/cartas/carta$i.svg" "Imagens/Carta$i.png" 101 137
done
png art/cartas/cartaJ.svg    Imagens/CartaJ.png    101 137
png art/cartas/cartaTras.svg Imagens/CartaTras.png 101 137

# Telas e peças de interface
png art/botao.svg          Imagens/BotaoMolde.png        250 50
jpg art/menu.svg           Imagens/BG2.jpg               800 600
png art/mesa.svg           Imagens/BG4.png               900 550
png art/mudacartas.svg     Imagens/MudaCartasFundo.png   754 665
png art/tutorial.svg       Imagens/TutorialFundo.png     800 600
png art/tutorial1.svg      Imagens/Tutorial1.png         400 250
jpg art/sobre.svg          Imagens/Sj.jpg                600 375

# Ícone: o das janelas (64 × 64, e 128 × 128 em dobro) e os tamanhos do tema hicolor do pacote. Os de 16 e 32
# saem do desenho simplificado, que não vira borrão.
mkdir -p pacote/icones
for lado in 16 32; do
    png1 art/icone-pequeno.svg "pacote/icones/$lado.png" "$lado" "$lado"
done
for lado in 48 64 128 256; do
    png1 art/icone.svg "pacote/icones/$lado.png" "$lado" "$lado"
done
png art/icone.svg Imagens/Icone.png 64 64

if (( erros > 0 )); then
    echo "$erros imagem(ns) com tamanho errado" >&2
    exit 1
fi
echo "tudo certo"
