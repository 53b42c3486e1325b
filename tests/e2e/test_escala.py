# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The game at the desktop's scale (HiDPI): where the scale comes from and when it steps down,
every screen at twice its size showing what it shows at 1x, clicks at twice the positions, a
game played at 2x, and texts and pictures sharper than a 1x frame magnified."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import quirindal_e2e as e2e
from quirindal_e2e import (BOTAO, CAUDA_X, CORINGA, DECK_Y, FUNDO_MENU, PENULTIMA_X,
                           TITULO_JOGO, TITULO_MENU, VERSO, cabeca_em, near, slot, tipo_da_cor)

TELA_GRANDE = "3840x2160x24"

# The screens, each with a 1x point where its first frame shows a known fixture colour:
# (name, menu button that opens it or None, title, 1x size, point, colour).
TELAS = [
    ("menu", None, TITULO_MENU, (800, 600), (310, 100), BOTAO),
    ("mesa", (400, 120), TITULO_JOGO, (900, 550), (746, 370), CORINGA),
    ("tutorial", (400, 220), "Tutorial", (800, 600), (400, 125), (100, 100, 180)),
    ("galeria", (400, 320), "Mudar Cartas", (754, 665), (74, 268), (200, 40, 40)),
    ("sobre", (400, 420), "Sobre o Jogo", (600, 375), (590, 5), (235, 225, 200)),
]

# Comparing a 2x capture, halved, with a 1x one. Pixels count as different beyond TOL in a
# channel: the smoothly magnified fixtures' card borders stay under it. Texts are drawn from
# glyphs made at each size: hinting moves a line up or down by a pixel, and makes it up to 3 %
# longer or shorter than at 1x. So what
# differs within TEXTO_X columns and TEXTO_Y rows of a 1x text's ink is the texts' own;
# anywhere else at most LIMITE pixels may differ (44 do, at the card borders), where a card,
# a button or the whole screen one pixel out of place makes 500 or more.
TOL = 32
TEXTO_X, TEXTO_Y = 24, 3
LIMITE = 100

# Long enough for the program to have handled a click on any sane machine. Only ever used
# before checking that nothing happened, so a slow machine can hide a fault, never fake one.
ASSENTAR = 1.0

REPOSITORIO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")


def desenhada(escala, ponto, cor):
    """Whether a capture at this scale shows cor at the 1x point."""
    x, y = ponto
    return lambda img: near(img.pixel(x * escala, y * escala), cor, 20)


def assentada(janela, pronta):
    """A capture once pronta holds and the window shows the same in two captures running."""
    img = [janela.espera_desenho(pronta)]

    def igual():
        nova = janela.captura()
        mesma = nova.diferentes(img[0]) == 0
        img[0] = nova
        return mesma

    e2e.wait_until(igual, mensagem="%r não parou de mudar" % janela)
    return img[0]


def telas(caso, escala, **kw):
    """Every screen captured at this scale, opened by clicks at escala times the 1x places
    and checked to open at its 1x size times escala: {name: capture}."""
    capturas = {}
    with e2e.Sessao(tela=TELA_GRANDE, xft_dpi=96 * escala, **kw) as s:
        menu = s.janela(TITULO_MENU)
        menu_pronto = desenhada(escala, *TELAS[0][4:])
        for nome, botao, titulo, (largura, altura), ponto, cor in TELAS:
            janela = menu
            if botao is not None:
                assentada(menu, menu_pronto)
                menu.clica(botao[0] * escala, botao[1] * escala)
                janela = s.janela(titulo)
            caso.assertEqual(janela.tamanho(), (largura * escala, altura * escala), nome)
            capturas[nome] = assentada(janela, desenhada(escala, ponto, cor))
            if janela is not menu:
                janela.fecha()
                janela.espera_sumir()
        menu.fecha()
        caso.assertEqual(s.programa.espera_fim(), 0, s.programa.erros())
    return capturas


class Mesa2x:
    """A capture of the table at scale 2, read at its 1x places."""

    def __init__(self, img):
        self.img = img

    def cabeca(self, n):
        return cabeca_em(self.img, n, 2)

    def slot(self, i):
        return slot(self.img, i, 2)

    def mao(self):
        """Each hand slot: "verso", "coringa" or the kind it shows."""
        return ["verso" if near(c, VERSO) else "coringa" if near(c, CORINGA) else tipo_da_cor(c)
                for c in map(self.slot, range(5))]

    def cauda(self):
        return tuple(tipo_da_cor(self.img.pixel(2 * x, 2 * DECK_Y))
                     for x in (PENULTIMA_X, CAUDA_X))


