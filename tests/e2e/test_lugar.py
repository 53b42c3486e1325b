# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Where the windows open, under a real window manager (openbox, which honours the position a
program asks for) on the screens players own: each window, title bar and borders included,
lies wholly on its monitor, centred, or, when it is larger than the monitor, with its top-left
corner on it. The menu opens on the monitor under the pointer (else the primary); every other
window over the menu where it stands, on the monitor holding it, moved the least it takes to
lie wholly on that monitor."""

import os
import re
import signal
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import quirindal_e2e as e2e
from quirindal_e2e import BOTAO, FUNDO_MENU, TITULO_JOGO, TITULO_MENU, near

# (name, screen, primary monitor (x, y, width, height), second monitor or None)
TELAS = [
    ("1920x1080", (1920, 1080), (0, 0, 1920, 1080), None),
    ("1366x768", (1366, 768), (0, 0, 1366, 768), None),
    ("1280x800", (1280, 800), (0, 0, 1280, 800), None),
    ("2560x1080", (2560, 1080), (0, 0, 2560, 1080), None),
    # Two monitors side by side, the primary on the right.
    ("3840x1080", (3840, 1080), (1920, 0, 1920, 1080), (0, 0, 1920, 1080)),
    # A netbook: smaller than the card gallery.
    ("1024x600", (1024, 600), (0, 0, 1024, 600), None),
]

# Two monitors side by side, as XRandR lists them (x, y, width, height), the primary first; the
# X server keeps its whole-screen monitor beside them.
PARES = [
    ("dois de 1920x1080", (3840, 1080), (0, 0, 1920, 1080), (1920, 0, 1920, 1080)),
    ("1920x1080 e 2560x1440", (4480, 1440), (0, 0, 1920, 1080), (1920, 0, 2560, 1440)),
]
TAMANHO_MENU = (800, 600)

# The menu's buttons and the window each opens: (point, title, size).
JANELAS = [
    ((400, 120), TITULO_JOGO, (900, 550)),
    ((400, 220), "Tutorial", (800, 600)),
    ((400, 320), "Mudar Cartas", (754, 665)),
    ((400, 420), "Sobre o Jogo", (600, 375)),
]
SAIR = (400, 520)

# Centred to within the frame's own thickness: the title bar goes above the centred window.
FOLGA_DO_CENTRO = 40


def centro(monitor):
    x, y, largura, altura = monitor
    return x + largura // 2, y + altura // 2


def lugar_sobre(menu, extensao_menu, tamanho, extensao, monitor):
    """Where a window's frame corner goes centred over the menu, as it stands, and moved the
    least it takes to lie wholly on the monitor; and where it would go without that move."""
    i = menu.info()
    cx, cy = i["x"] - extensao_menu[0], i["y"] - extensao_menu[2]
    esq, dir_, topo, base = extensao
    mx, my, ml, ma = monitor
    centrado = (cx + (TAMANHO_MENU[0] - tamanho[0]) // 2, cy + (TAMANHO_MENU[1] - tamanho[1]) // 2)
    lugar = (max(mx, min(centrado[0], mx + ml - (esq + tamanho[0] + dir_))),
             max(my, min(centrado[1], my + ma - (topo + tamanho[1] + base))))
    return lugar, centrado


def moldura(s, janela):
    """The frame's extents (left, right, top, bottom), as the window manager publishes them."""
    texto = s.x("xprop", "-id", str(janela.id), "_NET_FRAME_EXTENTS")
    numeros = re.findall(r"\d+", texto.split("=", 1)[-1])
    return tuple(int(n) for n in numeros) if len(numeros) == 4 else None


def move_menu(s, menu, x, y):
    """The window manager moves the menu's frame to (x, y), as a player's drag would."""
    def no_lugar():
        extensao = moldura(s, menu)
        i = menu.info()
        return extensao is not None and (i["x"] - extensao[0], i["y"] - extensao[2]) == (x, y)

    s.x("xdotool", "windowmove", str(menu.id), str(x), str(y))
    e2e.wait_until(no_lugar, mensagem="o menu não foi para (%d, %d)" % (x, y))


