#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Takes the README's pictures from the real program with its real art, under a private Xvfb,
driven by real clicks: the menu, a game in progress and the card gallery after two picks.
Each picture is checked against the art it must show before it is written.

    capturas.py --programa build/quirindal --fecha build/tests/e2e/fecha_janela --saida docs

Run through tools/capturas.sh, which builds what it needs first.
"""

import argparse
import os
import subprocess
import sys
import tempfile
import time

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, os.path.join(RAIZ, "tests", "e2e"))

import quirindal_e2e as e2e  # noqa: E402

LIMITE_BYTES = 200 * 1024
# Where the gallery draws picture n (1 to 10).
COLUNAS = (24, 175, 326, 477, 628)


def canto_da_figura(n):
    return COLUNAS[(n - 1) % 5], 200 if n <= 5 else 500


def arte(nome):
    """A picture of the game's own art, read back like a capture."""
    bruto = subprocess.run(["convert", os.path.join(RAIZ, "Imagens", nome), "-depth", "8",
                            "ppm:-"], stdout=subprocess.PIPE, check=True).stdout
    return e2e.Imagem.de_ppm(bruto)


def mostra(img, x, y, figura, fx, fy, tol=6):
    """True when the capture at (x, y) shows the art's pixel (fx, fy)."""
    return e2e.near(img.pixel(x, y), figura.pixel(fx, fy), tol)


def vermelho(c):
    return c[0] > 180 and c[1] < 80 and c[2] < 80


class Capturas:
    def __init__(self, sessao, saida):
        self.s = sessao
        self.saida = saida
        self.botao = arte("BotaoMolde.png")
        self.verso = arte("CartaTras.png")
        self.escritas = []

    def grava(self, janela, nome):
        """The window as a PNG, as small as it stays faithful: 256 colours if needed."""
        destino = os.path.join(self.saida, nome)
        with tempfile.TemporaryDirectory() as tmp:
            cru = os.path.join(tmp, "cru.png")
            self.s.x("import", "-window", str(janela.id), cru)
            subprocess.run(["convert", cru, "-strip", "-define", "png:compression-level=9",
                            destino], check=True)
            if os.path.getsize(destino) > LIMITE_BYTES:
                subprocess.run(["convert", cru, "-strip", "+dither", "-colors", "256",
                                "-define", "png:compression-level=9", "PNG8:" + destino],
                               check=True)
        tamanho = os.path.getsize(destino)
        if tamanho > LIMITE_BYTES:
            raise AssertionError("%s tem %d bytes, acima de %d" % (nome, tamanho, LIMITE_BYTES))
        self.escritas.append((destino, tamanho))

    def menu(self):
        menu = self.s.janela(e2e.TITULO_MENU)
        # The plate's left end, below every label, on all five buttons.
        menu.espera_desenho(lambda img: all(mostra(img, 305, y + 25, self.botao, 5, 25)
                                            for y in (95, 195, 295, 395, 495)),
                            mensagem="o menu não mostrou os cinco botões")
        self.grava(menu, "menu.png")
        return menu

    def jogo(self, menu):
        menu.clica(400, 120)
        jogo = self.s.janela(e2e.TITULO_JOGO)
        # A free slot shows the card back.
        jogo.espera_desenho(lambda img: mostra(img, 150, 330, self.verso, 50, 30),
                            mensagem="a mesa não apareceu")
        # Four buys fill slots 0 to 3; playing slot 0 back is the fifth move: "Adicionou".
        for i in range(4):
            jogo.clica(250, 500)
            x = (100, 249, 398, 547)[i] + 50
            jogo.espera_desenho(lambda img: not mostra(img, x, 330, self.verso, 50, 30),
                                mensagem="a compra %d não chegou à mão" % (i + 1))
        jogo.clica(150, 368)
        img = jogo.espera_desenho(lambda img: img.conta(680, 250, 830, 290, vermelho) > 100,
                                  mensagem='"Adicionou" não apareceu')
        time.sleep(0.3)
        self.grava(jogo, "jogo.png")
        jogo.fecha()
        jogo.espera_sumir()
        return img

    def galeria(self, menu):
        menu.clica(400, 320)
        galeria = self.s.janela("Mudar Cartas")

        def de_costas(img, n):
            x, y = canto_da_figura(n)
            return mostra(img, x + 50, y + 20, self.verso, 50, 20)

        galeria.espera_desenho(lambda img: de_costas(img, 2) and not de_costas(img, 4),
                               mensagem="a galeria não apareceu")
        for n in (4, 7):
            x, y = canto_da_figura(n)
            galeria.clica(x + 50, y + 68)
            galeria.espera_desenho(lambda img: de_costas(img, n),
                                   mensagem="a figura %d não virou" % n)
        galeria.espera_desenho(lambda img: de_costas(img, 4) and de_costas(img, 7)
                               and not de_costas(img, 2) and not de_costas(img, 3),
                               mensagem="a galeria depois de duas escolhas")
        self.grava(galeria, "galeria.png")
        galeria.fecha()
        galeria.espera_sumir()


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--programa", required=True)
    p.add_argument("--fecha", required=True)
    p.add_argument("--saida", required=True)
    p.add_argument("--lancador", default="",
                   help="o comando (palavras do shell) por que o jogo e o fecha_janela começam")
    args = p.parse_args()
    os.makedirs(args.saida, exist_ok=True)
    # The harness's own configuration, with the real pictures and fonts.
    cfg = e2e.config(["--programa", args.programa, "--fecha", args.fecha,
                      "--lancador", args.lancador]).copia(
        fixtures=os.path.join(RAIZ, "Imagens"), fontes=os.path.join(RAIZ, "Fontes"))
    with e2e.Sessao(cfg) as s:
        c = Capturas(s, args.saida)
        menu = c.menu()
        c.jogo(menu)
        c.galeria(menu)
        menu.clica(400, 520)
        status = s.programa.espera_fim()
        if status != 0:
            raise AssertionError("o programa saiu com %d" % status)
    for destino, tamanho in c.escritas:
        print("%s  %d KB" % (destino, (tamanho + 1023) // 1024))


if __name__ == "__main__":
    main()
