# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The screens the menu opens besides the game: card selection, tutorial and about, and what
the menu does with its own clicks while one of them is open."""

import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import quirindal_e2e as e2e
from quirindal_e2e import (BOTAO, FUNDO_MENU, JOGAR, MESA, MUDAR_CARTAS, SAIR, SOBRE,
                           TITULO_ESCOLHA, TITULO_JOGO, TITULO_MENU, TITULO_SOBRE,
                           TITULO_TUTORIAL, TUTORIAL, VERSO, near)


# The selection screen's fixture pictures, by number.
FIGURAS = {1: (200, 40, 40), 2: (40, 160, 40), 3: (40, 40, 200), 4: (200, 200, 40),
           5: (40, 200, 200), 6: (200, 40, 200), 7: (120, 60, 20), 8: (20, 120, 60),
           9: (60, 20, 120), 10: (240, 140, 0)}
FUNDO_ESCOLHA = (90, 60, 30)
COLUNAS_X = (24, 175, 326, 477, 628)  # where each column is drawn
FILEIRAS_Y = (200, 500)

FUNDO_TUTORIAL = (30, 30, 30)
FIGURA_TUTORIAL = (100, 100, 180)
FUNDO_SOBRE = (235, 225, 200)  # a JPEG: compare with a wider tolerance

# Long enough for the program to have handled a click on any sane machine. Only ever used
# before checking that nothing happened, so a slow machine can hide a fault, never fake one.
ASSENTAR = 1.0


def centro(figura):
    """The middle of the gallery place of picture 1..10: pictures 1-5 on top, 6-10 below."""
    fileira, coluna = divmod(figura - 1, 5)
    return COLUNAS_X[coluna] + 50, FILEIRAS_Y[fileira] + 68


def vermelho(c):
    return c[0] > 150 and c[1] < 80 and c[2] < 80


def branco(c):
    return min(c) > 200


def escuro(c):
    return max(c) < 80


def pontos(img, x0, y0, x1, y1, teste):
    return frozenset((x, y) for y in range(y0, y1) for x in range(x0, x1) if teste(img.pixel(x, y)))


def faixas_de(linhas):
    """The runs of consecutive rows among linhas: one per line of text."""
    resultado = []
    for y in sorted(set(linhas)):
        if resultado and resultado[-1][1] == y - 1:
            resultado[-1][1] = y
        else:
            resultado.append([y, y])
    return resultado


def faixas(img, x0, y0, x1, y1, teste):
    return faixas_de(y for _, y in pontos(img, x0, y0, x1, y1, teste))


def aviso(img):
    """The red prompt's pixels."""
    return pontos(img, 0, 0, 754, 70, vermelho)


def galeria(img):
    """{picture: "frente" | "verso" | colour} for the ten places."""
    estado = {}
    for figura, cor in FIGURAS.items():
        c = img.pixel(*centro(figura))
        estado[figura] = "frente" if near(c, cor) else "verso" if near(c, VERSO) else c
    return estado


def menu_desenhado(img):
    return near(img.pixel(310, 100), BOTAO) and near(img.pixel(100, 300), FUNDO_MENU)


def abre(s, menu, botao, titulo, tamanho):
    menu.espera_desenho(menu_desenhado, mensagem="o menu não desenhou")
    menu.clica(*botao)
    janela = s.janela(titulo)
    e2e.wait_until(lambda: janela.tamanho() == tamanho,
                   mensagem="%s não ficou com %dx%d" % ((titulo,) + tamanho))
    return janela


def fecha(s, janela):
    janela.fecha()
    janela.espera_sumir()
    return s.janela(TITULO_MENU)


# The deck of a new game: 18 cards, the head at 290, each next one 27 px to the right, only
# its rightmost 27 px showing.
DECK_Y = 150
DECK_X = [290 + 27 * i + 87 for i in range(18)]


def cores_do_baralho(img):
    return [img.pixel(x, DECK_Y) for x in DECK_X]


