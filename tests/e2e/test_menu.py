# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The menu window of the real program: what it shows, which clicks act, how it ends."""

import os
import shutil
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import quirindal_e2e as e2e
from quirindal_e2e import BOTAO, FUNDO_MENU, TITULO_JOGO, TITULO_MENU, near

BOTOES_Y = (95, 195, 295, 395, 495)
# Left of every label and inside its button; and spots of bare background.
PONTOS_BOTAO = [(310, y + 5) for y in BOTOES_Y] + [(545, y + 45) for y in BOTOES_Y]
PONTOS_FUNDO = [(100, 300), (310, 170), (700, 550), (5, 5), (795, 595)]

# Long enough for the program to have handled a click on any sane machine. Only ever used
# before checking that nothing happened, so a slow machine can hide a fault, never fake one.
ASSENTAR = 1.0


def amarelo(c):
    return c[0] > 170 and c[1] > 170 and c[2] < 110


def menu_desenhado(img):
    return (all(near(img.pixel(x, y), BOTAO) for x, y in PONTOS_BOTAO)
            and all(near(img.pixel(x, y), FUNDO_MENU) for x, y in PONTOS_FUNDO))


def abre_menu(s):
    menu = s.janela(TITULO_MENU)
    menu.espera_desenho(lambda img: near(img.pixel(310, 100), BOTAO),
                        mensagem="o menu não desenhou os botões")
    return menu


class MenuTeste(e2e.CasoE2E):
    def test_janela_titulo_tamanho_e_desenho(self):
        s = self.inicia()
        menu = s.janela(TITULO_MENU)
        self.assertEqual(menu.titulo(), TITULO_MENU)
        self.assertEqual(menu.tamanho(), (800, 600))
        img = menu.espera_desenho(menu_desenhado, mensagem="fundo e botões do menu")
        self.assertGreater(img.conta(40, 70, 150, 110, amarelo), 50,
                           "o título amarelo não está em (40..150, 70..110)")
        self.assertEqual(img.conta(0, 0, 40, 70, amarelo), 0, "amarelo fora do título")
        self.assertNotIn("Failed", s.programa.erros())

    def test_cliques_que_nao_fazem_nada(self):
        s = self.inicia()
        menu = abre_menu(s)
        casos = [  # (x, y, button, why nothing should happen)
            (299, 120, 1, "à esquerda de Jogar"),
            (551, 120, 1, "à direita de Jogar"),
            (400, 146, 1, "entre Jogar e Tutorial"),
            (400, 120, 3, "botão direito em Jogar"),
            (400, 520, 2, "botão do meio em Sair"),
        ]
        for x, y, botao, motivo in casos:
            with self.subTest(motivo):
                menu.clica(x, y, botao)
                time.sleep(ASSENTAR)
                self.assertTrue(s.programa.vivo(), "o programa terminou")
                self.assertEqual(s.janelas(TITULO_JOGO), [], "abriu a janela do jogo")
                self.assertTrue(menu.existe())
                self.assertTrue(menu_desenhado(menu.captura()))
        # Handled in order after the clicks: had one of them opened the game, the unpolled
        # menu would not take the close.
        menu.fecha()
        self.assertEqual(s.programa.espera_fim(), 0)

    def test_sair_e_fechar_terminam_com_zero(self):
        casos = [
            ("Sair", lambda m: m.clica(400, 520)),
            ("Sair, canto de cima", lambda m: m.clica(300, 495)),
            ("Sair, canto de baixo", lambda m: m.clica(550, 545)),
            ("fechar a janela", lambda m: m.fecha()),
        ]
        for nome, acao in casos:
            with self.subTest(nome):
                with e2e.Sessao() as s:
                    acao(abre_menu(s))
                    self.assertEqual(s.programa.espera_fim(), 0, s.programa.erros())

    def test_sem_imagens_na_pasta_de_trabalho_usa_as_da_pasta_do_programa(self):
        # A game unpacked in a folder of its own, started from elsewhere (a shortcut, another
        # terminal folder): the pictures and fonts beside the program are used.
        cfg = e2e.config()
        pasta = tempfile.mkdtemp(prefix="quirindal-programa-")
        self.addCleanup(shutil.rmtree, pasta, True)
        shutil.copy(cfg.programa, pasta)
        shutil.copytree(cfg.fixtures, os.path.join(pasta, "Imagens"))
        shutil.copytree(cfg.fontes, os.path.join(pasta, "Fontes"))
        copia = cfg.copia(programa=os.path.join(pasta, os.path.basename(cfg.programa)))
        s = self.inicia(cfg=copia, sem_pastas=("Imagens", "Fontes"))
        menu = s.janela(TITULO_MENU)
        menu.espera_desenho(menu_desenhado, mensagem="o menu não achou as figuras do programa")
        menu.clica(400, 520)
        self.assertEqual(s.programa.espera_fim(), 0, s.programa.erros())
        self.assertNotIn("Failed", s.programa.erros())

    def test_imagem_faltando_nao_impede_o_menu(self):
        s = self.inicia(remover=["BG2.jpg"])
        menu = abre_menu(s)
        self.assertEqual(menu.tamanho(), (800, 600))
        e2e.wait_until(lambda: "BG2.jpg" in s.programa.erros(),
                       mensagem="nenhuma mensagem sobre BG2.jpg no stderr")
        menu.clica(400, 520)
        self.assertEqual(s.programa.espera_fim(), 0, s.programa.erros())


if __name__ == "__main__":
    e2e.principal()