class LugarDasJanelas(e2e.CasoE2E):
    def confere(self, s, janela, monitor, rotulo):
        i = janela.info()
        extensao = moldura(s, janela)
        self.assertIsNotNone(extensao, "%s: o openbox não emoldurou a janela" % rotulo)
        esq, dir_, topo, base = extensao
        x0, y0 = i["x"] - esq, i["y"] - topo
        x1, y1 = i["x"] + i["largura"] + dir_, i["y"] + i["altura"] + base
        mx, my, ml, ma = monitor
        onde = "%s: moldura de (%d, %d) a (%d, %d), monitor %r" % (rotulo, x0, y0, x1, y1, monitor)
        # The top-left corner, and with it the title bar, is always on the monitor.
        self.assertGreaterEqual(x0, mx, onde)
        self.assertGreaterEqual(y0, my, onde)
        for eixo, de, ate, inicio, tamanho in (("x", x0, x1, mx, ml), ("y", y0, y1, my, ma)):
            if ate - de <= tamanho:
                self.assertLessEqual(ate, inicio + tamanho, onde)
                meio, centro = (de + ate) / 2, inicio + tamanho / 2
                self.assertLessEqual(abs(meio - centro), FOLGA_DO_CENTRO,
                                     onde + " fora do centro em " + eixo)
        print(onde)

    def confere_sobre_o_menu(self, s, menu, janela, tamanho, monitor, rotulo):
        """The window lies wholly on the monitor, where it goes centred over the menu and moved
        the least; true when it had to be moved."""
        def no_lugar():
            extensao = moldura(s, janela)
            if extensao is None:
                return None
            esperado, centrado = lugar_sobre(menu, moldura(s, menu), tamanho, extensao, monitor)
            i = janela.info()
            visto = (i["x"] - extensao[0], i["y"] - extensao[2])
            return (visto, esperado, centrado) if visto == esperado else None

        try:
            _, esperado, centrado = e2e.wait_until(no_lugar)
        except AssertionError:
            i = janela.info()
            raise AssertionError("%s: janela em (%d, %d), moldura %r; menu em %r" % (
                rotulo, i["x"], i["y"], moldura(s, janela), menu.info())) from None
        print("%s: moldura a partir de %r" % (rotulo, esperado))
        return esperado != centrado

    def confere_quando_assentar(self, s, janela, monitor, rotulo):
        """The window is moved as it opens, and the manager follows a moment later: the
        check must come to hold."""
        limite = time.monotonic() + e2e.ESPERA
        while True:
            try:
                return self.confere(s, janela, monitor, rotulo)
            except AssertionError:
                if time.monotonic() > limite:
                    raise
                time.sleep(0.1)

    def test_cada_janela_na_tela(self):
        for nome, (largura, altura), primario, segundo in TELAS:
            with self.subTest(nome):
                monitores = None
                if segundo is not None:
                    monitores = [("primario",) + primario, ("segundo",) + segundo]
                with e2e.Sessao(tela="%dx%dx24" % (largura, altura), gerenciador="openbox",
                                monitores=monitores) as s:
                    menu = s.janela(TITULO_MENU)
                    menu.espera_desenho(lambda img: near(img.pixel(310, 100), BOTAO)
                                        and near(img.pixel(100, 300), FUNDO_MENU),
                                        mensagem="o menu não desenhou")
                    self.confere_quando_assentar(s, menu, primario, nome + " menu")
                    for botao, titulo, tamanho in JANELAS:
                        menu.clica(*botao)
                        janela = s.janela(titulo)
                        e2e.wait_until(lambda: janela.tamanho() == tamanho)
                        self.confere_quando_assentar(s, janela, primario,
                                                     "%s %s" % (nome, titulo))
                        janela.fecha()
                        janela.espera_sumir()
                    menu.clica(*SAIR)
                    self.assertEqual(s.programa.espera_fim(), 0, s.programa.erros())

    def test_clique_espera_a_moldura_da_janela_fechada(self):
        # A window manager that lags, as on a busy machine (stopped here), leaves a closed
        # window's frame over the menu for a moment: a click there would reach the frame and be
        # lost, so the harness waits for it to go, as a player sees it and waits.
        with e2e.Sessao(tela="1280x800x24", gerenciador="openbox") as s:
            menu = s.janela(TITULO_MENU)
            menu.clica(*JANELAS[0][0])
            jogo = s.janela(TITULO_JOGO)
            gerenciador = s.xvfb.processo_gerenciador.pid
            os.kill(gerenciador, signal.SIGSTOP)
            try:
                jogo.fecha()
                e2e.wait_until(lambda: not jogo.existe(), mensagem="o jogo não fechou")
                self.assertTrue(e2e.Janela(s, jogo.topo()).existe(), "a moldura já saiu")
                s.x("xdotool", "mousemove", "--window", str(menu.id), *map(str, JANELAS[1][0]))
                self.assertFalse(menu.sob_o_ponteiro(), "o menu sob a moldura do jogo")
                with self.assertRaises(AssertionError):
                    jogo.espera_sumir(timeout=1)
            finally:
                os.kill(gerenciador, signal.SIGCONT)
            jogo.espera_sumir()
            menu.clica(*JANELAS[1][0])
            s.janela(JANELAS[1][1]).fecha()
            menu.clica(*SAIR)
            self.assertEqual(s.programa.espera_fim(), 0, s.programa.erros())

    def test_sem_a_conexao_do_sfml_janelas_do_proprio_sfml(self):
        # Where the game can't find SFML's X connection (SFML drawing through something other
        # than GLX), SFML makes the windows and the game moves them: they still open where
        # they belong, act and close.
        cfg = e2e.config()
        if not cfg.sem_glx:
            self.skipTest("sem --sem-glx")
        primario = (0, 0, 1920, 1080)
        with e2e.Sessao(tela="1920x1080x24", gerenciador="openbox",
                        ambiente={"LD_PRELOAD": cfg.sem_glx}) as s:
            menu = s.janela(TITULO_MENU)
            menu.espera_desenho(lambda img: near(img.pixel(310, 100), BOTAO),
                                mensagem="o menu não desenhou")
            # SFML's own window, not the one the game makes (which names its class Quirindal).
            self.assertNotIn('"Quirindal"', s.x("xprop", "-id", str(menu.id), "WM_CLASS"))
            self.confere_quando_assentar(s, menu, primario, "sem GLX: menu")
            for botao, titulo, tamanho in JANELAS:
                menu.clica(*botao)
                janela = s.janela(titulo)
                e2e.wait_until(lambda: janela.tamanho() == tamanho)
                self.confere_quando_assentar(s, janela, primario, "sem GLX: " + titulo)
                janela.fecha()
                janela.espera_sumir()
            menu.clica(*SAIR)
            self.assertEqual(s.programa.espera_fim(), 0, s.programa.erros())

    def test_menu_no_monitor_do_ponteiro(self):
        for nome, (largura, altura), primario, segundo in PARES:
            for qual, monitor in (("primário", primario), ("segundo", segundo)):
                with self.subTest(nome + ", ponteiro no " + qual):
                    with e2e.Sessao(tela="%dx%dx24" % (largura, altura), gerenciador="openbox",
                                    monitores=[("primario",) + primario,
                                               ("segundo",) + segundo],
                                    ponteiro=centro(monitor)) as s:
                        menu = s.janela(TITULO_MENU)
                        self.confere_quando_assentar(s, menu, monitor,
                                                     "%s, ponteiro no %s: menu" % (nome, qual))
                        menu.clica(*SAIR)
                        self.assertEqual(s.programa.espera_fim(), 0, s.programa.erros())

    def test_telas_sobre_o_menu_movido(self):
        for nome, (largura, altura), primario, segundo in PARES:
            with self.subTest(nome):
                with e2e.Sessao(tela="%dx%dx24" % (largura, altura), gerenciador="openbox",
                                monitores=[("primario",) + primario, ("segundo",) + segundo],
                                ponteiro=centro(primario)) as s:
                    menu = s.janela(TITULO_MENU)
                    self.confere_quando_assentar(s, menu, primario, nome + ": menu")
                    sx, sy, sl, sa = segundo
                    # Well inside the second monitor, then by its far corner, where the
                    # larger screens must be moved to stay whole.
                    _, _, topo, base = moldura(s, menu)
                    cantos = [("meio", sx + 300, sy + 150),
                              ("canto", sx + sl - 802 - 6, sy + sa - (topo + 600 + base) - 4)]
                    for onde, x, y in cantos:
                        move_menu(s, menu, x, y)
                        movidas = []
                        for botao, titulo, tamanho in JANELAS:
                            menu.clica(*botao)
                            janela = s.janela(titulo)
                            e2e.wait_until(lambda: janela.tamanho() == tamanho)
                            if self.confere_sobre_o_menu(s, menu, janela, tamanho, segundo,
                                                         "%s, menu no %s: %s"
                                                         % (nome, onde, titulo)):
                                movidas.append(titulo)
                            janela.fecha()
                            janela.espera_sumir()
                        if onde == "canto":
                            self.assertTrue(movidas, "nenhuma tela precisou sair do canto")
                        else:
                            self.assertEqual(movidas, [])
                    menu.clica(*SAIR)
                    self.assertEqual(s.programa.espera_fim(), 0, s.programa.erros())


if __name__ == "__main__":
    e2e.principal()