class EscolhaDeCartasTeste(e2e.CasoE2E):
    def espera_galeria(self, janela, esperada, mensagem):
        return janela.espera_desenho(lambda img: galeria(img) == esperada,
                                     mensagem=mensagem + ": esperava %s" % esperada)

    def test_tres_escolhas_mudam_o_jogo_e_a_proxima_visita(self):
        s = self.inicia()
        menu = s.janela(TITULO_MENU)
        escolha = abre(s, menu, MUDAR_CARTAS, TITULO_ESCOLHA, (754, 665))
        self.assertEqual(escolha.titulo(), TITULO_ESCOLHA)

        # Pictures 2 and 3 are what the second and third kinds show: not for the first pick.
        inicial = {f: "frente" for f in FIGURAS}
        inicial.update({2: "verso", 3: "verso"})
        img = self.espera_galeria(escolha, inicial, "galeria na primeira visita")
        self.assertTrue(near(img.pixel(5, 150), FUNDO_ESCOLHA))
        avisos = [aviso(img)]
        self.assertTrue(avisos[0], "sem o aviso vermelho")
        # Clicks that pick nothing: the unavailable pictures, and just outside the click boxes
        # (columns 25..125, 177..277, 328..428, 480..580, 631..731; rows 200..337, 500..637).
        fora = [centro(2), centro(3), (24, 268), (126, 268), (530, 199), (530, 338),
                (479, 568), (581, 568), (530, 499), (530, 638), (732, 268)]
        for ponto in fora:
            escolha.clica(*ponto)
        time.sleep(ASSENTAR)
        img = escolha.captura()
        self.assertEqual(galeria(img), inicial, "um destes cliques escolheu: %s" % fora)
        self.assertEqual(aviso(img), avisos[0], "o aviso mudou com um destes cliques: %s" % fora)

        # Each pick turns its place to the back; the first frees picture 2, the second 3. The
        # picks hit the corners of their click boxes.
        passos = [  # (picture, where, gallery after the pick)
            (4, (480, 200), {2: "frente", 3: "verso", 4: "verso"}),
            (7, (277, 637), {2: "frente", 3: "frente", 4: "verso", 7: "verso"}),
            (9, (580, 500), {2: "frente", 3: "frente", 4: "verso", 7: "verso", 9: "verso"}),
        ]
        for figura, ponto, mudancas in passos:
            esperada = {**inicial, **mudancas}
            escolha.clica(*ponto)
            self.espera_galeria(escolha, esperada, "depois da figura %d" % figura)
            img = escolha.espera_desenho(lambda i: aviso(i) != avisos[-1],
                                         mensagem="o aviso não mudou com a figura %d" % figura)
            avisos.append(aviso(img))
        self.assertEqual(len(set(avisos)), 4, "dois avisos iguais")
        linhas = [len(faixas_de(y for _, y in pixels)) for pixels in avisos]
        self.assertEqual(linhas, [1, 1, 1, 2], "linhas de cada aviso")

        # Three picks made: clicks change nothing any more.
        escolha.clica(*centro(1))
        time.sleep(ASSENTAR)
        img = escolha.captura()
        self.assertEqual(galeria(img), esperada)
        self.assertEqual(aviso(img), avisos[-1])

        # The table shows the chosen pictures for the kinds, none of the old ones. A deal
        # never puts a kind thrice in a row, so at least two kinds show.
        menu = fecha(s, escolha)
        jogo = abre(s, menu, JOGAR, TITULO_JOGO, (900, 550))
        img = jogo.espera_desenho(lambda i: near(i.pixel(285, DECK_Y), MESA)
                                  and not near(i.pixel(DECK_X[0], DECK_Y), MESA),
                                  mensagem="o baralho não apareceu")
        escolhidas = {FIGURAS[4], FIGURAS[7], FIGURAS[9]}
        cores = cores_do_baralho(img)
        self.assertLessEqual(set(cores), escolhidas, "cores do baralho: %s" % cores)
        self.assertGreater(len(set(cores)), 1, "cores do baralho: %s" % cores)

        # Back at the selection: pictures 7 and 9 are taken by the second and third kinds.
        menu = fecha(s, jogo)
        escolha = abre(s, menu, MUDAR_CARTAS, TITULO_ESCOLHA, (754, 665))
        segunda = {f: "frente" for f in FIGURAS}
        segunda.update({7: "verso", 9: "verso"})
        img = self.espera_galeria(escolha, segunda, "galeria na segunda visita")
        self.assertEqual(aviso(img), avisos[0], "a segunda visita não começa na primeira carta")

        menu = fecha(s, escolha)
        menu.espera_desenho(menu_desenhado, mensagem="o menu não voltou a desenhar")
        menu.clica(*SAIR)
        self.assertEqual(s.programa.espera_fim(), 0, s.programa.erros())


