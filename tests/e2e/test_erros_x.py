# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Another program destroys a window of the game (`xdotool windowclose`, which any X client may
do): the requests the game and SFML then make about that window fail, and Xlib's own handler
would end the program for it. Only that window's screen ends, as if it had been closed; the
rest of the game carries on."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import quirindal_e2e as e2e
from quirindal_e2e import (BOTAO, FUNDO_MENU, JOGAR, SAIR, SOBRE, TITULO_JOGO, TITULO_MENU,
                           TUTORIAL, near)


def menu_desenhado(img):
    return near(img.pixel(310, 100), BOTAO) and near(img.pixel(100, 300), FUNDO_MENU)


class JanelaDestruidaDeFora(e2e.CasoE2E):
    def destroi(self, s, janela):
        s.x("xdotool", "windowclose", str(janela.id))
        janela.espera_sumir()

    def test_tela_destruida_acaba_e_o_menu_segue(self):
        # Under a window manager, which lets go of the window as it goes.
        s = self.inicia(gerenciador="openbox")
        menu = s.janela(TITULO_MENU)
        menu.espera_desenho(menu_desenhado)
        for botao, titulo in ((JOGAR, TITULO_JOGO), (SOBRE, "Sobre o Jogo")):
            menu.clica(*botao)
            self.destroi(s, s.janela(titulo))
            self.assertTrue(s.programa.vivo(), s.programa.erros())
        # The menu still answers: a screen opens and closes as ever.
        menu.clica(*TUTORIAL)
        tutorial = s.janela("Tutorial")
        tutorial.fecha()
        tutorial.espera_sumir()
        menu.espera_desenho(menu_desenhado)
        menu.clica(*SAIR)
        self.assertEqual(s.programa.espera_fim(), 0, s.programa.erros())

    def test_menu_destruido_acaba_o_jogo_quando_a_tela_aberta_fecha(self):
        s = self.inicia()
        menu = s.janela(TITULO_MENU)
        menu.espera_desenho(menu_desenhado)
        menu.clica(*TUTORIAL)
        tutorial = s.janela("Tutorial")
        self.destroi(s, menu)
        # The open screen carries on; the menu's close waits for it, as a click would.
        self.assertTrue(tutorial.existe())
        self.assertTrue(s.programa.vivo(), s.programa.erros())
        tutorial.fecha()
        self.assertEqual(s.programa.espera_fim(), 0, s.programa.erros())


if __name__ == "__main__":
    e2e.principal()
