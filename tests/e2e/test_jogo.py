# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The game window opened from the menu of the real program, played with real clicks."""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import quirindal_e2e as e2e
from quirindal_e2e import (BOTAO, CAUDA_X, CORES_TIPOS, CORINGA, DECK_Y, FUNDO_MENU,
                           PENULTIMA_X, TITULO_JOGO, TITULO_MENU, VERSO, cabeca_em, near, slot,
                           tipo_da_cor, x_da_cabeca)

def menu_desenhado(img):
    return near(img.pixel(310, 100), BOTAO) and near(img.pixel(100, 300), FUNDO_MENU)


def abre_jogo(s):
    menu = s.janela(TITULO_MENU)
    menu.espera_desenho(menu_desenhado, mensagem="o menu não desenhou")
    menu.clica(400, 120)
    jogo = s.janela(TITULO_JOGO)
    primeiro = jogo.espera_desenho(lambda img: cabeca_em(img, 18) is not None
                                   and near(slot(img, 4), CORINGA),
                                   mensagem="primeiro quadro do jogo")
    return menu, jogo, primeiro


class JogoTeste(e2e.CasoE2E):
    def test_comprar_jogar_e_sair(self):
        s = self.inicia()
        menu, jogo, img = abre_jogo(s)
        self.assertEqual(jogo.titulo(), TITULO_JOGO)
        self.assertEqual(jogo.tamanho(), (900, 550))
        self.assertTrue(menu.existe(), "o menu sumiu ao abrir o jogo")

        for i in range(4):
            self.assertTrue(near(slot(img, i), VERSO), "lugar %d: %s" % (i, slot(img, i)))
        self.assertTrue(near(img.pixel(150, 480 + 25), BOTAO))
        self.assertTrue(near(img.pixel(510, 480 + 25), BOTAO))
        cabeca = cabeca_em(img, 18)
        cauda = tipo_da_cor(img.pixel(CAUDA_X, DECK_Y))
        penultima = tipo_da_cor(img.pixel(PENULTIMA_X, DECK_Y))
        self.assertIsNotNone(cauda, "cauda do baralho: %s" % (img.pixel(CAUDA_X, DECK_Y),))
        self.assertIsNotNone(penultima)

        # Buying moves the head card into the leftmost free slot.
        jogo.clica(275, 505)
        img = jogo.espera_desenho(lambda i: cabeca_em(i, 17) is not None,
                                  mensagem="o baralho não ficou com 17 cartas")
        self.assertTrue(near(slot(img, 0), CORES_TIPOS[cabeca]),
                        "lugar 0 mostra %s, a cabeça era do tipo %d" % (slot(img, 0), cabeca))
        for i in range(1, 4):
            self.assertTrue(near(slot(img, i), VERSO))
        self.assertTrue(near(slot(img, 4), CORINGA))
        self.assertEqual(tipo_da_cor(img.pixel(CAUDA_X, DECK_Y)), cauda)

        # Playing it puts it on the tail; two equal cards already there make it leave with them.
        jogo.clica(150, 370)
        img = jogo.espera_desenho(lambda i: near(slot(i, 0), VERSO),
                                  mensagem="o lugar 0 não voltou ao verso")
        if cabeca == cauda == penultima:
            self.assertIsNotNone(cabeca_em(img, 15), "trinca na cauda: esperava 15 cartas")
        else:
            self.assertIsNotNone(cabeca_em(img, 18), "esperava 18 cartas")
            self.assertEqual(tipo_da_cor(img.pixel(CAUDA_X, DECK_Y)), cabeca)
            self.assertEqual(tipo_da_cor(img.pixel(PENULTIMA_X, DECK_Y)), cauda)
        self.assertTrue(near(slot(img, 4), CORINGA))

        # "Sair" gives the menu back, drawing and answering again.
        jogo.clica(625, 505)
        jogo.espera_sumir()
        self.assertTrue(s.programa.vivo())
        self.assertTrue(menu.existe())
        menu.espera_desenho(menu_desenhado, mensagem="o menu não voltou a desenhar")
        menu.clica(400, 520)
        self.assertEqual(s.programa.espera_fim(), 0, s.programa.erros())

    def test_fechar_o_jogo_volta_ao_menu(self):
        s = self.inicia()
        menu, jogo, _ = abre_jogo(s)
        jogo.fecha()
        jogo.espera_sumir()
        self.assertTrue(s.programa.vivo(), "fechar o jogo terminou o programa")
        menu.espera_desenho(menu_desenhado, mensagem="o menu não voltou a desenhar")
        # The menu still opens a new game after that.
        menu.clica(400, 120)
        jogo = s.janela(TITULO_JOGO)
        jogo.fecha()
        jogo.espera_sumir()
        menu.fecha()
        self.assertEqual(s.programa.espera_fim(), 0, s.programa.erros())

    def test_figuras_e_fonte_que_faltam_nao_param_o_jogo(self):
        s = self.inicia(remover=["BG4.png", "CartaJ.png", "Fontes/Morvane Solid.ttf"],
                        substituir={"CartaTras.png": b"not a picture"})
        menu = s.janela(TITULO_MENU)
        menu.espera_desenho(menu_desenhado, mensagem="o menu não desenhou")
        menu.clica(400, 120)
        jogo = s.janela(TITULO_JOGO)
        # The table without its picture is a plain white panel; no joker, no card backs on it.
        img = jogo.espera_desenho(lambda i: tipo_da_cor(i.pixel(x_da_cabeca(18) + 5, DECK_Y)),
                                  mensagem="o baralho não apareceu")
        branco = (255, 255, 255)
        self.assertTrue(near(img.pixel(x_da_cabeca(18) - 5, DECK_Y), branco))
        for i in range(5):
            self.assertTrue(near(slot(img, i), branco), "lugar %d: %s" % (i, slot(img, i)))
        jogo.clica(275, 505)
        img = jogo.espera_desenho(lambda i: tipo_da_cor(slot(i, 0)) is not None,
                                  mensagem="a compra não chegou à mão")
        jogo.clica(625, 505)
        jogo.espera_sumir()
        menu.clica(400, 520)
        self.assertEqual(s.programa.espera_fim(), 0, s.programa.erros())
        self.assertIn("Failed to load", s.programa.erros())


if __name__ == "__main__":
    e2e.principal()