def png_solido(largura, altura, cor):
    return subprocess.run(["convert", "-size", "%dx%d" % (largura, altura),
                           "xc:rgb(%d,%d,%d)" % cor, "png:-"],
                          stdout=subprocess.PIPE, check=True).stdout


class GaleriaComFigurasDeOutrosTamanhosTeste(e2e.CasoE2E):
    def test_cada_figura_inteira_no_seu_tamanho(self):
        # The first picture of the bottom row small, the next one large: each must show
        # whole at its own size, neither cut nor padded to its row's first picture.
        s = self.inicia(substituir={"Carta6.png": png_solido(50, 60, FIGURAS[6]),
                                    "Carta7.png": png_solido(140, 150, FIGURAS[7])})
        menu = s.janela(TITULO_MENU)
        escolha = abre(s, menu, MUDAR_CARTAS, TITULO_ESCOLHA, (754, 665))
        x6, x7, y = COLUNAS_X[0], COLUNAS_X[1], FILEIRAS_Y[1]
        img = escolha.espera_desenho(lambda img: near(img.pixel(x7 + 5, y + 5), FIGURAS[7]),
                                     mensagem="a galeria não desenhou a figura 7")
        casos = [
            ((x6 + 49, y + 59), FIGURAS[6], "canto de baixo da figura 6"),
            ((x6 + 50, y + 30), FUNDO_ESCOLHA, "à direita da figura 6"),
            ((x6 + 25, y + 60), FUNDO_ESCOLHA, "abaixo da figura 6"),
            ((x7 + 139, y + 149), FIGURAS[7], "canto de baixo da figura 7"),
            ((x7 + 120, y + 30), FIGURAS[7], "figura 7 além de 101 px"),
        ]
        for (x, y_), cor, onde in casos:
            with self.subTest(onde):
                self.assertTrue(near(img.pixel(x, y_), cor),
                                "%s: %s, esperava %s" % (onde, img.pixel(x, y_), cor))
        fecha(s, escolha).clica(*SAIR)
        self.assertEqual(s.programa.espera_fim(), 0)


