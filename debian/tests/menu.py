# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The installed /usr/games/quirindal, started from an empty folder: its menu shows, with the
title and every button's label drawn (the font links resolve), "Jogar" opens the table, and,
that closed, "Sair" ends the game with status 0. Runs on the DISPLAY it is given.

With QUIRINDAL_EMULADOR set (say "qemu-aarch64 -L /"), the package is another architecture's,
whose programs run here only through that emulator: the launcher, a shell script the same on
every architecture, can't start it, so the program is started as the launcher does, in the
package's data folder, through the emulator."""

import ctypes
import os
import re
import shlex
import subprocess
import sys
import tempfile
import time

LANCADOR = "/usr/games/quirindal"
PROGRAMA = "/usr/libexec/quirindal/quirindal"
DADOS = "/usr/share/games/quirindal"
BOTAO = "/usr/share/games/quirindal/Imagens/BotaoMolde.png"
BOTOES = [(300, y) for y in (95, 195, 295, 395, 495)]  # where the menu draws its five buttons
ESPERA = 60.0


def espera(predicado, mensagem):
    fim = time.monotonic() + ESPERA
    while time.monotonic() < fim:
        valor = predicado()
        if valor:
            return valor
        time.sleep(0.2)
    raise SystemExit("FALHOU: " + mensagem)


def janela(titulo):
    """The one viewable window whose title starts so (xdotool reads regexes byte-wise)."""
    r = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^" + titulo],
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    ids = r.stdout.split()
    return int(ids[0]) if len(ids) == 1 else None


def captura(wid):
    """(width, height, RGB bytes) of the window, or None while it can't be read."""
    r = subprocess.run(["import", "-window", str(wid), "-depth", "8", "ppm:-"],
                       stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    m = re.match(rb"P6\s+(\d+)\s+(\d+)\s+255\s", r.stdout)
    if r.returncode != 0 or not m:
        return None
    return int(m.group(1)), int(m.group(2)), r.stdout[m.end():]


def conta(img, x0, y0, x1, y1, teste):
    largura, _, dados = img
    return sum(1 for y in range(y0, y1) for x in range(x0, x1)
               if teste(dados[(y * largura + x) * 3:(y * largura + x) * 3 + 3]))


def clica(wid, x, y):
    subprocess.run(["xdotool", "mousemove", "--window", str(wid), str(x), str(y),
                    "click", "1"], check=True)


def fecha(wid):
    """What a window manager's close button does: WM_DELETE_WINDOW to the window."""
    x11 = ctypes.CDLL("libX11.so.6")
    x11.XOpenDisplay.restype = ctypes.c_void_p
    x11.XInternAtom.restype = ctypes.c_ulong
    x11.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x11.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                               ctypes.c_void_p]
    x11.XFlush.argtypes = x11.XCloseDisplay.argtypes = [ctypes.c_void_p]

    class Mensagem(ctypes.Structure):  # XClientMessageEvent, in an XEvent's 24 longs
        _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                    ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                    ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                    ("format", ctypes.c_int), ("data", ctypes.c_long * 5),
                    ("resto", ctypes.c_long * 12)]

    tela = x11.XOpenDisplay(None)
    if not tela:
        raise SystemExit("FALHOU: sem conexão com o X")
    m = Mensagem(type=33, window=wid, format=32,  # ClientMessage
                 message_type=x11.XInternAtom(tela, b"WM_PROTOCOLS", 0))
    m.data[0] = x11.XInternAtom(tela, b"WM_DELETE_WINDOW", 0)
    x11.XSendEvent(tela, wid, 0, 0, ctypes.byref(m))
    x11.XFlush(tela)
    x11.XCloseDisplay(tela)


def figura(caminho):
    """(width, height, RGBA bytes) of a picture, read by ImageMagick."""
    r = subprocess.run(["convert", caminho, "-depth", "8", "rgba:-"], stdout=subprocess.PIPE,
                       check=True)
    largura, altura = (int(n) for n in subprocess.run(
        ["identify", "-format", "%w %h", caminho], stdout=subprocess.PIPE,
        check=True).stdout.split())
    return largura, altura, r.stdout


def texto_no_botao(img, botao, x0, y0):
    """Points of the captured button that its picture lacks: the label drawn over it."""
    largura, altura, dados = botao
    lw = img[0]
    n = 0
    for y in range(altura):
        for x in range(largura):
            i = (y * largura + x) * 4
            if dados[i + 3] != 255:
                continue
            j = ((y0 + y) * lw + x0 + x) * 3
            if max(abs(a - b) for a, b in zip(img[2][j:j + 3], dados[i:i + 3])) > 80:
                n += 1
    return n


def guarda(img, nome):
    """The capture, as a PNG among autopkgtest's artifacts, to be looked at."""
    pasta = os.environ.get("AUTOPKGTEST_ARTIFACTS")
    if pasta:
        cabeca = b"P6\n%d %d\n255\n" % (img[0], img[1])
        subprocess.run(["convert", "ppm:-", os.path.join(pasta, nome)], input=cabeca + img[2],
                       check=True)


def amarelos_do_titulo(img):
    return conta(img, 40, 70, 150, 110, lambda c: c[0] > 170 and c[1] > 170 and c[2] < 110)


def principal():
    botao = figura(BOTAO)
    pasta = tempfile.mkdtemp(prefix="quirindal-autopkgtest-")
    emulador = shlex.split(os.environ.get("QUIRINDAL_EMULADOR", ""))
    if emulador:
        jogo = subprocess.Popen(emulador + [PROGRAMA], cwd=DADOS, stdin=subprocess.DEVNULL)
    else:
        jogo = subprocess.Popen([LANCADOR], cwd=pasta, stdin=subprocess.DEVNULL)
    try:
        menu = espera(lambda: janela("Menu de Op"), "o menu não abriu")
        # Drawn: the yellow title (Leckerli One) and a label over every button (Liberation
        # Sans); with a font missing, the game leaves its texts empty.
        img = espera(lambda: (lambda i: i if i and amarelos_do_titulo(i) > 50 else None)(
            captura(menu)), "o menu não desenhou o título")
        time.sleep(1)
        img = captura(menu)
        guarda(img, "menu.png")
        print("menu: %dx%d, título: %d pontos amarelos" % (img[0], img[1],
                                                          amarelos_do_titulo(img)))
        for i, (x, y) in enumerate(BOTOES):
            pontos = texto_no_botao(img, botao, x, y)
            print("botão %d: %d pontos de texto" % (i + 1, pontos))
            if pontos <= 40:
                raise SystemExit("FALHOU: o botão %d não tem texto" % (i + 1))

        clica(menu, 400, 120)  # "Jogar"
        mesa = espera(lambda: janela("Quirindal!"), "\"Jogar\" não abriu a mesa")
        guarda(espera(lambda: captura(mesa), "a mesa não desenhou"), "mesa.png")
        print("mesa aberta: janela %d" % mesa)
        fecha(mesa)
        espera(lambda: janela("Quirindal!") is None, "a mesa não fechou")

        clica(menu, 400, 520)  # "Sair"
        status = jogo.wait(timeout=ESPERA)
        print("\"Sair\": status %d" % status)
        if status != 0:
            raise SystemExit("FALHOU: status %d" % status)
    finally:
        if jogo.poll() is None:
            jogo.kill()
            jogo.wait()
    print("ok")


if __name__ == "__main__":
    principal()
