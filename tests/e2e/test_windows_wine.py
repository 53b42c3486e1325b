# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The Windows zip under Wine in a private Xvfb: unzipped, and started from another folder,
as a shortcut whose "Start in" is elsewhere would. Its menu must match the Linux build's
pixel for pixel (same art, same fonts), at 1x and at Windows' 200 %, every screen must
open, act and close, and the game's windows must follow a new DPI (dpi_sob_wine.cpp)."""

import os
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import quirindal_e2e as e2e
import windows_e2e as windows
from quirindal_e2e import (BOTAO, CORINGA, FUNDO_MENU, TITULO_JOGO, TITULO_MENU, VERSO, near,
                           slot)
from windows_e2e import PRIMEIRA_VEZ, SAIR, TELA_1X, no_terminal, vezes

# --programa (the harness's own option) is the Linux build, the reference for the pixels.
OPCOES = e2e.opcoes_proprias("zip", "prefixo", "versao", "dpi",
                             caminhos=("zip", "prefixo", "dpi"))

JOGAR, TUTORIAL, MUDAR_CARTAS, SOBRE = (400, 120), (400, 220), (400, 320), (400, 420)
COMPRAR, SAIR_DO_JOGO = (275, 505), (625, 505)

# Windows at 200 %: its system DPI, and a screen the game's biggest windows fit at 2x.
DPI_200 = 192
TELA_4K = "3840x2160x24"


def menu_com_fixturas(img, escala=1):
    return (near(img.pixel(310 * escala, 100 * escala), BOTAO)
            and near(img.pixel(100 * escala, 300 * escala), FUNDO_MENU))


