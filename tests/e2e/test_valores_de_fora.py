# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What other programs state about the desktop, broken one value at a time: the root window's
properties (any X client may set them), the frame extents of the game's own menu, XRandR's
monitors, the X resources and the desktop's settings manager. The game must carry on as if
the value were missing: the menu shows on the screen, "Jogar" opens the table, on the screen
too, "Sair" ends with status 0, and the game says nothing about it on stderr. Built with AddressSanitizer
and UBSan (the test command runs it so too), a bad read or an overflow ends the game with a
report instead."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import quirindal_e2e as e2e
from quirindal_e2e import BOTAO, FUNDO_MENU, MESA, TITULO_JOGO, TITULO_MENU, near

JOGAR, SAIR = (400, 120), (400, 520)
SAIR_DO_JOGO = (625, 505)
TELA = (1920, 1080)
INT_MAX = 2147483647
MAIOR_CARDINAL = 4294967295  # -1 as the 32 bits another program wrote


def quatro(valor):
    return ", ".join([str(valor)] * 4)


def raiz(*propriedades):
    """Sets properties on the root window with xprop, as any X client may: (name, xprop
    format, value)."""
    def poe(s):
        for nome, formato, valor in propriedades:
            s.x("xprop", "-root", "-f", nome, formato, "-set", nome, valor)
    return poe


# (case, Sessao options, frame extents then set on the menu's own window)
CASOS = [
    ("_NET_CURRENT_DESKTOP 4294967295, uma área",
     dict(antes=raiz(("_NET_CURRENT_DESKTOP", "32c", str(MAIOR_CARDINAL)),
                     ("_NET_WORKAREA", "32c", "0, 0, 1920, 1040"))), None),
    ("_NET_CURRENT_DESKTOP INT_MAX, duas áreas",
     dict(antes=raiz(("_NET_CURRENT_DESKTOP", "32c", str(INT_MAX)),
                     ("_NET_WORKAREA", "32c", "0, 0, 1920, 1040, 0, 32, 1920, 1048"))), None),
    ("_NET_WORKAREA INT_MAX x4", dict(antes=raiz(("_NET_WORKAREA", "32c", quatro(INT_MAX)))),
     None),
    ("_NET_WORKAREA 4294967295 x4",
     dict(antes=raiz(("_NET_WORKAREA", "32c", quatro(MAIOR_CARDINAL)))), None),
    ("_NET_WORKAREA de tamanho 0", dict(antes=raiz(("_NET_WORKAREA", "32c", "0, 0, 0, 0"))),
     None),
    ("_NET_WORKAREA com três números",
     dict(antes=raiz(("_NET_WORKAREA", "32c", "0, 0, 1920"))), None),
    ("_NET_WORKAREA em texto", dict(antes=raiz(("_NET_WORKAREA", "8s", "0 0 1920 1040"))), None),
    ("_NET_SUPPORTED com átomos que não existem",
     dict(antes=raiz(("_NET_SUPPORTED", "32a", "_NET_WM_NAME"),
                     ("_NET_SUPPORTED", "32c", quatro(MAIOR_CARDINAL)))), None),
    ("_NET_FRAME_EXTENTS INT_MAX x4 no menu", {}, quatro(INT_MAX)),
    ("_NET_FRAME_EXTENTS 4294967295 x4 no menu", {}, quatro(MAIOR_CARDINAL)),
    ("monitor de 1x1, o ponteiro nele",
     dict(monitores=[("UM", 0, 0, 1, 1)], ponteiro=(0, 0)), None),
    ("primário fora da tela", dict(monitores=[("LONGE", 5000, 5000, 1920, 1080)],
                                   ponteiro=(3000, 3000)), None),
    ("Xft.dpi nan", dict(xft_dpi="nan"), None),
    ("Xft.dpi 1e309", dict(xft_dpi="1e309"), None),
    # A scale stated too large is capped and fitted to the screen (test_escala.py): here, only
    # values that can't be a scale at all.
    ("XSETTINGS no menor int",
     dict(xsettings=e2e.GerenteDeAjustes(e2e.propriedade_xsettings(
         {"Gdk/WindowScalingFactor": -2147483648, "Gdk/UnscaledDPI": -2147483648,
          "Xft/DPI": -1}))), None),
    ("XSETTINGS com mais ajustes do que bytes",
     dict(xsettings=e2e.GerenteDeAjustes(
         e2e.propriedade_xsettings({"Xft/DPI": 96 * 1024})[:8] + b"\xff\xff\xff\xff")), None),
]


def relatos(erros):
    """The sanitizers' reports and the game's own lines in stderr; SFML's own notes (such as
    that the driver can't set vertical sync) are not the game's to silence."""
    return [linha for linha in erros.splitlines()
            if "Sanitizer" in linha or "runtime error" in linha or linha.startswith("Quirindal")]


def menu_desenhado(img):
    return near(img.pixel(310, 100), BOTAO) and near(img.pixel(100, 300), FUNDO_MENU)


class ValoresDeFora(e2e.CasoE2E):
    def na_tela(self, janela, caso):
        i = janela.info()
        self.assertTrue(
            i["visivel"] and i["x"] >= 0 and i["y"] >= 0 and i["x"] + i["largura"] <= TELA[0]
            and i["y"] + i["altura"] <= TELA[1],
            "%s: %s fora da tela %dx%d: %s" % (caso, janela.titulo(), TELA[0], TELA[1], i))

    def test_um_valor_ruim_de_cada_vez(self):
        for caso, opcoes, moldura_do_menu in CASOS:
            with self.subTest(caso):
                with e2e.Sessao(tela="%dx%dx24" % TELA, **opcoes) as s:
                    menu = s.janela(TITULO_MENU)
                    menu.espera_desenho(menu_desenhado, mensagem="%s: menu sem desenho" % caso)
                    self.na_tela(menu, caso)
                    if moldura_do_menu is not None:
                        s.x("xprop", "-id", str(menu.id), "-f", "_NET_FRAME_EXTENTS", "32c",
                            "-set", "_NET_FRAME_EXTENTS", moldura_do_menu)
                    menu.clica(*JOGAR)
                    jogo = s.janela(TITULO_JOGO)
                    jogo.espera_desenho(lambda img: near(img.pixel(10, 10), MESA),
                                        mensagem="%s: mesa sem desenho" % caso)
                    self.na_tela(jogo, caso)
                    jogo.clica(*SAIR_DO_JOGO)
                    jogo.espera_sumir()
                    menu.clica(*SAIR)
                    self.assertEqual(s.programa.espera_fim(), 0,
                                     "%s:\n%s" % (caso, s.programa.erros()))
                    self.assertEqual(relatos(s.programa.erros()), [], caso)


if __name__ == "__main__":
    e2e.principal()