class LeituraTeste(e2e.CasoE2E):
    def test_tutorial_e_sobre_o_jogo(self):
        s = self.inicia()
        menu = s.janela(TITULO_MENU)

        tutorial = abre(s, menu, TUTORIAL, TITULO_TUTORIAL, (800, 600))
        self.assertEqual(tutorial.titulo(), TITULO_TUTORIAL)
        img = tutorial.espera_desenho(lambda i: near(i.pixel(400, 125), FIGURA_TUTORIAL),
                                      mensagem="a figura do tutorial não apareceu")
        # The picture stands at (200, 0), 400x250, on the background; the rules below it.
        for (x, y), cor in [((199, 5), FUNDO_TUTORIAL), ((200, 5), FIGURA_TUTORIAL),
                            ((599, 249), FIGURA_TUTORIAL), ((600, 5), FUNDO_TUTORIAL),
                            ((400, 250), FUNDO_TUTORIAL), ((795, 595), FUNDO_TUTORIAL)]:
            with self.subTest("tutorial (%d, %d)" % (x, y)):
                self.assertTrue(near(img.pixel(x, y), cor), img.pixel(x, y))
        self.assertEqual(len(pontos(img, 0, 0, 800, 250, branco)), 0, "branco acima do texto")
        linhas = faixas(img, 0, 250, 800, 600, branco)
        self.assertEqual(len(linhas), 10, "linhas de texto branco em %s" % linhas)
        self.assertEqual(len(pontos(img, 0, 250, 5, 600, branco)), 0, "texto à esquerda de x=5")
        self.assertTrue(pontos(img, 5, 250, 15, 600, branco), "o texto não começa em x=5")
        menu = fecha(s, tutorial)

        sobre = abre(s, menu, SOBRE, TITULO_SOBRE, (600, 375))
        self.assertEqual(sobre.titulo(), TITULO_SOBRE)
        fundo = lambda i: near(i.pixel(590, 5), FUNDO_SOBRE, 20)
        img = sobre.espera_desenho(lambda i: fundo(i) and pontos(i, 0, 0, 600, 375, escuro),
                                   mensagem="a página sobre o jogo não apareceu")
        # The picture fills the page to its bottom corners: the margin left of the text, top to
        # bottom, and the corner right of the short last lines show only the background. Inside
        # the text no probe: where the glyphs fall differs between SFML versions.
        margens = [(x, y) for x in range(0, 3) for y in range(0, 375)]
        margens += [(x, y) for x in range(520, 600) for y in range(300, 375)]
        sem_fundo = [p for p in margens if not near(img.pixel(*p), FUNDO_SOBRE, 20)]
        self.assertEqual(sem_fundo, [], "a figura não cobre a margem da página")
        linhas = faixas(img, 0, 0, 600, 375, escuro)
        # The title line: 65 spaces, then the name; then an empty line, then the text.
        titulo = pontos(img, 0, linhas[0][0], 600, linhas[0][1] + 1, escuro)
        self.assertLess(linhas[0][1], 20, linhas)
        self.assertGreater(min(x for x, _ in titulo), 250, "o título não está recuado")
        self.assertGreater(linhas[1][0], 30, "a segunda linha não está vazia: %s" % linhas)
        self.assertTrue(pontos(img, 5, 30, 15, 375, escuro), "o texto não começa em x=5")
        self.assertGreater(linhas[-1][1], 355, "o texto não chega ao pé da página: %s" % linhas)
        menu = fecha(s, sobre)

        menu.espera_desenho(menu_desenhado, mensagem="o menu não voltou a desenhar")
        menu.clica(*SAIR)
        self.assertEqual(s.programa.espera_fim(), 0, s.programa.erros())


class MenuComTelaAbertaTeste(e2e.CasoE2E):
    def test_eventos_do_menu_esperam_a_tela_fechar(self):
        s = self.inicia()
        menu = s.janela(TITULO_MENU)
        tutorial = abre(s, menu, TUTORIAL, TITULO_TUTORIAL, (800, 600))

        # A click on the menu's "Sobre o jogo" while the tutorial runs waits for it to close.
        menu.levanta()
        menu.clica(*SOBRE)
        time.sleep(ASSENTAR)
        self.assertEqual(s.janelas(TITULO_SOBRE), [], "abriu Sobre o Jogo com o tutorial aberto")
        self.assertTrue(tutorial.existe(), "o clique no menu fechou o tutorial")
        tutorial.fecha()
        tutorial.espera_sumir()
        sobre = s.janela(TITULO_SOBRE)

        # Closing the menu meanwhile ends the program once the about window is closed.
        menu.fecha()
        time.sleep(ASSENTAR)
        self.assertTrue(s.programa.vivo(), "o programa terminou com Sobre o Jogo aberta")
        self.assertTrue(sobre.existe(), "Sobre o Jogo fechou junto com o menu")
        self.assertTrue(menu.existe(), "o menu fechou antes de Sobre o Jogo")
        sobre.fecha()
        self.assertEqual(s.programa.espera_fim(), 0, s.programa.erros())


if __name__ == "__main__":
    e2e.principal()
