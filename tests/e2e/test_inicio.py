# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Where the game can't draw: no display, a display that isn't there, an X server without GLX,
no GL library to serve it, OpenGL that gives no context. Each time one line of the game's own
says why, the status is 1, no window is ever shown, and beside it stderr holds at most the lines
Mesa writes itself, none of SFML's. A later window that gets no context doesn't open, and the
menu carries on. Where it can draw, the game talks to the X server on two connections, its own
and SFML's.

    test_inicio.py --programa build/quirindal --fecha build/fecha_janela \\
        --sem-contexto build/libsem_contexto.so --sem-biblioteca build/libsem_biblioteca.so
"""

import ctypes
import os
import re
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import quirindal_e2e as e2e  # noqa: E402
from quirindal_e2e import (BOTAO, JOGAR, SAIR, TITULO_JOGO, TITULO_MENU, TITULO_TUTORIAL,  # noqa: E402
                           TUTORIAL, near)

_args = e2e.opcoes_proprias("sem-contexto", "sem-biblioteca",
                            caminhos=["sem_contexto", "sem_biblioteca"])

# The shim stands in front of glXMakeCurrent where SFML calls it by name (SFML 2.5 does); SFML 2.6
# opens libGL itself and calls through pointers it keeps, which no preloaded library can reach.
SHIM_NAO_ALCANCA = "aqui o SFML ativa contextos por ponteiros que o sem_contexto não alcança"

# Where a window refused a context, SFML's lines about it, said once: a flood is thousands.
ALHEIAS_NO_MAXIMO = 5
# Mesa writes to stderr itself about a driver it can't load: two lines on Debian 12 ("libGL
# error: ..."), one on Debian 13 ("glx: failed to create drisw screen").
MESA_NO_MAXIMO = 3
DO_MESA = ("libGL ", "glx: ")


def linhas(texto):
    return [l for l in texto.splitlines() if l.strip()]


def do_jogo(texto):
    return [l for l in linhas(texto) if l.startswith("Quirindal:")]


def soquetes_unix(pid):
    """The Unix sockets a process holds, by inode."""
    dele = set()
    pasta = "/proc/%d/fd" % pid
    for fd in os.listdir(pasta):
        try:
            alvo = os.readlink(os.path.join(pasta, fd))
        except OSError:
            continue  # closed meanwhile
        if alvo.startswith("socket:["):
            dele.add(alvo[len("socket:["):-1])
    with open("/proc/%d/net/unix" % pid) as f:
        unix = {campos[6] for campos in (l.split() for l in f.readlines()[1:]) if len(campos) > 6}
    return dele & unix


def display_livre():
    """A display number no X server on this machine answers."""
    for n in range(6000, 7000):
        if not os.path.exists("/tmp/.X11-unix/X%d" % n) and not os.path.exists(
                "/tmp/.X%d-lock" % n):
            return ":%d" % n
    raise RuntimeError("nenhum número de tela livre")


class Mapas:
    """Every window the X server maps while it runs (xev on the root window's children), from
    the moment xev is seen to listen: it reports a window of our own mapped after it started
    (line-buffered, so it says so as it goes). Ours are not counted."""

    def __init__(self, sessao):
        self.registro = tempfile.NamedTemporaryFile()
        self.processo = subprocess.Popen(
            ["stdbuf", "-oL", "xev", "-root", "-event", "substructure"], env=sessao.xvfb.env(),
            stdin=subprocess.DEVNULL, stdout=self.registro, stderr=subprocess.DEVNULL,
            preexec_fn=e2e.morre_com_o_pai)
        self.nossas = set()
        e2e.wait_until(lambda: self._mapeia_uma_nossa(sessao.xvfb.display) and self._lidas(),
                       mensagem="o xev não começou a ouvir")

    def _mapeia_uma_nossa(self, display):
        """Maps a 1x1 window, gone with the connection."""
        x = e2e._xlib_selecoes()
        x.XMapWindow.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
        conexao = x.XOpenDisplay(display.encode())
        if not conexao:
            raise RuntimeError("não foi possível abrir a tela %s" % display)
        try:
            janela = x.XCreateSimpleWindow(conexao, x.XDefaultRootWindow(conexao), 0, 0, 1, 1,
                                           0, 0, 0)
            self.nossas.add(janela)
            x.XMapWindow(conexao, janela)
            x.XSync(conexao, 0)
        finally:
            x.XCloseDisplay(conexao)
        return True

    def _lidas(self):
        """The windows xev saw mapped, ours included."""
        with open(self.registro.name, "rb") as f:
            texto = f.read().decode("utf-8", "replace")
        return [int(j, 16) for j in re.findall(r"MapNotify event,[^\n]*\n\s*event 0x[0-9a-f]+, window (0x[0-9a-f]+),", texto)]

    def mapeadas(self):
        e2e.encerra(self.processo)
        alheias = [j for j in self._lidas() if j not in self.nossas]
        self.registro.close()
        return len(alheias)


class InicioTeste(e2e.CasoE2E):
    def roda_sem_x(self, display):
        """The game with DISPLAY as given (None: unset), in an empty folder."""
        env = {k: v for k, v in os.environ.items() if k not in ("DISPLAY", "XAUTHORITY")}
        if display is not None:
            env["DISPLAY"] = display
        with tempfile.TemporaryDirectory(prefix="quirindal-inicio-") as pasta:
            inicio = time.monotonic()
            r = subprocess.run(e2e.config().comando(), cwd=pasta, env=env,
                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                               stderr=subprocess.PIPE, timeout=60)
            return r, time.monotonic() - inicio

    def confere_linha(self, status, erros, saida, deve_dizer, so_do_mesa=True):
        """The one line of the game's and status 1; beside it, at the start, only Mesa's own
        (SFML's are the game's to keep), elsewhere a few."""
        self.assertEqual(status, 1, "stderr:\n" + erros)
        self.assertEqual(saida, "")
        jogo = do_jogo(erros)
        self.assertEqual(len(jogo), 1, "uma linha do jogo, não:\n" + erros)
        for parte in deve_dizer:
            self.assertIn(parte, jogo[0])
        alheias = [l for l in linhas(erros) if not l.startswith("Quirindal:")]
        if so_do_mesa:
            self.assertEqual([l for l in alheias if not l.startswith(DO_MESA)], [], erros)
            self.assertLessEqual(len(alheias), MESA_NO_MAXIMO, erros)
        else:
            self.assertLessEqual(len(alheias), ALHEIAS_NO_MAXIMO, erros)
        print("\n    %s (%d linhas alheias)" % (jogo[0], len(alheias)), file=sys.stderr)

    def test_sem_tela(self):
        livre = display_livre()
        for display, deve_dizer in [(None, ["DISPLAY não está definida"]),
                                    ("", ["DISPLAY não está definida"]),
                                    (livre, ['DISPLAY="%s"' % livre])]:
            with self.subTest(display=display):
                r, segundos = self.roda_sem_x(display)
                self.confere_linha(r.returncode, r.stderr.decode("utf-8", "replace"),
                                   r.stdout.decode("utf-8", "replace"), deve_dizer)
                print("    %.3f s" % segundos, file=sys.stderr)

    def sem_opengl(self, servidor=(), ambiente=None):
        """The game on an X server where OpenGL fails: its status, stderr, the windows mapped,
        and the time it took; None where OpenGL worked after all (the menu showed)."""
        s = self.inicia(servidor=servidor, ambiente=ambiente,
                        antes=lambda s: setattr(s, "mapas", Mapas(s)))
        inicio = time.monotonic()
        status = s.programa.espera_fim(timeout=30) if not self._menu_aparece(s) else None
        segundos = time.monotonic() - inicio
        mapeadas = s.mapas.mapeadas()
        return status, s.programa.erros(), s.programa.saida(), mapeadas, segundos

    def _menu_aparece(self, s):
        try:
            e2e.wait_until(lambda: not s.programa.vivo() or s.janelas(TITULO_MENU), timeout=30)
        except AssertionError:
            self.fail("nem terminou nem abriu o menu em 30 s; stderr:\n" + s.programa.erros())
        return s.programa.vivo()

    def test_sem_opengl(self):
        vazia = tempfile.mkdtemp(prefix="quirindal-sem-drivers-")
        self.addCleanup(os.rmdir, vazia)
        casos = [
            ("servidor sem GLX", ["-extension", "GLX"], {}, ["OpenGL", "GLX"]),
            ("sem biblioteca GLX", [], {"LD_PRELOAD": _args.sem_biblioteca},
             ["OpenGL", "biblioteca"]),
            # Xvfb, as Xorg, refuses indirect GLX unless started with +iglx.
            ("GLX indireto recusado", [], {"LIBGL_ALWAYS_INDIRECT": "1"},
             ["OpenGL", "LIBGL_ALWAYS_INDIRECT"]),
            # Mesa 25 (Debian 13 on) no longer looks for its software driver there.
            ("pasta de drivers vazia", [], {"LIBGL_DRIVERS_PATH": vazia},
             ["OpenGL", "LIBGL_DRIVERS_PATH"]),
            ("driver do Gallium que não há", [], {"GALLIUM_DRIVER": "nenhum"},
             ["OpenGL", "GALLIUM_DRIVER"]),
        ]
        for nome, servidor, ambiente, deve_dizer in casos:
            with self.subTest(caso=nome):
                status, erros, saida, mapeadas, segundos = self.sem_opengl(servidor, ambiente)
                if status is None:
                    self.skipTest("%s: o OpenGL deste sistema funcionou assim mesmo" % nome)
                self.confere_linha(status, erros, saida, deve_dizer)
                self.assertEqual(mapeadas, 0, "uma janela foi mostrada")
                print("    %.3f s" % segundos, file=sys.stderr)

    def test_menu_sem_contexto_termina_com_1(self):
        # The start's check passes (SFML's first context works); the menu's window is refused
        # one all the same, after SFML took it over. SFML 2.5 maps a window it takes over as it
        # makes the window's context, so it is on the screen for that moment, and gone with the
        # game: no fallback.
        s = self.inicia(ambiente={"LD_PRELOAD": _args.sem_contexto,
                                  "QUIRINDAL_SEM_CONTEXTO_EM": TITULO_MENU},
                        antes=lambda s: setattr(s, "mapas", Mapas(s)))
        if self._menu_aparece(s):
            self.skipTest(SHIM_NAO_ALCANCA)
        status = s.programa.espera_fim(timeout=30)
        self.assertLessEqual(s.mapas.mapeadas(), 1, "mais de uma janela foi mostrada")
        self.confere_linha(status, s.programa.erros(), s.programa.saida(),
                           ['"%s"' % TITULO_MENU, "OpenGL"], so_do_mesa=False)

    def test_no_menu_so_duas_conexoes(self):
        # The game reaches the X server through Unix sockets (the harness's Xvfb listens on no
        # other): at the menu it holds two, our connection and SFML's. (SFML's netlink socket,
        # which hears of joysticks, is no connection.)
        s = self.inicia()
        s.janela(TITULO_MENU).espera_desenho(lambda img: near(img.pixel(310, 100), BOTAO))
        self.assertEqual(len(soquetes_unix(s.programa.processo.pid)), 2)

    def test_janela_sem_contexto_nao_abre_e_o_menu_segue(self):
        s = self.inicia(ambiente={"LD_PRELOAD": _args.sem_contexto,
                                  "QUIRINDAL_SEM_CONTEXTO_EM": TITULO_JOGO})
        menu = s.janela(TITULO_MENU)
        menu.espera_desenho(lambda img: near(img.pixel(310, 100), BOTAO))
        menu.clica(*JOGAR)
        e2e.wait_until(lambda: do_jogo(s.programa.erros()) or s.janelas(TITULO_JOGO),
                       mensagem="a janela sem contexto não foi relatada")
        if s.janelas(TITULO_JOGO):
            self.skipTest(SHIM_NAO_ALCANCA)
        self.assertEqual(s.janelas(TITULO_JOGO), [])
        self.assertIn('"%s"' % TITULO_JOGO, do_jogo(s.programa.erros())[0])
        # The menu goes on: it draws, and opens a window that does get a context.
        for x in range(300, 560, 20):
            s.x("xdotool", "mousemove", "--window", str(menu.id), str(x), "300")
        menu.espera_desenho(lambda img: near(img.pixel(310, 100), BOTAO))
        menu.clica(*TUTORIAL)
        tutorial = s.janela(TITULO_TUTORIAL)
        tutorial.fecha()
        tutorial.espera_sumir()
        menu.clica(*JOGAR)  # refused again, said again
        e2e.wait_until(lambda: len(do_jogo(s.programa.erros())) == 2)
        menu.clica(*SAIR)
        self.assertEqual(s.programa.espera_fim(), 0)
        erros = s.programa.erros()
        self.assertEqual(len(do_jogo(erros)), 2, erros)
        # SFML's own about each refused context (four lines on SFML 2.5), said once per opening
        # and not on the menu's every frame since.
        self.assertLessEqual(len(linhas(erros)) - 2, 20, erros)


if __name__ == "__main__":
    e2e.principal()