class WindowsSobWine(e2e.CasoE2E):
    @classmethod
    def setUpClass(cls):
        os.environ.update(windows.ambiente(OPCOES.prefixo))
        cls.pasta = tempfile.mkdtemp(prefix="quirindal-windows-")
        # The zip as a player unzips it, and a copy with the tests' solid-colour pictures.
        cls.jogo = windows.descompacta(OPCOES.zip, os.path.join(cls.pasta, "real"))
        cls.jogo_fixturas = os.path.join(cls.pasta, "fixturas", "Quirindal")
        shutil.copytree(cls.jogo, cls.jogo_fixturas)
        shutil.rmtree(os.path.join(cls.jogo_fixturas, "Imagens"))
        shutil.copytree(e2e.config().fixtures, os.path.join(cls.jogo_fixturas, "Imagens"))
        cls.vazia = os.path.join(cls.pasta, "vazia")
        os.mkdir(cls.vazia)
        # The first run sets the prefix up; it opens no window.
        cls.roda_no_terminal("--version", timeout=PRIMEIRA_VEZ)
        # A prefix of its own for 200 %, so the shared one stays at 96 dpi whatever happens.
        # Each program reads the setting as it starts: no wineserver restart is needed.
        cls.prefixo_200 = os.path.join(cls.pasta, "wine-200")
        env = dict(os.environ, WINEPREFIX=cls.prefixo_200)
        env.pop("DISPLAY", None)  # setting the prefix up shows nothing
        subprocess.run(["wine", "reg", "add", r"HKCU\Control Panel\Desktop", "/v", "LogPixels",
                        "/t", "REG_DWORD", "/d", str(DPI_200), "/f"], env=env,
                       stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                       stderr=subprocess.PIPE, timeout=PRIMEIRA_VEZ, check=True)

    @classmethod
    def tearDownClass(cls):
        # Its wineserver must not outlive the folder it keeps the registry in.
        windows.encerra_o_wine(cls.prefixo_200)
        shutil.rmtree(cls.pasta, ignore_errors=True)

    @classmethod
    def roda_no_terminal(cls, *argumentos, timeout=120):
        env = dict(os.environ)
        env.pop("DISPLAY", None)  # a window would fail to open: these must open none
        return subprocess.run(["wine", os.path.join(cls.jogo, "quirindal.exe"), *argumentos],
                              cwd=cls.vazia, env=env, stdin=subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=timeout)

    def inicia_fora(self, pasta_do_jogo, escala=1, tela=TELA_1X):
        """The exe started in a working folder holding neither Imagens/ nor Fontes/; at scale 2
        in the 200 % prefix."""
        ambiente = {} if escala == 1 else {"WINEPREFIX": self.prefixo_200}
        return self.inicia(cfg=windows.config(pasta_do_jogo), sem_pastas=("Imagens", "Fontes"),
                           tela=tela, ambiente=ambiente)

    def test_opcoes_respondem_no_terminal(self):
        casos = [  # (arguments, status, what stdout is, piece of it, piece of stderr)
            (["--version"], 0, "Quirindal %s\n" % OPCOES.versao, None, ""),
            (["--help"], 0, None, "LEIAME.txt, ao lado de quirindal.exe", ""),
            (["--nada"], 2, "", None, "opção desconhecida \"--nada\""),
        ]
        for argumentos, status, saida, trecho, erro in casos:
            with self.subTest(argumentos):
                r = self.roda_no_terminal(*argumentos)
                texto = no_terminal(r.stdout.decode("utf-8"))
                self.assertEqual(r.returncode, status, r.stderr)
                if saida is not None:
                    self.assertEqual(texto, saida)
                if trecho is not None:
                    self.assertTrue(texto.startswith("Uso: quirindal"), texto)
                    self.assertIn(trecho, texto)
                    self.assertNotIn("man 6", texto, "ajuda do Debian no Windows")
                self.assertIn(erro, r.stderr.decode("utf-8"))

    def test_menu_igual_ao_do_linux(self):
        for escala, tela in [(1, TELA_1X), (2, TELA_4K)]:
            with self.subTest(escala=escala):
                self.menus_iguais(escala, tela)

    def menus_iguais(self, escala, tela):
        # The Linux build in a working folder with the same pictures and fonts.
        esperado = windows.menu_do_linux(self.jogo, escala, tela)
        s = self.inicia_fora(self.jogo, escala, tela)
        menu = s.janela(TITULO_MENU, timeout=60)
        self.assertEqual(menu.tamanho(), (800 * escala, 600 * escala))
        windows.espera_menu_igual(self, menu, esperado)
        menu.clica(*vezes(SAIR, escala))
        self.assertEqual(s.programa.espera_fim(60), 0, s.programa.erros())
        self.assertNotIn("Failed", s.programa.erros())

    def test_telas_abrem_agem_e_fecham(self):
        s = self.inicia_fora(self.jogo_fixturas)
        menu = s.janela(TITULO_MENU, timeout=60)
        menu.espera_desenho(menu_com_fixturas, timeout=60, mensagem="o menu não desenhou")

        # The table: the joker in the rightmost slot, backs in the others; buying fills slot 0.
        menu.clica(*JOGAR)
        jogo = s.janela(TITULO_JOGO)
        self.assertEqual(jogo.tamanho(), (900, 550))
        # Made by the game itself, hidden, and shown centred over the menu.
        centro = lambda i: (i["x"] + i["largura"] // 2, i["y"] + i["altura"] // 2)
        self.assertEqual(centro(jogo.info()), centro(menu.info()))
        jogo.espera_desenho(lambda i: near(slot(i, 4), CORINGA)
                            and all(near(slot(i, n), VERSO) for n in range(4)),
                            mensagem="a mesa não mostrou o coringa à direita e os versos")
        jogo.clica(*COMPRAR)
        jogo.espera_desenho(lambda i: e2e.tipo_da_cor(slot(i, 0)) is not None,
                            mensagem="a compra não pôs uma carta no lugar 0")
        jogo.clica(*SAIR_DO_JOGO)
        jogo.espera_sumir()
        self.assertTrue(s.programa.vivo(), "Sair da mesa terminou o programa")

        for botao, titulo, tamanho in [(TUTORIAL, "Tutorial", (800, 600)),
                                       (SOBRE, "Sobre o Jogo", (600, 375)),
                                       (MUDAR_CARTAS, "Mudar Cartas", (754, 665))]:
            with self.subTest(titulo):
                menu.espera_desenho(menu_com_fixturas, mensagem="o menu não voltou a desenhar")
                menu.clica(*botao)
                tela = s.janela(titulo)
                e2e.wait_until(lambda: tela.tamanho() == tamanho,
                               mensagem="%s não ficou com %dx%d" % ((titulo,) + tamanho))
                tela.fecha()
                tela.espera_sumir()

        menu.espera_desenho(menu_com_fixturas, mensagem="o menu não voltou a desenhar")
        menu.clica(*SAIR)
        self.assertEqual(s.programa.espera_fim(60), 0, s.programa.erros())

    def test_a_200_por_cento_tudo_dobra(self):
        # Windows set to 200 %: windows twice the size, the picture at twice the pixels,
        # clicks at twice the point.
        s = self.inicia_fora(self.jogo_fixturas, escala=2, tela=TELA_4K)
        menu = s.janela(TITULO_MENU, timeout=60)
        self.assertEqual(menu.tamanho(), (1600, 1200))
        menu.espera_desenho(lambda i: menu_com_fixturas(i, 2), timeout=60,
                            mensagem="o menu não desenhou a 2x")
        menu.clica(850, 240)  # inside "Jogar", right of its centre
        jogo = s.janela(TITULO_JOGO)
        self.assertEqual(jogo.tamanho(), (1800, 1100))
        jogo.espera_desenho(lambda i: near(slot(i, 4, 2), CORINGA)
                            and all(near(slot(i, n, 2), VERSO) for n in range(4)),
                            mensagem="a mesa a 2x não mostrou o coringa à direita e os versos")
        jogo.clica(*vezes(SAIR_DO_JOGO, 2))
        jogo.espera_sumir()
        menu.espera_desenho(lambda i: menu_com_fixturas(i, 2),
                            mensagem="o menu não voltou a desenhar")
        menu.clica(*vezes(SAIR, 2))
        self.assertEqual(s.programa.espera_fim(60), 0, s.programa.erros())

    def test_dpi_novo_muda_a_escala_e_as_janelas(self):
        # Wine 8 has one DPI, read as a program starts, and never sends WM_DPICHANGED: the
        # helper sends it to the game's windows itself. The awareness is per monitor before any
        # window, and the run starts at the DPI of the monitor it opens on (Wine: the prefix's).
        for prefixo, dpi in [(OPCOES.prefixo, 96), (self.prefixo_200, DPI_200)]:
            with self.subTest(dpi=dpi), e2e.Xvfb(TELA_4K) as x:
                r = subprocess.run(["wine", OPCOES.dpi], cwd=self.jogo,
                                   env=dict(x.env(), WINEPREFIX=prefixo),
                                   stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                                   stderr=subprocess.PIPE, timeout=120)
                saida = no_terminal(r.stdout.decode("utf-8"))
                self.assertEqual(r.returncode, 0, saida + r.stderr.decode("utf-8", "replace"))
                self.assertIn("ciencia 2\n", saida)
                self.assertIn("dpi %d\n" % dpi, saida)


if __name__ == "__main__":
    e2e.principal()
