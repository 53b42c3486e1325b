# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A click after seconds of stillness is handled on every screen, in one session: the game
waits for something to happen between clicks, and a press must be what wakes it. Under a window
manager, as a player runs it, and with SFML's own windows (the sem_glx shim), where the game
naps instead."""

import ctypes
import os
import select
import sys
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import quirindal_e2e as e2e
from quirindal_e2e import (BOTAO, FUNDO_MENU, JOGAR, MUDAR_CARTAS, SAIR, SOBRE, TITULO_ESCOLHA,
                           TITULO_JOGO, TITULO_MENU, TITULO_SOBRE, TITULO_TUTORIAL, TUTORIAL,
                           VERSO, EventoX, cabeca_em, near)

COMPRAR = (275, 505)
SAIR_DO_JOGO = (625, 505)
FIGURA_4 = (527, 268)  # the selection gallery's picture 4, top row
COR_FIGURA_4 = (200, 200, 40)

# Without any input at all before each press: well past anything a window does once it opens.
PARADO = 4.0


def responde_ao_ping(display, janela, espera=10.0):
    """Pings the window as a window manager does (_NET_WM_PING) and waits for its answer, sent
    back to the root window; True when it came within `espera` s."""
    x = ctypes.CDLL("libX11.so.6")
    vp, ul = ctypes.c_void_p, ctypes.c_ulong
    x.XOpenDisplay.restype, x.XOpenDisplay.argtypes = vp, [ctypes.c_char_p]
    x.XDefaultRootWindow.restype, x.XDefaultRootWindow.argtypes = ul, [vp]
    x.XInternAtom.restype, x.XInternAtom.argtypes = ul, [vp, ctypes.c_char_p, ctypes.c_int]
    x.XSelectInput.argtypes = [vp, ul, ctypes.c_long]
    x.XSendEvent.argtypes = [vp, ul, ctypes.c_int, ctypes.c_long, ctypes.POINTER(EventoX)]
    x.XSync.argtypes = [vp, ctypes.c_int]
    x.XPending.argtypes = [vp]
    x.XNextEvent.argtypes = [vp, ctypes.POINTER(EventoX)]
    x.XConnectionNumber.argtypes = [vp]
    x.XCloseDisplay.argtypes = [vp]
    CLIENT_MESSAGE, SUBSTRUCTURE_NOTIFY = 33, 1 << 19
    d = x.XOpenDisplay(display.encode())
    if not d:
        raise RuntimeError("não foi possível abrir a tela %s" % display)
    try:
        raiz = x.XDefaultRootWindow(d)
        ping = x.XInternAtom(d, b"_NET_WM_PING", 0)
        x.XSelectInput(d, raiz, SUBSTRUCTURE_NOTIFY)
        e = EventoX()
        e.xclient.type = CLIENT_MESSAGE
        e.xclient.window = janela
        e.xclient.message_type = x.XInternAtom(d, b"WM_PROTOCOLS", 0)
        e.xclient.format = 32
        e.xclient.data[0] = ping
        e.xclient.data[1] = 12345  # the time stamp the answer gives back
        e.xclient.data[2] = janela
        x.XSendEvent(d, janela, 0, 0, ctypes.byref(e))
        x.XSync(d, 0)
        limite = time.monotonic() + espera
        while time.monotonic() < limite:
            while x.XPending(d) > 0:
                r = EventoX()
                x.XNextEvent(d, ctypes.byref(r))
                if (r.type == CLIENT_MESSAGE and r.xclient.window == raiz
                        and r.xclient.data[0] == ping and r.xclient.data[2] == janela):
                    return True
            select.select([x.XConnectionNumber(d)], [], [], 0.1)
        return False
    finally:
        x.XCloseDisplay(d)


def menu_desenhado(img):
    return near(img.pixel(310, 100), BOTAO) and near(img.pixel(100, 300), FUNDO_MENU)


class RepousoTeste(e2e.CasoE2E):
    def clica_parado(self, s, janela, x, y):
        """The pointer onto (x, y) in the window, then PARADO s of nothing, then a click there
        with no motion before it."""
        s.x("xdotool", "mousemove", "--sync", "--window", str(janela.id), str(x), str(y))
        time.sleep(PARADO)
        self.assertTrue(s.programa.vivo(), s.programa.erros())
        e2e.wait_until(janela.sob_o_ponteiro, mensagem="%r não está sob o ponteiro" % janela)
        s.x("xdotool", "click", "1")

    def fecha_parado(self, s, janela):
        time.sleep(PARADO)
        janela.fecha()
        janela.espera_sumir()
        menu = s.janela(TITULO_MENU)
        menu.espera_desenho(menu_desenhado, mensagem="o menu não voltou a desenhar")
        return menu

    def cada_tela(self, s):
        menu = s.janela(TITULO_MENU)
        menu.espera_desenho(menu_desenhado, mensagem="o menu não desenhou")

        # The game: "Comprar", then "Sair".
        self.clica_parado(s, menu, *JOGAR)
        jogo = s.janela(TITULO_JOGO)
        jogo.espera_desenho(lambda img: cabeca_em(img, 18) is not None,
                            mensagem="primeiro quadro do jogo")
        self.clica_parado(s, jogo, *COMPRAR)
        jogo.espera_desenho(lambda img: cabeca_em(img, 17) is not None,
                            mensagem="'Comprar' depois do repouso não foi atendido")
        self.clica_parado(s, jogo, *SAIR_DO_JOGO)
        jogo.espera_sumir()
        menu.espera_desenho(menu_desenhado, mensagem="o menu não voltou a desenhar")

        # The selection gallery: a pick turns its picture to the back.
        self.clica_parado(s, menu, *MUDAR_CARTAS)
        escolha = s.janela(TITULO_ESCOLHA)
        escolha.espera_desenho(lambda img: near(img.pixel(*FIGURA_4), COR_FIGURA_4),
                               mensagem="primeiro quadro da galeria")
        self.clica_parado(s, escolha, *FIGURA_4)
        escolha.espera_desenho(lambda img: near(img.pixel(*FIGURA_4), VERSO),
                               mensagem="a escolha depois do repouso não foi atendida")
        menu = self.fecha_parado(s, escolha)

        # The reading pages act on their close control alone. While one runs, after stillness,
        # the menu still answers the window manager's pings, and the page its own.
        for botao, titulo in ((TUTORIAL, TITULO_TUTORIAL), (SOBRE, TITULO_SOBRE)):
            self.clica_parado(s, menu, *botao)
            pagina = s.janela(titulo)
            time.sleep(PARADO)
            for janela in (menu, pagina):
                self.assertTrue(responde_ao_ping(s.xvfb.display, janela.id),
                                "%r não respondeu ao ping com %s aberta" % (janela, titulo))
            menu = self.fecha_parado(s, pagina)

        self.clica_parado(s, menu, *SAIR)
        self.assertEqual(s.programa.espera_fim(), 0, s.programa.erros())

    def test_clique_depois_do_repouso_em_cada_tela(self):
        self.cada_tela(self.inicia(gerenciador="openbox"))

    def test_clique_depois_do_repouso_com_janelas_do_sfml(self):
        cfg = e2e.config()
        if not cfg.sem_glx:
            self.skipTest("sem --sem-glx")
        self.cada_tela(self.inicia(ambiente={"LD_PRELOAD": cfg.sem_glx}))


if __name__ == "__main__":
    e2e.principal()