class EscalaTeste(e2e.CasoE2E):
    def confere_menu(self, casos):
        """Each case, (why, Sessao's arguments, size): the menu opens at that size."""
        for motivo, kw, tamanho in casos:
            with self.subTest(motivo):
                with e2e.Sessao(**{"tela": TELA_GRANDE, **kw}) as s:
                    menu = s.janela(TITULO_MENU)
                    self.assertEqual(menu.tamanho(), tamanho)
                    menu.fecha()
                    self.assertEqual(s.programa.espera_fim(), 0, s.programa.erros())

    def test_de_onde_vem_a_escala(self):
        casos = [  # (why, Sessao's arguments, menu's size)
            ("Xft.dpi 144", dict(xft_dpi=144), (1200, 900)),
            ("Xft.dpi 192", dict(xft_dpi=192), (1600, 1200)),
            ("GDK_SCALE=2 sem Xft.dpi", dict(ambiente={"GDK_SCALE": "2"}), (1600, 1200)),
            ("Xft.dpi antes de GDK_SCALE", dict(xft_dpi=144, ambiente={"GDK_SCALE": "2"}),
             (1200, 900)),
            # Set but not a number: it counts as 1, GDK_SCALE or not.
            ("Xft.dpi que não é número", dict(xft_dpi="alto", ambiente={"GDK_SCALE": "2"}),
             (800, 600)),
            ("--escala 1.5 antes de Xft.dpi 192",
             dict(xft_dpi=192, argumentos=["--escala", "1.5"]), (1200, 900)),
            # 900x665 with its frame only fits 768 px high at 1.
            ("tela de 1366x768, Xft.dpi 192", dict(xft_dpi=192, tela="1366x768x24"), (800, 600)),
        ]
        self.confere_menu(casos)

    def test_escala_do_xsettings(self):
        dpi = lambda pontos: pontos * 1024
        casos = [  # (why, Sessao's arguments, menu's size)
            ("Xfce, Window Scaling 2x: Xft.dpi fica 96",
             dict(xsettings={"Gdk/WindowScalingFactor": 2, "Xft/DPI": dpi(96)}, xft_dpi=96),
             (1600, 1200)),
            ("GNOME a 200 %: 2, não 4",
             dict(xsettings={"Gdk/WindowScalingFactor": 2, "Gdk/UnscaledDPI": dpi(96),
                             "Xft/DPI": dpi(192)}, xft_dpi=192), (1600, 1200)),
            ("DPI 144, fator 1", dict(xsettings={"Gdk/WindowScalingFactor": 1,
                                                 "Xft/DPI": dpi(144)}), (1200, 900)),
            ("XSETTINGS antes de Xft.dpi",
             dict(xsettings={"Xft/DPI": dpi(96)}, xft_dpi=192), (800, 600)),
            ("fator 0 vale 1", dict(xsettings={"Gdk/WindowScalingFactor": 0,
                                               "Xft/DPI": dpi(144)}), (1200, 900)),
            ("DPI negativo vale 96", dict(xsettings={"Gdk/WindowScalingFactor": 2,
                                                     "Xft/DPI": -5}), (1600, 1200)),
            # 900x665 with room for a frame fits 2160 px high up to 3.
            ("fator enorme: limitado e ajustado à tela",
             dict(xsettings={"Gdk/WindowScalingFactor": 1000}), (2400, 1800)),
            ("só valores ruins: vale Xft.dpi",
             dict(xsettings={"Gdk/WindowScalingFactor": -1, "Xft/DPI": 0}, xft_dpi=144),
             (1200, 900)),
            ("fator em texto não é fator: vale Xft.dpi",
             dict(xsettings={"Gdk/WindowScalingFactor": "2", "Net/ThemeName": "Azul"},
                  xft_dpi=144), (1200, 900)),
            ("gerente sem propriedade: vale Xft.dpi",
             dict(xsettings=e2e.GerenteDeAjustes(None), xft_dpi=144), (1200, 900)),
            ("propriedade malformada: vale Xft.dpi",
             dict(xsettings=e2e.GerenteDeAjustes(
                 e2e.propriedade_xsettings({"Gdk/WindowScalingFactor": 2})[:-3]),
                 xft_dpi=144), (1200, 900)),
            ("propriedade escrita do byte mais alto",
             dict(xsettings=e2e.GerenteDeAjustes(e2e.propriedade_xsettings(
                 {"Gdk/WindowScalingFactor": 2, "Xft/DPI": dpi(96)}, ">"))), (1600, 1200)),
            ("--escala antes do XSETTINGS",
             dict(xsettings={"Gdk/WindowScalingFactor": 2}, argumentos=["--escala", "1"]),
             (800, 600)),
        ]
        self.confere_menu(casos)

    def test_cada_tela_em_dobro_mostra_o_mesmo_que_em_1x(self):
        # All three kinds look alike, so that the random deal draws the same table each time.
        with open(os.path.join(e2e.config().fixtures, "Carta1.png"), "rb") as f:
            carta = f.read()
        iguais = {"Carta2.png": carta, "Carta3.png": carta}
        sem_textos = telas(self, 1, substituir=iguais, sem_pastas=("Fontes",))
        um = telas(self, 1, substituir=iguais)
        dois = telas(self, 2, substituir=iguais)
        for nome, *_ in TELAS:
            with self.subTest(nome):
                metade = dois[nome].metade()
                # Where the texts change the screen: their ink, and the room around it.
                tinta = um[nome].diferencas(sem_textos[nome], TOL)
                textos = tinta.alargada(TEXTO_X, TEXTO_Y)
                fora = metade.diferencas(um[nome], TOL) - textos
                tinta2 = metade.diferencas(sem_textos[nome], TOL) & textos
                print("%s: %d pixels diferentes fora dos textos (%d no todo); tinta %d em 1x,"
                      " %d em 2x" % (nome, len(fora), len(metade.diferencas(um[nome], TOL)),
                                     len(tinta), len(tinta2)))
                self.assertLessEqual(len(fora), LIMITE,
                                     "diferentes de 1x, por exemplo: %s" % fora.pontos())
                # The texts are there at 2x too, about as much of them.
                self.assertGreater(len(tinta), 0)
                self.assertTrue(2 / 3 < len(tinta2) / len(tinta) < 3 / 2,
                                "tinta dos textos: %d em 1x, %d em 2x" % (len(tinta), len(tinta2)))

    def test_jogo_em_dobro(self):
        s = self.inicia(tela=TELA_GRANDE, xft_dpi=192)
        menu = s.janela(TITULO_MENU)
        pronto = lambda img: (near(img.pixel(620, 200), BOTAO)
                              and near(img.pixel(200, 600), FUNDO_MENU))
        menu.espera_desenho(pronto, mensagem="o menu não desenhou em dobro")

        # Jogar is [300, 550] x [95, 145] at 1x: device pixels (600, 190) to (1100, 290).
        for x, y in [(599, 240), (1101, 240), (800, 189), (800, 291)]:
            menu.clica(x, y)
        time.sleep(ASSENTAR)
        self.assertEqual(s.janelas(TITULO_JOGO), [], "um clique fora de Jogar abriu o jogo")
        menu.clica(600, 190)
        jogo = s.janela(TITULO_JOGO)
        self.assertEqual(jogo.tamanho(), (1800, 1100))
        mesa = Mesa2x(jogo.espera_desenho(lambda i: Mesa2x(i).cabeca(18) is not None
                                          and near(Mesa2x(i).slot(4), CORINGA),
                                          mensagem="primeiro quadro do jogo"))
        self.assertEqual(mesa.mao(), ["verso"] * 4 + ["coringa"])
        cabeca = mesa.cabeca(18)
        cauda = mesa.cauda()
        self.assertNotIn(None, cauda)

        # Comprar is [150, 400] x [480, 530]: just outside it nothing happens; its corners buy.
        for x, y in [(299, 1000), (801, 1000), (500, 959), (500, 1061)]:
            jogo.clica(x, y)
        time.sleep(ASSENTAR)
        mesa = Mesa2x(jogo.captura())
        self.assertEqual(mesa.cabeca(18), cabeca, "um clique fora de Comprar comprou")
        self.assertEqual(mesa.mao(), ["verso"] * 4 + ["coringa"])
        jogo.clica(300, 960)
        mesa = Mesa2x(jogo.espera_desenho(lambda i: Mesa2x(i).cabeca(17) is not None,
                                          mensagem="o baralho não ficou com 17 cartas"))
        segunda = mesa.cabeca(17)
        jogo.clica(800, 1060)
        mesa = Mesa2x(jogo.espera_desenho(lambda i: Mesa2x(i).cabeca(16) is not None,
                                          mensagem="o baralho não ficou com 16 cartas"))
        self.assertEqual(mesa.mao(), [cabeca, segunda, "verso", "verso", "coringa"])
        self.assertEqual(mesa.cauda(), cauda)

        # The first hand card's box is [100, 201] x [300, 437]: its corner plays it onto the
        # tail, where it leaves with two equal cards.
        for x, y in [(199, 700), (403, 700), (300, 599), (300, 875)]:
            jogo.clica(x, y)
        time.sleep(ASSENTAR)
        mesa = Mesa2x(jogo.captura())
        self.assertEqual(mesa.mao(), [cabeca, segunda, "verso", "verso", "coringa"],
                         "um clique fora da primeira carta a jogou")
        jogo.clica(402, 874)
        mesa = Mesa2x(jogo.espera_desenho(lambda i: near(Mesa2x(i).slot(0), VERSO),
                                          mensagem="o lugar 0 não voltou ao verso"))
        self.assertEqual(mesa.mao(), ["verso", segunda, "verso", "verso", "coringa"])
        if cauda == (cabeca, cabeca):
            self.assertIsNotNone(mesa.cabeca(14), "trinca na cauda: esperava 14 cartas")
        else:
            self.assertIsNotNone(mesa.cabeca(17), "esperava 17 cartas")
            self.assertEqual(mesa.cauda(), (cauda[1], cabeca))

        # Sair gives the menu back; the lower corner of its Sair ends the program.
        jogo.clica(1250, 1010)
        jogo.espera_sumir()
        menu.espera_desenho(pronto, mensagem="o menu não voltou a desenhar")
        menu.clica(1100, 1090)
        self.assertEqual(s.programa.espera_fim(), 0, s.programa.erros())

    def test_textos_e_figuras_mais_nitidos_que_1x_ampliado(self):
        # The real pictures, with their 2x versions.
        cfg = e2e.config()
        reais = cfg.copia(fixtures=os.path.join(REPOSITORIO, "Imagens"))
        capturas = {}
        for escala, icone in ((1, "Icon (64 x 64)"), (2, "Icon (128 x 128)")):
            with e2e.Sessao(cfg=reais, tela=TELA_GRANDE, xft_dpi=96 * escala) as s:
                menu = s.janela(TITULO_MENU)
                # Parchment on the first button, away from its label.
                pergaminho = lambda img: min(img.pixel(320 * escala, 130 * escala)) > 150
                capturas[escala] = assentada(menu, pergaminho)
                self.assertIn(icone, s.x("xprop", "-id", str(menu.id), "_NET_WM_ICON"))
                menu.fecha()
                self.assertEqual(s.programa.espera_fim(), 0, s.programa.erros())
        # Steps over 64 in a channel: a 1x frame magnified smoothly halves its own, so only
        # its steepest stay; texts and pictures drawn for 2x keep theirs, along edges twice
        # as long. Texts or pictures made at 1x and magnified by the game give a ratio of 1.
        regioes = [  # (what, 1x boxes)
            ("título e rótulos", [(20, 60, 200, 120)]
             + [(335, y + 12, 515, y + 38) for y in (95, 195, 295, 395, 495)]),
            ("lua e estrelas", [(600, 60, 760, 180)]),
        ]
        for nome, caixas in regioes:
            em_dobro = sum(capturas[2].recorte(2 * x0, 2 * y0, 2 * x1, 2 * y1).arestas()
                           for x0, y0, x1, y1 in caixas)
            ampliada = sum(capturas[1].recorte(*caixa).dobro().arestas()
                           for caixa in caixas)
            print("%s: %d arestas em 2x, %d em 1x ampliada (%.2f vezes)"
                  % (nome, em_dobro, ampliada, em_dobro / ampliada))
            self.assertGreater(em_dobro, 1.5 * ampliada, nome)


if __name__ == "__main__":
    e2e.principal()
