# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The Windows zip's game started as a shortcut starts it, under Wine in a private Xvfb: no
console to borrow, no standard handles (como_atalho.exe starts it so, reads the message box it
shows and presses OK). What a terminal would get, the player reads in a box titled "Quirindal",
on the monitor the menu would have opened on, and the status is the terminal's; started with
the test's pipes, the same lines go to them and no box opens. In an Xvfb without GLX, Wine 8's
X11 driver, which speaks only GLX, has no OpenGL to give."""

import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import quirindal_e2e as e2e
import windows_e2e as windows
from quirindal_e2e import TITULO_MENU
from windows_e2e import PRIMEIRA_VEZ, SAIR, TELA_1X

OPCOES = e2e.opcoes_proprias("zip", "atalho", "prefixo", "versao",
                             caminhos=("zip", "atalho", "prefixo"))

TITULO_DA_CAIXA = "Quirindal"
SEM_GLX = ("-extension", "GLX")
# How long como_atalho leaves the box up before pressing OK: time to capture it.
PRAZO_MS = 4000

# A desktop whose panels leave a work area off the monitor's centre: the menu, and so the box,
# is centred on the monitor and kept inside that area; Wine's own box would be centred on the
# area. Wine 8 sees RandR's outputs, not the monitors xrandr --setmonitor adds: one monitor here.
LARGURA, ALTURA = 1280, 1024
AREA_UTIL = (100, 300, 1180, 724)


def caminho_do_windows(caminho):
    """The path as Wine's programs name it: drive Z: is the root."""
    return "Z:" + caminho.replace("/", "\\")


def icone(img):
    """Which of Wine's message box icons the capture shows: the error's red disc or the
    information's blue one; None while neither is drawn."""
    vermelhos = img.conta(0, 0, img.largura, img.altura,
                          lambda c: c[0] > 180 and c[1] < 80 and c[2] < 80)
    azuis = img.conta(0, 0, img.largura, img.altura,
                      lambda c: c[2] > 150 and c[0] < 100 and c[1] < 160)
    if vermelhos > 100 and azuis < 20:
        return "erro"
    if azuis > 100 and vermelhos < 20:
        return "informação"
    return None


