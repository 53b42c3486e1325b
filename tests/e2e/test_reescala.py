# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The game following the desktop's scale while it runs: xsettingsd's configuration written
again and SIGHUP sent, as a settings daemon does, another manager taking over, none left, a new
one, Xft.dpi merged into the X resources; the open windows at their new size, wholly on the
screen, the table centred over the menu, each drawn as a fresh start at that scale draws it,
the table's cards kept; --escala holding; a hundred changes in a second ending at the last one.

--so-tamanhos: the sizes and places only, no pixels (for a build for another architecture,
where the X server may get the colours wrong: tools/arquiteturas.sh says where)."""

import os
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import quirindal_e2e as e2e
from quirindal_e2e import BOTAO, JOGAR, TITULO_JOGO, TITULO_MENU, Mascara, cabeca_em, near
from test_escala import LIMITE, TELA_GRANDE, TOL, assentada
from test_lugar import moldura, move_menu

SO_TAMANHOS = "--so-tamanhos" in sys.argv
if SO_TAMANHOS:
    sys.argv.remove("--so-tamanhos")

TAMANHOS = {TITULO_MENU: (800, 600), TITULO_JOGO: (900, 550)}  # 1x
COMPRAR = (275, 505)
# Where the table shows cards, 1x boxes (x0, y0, x1, y1): the deck, the hand.
CARTAS = [(280, 95, 860, 242), (95, 295, 805, 442)]
# A window that came to a scale shows what a fresh start there shows: as many pixels may differ
# as between two fresh starts (none here), far fewer than a text or a picture left at the old
# scale, or a pixel out of place, makes.
IGUAIS = 20


def fator(f):
    return {"Gdk/WindowScalingFactor": f}


def dpi(pontos):
    return {"Gdk/WindowScalingFactor": 1, "Xft/DPI": pontos * 1024}


def em(escala, ponto):
    return tuple(round(n * escala) for n in ponto)


def tela_de(s):
    """The session's screen, (width, height)."""
    return tuple(int(n) for n in s.xvfb.tela.split("x")[:2])


def menu_desenhado(escala):
    """Whether a capture of the menu at this scale shows its first button."""
    return lambda img: near(img.pixel(*em(escala, (310, 100))), BOTAO, 20)


def caixas(largura, altura, retangulos):
    """The Mascara of these boxes (x0, y0, x1, y1) of a largura x altura picture."""
    linhas = []
    for y in range(altura):
        bits = 0
        for x0, y0, x1, y1 in retangulos:
            if y0 <= y < y1 and x0 < x1:
                bits |= ((1 << (x1 - x0)) - 1) << x0
        linhas.append(bits & ((1 << largura) - 1))
    return Mascara(largura, linhas)


def caixa_com_moldura(s, janela):
    """Where the window stands on the screen, (x0, y0, x1, y1), its frame included under a
    window manager."""
    esq, dir_, topo, base = moldura(s, janela) or (0, 0, 0, 0)
    i = janela.info()
    return i["x"] - esq, i["y"] - topo, i["x"] + i["largura"] + dir_, i["y"] + i["altura"] + base


def mesa_comprada(s, escala):
    """The table opened from the menu and one card bought, by clicks at the scale's places;
    the window and a settled capture of it."""
    menu = s.janela(TITULO_MENU)
    assentada(menu, menu_desenhado(escala))
    menu.clica(*em(escala, JOGAR))
    jogo = s.janela(TITULO_JOGO)
    jogo.espera_desenho(lambda img: cabeca_em(img, 18, escala) is not None)
    jogo.clica(*em(escala, COMPRAR))
    return jogo, assentada(jogo, lambda img: cabeca_em(img, 17, escala) is not None)


_frescas = {}


def fresca(escala, tela, titulo=TITULO_MENU):
    """A settled capture of a fresh start at this scale (--escala) on this screen: the menu, or
    the table after one card bought."""
    chave = escala, tela, titulo
    if chave not in _frescas:
        with e2e.Sessao(tela="%dx%dx24" % tela, argumentos=["--escala", str(escala)]) as s:
            if titulo == TITULO_JOGO:
                _frescas[chave] = mesa_comprada(s, escala)[1]
            else:
                _frescas[chave] = assentada(s.janela(titulo), menu_desenhado(escala))
    return _frescas[chave]


