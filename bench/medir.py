# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Speed report of the whole game, in one run (tools/medir.sh builds everything and runs this).

At each scale of --escala (default 1,2: today's figures and the same at 2x, HiDPI), under a
private Xvfb with Mesa's software renderer (1280x1024 at 1x; at least 3840x2160 above it, so the
scaled windows fit and the program keeps the scale it is given):
  1. frame cost of every screen against its floor: the `quadros` program (see Quadros.cpp),
     run from the repository folder with the real pictures, with --escala F: the windows at
     their device size and 1x view, the floor the same scaled window drawing only its 2x
     background; at 1x each frame must stay within 2 floors (the table 2.5), above it within
     1.8 floors, the table too;
  2. time to first frame of every window: program start to the menu's first displayed frame,
     and the press on each menu button to that screen's first displayed frame, every screen
     opened twice (first, again), beside the `janela_nua` bare SFML window of the same device
     size opened the same way (each further window on a line to its stdin) and beside the same
     bare window drawing one picture over all of it (the floor of any window showing a
     picture); each at most 1.5 times the bare window's, and at most 1.15 times that floor
     (the menu from the start 1.10 times), beside the builds given by --comparar opened the
     same way, in turn; the peak memory (VmHWM) once every
     screen was opened, within 15 % of the code's before pictures were read ahead, and when
     the thread reading them ahead ended; then `abertura` shows, step by step inside one fresh
     process, where the time to those first frames goes;
     2c. the memory at the menu, 8 s after start with no other screen opened (peak and
     resident), beside other builds given by --comparar and GNOME Aisleriot and KDE KPatience
     after their first window, where installed (Aisleriot twice: as the first GTK program on
     the server, which loads Mesa to choose its visuals, and after one has); the game's peak
     at 1x at most 0.9 times the first's; its resident memory within 2 % (1x) and 3 % (2x) of
     the build named by --referencia;
  3. at rest: CPU of all the program's threads (utime+stime, /proc/PID/stat) and wake-ups of
     all its threads (voluntary context switches, /proc/PID/task/*/status; the main thread's
     beside them) over 30 s, with each window opened from the menu by a click and left alone 5 s
     first, at most one a second; the reference is a
     bare SFML window run by the usual frugal loop (janela_nua --frugal), which every screen
     must not exceed, shown beside the game's own loop in the same bare window (--laco). At 1x
     one 800x600 reference serves every screen; above it the program runs with --escala F and
     each screen is held to a reference window of its own device size (1800x1100 beside the
     table at 2x), and each window's size is read back from X to show the scale held; the CPU
     of the threads other than the main one is also given per frame shown (at rest only Mesa's
     rasterizer threads work there, and only on a frame: none at rest, as the game draws a
     window again only when X says it was uncovered); beside them, where installed, GNOME
     Aisleriot and KDE KPatience (/usr/games/sol and /usr/games/kpat, each in a D-Bus session of
     its own, at the scale through GDK_SCALE and QT_SCALE_FACTOR) measured the same way;
     3b. on every screen at every scale, how soon a press on a spot where it does nothing is
     read (press to the program reading it from Xlib), after motion and after 5 s of stillness
     (medians within 2.5 ms and 5 ms);
  4. how soon a click on the game table is read: from the XTest press to the program reading
     it from Xlib, and to the game window's next displayed frame; 20 clicks after the hand
     moves onto the button, 5 after 5 s of stillness with the pointer already there (median of
     each within its target);
then the Google Benchmark cases of `desempenho` and a summary against the targets, each scale's
beside the others'. Sections 4 and 5 run with scale 1 only (they are about the program, not
its pixels); --escala 2 alone gives just the 2x frame costs, first frames and rest figures.

Displayed frames and presses are seen through libtrocas.so, preloaded into the program: it
appends "<CLOCK_MONOTONIC ns> <drawable>" per glXSwapBuffers to the file named by
QUIRINDAL_TROCAS, and "<ns> <window> <button> <x> <y>" per ButtonPress the program reads
(XCheckIfEvent) to the file named by QUIRINDAL_BOTOES; time.monotonic_ns() reads the same
clock. The drawable is the X window id, so the windows are told apart by the swaps alone.
Clicks go through XTest by ctypes (libX11, libXtst).

The game runs in a temporary working folder whose Imagens/ and Fontes/ link to the
repository's. Only the standard library and the end-to-end harness (tests/e2e); run with
/usr/bin/python3.
"""

import argparse
import ctypes
import math
import os
import random
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))),
                                "tests", "e2e"))
from quirindal_e2e import EventoX, Xvfb, encerra, morre_com_o_pai  # noqa: E402

ALVO_DESPERTARES = 1.0  # wake-ups a second at rest, every thread of the program together
ALVO_LATENCIA = 20.0  # ms, median, press to the next frame
ALVO_LEITURA_MOVIMENTO = 2.5  # ms, median, press to the program reading it, after motion
ALVO_LEITURA_REPOUSO = 5.0  # ms, median, the same after 5 s with no input

ESPERA = 30.0  # s, for anything the program should do on its own
ALVO_PRIMEIRO_QUADRO = 1.5  # a window's first frame, at most this many bare windows'
ALVO_INICIO_PISO = 1.10  # start to the menu's first frame, at most this many times the floor's
ALVO_TELA_PISO = 1.15  # each screen's first frame, at most this many times its floor's
# Resident memory at the menu, at most this many times that of the build given by --referencia.
ALVO_RESIDENTE_REFERENCIA = {1.0: 1.02, 2.0: 1.03}
# A person's first click on the menu comes a moment after it shows; screens are opened then,
# one after the other, a little apart.
PAUSA_ANTES_DO_CLIQUE = 2.0  # s
ENTRE_ABERTURAS = 0.3  # s
ESPERA_PREPARO = 5.0  # s, for the thread reading pictures ahead to end
# The picture the floor's bare window draws: the table's background, at each density.
FIGURA_DO_PISO = {False: "Imagens/BG4.png", True: "Imagens/BG4@2x.png"}
# Peak memory (VmHWM, MB) with every screen opened once, of the code before the pictures were
# decoded in the background, measured by this report on this project's machine; the bound is
# 15 % over it.
MEMORIA_ANTES = {1.0: 105.0, 2.0: 147.0}
ALVO_MEMORIA = 1.15

# Menu buttons (x 300..550, y 95 + 100 k .. +50), aimed at their middle.
BOTAO_JOGAR = (425, 120)
BOTAO_TUTORIAL = (425, 220)
BOTAO_MUDAR = (425, 320)
BOTAO_SOBRE = (425, 420)
# Game: "Comprar" buys the deck head into the leftmost free slot; slot 0 plays it back.
COMPRAR = (250, 500)
SLOT_0 = (150, 368)

# Each screen: its menu button (None for the menu) and its window's 1x size (src/Janela.h).
TELAS = [("menu", None, (800, 600)),
         ("game table", BOTAO_JOGAR, (900, 550)),
         ("selection gallery", BOTAO_MUDAR, (754, 665)),
         ("tutorial", BOTAO_TUTORIAL, (800, 600)),
         ("about", BOTAO_SOBRE, (600, 375))]
# A spot of each screen (1x) where a click does nothing: its press is read, and that is all.
NEUTRO = {"menu": (100, 300), "game table": (880, 20), "selection gallery": (745, 420),
          "tutorial": (400, 300), "about": (300, 200)}
# Card games of the desktops, measured at rest beside the game where they are installed (each in
# a D-Bus session of its own, as a desktop starts it), and what makes each draw at a scale.
PARES = [("GNOME Aisleriot", "/usr/games/sol", "GDK_SCALE"),
         ("KDE KPatience", "/usr/games/kpat", "QT_SCALE_FACTOR")]
ASSENTA_PAR = 10.0  # s: they start slower, and deal a game first
# Memory at the menu is read this long after start: every picture read ahead by then.
ASSENTA_MEMORIA = 8.0  # s
# The game's peak at its menu at 1x, at most this share of GNOME Aisleriot's after its first
# window.
ALVO_MEMORIA_PAR = 0.9

# The widest and the tallest window at 1x, and the room Escala::QueCabe leaves for a frame.
MAIOR = (900, 665)
MOLDURA = (16, 40)


def em_pixels(tamanho, escala):
    """A 1x length in device pixels, as Escala::EmPixels rounds it (halves down)."""
    return math.ceil(tamanho * escala - 0.5)


def tela_do_xvfb(escala):
    """The virtual screen: today's at 1x; above it one where the largest window fits at the
    scale with room for a frame, at least 3840x2160 (a 4K monitor)."""
    if escala == 1:
        return "1280x1024x24"
    return "%dx%dx24" % (max(3840, math.ceil((MAIOR[0] + MOLDURA[0]) * escala)),
                         max(2160, math.ceil((MAIOR[1] + MOLDURA[1]) * escala)))


def escalas(texto):
    """--escala's list: numbers from 1 to 4, each to the nearest quarter, as the game reads it."""
    r = []
    for parte in texto.split(","):
        try:
            v = float(parte)
        except ValueError:
            raise argparse.ArgumentTypeError("not a number: %r" % parte)
        if not 1 <= v <= 4:
            raise argparse.ArgumentTypeError("a scale goes from 1 to 4: %r" % parte)
        v = round(v * 4) / 4
        if v not in r:
            r.append(v)
    return r


def ms(ns):
    return ns / 1e6


def linha(largura=104):
    print("-" * largura)


def carga():
    with open("/proc/loadavg") as f:
        return " ".join(f.read().split()[:3])


# --- X server and X client -------------------------------------------------------------------

class X:
    """Our own connection: XTest pointer and button, window positions, close requests."""

    _ErroX = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)

    def __init__(self, display):
        x = self.xlib = ctypes.CDLL("libX11.so.6")
        t = self.xtst = ctypes.CDLL("libXtst.so.6")
        x.XOpenDisplay.restype = ctypes.c_void_p
        x.XOpenDisplay.argtypes = [ctypes.c_char_p]
        x.XDefaultRootWindow.restype = ctypes.c_ulong
        x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
        x.XFlush.argtypes = [ctypes.c_void_p]
        x.XSync.argtypes = [ctypes.c_void_p, ctypes.c_int]
        x.XCloseDisplay.argtypes = [ctypes.c_void_p]
        x.XInternAtom.restype = ctypes.c_ulong
        x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                 ctypes.POINTER(EventoX)]
        x.XTranslateCoordinates.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong, ctypes.c_int, ctypes.c_int,
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
            ctypes.POINTER(ctypes.c_ulong)]
        x.XGetGeometry.argtypes = [
            ctypes.c_void_p, ctypes.c_ulong, ctypes.POINTER(ctypes.c_ulong),
            ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
            ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint),
            ctypes.POINTER(ctypes.c_uint), ctypes.POINTER(ctypes.c_uint)]
        x.XSetErrorHandler.argtypes = [self._ErroX]
        x.XSetErrorHandler.restype = ctypes.c_void_p
        t.XTestFakeMotionEvent.argtypes = [ctypes.c_void_p, ctypes.c_int, ctypes.c_int,
                                           ctypes.c_int, ctypes.c_ulong]
        t.XTestFakeButtonEvent.argtypes = [ctypes.c_void_p, ctypes.c_uint, ctypes.c_int,
                                           ctypes.c_ulong]
        # A window gone meanwhile must not end the driver (Xlib's default handler exits).
        self._erro = self._ErroX(lambda d, e: 0)
        x.XSetErrorHandler(self._erro)
        self.d = x.XOpenDisplay(display.encode())
        if not self.d:
            raise RuntimeError("cannot open display " + display)
        self.raiz = x.XDefaultRootWindow(self.d)

    def fecha(self):
        self.xlib.XCloseDisplay(self.d)

    def origem(self, janela):
        """The window's top-left corner on the screen."""
        px, py, filho = ctypes.c_int(), ctypes.c_int(), ctypes.c_ulong()
        self.xlib.XTranslateCoordinates(self.d, janela, self.raiz, 0, 0, ctypes.byref(px),
                                        ctypes.byref(py), ctypes.byref(filho))
        return px.value, py.value

    def tamanho(self, janela):
        """The window's size in device pixels."""
        raiz, px, py = ctypes.c_ulong(), ctypes.c_int(), ctypes.c_int()
        w, h, borda, prof = (ctypes.c_uint() for _ in range(4))
        self.xlib.XGetGeometry(self.d, janela, ctypes.byref(raiz), ctypes.byref(px),
                               ctypes.byref(py), ctypes.byref(w), ctypes.byref(h),
                               ctypes.byref(borda), ctypes.byref(prof))
        return w.value, h.value

    def aponta(self, janela, x, y):
        ox, oy = self.origem(janela)
        self.xtst.XTestFakeMotionEvent(self.d, -1, ox + x, oy + y, 0)
        self.xlib.XFlush(self.d)

    def botao(self, apertado):
        """Presses or releases the left button; the monotonic time just before the request: a
        program waiting on the X connection reads the press before this call has returned."""
        t = time.monotonic_ns()
        self.xtst.XTestFakeButtonEvent(self.d, 1, 1 if apertado else 0, 0)
        self.xlib.XFlush(self.d)
        return t

    def clica(self, janela, x, y):
        """A left click at (x, y) in the window; the time of the press."""
        self.aponta(janela, x, y)
        time.sleep(0.03)
        t = self.botao(True)
        self.botao(False)
        return t

    def esquece_visuais_do_gdk(self):
        """Deletes the root window's GDK_VISUALS, where GTK keeps the visuals the first GTK
        program on a server chose with OpenGL, so that the next one starts as the first did."""
        self.xlib.XDeleteProperty.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_ulong]
        self.xlib.XDeleteProperty(self.d, self.xlib.XDefaultRootWindow(self.d),
                                  self.xlib.XInternAtom(self.d, b"GDK_VISUALS", 0))
        self.xlib.XSync(self.d, 0)

    def pede_fechar(self, janela):
        """What a window manager's close button sends: WM_DELETE_WINDOW."""
        ev = EventoX()
        ev.xclient.type = 33  # ClientMessage
        ev.xclient.window = janela
        ev.xclient.message_type = self.xlib.XInternAtom(self.d, b"WM_PROTOCOLS", 0)
        ev.xclient.format = 32
        ev.xclient.data[0] = self.xlib.XInternAtom(self.d, b"WM_DELETE_WINDOW", 0)
        self.xlib.XSendEvent(self.d, janela, 0, 0, ctypes.byref(ev))
        self.xlib.XSync(self.d, 0)


# --- Displayed frames ------------------------------------------------------------------------

class Registro:
    """A log libtrocas.so appends to: one line of integers per event, read as it grows."""

    def __init__(self, pasta, nome):
        self.caminho = os.path.join(pasta, nome)
        open(self.caminho, "wb").close()
        self._pos = 0
        self._resto = b""
        self.lista = []

    def le(self):
        with open(self.caminho, "rb") as f:
            f.seek(self._pos)
            novo = f.read()
        self._pos += len(novo)
        linhas = (self._resto + novo).split(b"\n")
        self._resto = linhas.pop()  # a line still being written
        self.lista.extend(tuple(int(c) for c in l.split()) for l in linhas)


class Trocas(Registro):
    """The swaps: (monotonic ns, drawable), in order."""

    def espera(self, depois=0, janela=None, exceto=(), timeout=ESPERA, processo=None):
        """The first swap after `depois` (ns) of `janela` (any window but `exceto` if None)."""
        limite = time.monotonic() + timeout
        visto = 0
        while True:
            self.le()
            for t, d in self.lista[visto:]:
                if t > depois and (d == janela if janela is not None else d not in exceto):
                    return t, d
            visto = len(self.lista)
            if processo is not None and processo.poll() is not None:
                raise RuntimeError("the program ended (status %s)" % processo.returncode)
            if time.monotonic() >= limite:
                raise TimeoutError("no displayed frame in %.0f s" % timeout)
            time.sleep(0.001)

    def conta(self, janela, de, ate):
        self.le()
        return sum(1 for t, d in self.lista if d == janela and de <= t <= ate)


# --- Processes -------------------------------------------------------------------------------

class Bancada:
    """Xvfb, our X connection, the working folder, and how to start the programs."""

    def __init__(self, args, escala=1):
        self.args = args
        self.escala = escala
        self.xvfb = Xvfb(tela_do_xvfb(escala)).__enter__()
        self.x = X(self.xvfb.display)
        self.pasta = tempfile.mkdtemp(prefix="quirindal-medir-")
        for nome in ("Imagens", "Fontes"):
            os.symlink(os.path.join(args.raiz, nome), os.path.join(self.pasta, nome))
        self._n = 0

    def fecha(self):
        self.x.fecha()
        self.xvfb.__exit__(None, None, None)
        shutil.rmtree(self.pasta, ignore_errors=True)  # the links to the repository stay links

    def env(self, trocas=None, apertos=None, extra=None):
        e = dict(os.environ)
        e.update(extra or {})
        e["DISPLAY"] = self.xvfb.display
        e.pop("XAUTHORITY", None)
        e["LIBGL_ALWAYS_SOFTWARE"] = "1"
        e.pop("GDK_SCALE", None)  # the scale is the run's --escala, or 1
        if trocas is not None:
            e["LD_PRELOAD"] = self.args.trocas
            e["QUIRINDAL_TROCAS"] = trocas.caminho
        if apertos is not None:
            e["QUIRINDAL_BOTOES"] = apertos.caminho
        return e

    def trocas(self):
        self._n += 1
        return Trocas(self.pasta, "trocas-%d.txt" % self._n)

    def apertos(self):
        self._n += 1
        return Apertos(self.pasta, "apertos-%d.txt" % self._n)

    def inicia(self, cmd, trocas, stdin=subprocess.DEVNULL, apertos=None, extra=None):
        """Starts cmd in the working folder; the monotonic time just before, and the process."""
        self._n += 1
        erros = open(os.path.join(self.pasta, "erros-%d.txt" % self._n), "wb")
        t0 = time.monotonic_ns()
        p = subprocess.Popen(cmd, cwd=self.pasta, env=self.env(trocas, apertos, extra), stdin=stdin,
                             stdout=subprocess.DEVNULL, stderr=erros, preexec_fn=morre_com_o_pai)
        erros.close()
        return t0, p

    def roda_no_repo(self, cmd):
        """An in-process benchmark, from the repository folder (real pictures), output shown."""
        sys.stdout.flush()
        r = subprocess.run(cmd, cwd=self.args.raiz, env=self.env(), stderr=subprocess.PIPE)
        if r.returncode != 0:
            sys.stderr.write(r.stderr.decode("utf-8", "replace"))
            raise RuntimeError("%s ended with status %d" % (cmd[0], r.returncode))


def cpu_ticks(pid, tid=None):
    """utime+stime of the whole process (all threads, ended ones too), or of one thread."""
    caminho = "/proc/%d/stat" % pid if tid is None else "/proc/%d/task/%d/stat" % (pid, tid)
    with open(caminho) as f:
        campos = f.read().rsplit(")", 1)[1].split()
    # After the name: state is field 3, utime 14 and stime 15 (1-based, man 5 proc).
    return int(campos[11]) + int(campos[12])


# --- 2. Time to first frame ------------------------------------------------------------------

def argumentos_de_escala(escala):
    """The program's arguments for the bancada's scale: none at 1x, as a player starts it."""
    return [] if escala == 1 else ["--escala", "%g" % escala]


def memoria(pid):
    """(VmHWM, VmRSS) of the process in MB: its peak and its present resident memory."""
    v = {}
    with open("/proc/%d/status" % pid) as f:
        for l in f:
            campo, _, resto = l.partition(":")
            if campo in ("VmHWM", "VmRSS"):
                v[campo] = int(resto.split()[0]) / 1024.0
    return v["VmHWM"], v["VmRSS"]


def fios_como_o_principal(pid):
    """The program's threads besides the main one that bear its name (the renderer's have names
    of their own, llvmpipe-N), as a set of ids."""
    base = "/proc/%d/task" % pid
    try:
        with open("%s/%d/comm" % (base, pid)) as f:
            nome = f.read()
        fios = set()
        for tid in os.listdir(base):
            try:
                with open("%s/%s/comm" % (base, tid)) as f:
                    if int(tid) != pid and f.read() == nome:
                        fios.add(int(tid))
            except OSError:
                pass  # ended meanwhile
        return fios
    except OSError:
        return set()


def espera_fim_do_preparo(pid, t0, limite):
    """ns from t0 until one of the program's own threads there now ends (the one reading pictures
    ahead; the renderer's stay for the run), polled every 5 ms for at most `limite` s; None
    if none ends."""
    antes = fios_como_o_principal(pid)
    fim = time.monotonic() + limite
    while time.monotonic() < fim:
        if antes - fios_como_o_principal(pid):
            return time.monotonic_ns() - t0
        time.sleep(0.005)
    return None


def aberturas_do_jogo(b, programa=None):
    """One run of the program (another build's, given): {window: [ns to its first frame, each
    opening]} with the menu's from the program's start and each screen's from the press on its
    menu button, every screen opened twice; the peak and present memory once each had been
    opened once; when the program's own threads besides the main one had ended (ns after start,
    or None)."""
    tr = b.trocas()
    t0, p = b.inicia([programa or b.args.programa] + argumentos_de_escala(b.escala), tr)
    try:
        t1, menu = tr.espera(t0, processo=p)
        r = {"menu": [t1 - t0]}
        ajudante = espera_fim_do_preparo(p.pid, t0, ESPERA_PREPARO)
        time.sleep(max(0.0, PAUSA_ANTES_DO_CLIQUE - (time.monotonic_ns() - t1) / 1e9))
        uma_vez = None
        for volta in range(2):
            for nome, botao, _ in TELAS[1:]:
                b.x.aponta(menu, *(em_pixels(c, b.escala) for c in botao))
                time.sleep(0.05)
                t2 = b.x.botao(True)
                t3, janela = tr.espera(t2, exceto=(menu,), processo=p)
                b.x.botao(False)
                r.setdefault(nome, []).append(t3 - t2)
                t4 = time.monotonic_ns()
                b.x.pede_fechar(janela)
                tr.espera(t4, janela=menu, processo=p)
                time.sleep(ENTRE_ABERTURAS)
            if volta == 0:
                uma_vez = memoria(p.pid)
        b.x.pede_fechar(menu)
        p.wait(ESPERA)
        return r, uma_vez, ajudante
    finally:
        encerra(p)


def aberturas_nuas(b, figura=None):
    """The same for the bare window program: its first window the menu's device size from its
    start, then a window of each screen's device size on a line to its stdin, closed on the
    next, twice over. With figura, each window also draws that picture over all of it."""
    tr = b.trocas()
    w, h = (em_pixels(c, b.escala) for c in TELAS[0][2])
    t0, p = b.inicia([b.args.nua, str(w), str(h)] + ([figura] if figura else []), tr,
                     stdin=subprocess.PIPE)
    try:
        t1, primeira = tr.espera(t0, processo=p)
        r = {"menu": [t1 - t0]}
        time.sleep(PAUSA_ANTES_DO_CLIQUE)
        for volta in range(2):
            for nome, _, tamanho in TELAS[1:]:
                p.stdin.write(b"%d %d\n" % tuple(em_pixels(c, b.escala) for c in tamanho))
                p.stdin.flush()
                t2 = time.monotonic_ns()
                t3, _ = tr.espera(t2, exceto=(primeira,), processo=p)
                r.setdefault(nome, []).append(t3 - t2)
                p.stdin.write(b"-\n")
                p.stdin.flush()
                time.sleep(ENTRE_ABERTURAS)
        p.stdin.close()
        p.wait(ESPERA)
        return r
    finally:
        encerra(p)


class PrimeiroQuadro:
    """One row of the time to first frame: a window, which opening, the runs in ms (the game's,
    the bare window's, the bare window drawing a picture's)."""

    def __init__(self, tela, abertura, jogo, nua, piso):
        self.tela, self.abertura = tela, abertura
        self.jogo, self.nua, self.piso = jogo, nua, piso
        self.razao = statistics.median(jogo) / statistics.median(nua)
        self.razao_piso = statistics.median(piso) / statistics.median(nua)
        self.sobre_o_piso = statistics.median(jogo) / statistics.median(piso)
        self.outros = {}  # the builds compared: {name: runs ms}
        # The menu is timed from the program's start, each screen from its press.
        self.alvo_sobre_o_piso = ALVO_INICIO_PISO if tela == "menu" else ALVO_TELA_PISO

    def ok(self):
        return self.razao <= ALVO_PRIMEIRO_QUADRO

    def ok_sobre_o_piso(self):
        return self.sobre_o_piso <= self.alvo_sobre_o_piso


def secao_primeiro_quadro(b, repeticoes, comparar=()):
    """Time to first frame of every window at the bancada's scale, beside the bare window of
    each device size; then where it goes, step by step (bench/abertura). Returns the rows
    ([PrimeiroQuadro]) and the memory ((VmHWM, VmRSS) medians, in MB)."""
    s = b.escala
    print("\n2. TIME TO FIRST FRAME AT SCALE %g  (to the first glXSwapBuffers of the new window: "
          "the menu from the\n   program's start, each screen from the press on its menu button, "
          "%.1f s after the menu's first\n   frame, opened twice in turn and closed between; beside "
          "a bare SFML window of the same device\n   size opened the same way (janela_nua, each "
          "further window on a line to its stdin), and the same bare window\n   drawing one "
          "picture over all of it (%s, stretched): the least a window that shows a picture\n   "
          "costs. Median of %d runs after one warm-up, the three alternating; target: the game "
          "at most\n   %.1f times the bare window's; load %s)"
          % (s, PAUSA_ANTES_DO_CLIQUE, FIGURA_DO_PISO[b.escala > 1], repeticoes,
             ALVO_PRIMEIRO_QUADRO, carga()))
    figura = FIGURA_DO_PISO[b.escala > 1]
    aberturas_nuas(b)
    aberturas_nuas(b, figura)
    aberturas_do_jogo(b)
    for _, caminho in comparar:  # each build compared gets its warm-up too
        aberturas_do_jogo(b, caminho)
    jogo, nua, piso, memorias, ajudantes_fim = [], [], [], [], []
    outros = {rotulo: [] for rotulo, _ in comparar}
    for i in range(repeticoes):
        def do_jogo():
            r, m, a = aberturas_do_jogo(b)
            jogo.append(r)
            memorias.append(m)
            ajudantes_fim.append(a)
        ordem = [do_jogo, lambda: nua.append(aberturas_nuas(b)),
                 lambda: piso.append(aberturas_nuas(b, figura))]
        for rotulo, caminho in comparar:
            ordem.append(lambda rotulo=rotulo, caminho=caminho:
                         outros[rotulo].append(aberturas_do_jogo(b, caminho)[0]))
        for f in (ordem if i % 2 == 0 else ordem[::-1]):
            f()
    linha()
    print("%-22s %-7s %8s %8s %7s %7s %9s %7s   %s" % (
        "window", "opening", "game ms", "bare ms", "ratio", "target", "floor ms", "floor",
        "runs ms (game | bare | floor)"))
    linha()
    linhas = []
    for nome, _, tamanho in TELAS:
        aberturas = ["start"] if nome == "menu" else ["first", "again"]
        for k, abertura in enumerate(aberturas):
            j = [ms(r[nome][k]) for r in jogo]
            n = [ms(r[nome][k]) for r in nua]
            f = [ms(r[nome][k]) for r in piso]
            q = PrimeiroQuadro(nome, abertura, j, n, f)
            linhas.append(q)
            print("%-22s %-7s %8.1f %8.1f %6.2fx %4s %s %8.1f %6.2fx   %s | %s | %s" % (
                "%s %dx%d" % ((nome,) + tuple(em_pixels(c, s) for c in tamanho)) if k == 0 else "",
                abertura, statistics.median(j), statistics.median(n), q.razao,
                "ok" if q.ok() else "OVER", "", statistics.median(f), q.razao_piso,
                " ".join("%.0f" % x for x in j), " ".join("%.0f" % x for x in n),
                " ".join("%.0f" % x for x in f)))
            for rotulo, runs in outros.items():
                o = q.outros[rotulo] = [ms(r[nome][k]) for r in runs]
                print("%-22s %-7s %8.1f %8s %6.2fx %4s    (%s, over the floor %.2fx)   %s" % (
                    "", "  " + rotulo[:5], statistics.median(o), "",
                    statistics.median(o) / statistics.median(n), "", rotulo,
                    statistics.median(o) / statistics.median(f), " ".join("%.0f" % x for x in o)))
    linha()
    print("   ratio: the game's median over the bare window's, target <=%.1fx; floor: the bare "
          "window drawing\n   the picture, over the bare window alone" % ALVO_PRIMEIRO_QUADRO)
    pico = statistics.median(m[0] for m in memorias)
    residente = statistics.median(m[1] for m in memorias)
    print("   memory once every screen had been opened once: peak (VmHWM) %.1f MB, resident "
          "(VmRSS) %.1f MB;\n   runs, peak: %s" % (pico, residente, " ".join(
              "%.1f" % m[0] for m in memorias)))
    if all(a is None for a in ajudantes_fim):
        print("   no thread of the program's own ended within %.0f s of its first frame (it ended "
              "before, or nothing was read ahead)" % ESPERA_PREPARO)
    else:
        print("   pictures read ahead: the thread ended %s ms after start (each run; -: before the "
              "menu's first frame)" % " ".join(
            "-" if a is None else "%.0f" % ms(a) for a in ajudantes_fim))
    print("\n2b. WHERE THE TIME TO FIRST FRAME GOES AT SCALE %g  (bench/abertura: one fresh "
          "process opens the\n    windows as the game does, each step timed inside it; every "
          "screen twice, the second time with\n    its pictures, fonts and glyphs kept; then a "
          "bare window of each size)" % s)
    linha()
    b.roda_no_repo([b.args.abertura, "--escala", "%g" % s])
    linha()
    return linhas, (pico, residente)


# --- 2c. Memory at the menu -----------------------------------------------------------------

def memoria_depois(b, cmd, assenta, nome=None, extra=None):
    """(VmHWM, VmRSS) in MB of a program `assenta` s after its start, left alone: the process
    started, or its descendant called `nome` (the desktops' games run in a D-Bus session);
    None where it did not start."""
    t0, p = b.inicia(cmd, None, extra=extra)
    pid = None
    try:
        limite = time.monotonic() + ESPERA
        while pid is None and time.monotonic() < limite and p.poll() is None:
            pid = p.pid if nome is None else descendente(p.pid, nome)
            if pid is None:
                time.sleep(0.05)
        if pid is None:
            return None
        time.sleep(max(0.0, assenta - (time.monotonic_ns() - t0) / 1e9))
        return memoria(pid)
    except OSError:
        return None
    finally:
        if pid is not None and pid != p.pid:
            encerra_na_sessao(pid, p)
        else:
            encerra(p)


def secao_memoria(b, repeticoes, comparar):
    """Memory at the menu, before any other screen: the game, the builds given by --comparar
    and, where installed, the desktops' card games after their first window, each run in turn.
    Returns {name: (peak MB, resident MB)} medians."""
    print("\n2c. MEMORY AT THE MENU AT SCALE %g  (peak VmHWM and resident VmRSS, %.0f s after "
          "start, left alone,\n    no other screen opened; beside it %s; median of %d runs, "
          "taken in turn; load %s)" % (
              b.escala, ASSENTA_MEMORIA,
              "the builds compared and the desktops' card games (%.0f s after start, at the "
              "scale)" % ASSENTA_PAR, repeticoes, carga()))
    programas = [("Quirindal", [b.args.programa] + argumentos_de_escala(b.escala), None, None,
                  ASSENTA_MEMORIA, False)]
    for rotulo, caminho in comparar:
        programas.append((rotulo, [caminho] + argumentos_de_escala(b.escala), None, None,
                          ASSENTA_MEMORIA, False))
    for rotulo, caminho, escala_env in PARES:
        if not os.path.exists(caminho):
            print("    %s: not installed (%s), left out" % (rotulo, caminho))
            continue
        # The first GTK program on an X server chooses its visuals with OpenGL, loading Mesa,
        # and leaves them on the root window for the next ones, which never load it: on a
        # desktop, some other GTK program has mostly done that already. Both are measured.
        variantes = [(rotulo, True)]
        if escala_env == "GDK_SCALE":
            variantes.append((rotulo + ", visuals known", False))
        for rotulo_, esquece in variantes:
            programas.append((rotulo_, ["dbus-run-session", "--", caminho],
                              os.path.basename(caminho), escala_env, ASSENTA_PAR, esquece))
    medidas = {p[0]: [] for p in programas}
    for i in range(repeticoes):
        for rotulo, cmd, nome, escala_env, assenta, esquece in (programas if i % 2 == 0
                                                                else programas[::-1]):
            if esquece:
                b.x.esquece_visuais_do_gdk()
            extra = None
            if escala_env is not None:
                # A home of its own each run: its first start, as the first run's.
                casa = tempfile.mkdtemp(prefix="par-", dir=b.pasta)
                extra = {"HOME": casa, "XDG_CONFIG_HOME": os.path.join(casa, ".config"),
                         escala_env: "%g" % b.escala}
            m = memoria_depois(b, cmd, assenta, nome, extra)
            if m is not None:
                medidas[rotulo].append(m)
    linha()
    print("%-34s %10s %12s   %s" % ("program", "peak MB", "resident MB", "runs, peak | resident"))
    linha()
    r = {}
    for rotulo, v in medidas.items():
        if not v:
            print("%-34s %10s" % (rotulo, "did not start"))
            continue
        r[rotulo] = (statistics.median(m[0] for m in v), statistics.median(m[1] for m in v))
        print("%-34s %10.1f %12.1f   %s | %s" % (
            rotulo, r[rotulo][0], r[rotulo][1], " ".join("%.1f" % m[0] for m in v),
            " ".join("%.1f" % m[1] for m in v)))
    linha()
    return r


# --- 3. At rest, and 4. how soon a click is read --------------------------------------------

def despertares(pid, tid):
    """Voluntary context switches of one thread so far: each sleep, and each wait for the
    renderer or the X server, is one."""
    with open("/proc/%d/task/%d/status" % (pid, tid)) as f:
        for l in f:
            if l.startswith("voluntary_ctxt_switches:"):
                return int(l.split()[1])
    raise RuntimeError("no voluntary_ctxt_switches for thread %d" % tid)


def despertares_de_cada_fio(pid):
    """{thread id: its voluntary context switches so far}, every thread of the process."""
    r = {}
    base = "/proc/%d/task" % pid
    for tid in os.listdir(base):
        try:
            r[int(tid)] = despertares(pid, int(tid))
        except (OSError, RuntimeError):
            pass  # ended meanwhile
    return r


def despertares_entre(antes, depois):
    """Wake-ups of every thread between two despertares_de_cada_fio: a thread begun meanwhile
    counts from zero; one ended meanwhile is missed (none does at rest)."""
    return sum(n - antes.get(tid, 0) for tid, n in depois.items())


class Repouso:
    """One window at rest: CPU % of the program and of its main thread, wake-ups a second of all
    its threads and of its main thread, frames shown, Xvfb's CPU %, over `segundos`."""

    def __init__(self, cpu, principal, despertares, quadros, xcpu, segundos, do_principal=0.0):
        self.cpu, self.principal, self.despertares = cpu, principal, despertares
        self.quadros, self.xcpu, self.segundos = quadros, xcpu, segundos
        self.do_principal = do_principal

    def ms(self, pc):
        """A % of one core over the measured time, in ms of CPU."""
        return pc / 100.0 * self.segundos * 1000.0

    def outras_por_quadro(self):
        """CPU ms of the threads other than the main one per frame shown: at rest only Mesa's
        rasterizer threads work, and only on frames; None without frames."""
        return self.ms(self.cpu - self.principal) / self.quadros if self.quadros else None


def repouso(b, p, tr, janela, assenta, mede):
    """With the window left alone: % of one core for the whole program and for its main thread
    (event loop and frame submission; the rest is the renderer's threads), wake-ups a second of
    all its threads and of the main one, frames shown (none counted without tr), and the X
    server's % over the same time."""
    time.sleep(assenta)
    hz = os.sysconf("SC_CLK_TCK")
    def amostra():
        return (cpu_ticks(p.pid), cpu_ticks(p.pid, p.pid), cpu_ticks(b.xvfb.processo.pid),
                despertares_de_cada_fio(p.pid), time.monotonic_ns())
    a = amostra()
    time.sleep(mede)
    z = amostra()
    segundos = (z[4] - a[4]) / 1e9
    pc = lambda i: 100.0 * (z[i] - a[i]) / hz / segundos
    quadros = tr.conta(janela, a[4], z[4]) if tr is not None else 0
    return Repouso(pc(0), pc(1), despertares_entre(a[3], z[3]) / segundos, quadros, pc(2),
                   segundos, (z[3].get(p.pid, 0) - a[3].get(p.pid, 0)) / segundos)


def mao_ate(b, janela, alvo, passos=8, intervalo=0.015):
    """The pointer glides onto alvo from 150 px to its left and above, as a hand would."""
    x, y = alvo
    for i in range(passos + 1):
        f = i / passos
        b.x.aponta(janela, int(x - 150 * (1 - f)), int(y - 100 * (1 - f)))
        time.sleep(intervalo)


def clique_medido(b, p, tr, pr, jogo):
    """Presses and releases the left button where the pointer is; (press -> the program reads
    it, press -> the game window's next frame), in ms, None for what did not come in 2 s."""
    t0 = b.x.botao(True)
    lido = quadro = None
    try:
        t1, _ = tr.espera(t0, janela=jogo, timeout=2.0, processo=p)
        quadro = ms(t1 - t0)
    except TimeoutError:
        pass
    b.x.botao(False)
    t2 = pr.primeiro(t0, jogo)
    if t2 is not None:
        lido = ms(t2 - t0)
    return lido, quadro


def cliques_apos_movimento(b, p, tr, pr, jogo, n):
    """n clicks alternating "Comprar" and hand slot 0, each with the window left alone for
    0.6 to 1 s first (past the loop's lively half second), then the hand moving onto the
    button for about 0.12 s and pressing 20 to 60 ms after it stops."""
    r = []
    for i in range(n):
        time.sleep(random.uniform(0.6, 1.0))
        mao_ate(b, jogo, COMPRAR if i % 2 == 0 else SLOT_0)
        time.sleep(random.uniform(0.02, 0.06))
        r.append(clique_medido(b, p, tr, pr, jogo))
    return r


def cliques_apos_repouso(b, p, tr, pr, jogo, n, parado):
    """n clicks alternating "Comprar" and hand slot 0, each with the pointer already on the
    button and `parado` seconds without any input before the press."""
    r = []
    for i in range(n):
        b.x.aponta(jogo, *(COMPRAR if i % 2 == 0 else SLOT_0))
        time.sleep(parado)
        r.append(clique_medido(b, p, tr, pr, jogo))
    return r


def leituras(b, p, pr, janela, ponto, cliques, parados, parado):
    """Presses on a spot where a click does nothing: ([ms from press to read, after motion],
    [the same after `parado` s of stillness]), None where it was not read within 2 s. After
    motion: the window left alone 0.6 to 1 s, the hand gliding onto the spot, the press 20 to
    60 ms after it stops; after stillness: the pointer already there, no input at all."""
    def um():
        t0 = b.x.botao(True)
        b.x.botao(False)
        t1 = pr.primeiro(t0, janela)
        return None if t1 is None else ms(t1 - t0)
    movimento = []
    for _ in range(cliques):
        time.sleep(random.uniform(0.6, 1.0))
        mao_ate(b, janela, ponto)
        time.sleep(random.uniform(0.02, 0.06))
        movimento.append(um())
    repouso_ = []
    b.x.aponta(janela, *ponto)
    for _ in range(parados):
        time.sleep(parado)
        repouso_.append(um())
    if p.poll() is not None:
        raise RuntimeError("the program ended (status %s)" % p.returncode)
    return movimento, repouso_


def mediana_ms(v):
    bons = [x for x in v if x is not None]
    return statistics.median(bons) if bons and len(bons) == len(v) else float("nan")


def leitura_ok(movimento, repouso_):
    return (mediana_ms(movimento) <= ALVO_LEITURA_MOVIMENTO
            and mediana_ms(repouso_) <= ALVO_LEITURA_REPOUSO)


def imprime_leituras(lista, parado):
    """The per-screen table of how soon a press is read: lista of (screen, (motion, still))."""
    print("%-20s %13s %8s %13s %8s   %s" % ("press read, ms", "after motion", "max",
                                            "after still.", "max", ""))
    linha()
    for nome, (mov, par) in lista:
        maximo = lambda v: max([x for x in v if x is not None] or [float("nan")])
        print("%-20s %13.2f %8.2f %13.2f %8.2f   %s" % (
            nome, mediana_ms(mov), maximo(mov), mediana_ms(par), maximo(par),
            "ok" if leitura_ok(mov, par) else "OVER"))
    linha()
    print("   medians; targets: after motion <=%g ms, after %g s of stillness <=%g ms; a press "
          "not read within 2 s\n   makes the median nan" % (ALVO_LEITURA_MOVIMENTO, parado,
                                                          ALVO_LEITURA_REPOUSO))


def secao_pares(b, assenta, mede):
    """The desktops' card games at rest at the bancada's scale, where installed: [(name,
    Repouso)]; each left alone ASSENTA_PAR + assenta s after it starts."""
    linhas = []
    for nome, caminho, escala_env in PARES:
        if not os.path.exists(caminho):
            print("   %s: not installed (%s), left out" % (nome, caminho))
            continue
        casa = tempfile.mkdtemp(prefix="par-", dir=b.pasta)
        extra = {"HOME": casa, "XDG_CONFIG_HOME": os.path.join(casa, ".config"),
                 escala_env: "%g" % b.escala}
        t0, sessao = b.inicia(["dbus-run-session", "--", caminho], None, extra=extra)
        pid = None
        try:
            alvo = os.path.basename(caminho)
            limite = time.monotonic() + ESPERA
            while pid is None and time.monotonic() < limite:
                pid = descendente(sessao.pid, alvo)
                time.sleep(0.2)
            if pid is None:
                print("   %s: did not start" % nome)
                continue
            time.sleep(ASSENTA_PAR)

            class Processo:
                pass
            proc = Processo()
            proc.pid = pid
            linhas.append((nome, repouso(b, proc, None, None, assenta, mede)))
        finally:
            if pid is not None:
                encerra_na_sessao(pid, sessao)
            else:
                encerra(sessao)
    return linhas


def encerra_na_sessao(pid, sessao):
    """Ends a desktop's game started in a D-Bus session: the game first, by its own id, so that
    its session then ends, bus and all; then whatever of the session is left."""
    try:
        os.kill(pid, signal.SIGTERM)
        sessao.wait(ESPERA)
    except (OSError, subprocess.TimeoutExpired):
        pass
    encerra(sessao)


def descendente(pid, nome):
    """The first process named `nome` among pid's descendants, or None."""
    try:
        with open("/proc/%d/task/%d/children" % (pid, pid)) as f:
            filhos = [int(x) for x in f.read().split()]
    except OSError:
        return None
    for filho in filhos:
        try:
            with open("/proc/%d/comm" % filho) as f:
                if f.read().strip() == nome[:15]:
                    return filho
        except OSError:
            continue
        achado = descendente(filho, nome)
        if achado is not None:
            return achado
    return None


class Apertos(Registro):
    """The presses the program read (XCheckIfEvent handing a ButtonPress): (monotonic ns,
    window, button, x, y), in order."""

    def primeiro(self, depois, janela, timeout=2.0):
        """The first left-button press read after `depois` (ns) for `janela`, or None."""
        limite = time.monotonic() + timeout
        while True:
            self.le()
            for t, w, botao, _, _ in self.lista:
                if t > depois and w == janela and botao == 1:
                    return t
            if time.monotonic() >= limite:
                return None
            time.sleep(0.005)


def cada_tela(b, p, tr, menu, escala=1):
    """Every screen of program p in turn, the menu first: yields (name, window), each other
    screen opened by a click on its menu button and closed once the caller is done with it."""
    for nome, botao, _ in TELAS:
        if botao is None:
            yield nome, menu
            continue
        t = b.x.clica(menu, *(em_pixels(c, escala) for c in botao))
        _, janela = tr.espera(t, exceto=(menu,), processo=p)
        yield nome, janela
        b.x.pede_fechar(janela)
        tr.espera(time.monotonic_ns(), janela=menu, processo=p)


def cpu_cabe(cpu, referencia):
    """Within the reference at the precision shown: both are counted in clock ticks (one tick
    is 0.03 % of a core over 30 s), and measured over slightly different times."""
    return round(cpu, 2) <= round(referencia, 2)


def secao_repouso_e_latencia(b, assenta, mede, cliques, parados, parado, por_tela):
    print("\n3. AT REST AT SCALE 1  (each window left alone %.0f s, then measured over %.0f s; "
          "opened from the menu by a\n   click. CPU: utime+stime of all the program's threads, "
          "%% of one core; wake-ups: voluntary context\n   switches of all its threads a second "
          "(main th.: of the main thread alone). The reference is a\n   bare 800x600 SFML window "
          "run by the usual frugal loop (poll, display only after an event, sleep\n   10 ms); then "
          "the game's own loop in the same bare window (a window of SFML's own: it naps); every\n"
          "   screen must cost no more CPU than the reference and wake at most %g times a second; "
          "load %s)" % (assenta, mede, ALVO_DESPERTARES, carga()))
    linhas = []
    for nome, modo in [("reference: frugal SFML loop", "--frugal"),
                       ("bare window, game's loop", "--laco")]:
        tr = b.trocas()
        t0, p = b.inicia([b.args.nua, modo, "800", "600"], tr)
        try:
            _, nua = tr.espera(t0, processo=p)
            linhas.append((nome, repouso(b, p, tr, nua, assenta, mede)))
            b.x.pede_fechar(nua)
            p.wait(ESPERA)
        finally:
            encerra(p)
    referencia = linhas[0][1]

    tr = b.trocas()
    pr = b.apertos()
    t0, p = b.inicia([b.args.programa], tr, apertos=pr)
    movimento = repousados = None
    lidas = []
    try:
        _, menu = tr.espera(t0, processo=p)
        for nome, janela in cada_tela(b, p, tr, menu):
            linhas.append((nome, repouso(b, p, tr, janela, assenta, mede)))
            lidas.append((nome, leituras(b, p, pr, janela, NEUTRO[nome], por_tela, parados,
                                         parado)))
            if nome == "game table":
                movimento = cliques_apos_movimento(b, p, tr, pr, janela, cliques)
                repousados = cliques_apos_repouso(b, p, tr, pr, janela, parados, parado)
        b.x.pede_fechar(menu)
        p.wait(ESPERA)
    finally:
        encerra(p)
    pares = secao_pares(b, assenta, mede)

    linha()
    print("%-28s %7s %8s %5s  %10s %7s %5s  %9s %8s %7s %7s" % (
        "window at rest", "CPU %", "target", "", "wake-ups/s", "target", "",
        "main th.%", "main w/s", "frames", "Xvfb %"))
    linha()
    for i, (nome, r) in enumerate(linhas):
        if i < 2:
            print("%-28s %7.2f %8s %5s  %10.2f %7s %5s  %9.2f %8.2f %7d %7.2f" % (
                nome, r.cpu, "", "", r.despertares, "", "", r.principal, r.do_principal,
                r.quadros, r.xcpu))
            if i == 1:
                linha()
            continue
        cpu_ok = cpu_cabe(r.cpu, referencia.cpu)
        desp_ok = r.despertares <= ALVO_DESPERTARES
        print("%-28s %7.2f %8s %5s  %10.2f %7s %5s  %9.2f %8.2f %7d %7.2f" % (
            nome, r.cpu, "<=%.2f" % referencia.cpu, "ok" if cpu_ok else "OVER", r.despertares,
            "<=%g" % ALVO_DESPERTARES, "ok" if desp_ok else "OVER", r.principal, r.do_principal,
            r.quadros, r.xcpu))
    if pares:
        linha()
        for nome, r in pares:
            print("%-28s %7.2f %8s %5s  %10.2f %7s %5s  %9.2f %8.2f %7s %7.2f" % (
                nome, r.cpu, "", "", r.despertares, "", "", r.principal, r.do_principal, "-",
                r.xcpu))
    linha()
    outras = [(nome, r.outras_por_quadro()) for nome, r in linhas[1:]]
    print("   CPU ms of the threads other than the main one (Mesa's rasterizer) per frame "
          "shown:\n   " + ", ".join("%s %s" % (nome, "-" if f is None else "%.1f" % f)
                                  for nome, f in outras))

    print("\n3b. HOW SOON A PRESS IS READ ON EACH SCREEN AT SCALE 1  (a press on a spot where it "
          "does nothing, from\n   the XTest press to the program reading it from Xlib; after "
          "motion: %d presses, each after 0.6-1 s\n   alone and the hand gliding onto the spot; "
          "after stillness: %d presses, %g s with no input before\n   each)" % (
              por_tela, parados, parado))
    linha()
    imprime_leituras(lidas, parado)

    print("\n4. READING A CLICK ON THE GAME TABLE  (left clicks alternating 'Comprar' and hand "
          "slot 0, from the XTest press,\n   timed just before the request, to the program reading it "
          "from Xlib (XCheckIfEvent handing the\n   ButtonPress) and to the game window's next "
          "glXSwapBuffers. After motion: %d clicks, each after\n   0.6-1 s alone, the hand "
          "gliding onto the button for 0.12 s, the press 20-60 ms after it stops.\n   After "
          "stillness: %d clicks, the pointer resting on the button %.0f s with no input at all)"
          % (cliques, parados, parado))
    linha()
    print("%-34s %10s %10s %10s %14s  %s" % ("", "median ms", "max ms", "min ms", "target", ""))
    linha()
    veredictos = []
    for nome, lista, indice, alvo in [
            ("after motion: press -> read", movimento, 0, ("median", ALVO_LEITURA_MOVIMENTO)),
            ("after motion: press -> frame", movimento, 1, ("median", ALVO_LATENCIA)),
            ("after stillness: press -> read", repousados, 0, ("median", ALVO_LEITURA_REPOUSO)),
            ("after stillness: press -> frame", repousados, 1, None)]:
        v = [c[indice] for c in lista]
        bons = [x for x in v if x is not None]
        med, mx, mn = ((statistics.median(bons), max(bons), min(bons)) if bons
                       else (float("nan"),) * 3)
        if alvo is None:
            print("%-34s %10.1f %10.1f %10.1f %14s" % (nome, med, mx, mn, "none"))
            continue
        tipo, limite = alvo
        figura = med if tipo == "median" else mx
        ok = figura <= limite and len(bons) == len(v)
        print("%-34s %10.1f %10.1f %10.1f %14s  %s" % (
            nome, med, mx, mn, "%s <=%g" % (tipo, limite), "ok" if ok else "OVER"))
        veredictos.append((nome, tipo, figura, limite, ok))
    for nome, lista in [("after motion", movimento), ("after stillness", repousados)]:
        print("   %s, each click, read/frame ms: %s" % (nome, " ".join(
            "%s/%s" % tuple("-" if x is None else "%.1f" % x for x in c) for c in lista)))
        perdidos = sum(1 for c in lista if None in c)
        if perdidos:
            print("   %d click(s) %s: no read press or no new frame within 2 s" % (perdidos, nome))
    linha()
    return referencia, linhas[2:], veredictos, lidas, pares


# --- 3, above 1x: each screen beside a bare window of its own device size ---------------------

def secao_repouso_escalado(b, assenta, mede, por_tela, parados, parado):
    """The windows at rest at the bancada's scale: a frugal reference per device size, then the
    program started with --escala, every screen opened from the menu, each screen's presses read
    after motion and stillness, then the desktops' card games; ([(screen, device size, Repouso,
    the reference's Repouso)], [(screen, presses read)], [(card game, Repouso)])."""
    s = b.escala
    print("\n3. AT REST AT SCALE %g  (the program run with --escala %g on a %s screen; each "
          "window left alone %.0f s,\n   then measured over %.0f s, as at 1x. Each screen's "
          "reference is a bare SFML window of the screen's\n   own device size run by the "
          "usual frugal loop (janela_nua --frugal W H); every screen must cost no\n   more CPU "
          "than its reference and wake at most %g times a second, all threads; load %s)"
          % (s, s, b.xvfb.tela.rsplit("x", 1)[0], assenta, mede, ALVO_DESPERTARES, carga()))
    tamanhos = {nome: (em_pixels(w, s), em_pixels(h, s)) for nome, _, (w, h) in TELAS}
    referencias = {}
    for tamanho in tamanhos.values():
        if tamanho in referencias:
            continue
        tr = b.trocas()
        t0, p = b.inicia([b.args.nua, "--frugal", str(tamanho[0]), str(tamanho[1])], tr)
        try:
            _, nua = tr.espera(t0, processo=p)
            visto = b.x.tamanho(nua)
            if visto != tamanho:
                raise RuntimeError("the reference window opened at %dx%d, not %dx%d"
                                   % (visto + tamanho))
            referencias[tamanho] = repouso(b, p, tr, nua, assenta, mede)
            b.x.pede_fechar(nua)
            p.wait(ESPERA)
        finally:
            encerra(p)

    linhas = []
    lidas = []
    tr = b.trocas()
    pr = b.apertos()
    t0, p = b.inicia([b.args.programa, "--escala", "%g" % s], tr, apertos=pr)
    try:
        _, menu = tr.espera(t0, processo=p)
        for nome, janela in cada_tela(b, p, tr, menu, s):
            visto = b.x.tamanho(janela)
            if visto != tamanhos[nome]:
                # The program stepped the scale down, or did not take it.
                raise RuntimeError("%s opened at %dx%d, not %dx%d: not at scale %g"
                                   % ((nome,) + visto + tamanhos[nome] + (s,)))
            linhas.append((nome, visto, repouso(b, p, tr, janela, assenta, mede),
                           referencias[visto]))
            ponto = tuple(em_pixels(c, s) for c in NEUTRO[nome])
            lidas.append((nome, leituras(b, p, pr, janela, ponto, por_tela, parados, parado)))
        b.x.pede_fechar(menu)
        p.wait(ESPERA)
    finally:
        encerra(p)
    pares = secao_pares(b, assenta, mede)

    linha()
    print("%-20s %9s %6s %7s %4s  %10s %6s %4s  %9s %6s %11s %6s" % (
        "window at rest", "size", "CPU %", "target", "", "wake-ups/s", "target", "",
        "main th.%", "frames", "others ms/f", "Xvfb %"))
    linha()
    for tamanho, r in referencias.items():
        print("%-20s %9s %6.2f %7s %4s  %10.2f %6s %4s  %9.2f %6d %11s %6.2f" % (
            "frugal bare window", "%dx%d" % tamanho, r.cpu, "", "", r.despertares, "", "",
            r.principal, r.quadros, "", r.xcpu))
    for nome, r in pares:
        print("%-20s %9s %6.2f %7s %4s  %10.2f %6s %4s  %9.2f %6s %11s %6.2f" % (
            nome, "", r.cpu, "", "", r.despertares, "", "", r.principal, "-", "", r.xcpu))
    linha()
    acima = []
    for nome, tamanho, r, ref in linhas:
        cpu_ok = cpu_cabe(r.cpu, ref.cpu)
        desp_ok = r.despertares <= ALVO_DESPERTARES
        outras = r.outras_por_quadro()
        print("%-20s %9s %6.2f %7s %4s  %10.2f %6s %4s  %9.2f %6d %11s %6.2f" % (
            nome, "%dx%d" % tamanho, r.cpu, "<=%.2f" % ref.cpu, "ok" if cpu_ok else "OVER",
            r.despertares, "<=%g" % ALVO_DESPERTARES, "ok" if desp_ok else "OVER", r.principal,
            r.quadros, "-" if outras is None else "%.1f" % outras, r.xcpu))
        if not cpu_ok:
            acima.append((nome, r, ref))
    linha()
    print("   others ms/f: CPU of every thread but the main one, per frame shown; at rest only "
          "Mesa's rasterizer\n   threads work there, and only on a frame (at rest none: the "
          "game draws a window\n   again only when X says it was uncovered). The reference "
          "draws no frame at rest either.")
    for nome, r, ref in acima:
        folga = r.ms(ref.cpu - r.principal)
        print("   %s over: main thread %.0f ms (%.2f %%: wake-ups, polling, frame submission),\n"
              "     other threads %.0f ms for %d frames; within the reference the frames could "
              "take at most\n     %.0f ms in all, %.1f ms each." % (
                  nome, r.ms(r.principal), r.principal, r.ms(r.cpu - r.principal), r.quadros,
                  folga, folga / max(r.quadros, 1)))
    print("\n3b. HOW SOON A PRESS IS READ ON EACH SCREEN AT SCALE %g  (as at 1x: %d presses after "
          "motion, %d after\n    %g s of stillness, on a spot where a press does nothing)"
          % (s, por_tela, parados, parado))
    linha()
    imprime_leituras(lidas, parado)
    return linhas, lidas, pares


# --- Everything ------------------------------------------------------------------------------

def main():
    p = argparse.ArgumentParser(
        description=__doc__.split("\n")[0],
        epilog="bash tools/medir.sh reports at 1x and 2x; bash tools/medir.sh --escala 2 at 2x "
               "alone (frame cost, first frames, rest); --escala 1 at 1x alone; --so-primeiros "
               "the first frames alone, at each scale.")
    p.add_argument("--raiz", required=True, help="the repository folder")
    p.add_argument("--construcao", required=True, help="the Release build folder")
    p.add_argument("--escala", type=escalas, default=[1.0, 2.0], metavar="F[,F...]",
                   help="the scales to report, each from 1 to 4 in quarters (default 1,2); "
                        "clicks and the Google Benchmark cases come with 1")
    p.add_argument("--ms-por-tela", type=float, default=2500,
                   help="frame cost: time per screen for each table (ms)")
    p.add_argument("--repeticoes", type=int, default=5, help="time to first frame: runs each")
    p.add_argument("--assenta", type=float, default=5.0,
                   help="at rest: time left alone before measuring (s)")
    p.add_argument("--mede", type=float, default=30.0, help="at rest: measured time (s)")
    p.add_argument("--cliques", type=int, default=20, help="clicks after motion on the table")
    p.add_argument("--por-tela", type=int, default=10,
                   help="presses after motion on each screen, at each scale")
    p.add_argument("--parados", type=int, default=5, help="clicks after stillness")
    p.add_argument("--parado", type=float, default=5.0,
                   help="clicks after stillness: time with no input before each (s)")
    p.add_argument("--so-repouso", action="store_true",
                   help="only the windows at rest and the clicks (sections 3 and 4)")
    p.add_argument("--so-primeiros", action="store_true",
                   help="only the time to first frame and memory (section 2)")
    p.add_argument("--so-memoria", action="store_true",
                   help="only the memory at the menu (section 2c)")
    p.add_argument("--comparar", action="append", default=[], metavar="NAME=PROGRAM",
                   help="first frames and memory at the menu: another build of the game to "
                        "measure beside it, in turn (say, an older commit's Release build)")
    p.add_argument("--referencia", metavar="NAME",
                   help="the build given by --comparar whose resident memory at the menu is "
                        "the target's (within %s)" % ", ".join(
                            "%d %%%% at %gx" % (round(100 * (a - 1)), e)
                            for e, a in ALVO_RESIDENTE_REFERENCIA.items()))
    args = p.parse_args()
    comparar = []
    for c in args.comparar:
        rotulo, igual, caminho = c.partition("=")
        if not igual or not os.access(caminho, os.X_OK):
            p.error("--comparar takes NAME=PROGRAM, an executable: %r" % c)
        comparar.append((rotulo, os.path.abspath(caminho)))
    if args.referencia is not None and args.referencia not in [r for r, _ in comparar]:
        p.error("--referencia names a build given by --comparar: %r" % args.referencia)
    if args.so_memoria:
        args.so_primeiros = True
    c = args.construcao = os.path.abspath(args.construcao)
    args.raiz = os.path.abspath(args.raiz)
    args.programa = os.path.join(c, "quirindal")
    args.nua = os.path.join(c, "bench", "janela_nua")
    args.trocas = os.path.join(c, "bench", "libtrocas.so")
    args.quadros = os.path.join(c, "bench", "quadros")
    args.desempenho = os.path.join(c, "bench", "desempenho")
    args.abertura = os.path.join(c, "bench", "abertura")
    um_x = 1.0 in args.escala

    inicio = time.monotonic()
    print("QUIRINDAL SPEED REPORT  (%d cores, load %s at start; scales %s; Xvfb %s, Mesa "
          "software renderer)" % (os.cpu_count(), carga(),
                                  ", ".join("%gx" % e for e in args.escala),
                                  ", ".join(tela_do_xvfb(e) for e in args.escala)))
    print("Other work on this machine slows everything; compare figures within one run.\n")
    bancadas = {}
    quadros = {}  # scale: the screens' rows of quadros' --tsv
    repousos = {}  # scale: [(screen, device size, Repouso, the reference's Repouso)]
    primeiros = {}  # scale: ([PrimeiroQuadro], (peak MB, resident MB))
    no_menu = {}  # scale: {program: (peak MB, resident MB)} at the menu
    cliques = []
    lidas = {}  # scale: [(screen, (ms after motion, ms after stillness))]
    pares = {}  # scale: [(card game, Repouso)]
    try:
        for e in args.escala:
            bancadas[e] = Bancada(args, e)
        if not args.so_repouso and not args.so_primeiros:
            for e, b in bancadas.items():
                tsv = os.path.join(b.pasta, "quadros.tsv")
                b.roda_no_repo([args.quadros, "--escala", "%g" % e, "--ms",
                                str(args.ms_por_tela), "--tsv", tsv])
                with open(tsv) as f:
                    quadros[e] = [l.rstrip("\n").split("\t") for l in f if l.strip()]
                print()
        if not args.so_repouso:
            for e, b in bancadas.items():
                if not args.so_memoria:
                    primeiros[e] = secao_primeiro_quadro(b, args.repeticoes, comparar)
                no_menu[e] = secao_memoria(b, args.repeticoes, comparar)
        for e, b in bancadas.items():
            if args.so_primeiros:
                break
            if e == 1.0:
                referencia, lista, cliques, lidas[e], pares[e] = secao_repouso_e_latencia(
                    b, args.assenta, args.mede, args.cliques, args.parados, args.parado,
                    args.por_tela)
                repousos[e] = [(nome, (800, 600), r, referencia) for nome, r in lista]
            else:
                repousos[e], lidas[e], pares[e] = secao_repouso_escalado(
                    b, args.assenta, args.mede, args.por_tela, args.parados, args.parado)
        if um_x and not args.so_repouso and not args.so_primeiros:
            print("\n5. GOOGLE BENCHMARK CASES  (in-process: the deck walk each frame makes, "
                  "and pictures read from disk against kept ones)")
            sys.stdout.flush()
            bancadas[1.0].roda_no_repo([args.desempenho, "--benchmark_min_time=0.2"])
    finally:
        for b in bancadas.values():
            b.fecha()

    print("\nSUMMARY  (load %s at end; %.0f s in all)" % (carga(), time.monotonic() - inicio))
    linha()
    acima = []
    for e in args.escala:
        em = " at %gx" % e
        for _, nome, _, _, razao, mediana, alvo, veredito in quadros.get(e, []):
            print("%-58s %8.2fx  <=%.1fx  %s  (median ratio %.2fx)" % (
                "frame/floor%s, %s" % (em, nome), float(razao), float(alvo), veredito,
                float(mediana)))
            if veredito != "ok":
                acima.append("frame/floor%s %s" % (em, nome))
        for nome, tamanho, r, ref in repousos.get(e, []):
            ok = cpu_cabe(r.cpu, ref.cpu)
            print("%-58s %8.2f%%  <=%.2f%%  %s  (frugal bare window %dx%d)" % (
                "CPU at rest%s, %s" % (em, nome), r.cpu, ref.cpu, "ok" if ok else "OVER",
                tamanho[0], tamanho[1]))
            if not ok:
                acima.append("CPU at rest%s %s" % (em, nome))
        for nome, _, r, _ in repousos.get(e, []):
            ok = r.despertares <= ALVO_DESPERTARES
            print("%-58s %7.2f/s  <=%g/s  %s" % ("wake-ups at rest%s, all threads, %s" % (em, nome),
                                                r.despertares, ALVO_DESPERTARES,
                                                "ok" if ok else "OVER"))
            if not ok:
                acima.append("wake-ups at rest%s %s" % (em, nome))
        for nome, r in pares.get(e, []):
            print("%-58s %7.2f/s  %7.2f%% CPU  (beside the game, no target)" % (
                "wake-ups at rest%s, all threads, %s" % (em, nome), r.despertares, r.cpu))
        for nome, (mov, par) in lidas.get(e, []):
            for quando, v, alvo in (("after motion", mov, ALVO_LEITURA_MOVIMENTO),
                                    ("after stillness", par, ALVO_LEITURA_REPOUSO)):
                ok = mediana_ms(v) <= alvo
                print("%-58s %7.2fms  <=%gms  %s" % (
                    "press read %s%s, %s, median" % (quando, em, nome), mediana_ms(v), alvo,
                    "ok" if ok else "OVER"))
                if not ok:
                    acima.append("press read %s%s %s" % (quando, em, nome))
    for nome, tipo, figura, limite, ok in cliques:
        print("%-58s %7.1fms  <=%gms  %s" % ("%s, %s" % (nome, tipo), figura, limite,
                                            "ok" if ok else "OVER"))
        if not ok:
            acima.append(nome)
    for e in args.escala:
        if e not in primeiros:
            continue
        linhas, (pico, _) = primeiros[e]
        for q in linhas:
            nome = "first frame at %gx, %s, %s" % (e, q.tela, q.abertura)
            print("%-58s %8.2fx  <=%.1fx  %s  (%.0f ms, bare window %.0f ms, floor %.2fx)" % (
                nome, q.razao, ALVO_PRIMEIRO_QUADRO, "ok" if q.ok() else "OVER",
                statistics.median(q.jogo), statistics.median(q.nua), q.razao_piso))
            if not q.ok():
                acima.append("first frame at %gx %s (%s)" % (e, q.tela, q.abertura))
        for q in linhas:  # the menu from the program's start, each screen from its press
            nome = ("start to the menu at %gx over the floor" % e if q.tela == "menu" else
                    "first frame at %gx, %s, %s, over its floor" % (e, q.tela, q.abertura))
            print("%-58s %8.2fx  <=%.2fx  %s  (%.0f ms, floor %.0f ms%s)" % (
                nome, q.sobre_o_piso, q.alvo_sobre_o_piso,
                "ok" if q.ok_sobre_o_piso() else "OVER",
                statistics.median(q.jogo), statistics.median(q.piso), "".join(
                    "; %s %.2fx" % (r, statistics.median(o) / statistics.median(q.piso))
                    for r, o in q.outros.items())))
            if not q.ok_sobre_o_piso():
                acima.append(nome)
        if e in MEMORIA_ANTES:
            limite = MEMORIA_ANTES[e] * ALVO_MEMORIA
            ok = pico <= limite
            print("%-58s %7.1fMB  <=%.0fMB  %s  (%.0f MB before, +%.0f %%)" % (
                "peak memory at %gx, every screen opened once" % e, pico, limite,
                "ok" if ok else "OVER", MEMORIA_ANTES[e], 100 * (pico / MEMORIA_ANTES[e] - 1)))
            if not ok:
                acima.append("peak memory at %gx" % e)
        else:
            print("%-58s %7.1fMB  (no target at this scale)" % (
                "peak memory at %gx, every screen opened once" % e, pico))
    for e in args.escala:
        m = no_menu.get(e, {})
        if "Quirindal" not in m:
            continue
        pico, residente = m["Quirindal"]
        print("%-58s %7.1fMB  resident %.1f MB" % (
            "memory at the menu at %gx, peak" % e, pico, residente))
        for rotulo, (outro_pico, outro_residente) in m.items():
            if rotulo == "Quirindal":
                continue
            alvo = ALVO_MEMORIA_PAR if e == 1.0 and rotulo == PARES[0][0] else None
            texto = "%-58s %8.2fx" % ("peak at the menu at %gx over %s's" % (e, rotulo),
                                      pico / outro_pico)
            if alvo is not None:
                ok = pico <= alvo * outro_pico
                texto += "  <=%.1fx  %s" % (alvo, "ok" if ok else "OVER")
                if not ok:
                    acima.append("peak at the menu at %gx beside %s" % (e, rotulo))
            print(texto + "  (resident %.2fx)" % (residente / outro_residente))
            alvo = ALVO_RESIDENTE_REFERENCIA.get(e) if rotulo == args.referencia else None
            if alvo is not None:
                ok = residente <= alvo * outro_residente
                print("%-58s %8.2fx  <=%.2fx  %s  (%.1f MB, %s %.1f MB)" % (
                    "resident at the menu at %gx over %s's" % (e, rotulo),
                    residente / outro_residente, alvo, "ok" if ok else "OVER", residente, rotulo,
                    outro_residente))
                if not ok:
                    acima.append("resident at the menu at %gx beside %s" % (e, rotulo))
    linha()
    print("Over target: " + (", ".join(acima) if acima else "none"))


if __name__ == "__main__":
    main()