def lugar_do_menu(largura, altura):
    """Where LugarDaJanela puts a window of this size, frame included, as the run's first: centred
    on the monitor, then inside its work area."""
    x, y, w, h = AREA_UTIL
    return (max(x, min((LARGURA - largura) // 2, x + w - largura)),
            max(y, min((ALTURA - altura) // 2, y + h - altura)))


def poe_area_util(sessao):
    sessao.x("xprop", "-root", "-f", "_NET_WORKAREA", "32c", "-set", "_NET_WORKAREA",
             ", ".join(map(str, AREA_UTIL)))


class JogoPeloAtalho(e2e.CasoE2E):
    @classmethod
    def setUpClass(cls):
        os.environ.update(windows.ambiente(OPCOES.prefixo))
        cls.pasta = tempfile.mkdtemp(prefix="quirindal-atalho-")
        cls.jogo = windows.descompacta(OPCOES.zip, cls.pasta)
        cls.exe = caminho_do_windows(os.path.join(cls.jogo, "quirindal.exe"))
        # The first run sets the prefix up, with no display; its wineserver, and the desktop
        # process it started without one, end before a test starts the game on its own.
        subprocess.run(["wine", os.path.join(cls.jogo, "quirindal.exe"), "--version"],
                       env={k: v for k, v in os.environ.items() if k != "DISPLAY"},
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.DEVNULL, timeout=PRIMEIRA_VEZ, check=True)
        windows.espera_o_wine(OPCOES.prefixo)

    @classmethod
    def tearDownClass(cls):
        windows.encerra_o_wine(OPCOES.prefixo)
        shutil.rmtree(cls.pasta, ignore_errors=True)

    def inicia_fora(self, programa, argumentos, servidor):
        """programa under Wine in a working folder holding neither Imagens/ nor Fontes/."""
        return self.inicia(cfg=windows.config(self.jogo, programa=programa),
                           sem_pastas=("Imagens", "Fontes"), tela=TELA_1X, servidor=servidor,
                           argumentos=argumentos, antes=poe_area_util)

    def pelo_terminal(self, argumentos, servidor):
        """The game started with the test's pipes: its status, stdout and stderr. It must end by
        itself: a box would wait for a click."""
        s = self.inicia_fora(os.path.join(self.jogo, "quirindal.exe"), argumentos, servidor)
        e2e.wait_until(lambda: not s.programa.vivo() or s.janelas(TITULO_MENU)
                       or s.janelas(TITULO_DA_CAIXA), timeout=60,
                       mensagem="o jogo nem terminou nem abriu uma janela")
        self.assertEqual(s.janelas(TITULO_MENU), [], "o menu abriu: o Wine desenhou sem a GLX?")
        self.assertEqual(s.janelas(TITULO_DA_CAIXA), [], "uma caixa abriu com os pipes do teste")
        status = s.programa.espera_fim(60)
        return (status, windows.no_terminal(s.programa.saida()),
                windows.no_terminal(s.programa.erros()))

    def pelo_atalho(self, argumentos, servidor):
        """The game started by como_atalho: its status, the box's rectangle, text and icon."""
        s = self.inicia_fora(OPCOES.atalho, [str(PRAZO_MS), self.exe] + argumentos, servidor)
        e2e.wait_until(lambda: s.programa.saida().startswith("caixa ")
                       or not s.programa.vivo(), timeout=60, mensagem="a caixa não apareceu")
        caixa = s.janela(TITULO_DA_CAIXA)
        desenho = caixa.espera_desenho(icone, timeout=PRAZO_MS / 1000,
                                       mensagem="a caixa não mostrou o ícone de erro nem o de "
                                                "informação")
        status = s.programa.espera_fim(60)
        primeira, _, texto = s.programa.saida().partition("\n")
        lugar = tuple(int(n) for n in primeira.split()[1:])
        return status, lugar, texto, icone(desenho)

    def test_sem_console_uma_caixa_diz_o_que_o_terminal_leria(self):
        casos = [  # (what, arguments, X server options, status, icon, what the terminal reads)
            ("sem OpenGL", [], SEM_GLX, 1, "erro",
             r"Quirindal: o jogo precisa de OpenGL, [^\n]*driver de vídeo\.\n"),
            ("opção desconhecida", ["--nada"], (), 2, "erro",
             re.escape('quirindal: opção desconhecida "--nada"\n'
                       'Use "quirindal --help" para ver as opções.\n')),
            ("--version", ["--version"], (), 0, "informação",
             re.escape("Quirindal %s\n" % OPCOES.versao)),
            ("--help", ["--help"], (), 0, "informação",
             r"Uso: quirindal .*LEIAME\.txt, ao lado de quirindal\.exe\.\n"),
        ]
        for nome, argumentos, servidor, status, icone_esperado, le in casos:
            with self.subTest(nome):
                no_status, saida, erros = self.pelo_terminal(argumentos, servidor)
                self.assertEqual(no_status, status, erros)
                lido = erros or saida
                self.assertRegex(lido, re.compile(r"\A" + le + r"\Z", re.S))
                st, (x, y, largura, altura), texto, icone_visto = self.pelo_atalho(argumentos,
                                                                                   servidor)
                self.assertEqual(st, status)
                self.assertEqual(texto, lido)
                self.assertEqual(icone_visto, icone_esperado)
                self.assertEqual((x, y), lugar_do_menu(largura, altura),
                                 "a caixa de %dx%d não está onde o menu abriria"
                                 % (largura, altura))

    def test_com_opengl_abre_o_menu_sem_caixa(self):
        s = self.inicia_fora(OPCOES.atalho, [str(PRAZO_MS), self.exe], ())
        menu = s.janela(TITULO_MENU, timeout=60)
        menu.espera_desenho(lambda i: i.pixel(310, 100) != (0, 0, 0), timeout=60,
                            mensagem="o menu não desenhou")
        menu.clica(*SAIR)
        self.assertEqual(s.programa.espera_fim(60), 0)
        self.assertEqual(s.programa.saida(), "", "uma caixa abriu")


if __name__ == "__main__":
    e2e.principal()