# The desktop's changes, each a function of the test case and the Sessao.
def muda(ajustes):
    return lambda caso, s: s.ajustes.muda(ajustes)


def novo_dono(ajustes):
    """Another xsettingsd started: it takes the selection over, or takes it up where none
    holds it."""
    def muda(caso, s):
        outro = e2e.Xsettingsd(ajustes)
        caso.addCleanup(outro.encerra)
        outro.inicia(s.xvfb.display, s.xvfb.env())
    return muda


def sem_dono(caso, s):
    s.ajustes.encerra()


def xrdb(pontos):
    def muda(caso, s):
        caminho = os.path.join(s.mesa.dir, "recursos")
        with open(caminho, "w") as f:
            f.write("Xft.dpi: %d\n" % pontos)
        s.x("xrdb", "-nocpp", "-merge", caminho)
    return muda


def no_canto_e(mudanca):
    """The menu moved to the screen's bottom right corner first, as a player drags it."""
    def muda(caso, s):
        largura, altura = tela_de(s)
        move_menu(s, s.janela(TITULO_MENU), largura - 810, altura - 640)
        mudanca(caso, s)
    return muda


class ReescalaTeste(e2e.CasoE2E):
    def confere(self, s, escala, titulos=(TITULO_MENU,), motivo=""):
        """Each window named at its 1x size times escala, wholly on the screen, the table
        centred over the menu; with pixels, the menu drawn as a fresh start at that scale draws
        it, where no window stands over it. The windows, by title."""
        janelas = {t: s.janela(t) for t in titulos}
        largura_tela, altura_tela = tela_de(s)
        for titulo, janela in janelas.items():
            tamanho = em(escala, TAMANHOS[titulo])
            e2e.wait_until(lambda: janela.tamanho() == tamanho,
                           mensagem=lambda: "%s: %s não ficou %r (está %r)"
                           % (motivo, titulo, tamanho, janela.tamanho()))

            def na_tela():
                x0, y0, x1, y1 = caixa_com_moldura(s, janela)
                return x0 >= 0 and y0 >= 0 and x1 <= largura_tela and y1 <= altura_tela

            e2e.wait_until(na_tela, mensagem=lambda: "%s: %s fora da tela: %r"
                           % (motivo, titulo, janela.info()))
        coberta = None
        if TITULO_JOGO in janelas:
            def centro(janela):
                i = janela.info()
                return i["x"] + i["largura"] / 2, i["y"] + i["altura"] / 2

            e2e.wait_until(lambda: all(abs(a - b) <= 1 for a, b in zip(
                centro(janelas[TITULO_MENU]), centro(janelas[TITULO_JOGO]))),
                mensagem="%s: a mesa não ficou sobre o menu" % motivo)
            # Where the table stands now it is centred, in the menu's pixels.
            menu = janelas[TITULO_MENU].info()
            x0, y0, x1, y1 = caixa_com_moldura(s, janelas[TITULO_JOGO])
            coberta = caixas(menu["largura"], menu["altura"], [(
                max(0, x0 - menu["x"]), max(0, y0 - menu["y"]),
                min(menu["largura"], x1 - menu["x"]), min(menu["altura"], y1 - menu["y"]))])
        if not SO_TAMANHOS:
            self.confere_desenho(janelas[TITULO_MENU], fresca(escala, tela_de(s)), motivo,
                                 coberta)
        return janelas

    def confere_desenho(self, janela, esperada, motivo, fora=None):
        """The window comes to show esperada (outside the Mascara fora, if given)."""
        visto = ["nada capturado"]

        def igual():
            img = janela.captura()
            if (img.largura, img.altura) != (esperada.largura, esperada.altura):
                visto[0] = "%dx%d" % (img.largura, img.altura)
                return False
            dif = img.diferencas(esperada, TOL)
            if fora is not None:
                dif = dif - fora
            visto[0] = "%d pixels diferentes, por exemplo %s" % (len(dif), dif.pontos())
            return len(dif) <= IGUAIS

        try:
            e2e.wait_until(igual)
            print("%s: %s" % (motivo, visto[0]))
        except AssertionError:
            self.fail("%s: %r não ficou como num início novo: %s" % (motivo, janela, visto[0]))

    def test_mudancas_com_o_menu(self):
        casos = [  # (why, Sessao's arguments, scale at the start, [(change, scale after)...])
            ("fator 1 para 2", dict(xsettings=fator(1)), 1, [(muda(fator(2)), 2)]),
            ("Xft/DPI 96 para 144", dict(xsettings=dpi(96)), 1, [(muda(dpi(144)), 1.5)]),
            ("outro gerente assume", dict(xsettings=fator(2), xft_dpi=144), 2,
             [(novo_dono(fator(1)), 1)]),
            ("gerente foi embora: Xft.dpi; um novo", dict(xsettings=fator(2), xft_dpi=144), 2,
             [(sem_dono, 1.5), (novo_dono(fator(1)), 1)]),
            ("gerente foi embora: 1", dict(xsettings=fator(2)), 2, [(sem_dono, 1)]),
            ("Xft.dpi mudado, sem gerente", dict(xft_dpi=96), 1, [(xrdb(192), 2)]),
            # 900x665 with room for a frame fits 1200 px high at 1.5, not at 2.
            ("fator 2 numa tela de 1920x1200", dict(xsettings=fator(1), tela="1920x1200x24"),
             1, [(muda(fator(2)), 1.5)]),
            ("no canto, com moldura", dict(xsettings=fator(1), gerenciador="openbox"), 1,
             [(no_canto_e(muda(fator(2))), 2)]),
        ]
        for motivo, kw, escala, passos in casos:
            with self.subTest(motivo):
                with e2e.Sessao(**{"tela": TELA_GRANDE, **kw}) as s:
                    self.confere(s, escala, motivo=motivo + ", antes")
                    for mudanca, escala in passos:
                        mudanca(self, s)
                        janelas = self.confere(s, escala, motivo="%s, %s" % (motivo, escala))
                    janelas[TITULO_MENU].fecha()
                    self.assertEqual(s.programa.espera_fim(), 0, s.programa.erros())

    def test_mesa_aberta_de_2_para_1(self):
        s = self.inicia(tela=TELA_GRANDE, xsettings=fator(2))
        jogo, antes = mesa_comprada(s, 2)
        s.ajustes.muda(fator(1))
        self.confere(s, 1, (TITULO_MENU, TITULO_JOGO), "mesa aberta de 2 para 1")
        if SO_TAMANHOS:
            return
        cartas = caixas(*TAMANHOS[TITULO_JOGO], CARTAS)
        # The cards as they were, at 1x: what a 2x frame halved shows (test_escala's measure).
        agora = assentada(jogo, lambda img: cabeca_em(img, 17) is not None)
        mudadas = agora.diferencas(antes.metade(), TOL) & cartas
        print("cartas: %d pixels diferentes dos de antes" % len(mudadas))
        self.assertLessEqual(len(mudadas), LIMITE, "cartas mudadas, por exemplo %s"
                             % mudadas.pontos())
        # Elsewhere what a fresh start at 1 shows after the same click.
        self.confere_desenho(jogo, fresca(1, tela_de(s), TITULO_JOGO), "mesa fora das cartas",
                             cartas)

    def test_escala_dada_segura(self):
        s = self.inicia(tela=TELA_GRANDE, xsettings=fator(1), argumentos=["--escala", "1"])
        menu = self.confere(s, 1)[TITULO_MENU]
        dono = e2e.dono_dos_ajustes(s.xvfb.display)
        publicado = lambda: s.x("xprop", "-id", str(dono), "_XSETTINGS_SETTINGS")
        antes = publicado()
        s.ajustes.muda(fator(2))
        e2e.wait_until(lambda: publicado() != antes, mensagem="o xsettingsd não publicou")
        # The change reached the game's connection before this click reached SFML's: the
        # table opening at 1x comes after the game heard it.
        menu.clica(*JOGAR)
        self.confere(s, 1, (TITULO_MENU, TITULO_JOGO), "--escala 1 segura")

    def test_cem_mudancas_num_segundo(self):
        s = self.inicia(tela=TELA_GRANDE, xsettings=fator(1))
        self.confere(s, 1)
        for i in range(100):
            s.ajustes.muda(fator(1 + i % 2))
            time.sleep(0.01)
        s.ajustes.espera_assentar()
        menu = self.confere(s, 2, motivo="depois de cem mudanças")[TITULO_MENU]
        # Still answering: a click at the last scale's place opens the table at that scale.
        menu.clica(*em(2, JOGAR))
        self.confere(s, 2, (TITULO_MENU, TITULO_JOGO), "clique depois de cem mudanças")


if __name__ == "__main__":
    e2e.principal()
