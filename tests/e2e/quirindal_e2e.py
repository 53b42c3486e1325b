# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Drives the real Quirindal program under a private Xvfb: start it, find its windows,
click them, read their pixels back, close them as a window manager would.

Only the standard library; the X work goes through xdotool, xwininfo and ImageMagick's
import, plus our own fecha_janela (built next to the tests).

Where things are: command-line options (taken out of sys.argv before unittest sees them)
or environment variables, option first:
    --programa  QUIRINDAL_PROGRAMA   the game's executable
    --fecha     QUIRINDAL_FECHA      the fecha_janela tool
    --fixtures  QUIRINDAL_FIXTURES   folder copied as Imagens/ (default tests/fixtures/Imagens)
    --fontes    QUIRINDAL_FONTES     folder copied as Fontes/  (default Fontes/ of the repo)
    --sem-glx   QUIRINDAL_SEM_GLX    the sem_glx shim (built next to the tests), optional
    --lancador  QUIRINDAL_LANCADOR   the command (shell words) the game and fecha_janela are
                                     started through: "qemu-aarch64 -L /" for a build for
                                     another architecture; optional

A test may also build its own Config: with lancador=["wine"] the program is started through
that command (the Windows build under Wine); one made from another keeps its launchers
(Config.copia). A Sessao takes the program's own arguments
(argumentos), extra environment variables (ambiente), the desktop's Xft.dpi (xft_dpi), what an
XSETTINGS manager publishes (xsettings: a dict served by xsettingsd, or a GerenteDeAjustes) and
where the pointer stands when the program starts (ponteiro).

Typical use in a test:

    class MeuTeste(quirindal_e2e.CasoE2E):
        def test_algo(self):
            s = self.inicia(remover=["BG2.jpg"])
            menu = s.janela(quirindal_e2e.TITULO_MENU)
            menu.espera_desenho(lambda img: near(img.pixel(310, 100), BOTAO))
            menu.clica(400, 520)
            self.assertEqual(s.programa.espera_fim(), 0)

    if __name__ == "__main__":
        quirindal_e2e.principal()
"""

import argparse
import copy
import ctypes
import os
import re
import resource
import shlex
import shutil
import signal
import struct
import subprocess
import sys
import tempfile
import time
import unittest

TITULO_MENU = "Menu de Opções"
TITULO_JOGO = "Quirindal!"
TITULO_ESCOLHA = "Mudar Cartas"
TITULO_TUTORIAL = "Tutorial"
TITULO_SOBRE = "Sobre o Jogo"

# The menu's buttons: a point inside each, in the menu's 1x pixels.
JOGAR = (400, 120)
TUTORIAL = (400, 220)
MUDAR_CARTAS = (400, 320)
SOBRE = (400, 420)
SAIR = (400, 520)

# The fixture pictures' colours (tests/fixtures/gera.sh).
FUNDO_MENU = (20, 20, 90)
BOTAO = (230, 230, 230)
MESA = (60, 120, 60)
VERSO = (128, 128, 128)
CORINGA = (255, 0, 255)
CORES_TIPOS = {1: (200, 40, 40), 2: (40, 160, 40), 3: (40, 40, 200)}

ESPERA = 20.0  # default polling timeout, seconds

_AQUI = os.path.dirname(os.path.abspath(__file__))


# --- Configuration ---------------------------------------------------------------------------

class Config:
    def __init__(self, programa, fecha, fixtures, fontes, lancador=(), sem_glx=None,
                 lancador_da_fecha=(), preload_pelo_lancador=False):
        self.programa = programa
        self.fecha = fecha
        self.fixtures = fixtures
        self.fontes = fontes
        self.lancador = list(lancador)  # command the program is started through, if any
        self.sem_glx = sem_glx  # the shim that hides SFML's GLX connection, if built
        # The command fecha_janela is started through: the game's where both were built for
        # another architecture; none beside the Windows game (fecha_janela is Linux's).
        self.lancador_da_fecha = list(lancador_da_fecha)
        # The launcher is qemu-user: a shim preloaded into the program (LD_PRELOAD) goes
        # through its -E, for the program alone; in the environment the launcher's own loader
        # would try it too, and say on stderr that it can't.
        self.preload_pelo_lancador = preload_pelo_lancador

    def copia(self, **mudancas):
        """The same configuration with the fields named changed, its launchers kept."""
        outra = copy.copy(self)
        for nome, valor in mudancas.items():
            if not hasattr(self, nome):
                raise TypeError("Config não tem %r" % nome)
            setattr(outra, nome, valor)
        return outra

    def comando(self, *argumentos):
        """The game's command line: its launcher, the program, the arguments."""
        return self.lancador + [self.programa] + list(argumentos)

    def lancador_com(self, ambiente):
        """The launcher for a program given this environment, from which a preloaded shim
        the launcher hands over itself is taken out."""
        if self.preload_pelo_lancador and "LD_PRELOAD" in ambiente:
            return self.lancador + ["-E", "LD_PRELOAD=" + ambiente.pop("LD_PRELOAD")]
        return list(self.lancador)


_config = None


def config(argv=None):
    """Reads (once) the paths from argv/environment and strips our options from sys.argv."""
    global _config
    if _config is not None and argv is None:
        return _config
    p = argparse.ArgumentParser(add_help=False)
    p.add_argument("--programa", default=os.environ.get("QUIRINDAL_PROGRAMA"))
    p.add_argument("--fecha", default=os.environ.get("QUIRINDAL_FECHA"))
    p.add_argument("--fixtures", default=os.environ.get(
        "QUIRINDAL_FIXTURES", os.path.join(_AQUI, "..", "fixtures", "Imagens")))
    p.add_argument("--fontes", default=os.environ.get(
        "QUIRINDAL_FONTES", os.path.join(_AQUI, "..", "..", "Fontes")))
    p.add_argument("--sem-glx", default=os.environ.get("QUIRINDAL_SEM_GLX"))
    p.add_argument("--lancador", default=os.environ.get("QUIRINDAL_LANCADOR", ""))
    usar_sys = argv is None
    args, resto = p.parse_known_args(sys.argv[1:] if usar_sys else argv)
    if usar_sys:
        sys.argv[1:] = resto
    faltam = [n for n in ("programa", "fecha") if not getattr(args, n)]
    if faltam:
        raise SystemExit("faltam --" + ", --".join(faltam) + " (ou QUIRINDAL_PROGRAMA/QUIRINDAL_FECHA)")
    lancador = shlex.split(args.lancador)
    _config = Config(os.path.abspath(args.programa), os.path.abspath(args.fecha),
                     os.path.abspath(args.fixtures), os.path.abspath(args.fontes),
                     lancador=lancador, sem_glx=args.sem_glx and os.path.abspath(args.sem_glx),
                     lancador_da_fecha=lancador, preload_pelo_lancador=bool(lancador) and
                     os.path.basename(lancador[0]).startswith("qemu-"))
    return _config


def opcoes_proprias(*nomes, caminhos=(), opcionais=()):
    """A test script's own options --NAME, all required but those in opcionais (None when not
    given), the ones in caminhos made absolute; the rest of sys.argv is left for unittest."""
    p = argparse.ArgumentParser(add_help=False)
    for nome in nomes:
        p.add_argument("--" + nome, required=nome not in opcionais)
    args, resto = p.parse_known_args()
    for nome in caminhos:
        setattr(args, nome, os.path.abspath(getattr(args, nome)))
    sys.argv[1:] = resto
    return args


def principal():
    """Entry point of a test script: our options out, then unittest; exit status non-zero on failure."""
    config()
    unittest.main(verbosity=2)


# --- Small helpers ---------------------------------------------------------------------------

def wait_until(predicado, timeout=ESPERA, intervalo=0.1, mensagem=None):
    """Polls predicado() until it returns something truthy and returns that; fails the test
    (AssertionError) after timeout seconds. Exceptions inside predicado count as "not yet".
    mensagem may be a function, asked for the text only then, to say what was seen last."""
    limite = time.monotonic() + timeout
    ultimo_erro = None
    while True:
        try:
            r = predicado()
            if r:
                return r
        except (subprocess.SubprocessError, OSError, ValueError) as e:
            ultimo_erro = e
        if time.monotonic() >= limite:
            texto = (mensagem() if callable(mensagem) else mensagem) or "condição não satisfeita"
            if ultimo_erro is not None:
                texto += " (último erro: %s)" % ultimo_erro
            raise AssertionError("%s em %.0f s" % (texto, timeout))
        time.sleep(intervalo)


def near(cor, esperada, tol=12):
    """True when every channel of cor is within tol of esperada."""
    return all(abs(a - b) <= tol for a, b in zip(cor, esperada))


def tipo_da_cor(cor, tol=12):
    """The card kind (1..3) shown by this colour, or None."""
    for tipo, c in CORES_TIPOS.items():
        if near(cor, c, tol):
            return tipo
    return None


class Imagem:
    """A captured window: width, height and RGB pixels."""

    def __init__(self, largura, altura, dados):
        self.largura = largura
        self.altura = altura
        self._dados = dados  # 8-bit RGB rows

    @classmethod
    def de_ppm(cls, bruto):
        # Header: magic, width, height, maxval, each separated by whitespace, comments allowed.
        campos = []
        pos = 0
        while len(campos) < 4:
            while bruto[pos:pos + 1].isspace():
                pos += 1
            if bruto[pos:pos + 1] == b"#":
                pos = bruto.index(b"\n", pos) + 1
                continue
            fim = pos
            while not bruto[fim:fim + 1].isspace():
                fim += 1
            campos.append(bruto[pos:fim])
            pos = fim
        pos += 1  # the single whitespace before the raster
        if campos[0] != b"P6":
            raise ValueError("não é um PPM binário: %r" % campos[0])
        largura, altura, maximo = int(campos[1]), int(campos[2]), int(campos[3])
        dados = bruto[pos:]
        if maximo > 255:  # 16 bits per channel, big-endian: keep the high byte
            dados = dados[0::2]
        if len(dados) < largura * altura * 3:
            raise ValueError("captura incompleta")
        return cls(largura, altura, dados)

    def pixel(self, x, y):
        if not (0 <= x < self.largura and 0 <= y < self.altura):
            raise IndexError("pixel (%d, %d) fora de %dx%d" % (x, y, self.largura, self.altura))
        i = (y * self.largura + x) * 3
        return tuple(self._dados[i:i + 3])

    def diferentes(self, outra, tol=0):
        """How many pixels differ from outra's by more than tol in some channel (all of them
        when the sizes differ)."""
        if (self.largura, self.altura) != (outra.largura, outra.altura):
            return self.largura * self.altura
        tamanho = self.largura * self.altura * 3
        a, b = self._dados[:tamanho], outra._dados[:tamanho]
        if a == b:
            return 0
        return sum(1 for i in range(0, tamanho, 3)
                   if any(abs(a[i + c] - b[i + c]) > tol for c in range(3)))

    def diferencas(self, outra, tol=0):
        """The Mascara of the pixels that differ from outra's (same size) by more than tol in
        some channel."""
        if (self.largura, self.altura) != (outra.largura, outra.altura):
            raise ValueError("tamanhos diferentes: %dx%d e %dx%d" % (
                self.largura, self.altura, outra.largura, outra.altura))
        passo = self.largura * 3
        linhas = []
        for y in range(self.altura):
            a = self._dados[y * passo:(y + 1) * passo]
            b = outra._dados[y * passo:(y + 1) * passo]
            bits = 0
            if a != b:
                for x in range(self.largura):
                    i = 3 * x
                    if (abs(a[i] - b[i]) > tol or abs(a[i + 1] - b[i + 1]) > tol
                            or abs(a[i + 2] - b[i + 2]) > tol):
                        bits |= 1 << x
            linhas.append(bits)
        return Mascara(self.largura, linhas)

    def conta(self, x0, y0, x1, y1, teste):
        """How many pixels of the box [x0, x1) x [y0, y1) pass teste(rgb)."""
        return sum(1 for y in range(y0, y1) for x in range(x0, x1) if teste(self.pixel(x, y)))

    def metade(self):
        """Half the size, each pixel the rounded mean of a 2x2 block: a capture at scale 2
        brought back to 1x pixels (an odd last row or column is dropped)."""
        largura, altura = self.largura // 2, self.altura // 2
        linha = self.largura * 3
        saida = bytearray(largura * altura * 3)
        for y in range(altura):
            a = self._dados[2 * y * linha:(2 * y + 1) * linha]
            b = self._dados[(2 * y + 1) * linha:(2 * y + 2) * linha]
            destino = bytearray(largura * 3)
            for c in range(3):
                # Channel c of the even and of the odd pixels of both rows.
                partes = zip(a[c::6], a[c + 3::6], b[c::6], b[c + 3::6])
                destino[c::3] = bytes((p + q + r + t + 2) // 4 for p, q, r, t in partes)
            saida[y * largura * 3:(y + 1) * largura * 3] = destino
        return Imagem(largura, altura, bytes(saida))

    def recorte(self, x0, y0, x1, y1):
        """The box [x0, x1) x [y0, y1) as a picture of its own."""
        linhas = [self._dados[(y * self.largura + x0) * 3:(y * self.largura + x1) * 3]
                  for y in range(y0, y1)]
        return Imagem(x1 - x0, y1 - y0, b"".join(linhas))

    def dobro(self):
        """Twice the size, as programs magnify smoothly: each new pixel interpolated from the
        four nearest (bilinear, the edges held). No detail is added."""
        def mais_larga(linha):
            # A new pixel weighs the old one under it 3/4, its neighbour on that side 1/4.
            esquerda = linha[:3] + linha[:-3]
            direita = linha[3:] + linha[-3:]
            larga = bytearray(len(linha) * 2)
            for lado, vizinha in ((0, esquerda), (3, direita)):
                novos = bytes((3 * p + q + 2) >> 2 for p, q in zip(linha, vizinha))
                for c in range(3):
                    larga[lado + c::6] = novos[c::3]
            return bytes(larga)

        passo = self.largura * 3
        largas = [mais_larga(self._dados[y * passo:(y + 1) * passo]) for y in range(self.altura)]
        linhas = []
        for y, linha in enumerate(largas):
            for vizinha in (largas[max(0, y - 1)], largas[min(self.altura - 1, y + 1)]):
                linhas.append(bytes((3 * p + q + 2) >> 2 for p, q in zip(linha, vizinha)))
        return Imagem(self.largura * 2, self.altura * 2, b"".join(linhas))

    def arestas(self, limiar=64):
        """How many pairs of neighbouring pixels, side by side or one above the other, differ
        by more than limiar in some channel: the sharp steps of texts and fine drawing, which
        a picture magnified smoothly spreads into gentle ones."""
        passo = self.largura * 3
        total = 0
        anterior = None
        for y in range(self.altura):
            linha = self._dados[y * passo:(y + 1) * passo]
            vizinhos = [(linha, linha[3:])] + ([(linha, anterior)] if anterior else [])
            for a, b in vizinhos:
                total += sum(1 for r1, r2, g1, g2, b1, b2 in zip(
                    a[0::3], b[0::3], a[1::3], b[1::3], a[2::3], b[2::3])
                    if abs(r1 - r2) > limiar or abs(g1 - g2) > limiar or abs(b1 - b2) > limiar)
            anterior = linha
        return total


class Mascara:
    """A set of pixels of a picture: one int per row, bit x for column x. Sets combine with
    & and -; len() counts the pixels."""

    def __init__(self, largura, linhas):
        self.largura = largura
        self.linhas = list(linhas)

    def __len__(self):
        return sum(bin(bits).count("1") for bits in self.linhas)

    def __and__(self, outra):
        return Mascara(self.largura, (a & b for a, b in zip(self.linhas, outra.linhas)))

    def __sub__(self, outra):
        return Mascara(self.largura, (a & ~b for a, b in zip(self.linhas, outra.linhas)))

    def alargada(self, dx, dy=None):
        """Every pixel within dx columns and dy rows (dx if not given) of one of these."""
        dy = dx if dy is None else dy
        cheia = (1 << self.largura) - 1
        largas = []
        for bits in self.linhas:
            soma = bits
            for d in range(1, dx + 1):
                soma |= (bits << d) | (bits >> d)
            largas.append(soma & cheia)
        return Mascara(self.largura, (
            _ou(largas[max(0, y - dy):y + dy + 1]) for y in range(len(largas))))

    def pontos(self, maximo=10):
        """Up to maximo of its pixels, (x, y), row by row: for messages."""
        achados = []
        for y, bits in enumerate(self.linhas):
            while bits and len(achados) < maximo:
                x = (bits & -bits).bit_length() - 1
                achados.append((x, y))
                bits &= bits - 1
        return achados


def _ou(linhas):
    soma = 0
    for bits in linhas:
        soma |= bits
    return soma


# --- The game table, read from a capture ------------------------------------------------------

# Where the table draws, in its 1x pixels; a capture at scale escala is read at escala times.
DECK_Y = 150
MAO_Y = 370
SLOTS_X = (100, 249, 398, 547, 696)  # where the hand slots are drawn
# The deck's tail card is at 749 under its neighbour at 722: only 823..848 of it shows.
CAUDA_X = 836
PENULTIMA_X = CAUDA_X - 27


def x_da_cabeca(n):
    """Where the deck's head card starts when the deck holds n cards."""
    return 749 - 27 * (n - 1)


def cabeca_em(img, n, escala=1):
    """The deck's head card (n cards) starts exactly where n cards put it: the kind, or None."""
    x = x_da_cabeca(n)
    if not near(img.pixel((x - 5) * escala, DECK_Y * escala), MESA):
        return None
    return tipo_da_cor(img.pixel((x + 5) * escala, DECK_Y * escala))


def slot(img, i, escala=1):
    """The colour in the middle of hand slot i."""
    return img.pixel((SLOTS_X[i] + 50) * escala, MAO_Y * escala)


# --- X server --------------------------------------------------------------------------------

class Xvfb:
    """A private X server; Xvfb picks a free display number itself (-displayfd).

    gerenciador: None, where the server only announces an EWMH window manager (enough for
    titles and icons, and windows stay exactly where programs put them), or "openbox", a real
    one started on it, which frames and places windows as on a desktop. monitores: RandR
    monitors as (name, x, y, width, height), the first marked primary, as xrandr
    --setmonitor makes them; None leaves the server's single screen. opcoes: more of the
    server's own options (["-extension", "GLX"]: a server without OpenGL)."""

    def __init__(self, tela="1280x1024x24", gerenciador=None, monitores=None, opcoes=()):
        self.tela = tela
        self.gerenciador = gerenciador
        self.monitores = monitores
        self.opcoes = list(opcoes)
        self.processo = None
        self.processo_gerenciador = None
        self.display = None
        self.registro = None  # the server's own messages

    def __enter__(self):
        leitura, escrita = os.pipe()
        try:
            self.registro = tempfile.NamedTemporaryFile(prefix="quirindal-xvfb-", suffix=".log")
            # -noreset: otherwise the server resets whenever its last client leaves, and a
            # program connecting during a reset fails to open the display.
            self.processo = subprocess.Popen(
                ["Xvfb", "-displayfd", str(escrita), "-screen", "0", self.tela, "-nolisten", "tcp",
                 "-noreset"] + self.opcoes,
                pass_fds=(escrita,), stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                stderr=self.registro, preexec_fn=morre_com_o_pai)
            os.close(escrita)
            escrita = None
            numero = b""
            with os.fdopen(leitura, "rb") as f:
                leitura = None
                while not numero.endswith(b"\n"):
                    pedaco = f.read(1)  # ready once the server accepts connections
                    if not pedaco:
                        raise RuntimeError("o Xvfb terminou sem abrir uma tela")
                    numero += pedaco
            self.display = ":" + numero.decode().strip()
            for i, (nome, x, y, largura, altura) in enumerate(self.monitores or ()):
                # Physical sizes for about 96 dpi; a leading "*" marks the primary monitor.
                geometria = "%d/%dx%d/%d+%d+%d" % (largura, largura * 254 // 960, altura,
                                                   altura * 254 // 960, x, y)
                subprocess.run(["xrandr", "--setmonitor", ("*" if i == 0 else "") + nome,
                                geometria, "none"], env=self.env(), check=True,
                               stdout=subprocess.DEVNULL)
            if self.gerenciador is None:
                anuncia_gerenciador_de_janelas(self.display)
            else:
                self._inicia_gerenciador()
        except BaseException:
            for fd in (leitura, escrita):
                if fd is not None:
                    os.close(fd)
            self.__exit__(None, None, None)
            raise
        return self

    def _inicia_gerenciador(self):
        self.processo_gerenciador = subprocess.Popen(
            [self.gerenciador], env=self.env(), stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=self.registro, preexec_fn=morre_com_o_pai)

        def pronto():
            if self.processo_gerenciador.poll() is not None:
                raise RuntimeError("%s terminou ao iniciar" % self.gerenciador)
            r = subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env(),
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            return b"window id" in r.stdout

        wait_until(pronto, mensagem="%s não assumiu a tela" % self.gerenciador)

    def __exit__(self, *exc):
        if self.processo_gerenciador is not None:
            encerra(self.processo_gerenciador)
            self.processo_gerenciador = None
        if self.processo is not None:
            encerra(self.processo)
            self.processo = None
        if self.registro is not None:
            self.registro.close()
            self.registro = None

    def mensagens(self):
        with open(self.registro.name, encoding="utf-8", errors="replace") as f:
            return f.read()

    def env(self):
        e = dict(os.environ)
        e["DISPLAY"] = self.display
        e.pop("XAUTHORITY", None)
        # The game takes its scale from it: a HiDPI desktop running the tests must not
        # change what they see. A test sets it through Sessao(ambiente=...).
        e.pop("GDK_SCALE", None)
        return e


class MensagemDoCliente(ctypes.Structure):
    """Xlib's XClientMessageEvent."""
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong),
                ("send_event", ctypes.c_int), ("display", ctypes.c_void_p),
                ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class EventoX(ctypes.Union):
    """Xlib's XEvent, as far as the tests read it: its type, a client message, its full size."""
    _fields_ = [("type", ctypes.c_int), ("xclient", MensagemDoCliente),
                ("pad", ctypes.c_long * 24)]


def anuncia_gerenciador_de_janelas(display):
    """Makes the server look like a desktop whose window manager follows EWMH, as players'
    desktops do: SFML 3 writes the UTF-8 title (_NET_WM_NAME) and the icon (_NET_WM_ICON)
    only for such a manager, and leaves a bare server a Latin-1 WM_NAME without its accents.
    The check window stays when this connection closes (RetainPermanent); the server has
    -noreset."""
    x = ctypes.CDLL("libX11.so.6")
    vp, ul = ctypes.c_void_p, ctypes.c_ulong
    x.XOpenDisplay.restype, x.XOpenDisplay.argtypes = vp, [ctypes.c_char_p]
    x.XDefaultRootWindow.restype, x.XDefaultRootWindow.argtypes = ul, [vp]
    x.XInternAtom.restype, x.XInternAtom.argtypes = ul, [vp, ctypes.c_char_p, ctypes.c_int]
    x.XCreateSimpleWindow.restype = ul
    x.XCreateSimpleWindow.argtypes = [vp, ul, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                      ctypes.c_uint, ctypes.c_uint, ul, ul]
    x.XChangeProperty.argtypes = [vp, ul, ul, ul, ctypes.c_int, ctypes.c_int, vp, ctypes.c_int]
    x.XSetCloseDownMode.argtypes = [vp, ctypes.c_int]
    x.XCloseDisplay.argtypes = [vp]
    XA_ATOM, XA_WINDOW, PROP_MODE_REPLACE, RETAIN_PERMANENT = 4, 33, 0, 1

    conexao = x.XOpenDisplay(display.encode())
    if not conexao:
        raise RuntimeError("não foi possível abrir a tela %s" % display)
    try:
        def atomo(nome):
            return x.XInternAtom(conexao, nome.encode(), 0)

        def poe(janela, nome, tipo, formato, valores, n):
            x.XChangeProperty(conexao, janela, atomo(nome), tipo, formato, PROP_MODE_REPLACE,
                              valores, n)

        raiz = x.XDefaultRootWindow(conexao)
        marca = x.XCreateSimpleWindow(conexao, raiz, -10, -10, 1, 1, 0, 0, 0)
        propria = ctypes.byref(ul(marca))
        poe(raiz, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 32, propria, 1)
        poe(marca, "_NET_SUPPORTING_WM_CHECK", XA_WINDOW, 32, propria, 1)
        nome = b"quirindal-e2e"
        poe(marca, "_NET_WM_NAME", atomo("UTF8_STRING"), 8, nome, len(nome))
        # SFML 3 sets each of these only when the manager lists it as supported.
        nomes = ("_NET_WM_NAME", "_NET_WM_ICON_NAME", "_NET_WM_ICON", "_NET_WM_PING")
        suportados = (ul * len(nomes))(*(atomo(n) for n in nomes))
        poe(raiz, "_NET_SUPPORTED", XA_ATOM, 32, suportados, len(nomes))
        x.XSetCloseDownMode(conexao, RETAIN_PERMANENT)
    finally:
        x.XCloseDisplay(conexao)


def poe_recursos_x(display, texto):
    """Sets the root window's RESOURCE_MANAGER to texto, as xrdb does: what desktops set
    Xft.dpi (their scale) in. The property stays when this connection closes."""
    x = ctypes.CDLL("libX11.so.6")
    vp, ul = ctypes.c_void_p, ctypes.c_ulong
    x.XOpenDisplay.restype, x.XOpenDisplay.argtypes = vp, [ctypes.c_char_p]
    x.XDefaultRootWindow.restype, x.XDefaultRootWindow.argtypes = ul, [vp]
    x.XInternAtom.restype, x.XInternAtom.argtypes = ul, [vp, ctypes.c_char_p, ctypes.c_int]
    x.XChangeProperty.argtypes = [vp, ul, ul, ul, ctypes.c_int, ctypes.c_int, vp, ctypes.c_int]
    x.XCloseDisplay.argtypes = [vp]
    XA_STRING, PROP_MODE_REPLACE = 31, 0

    conexao = x.XOpenDisplay(display.encode())
    if not conexao:
        raise RuntimeError("não foi possível abrir a tela %s" % display)
    try:
        bruto = texto.encode("latin-1")
        x.XChangeProperty(conexao, x.XDefaultRootWindow(conexao),
                          x.XInternAtom(conexao, b"RESOURCE_MANAGER", 0), XA_STRING, 8,
                          PROP_MODE_REPLACE, bruto, len(bruto))
    finally:
        x.XCloseDisplay(conexao)  # flushes the change


def _xlib_selecoes():
    x = ctypes.CDLL("libX11.so.6")
    vp, ul = ctypes.c_void_p, ctypes.c_ulong
    x.XOpenDisplay.restype, x.XOpenDisplay.argtypes = vp, [ctypes.c_char_p]
    x.XDefaultRootWindow.restype, x.XDefaultRootWindow.argtypes = ul, [vp]
    x.XInternAtom.restype, x.XInternAtom.argtypes = ul, [vp, ctypes.c_char_p, ctypes.c_int]
    x.XGetSelectionOwner.restype, x.XGetSelectionOwner.argtypes = ul, [vp, ul]
    x.XCreateSimpleWindow.restype = ul
    x.XCreateSimpleWindow.argtypes = [vp, ul, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                      ctypes.c_uint, ctypes.c_uint, ul, ul]
    x.XChangeProperty.argtypes = [vp, ul, ul, ul, ctypes.c_int, ctypes.c_int, vp, ctypes.c_int]
    x.XSetSelectionOwner.argtypes = [vp, ul, ul, ul]
    x.XSync.argtypes = [vp, ctypes.c_int]
    x.XCloseDisplay.argtypes = [vp]
    return x


def janela_sob_o_ponteiro(display):
    """The root's child under the pointer (XQueryPointer's), 0 where none is: the top window
    there, a window manager's frame or a window of its own. xdotool's getmouselocation looks
    for a client window below it instead, and finds none in Wine's."""
    x = _xlib_selecoes()
    ul, ui, ci = ctypes.c_ulong, ctypes.c_uint, ctypes.c_int
    x.XQueryPointer.argtypes = [ctypes.c_void_p, ul] + [ctypes.POINTER(ul)] * 2 + \
        [ctypes.POINTER(ci)] * 4 + [ctypes.POINTER(ui)]
    conexao = x.XOpenDisplay(display.encode())
    if not conexao:
        raise RuntimeError("não foi possível abrir a tela %s" % display)
    try:
        raiz, filha = ul(), ul()
        n, m = ci(), ui()
        x.XQueryPointer(conexao, x.XDefaultRootWindow(conexao), ctypes.byref(raiz),
                        ctypes.byref(filha), ctypes.byref(n), ctypes.byref(n), ctypes.byref(n),
                        ctypes.byref(n), ctypes.byref(m))
        return filha.value
    finally:
        x.XCloseDisplay(conexao)


def dono_dos_ajustes(display):
    """The window owning screen 0's XSETTINGS selection, or 0 when no manager runs."""
    x = _xlib_selecoes()
    conexao = x.XOpenDisplay(display.encode())
    if not conexao:
        raise RuntimeError("não foi possível abrir a tela %s" % display)
    try:
        return x.XGetSelectionOwner(conexao, x.XInternAtom(conexao, b"_XSETTINGS_S0", 0))
    finally:
        x.XCloseDisplay(conexao)


def propriedade_xsettings(inteiros, ordem="<"):
    """The bytes of an _XSETTINGS_SETTINGS property holding these integer settings, as a
    settings manager writes it ("<": least significant byte first)."""
    corpo = b""
    for nome, valor in inteiros.items():
        n = nome.encode()
        corpo += struct.pack(ordem + "BBH", 0, 0, len(n)) + n + b"\0" * (-len(n) % 4)
        corpo += struct.pack(ordem + "Ii", 0, valor)
    return struct.pack(ordem + "B3xII", 0 if ordem == "<" else 1, 1, len(inteiros)) + corpo


class GerenteDeAjustes:
    """Owns screen 0's XSETTINGS selection for as long as it lives, as a desktop's settings
    manager does, and publishes `propriedade` (bytes) as its settings, or none at all (None):
    what a broken or half-started manager leaves."""

    def __init__(self, propriedade=None):
        self.propriedade = propriedade
        self._x = None
        self._conexao = None

    def inicia(self, display):
        x = self._x = _xlib_selecoes()
        conexao = self._conexao = x.XOpenDisplay(display.encode())
        if not conexao:
            raise RuntimeError("não foi possível abrir a tela %s" % display)
        raiz = x.XDefaultRootWindow(conexao)
        janela = x.XCreateSimpleWindow(conexao, raiz, -10, -10, 1, 1, 0, 0, 0)
        if self.propriedade is not None:
            nome = x.XInternAtom(conexao, b"_XSETTINGS_SETTINGS", 0)
            x.XChangeProperty(conexao, janela, nome, nome, 8, 0, self.propriedade,
                              len(self.propriedade))
        x.XSetSelectionOwner(conexao, x.XInternAtom(conexao, b"_XSETTINGS_S0", 0), janela, 0)
        x.XSync(conexao, 0)

    def encerra(self):
        if self._conexao:
            self._x.XCloseDisplay(self._conexao)  # the selection goes with the connection
            self._conexao = None


class Xsettingsd:
    """xsettingsd serving these settings ({name: int or str}) on the display; started where
    another manager runs, it takes the selection over (the other one quits)."""

    def __init__(self, ajustes):
        self.ajustes = ajustes
        self.processo = None
        self._config = None

    def escreve(self, ajustes):
        """Its configuration written again with these settings (read at the next SIGHUP)."""
        self.ajustes = ajustes
        # Written whole and renamed over the old one: xsettingsd never reads half a file.
        novo = self._config.name + ".novo"
        with open(novo, "w") as f:
            for nome, valor in ajustes.items():
                texto = '"%s"' % valor if isinstance(valor, str) else str(valor)
                f.write("%s %s\n" % (nome, texto))
        os.replace(novo, self._config.name)

    def inicia(self, display, env):
        self._config = tempfile.NamedTemporaryFile("w", prefix="quirindal-xsettingsd-",
                                                   suffix=".conf")
        self.escreve(self.ajustes)
        antes = dono_dos_ajustes(display)
        self.processo = subprocess.Popen(
            ["xsettingsd", "-c", self._config.name], env=env, stdin=subprocess.DEVNULL,
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, preexec_fn=morre_com_o_pai)
        wait_until(lambda: dono_dos_ajustes(display) not in (0, antes),
                   mensagem="o xsettingsd não assumiu")

    def muda(self, ajustes):
        """What a settings daemon does when the desktop's settings change: the configuration
        written again, then SIGHUP, on which xsettingsd reads it and publishes it."""
        self.escreve(ajustes)
        self.processo.send_signal(signal.SIGHUP)

    def espera_assentar(self):
        """Until xsettingsd waits with no SIGHUP left to take: what it publishes then is its
        file's last contents (one read before the last rewrite may be published after it)."""
        def parado():
            with open("/proc/%d/status" % self.processo.pid) as f:
                campos = dict(linha.split(":", 1) for linha in f)
            pendentes = int(campos["SigPnd"], 16) | int(campos["ShdPnd"], 16)
            return campos["State"].split()[0] == "S" and not pendentes >> (signal.SIGHUP - 1) & 1

        wait_until(parado, intervalo=0.01, mensagem="o xsettingsd não parou")

    def encerra(self):
        if self.processo is not None:
            encerra(self.processo)
            self.processo = None
        if self._config is not None:
            self._config.close()
            self._config = None


def morre_com_o_pai():
    # Runs in the child before exec: a harness killed outright (a ctest timeout, say) must
    # not leave an X server or a game window behind.
    PR_SET_PDEATHSIG = 1
    ctypes.CDLL(None, use_errno=True).prctl(PR_SET_PDEATHSIG, signal.SIGTERM)


def encerra(processo, espera=10):
    """Stops a process we started (its pid only): SIGTERM, then SIGKILL."""
    if processo.poll() is None:
        processo.send_signal(signal.SIGTERM)
        try:
            processo.wait(espera)
        except subprocess.TimeoutExpired:
            processo.kill()
            processo.wait()


# --- Working folder --------------------------------------------------------------------------

FONTE_EXTENSOES = (".ttf", ".otf")


def figuras_e_fontes(cfg=None):
    """Every picture and font a working folder gets, as "Imagens/..." and "Fontes/..." names."""
    cfg = cfg or config()
    return _figuras_e_fontes(cfg.fixtures, cfg.fontes)


def _figuras_e_fontes(imagens, fontes):
    nomes = ["Imagens/" + n for n in sorted(os.listdir(imagens))]
    nomes += ["Fontes/" + n for n in sorted(os.listdir(fontes))
              if n.lower().endswith(FONTE_EXTENSOES)]
    return nomes


class Mesa:
    """A temporary working folder with Imagens/ and Fontes/ as the program expects them.
    remover: picture names to leave out; substituir: {name: bytes} to write instead. A name
    with a folder in it ("Fontes/arial.ttf") is taken from the working folder instead.
    sem_pastas: folders ("Imagens", "Fontes") left out altogether; trocar_todos: a function
    of a name ("Imagens/BG2.jpg", "Fontes/arial.ttf") giving the bytes that replace that
    file, applied to every picture and font first."""

    def __init__(self, fixtures, fontes, remover=(), substituir=None, sem_pastas=(),
                 trocar_todos=None):
        self.dir = tempfile.mkdtemp(prefix="quirindal-e2e-")
        imagens = os.path.join(self.dir, "Imagens")
        shutil.copytree(fixtures, imagens)
        shutil.copytree(fontes, os.path.join(self.dir, "Fontes"))
        if trocar_todos is not None:
            for nome in _figuras_e_fontes(imagens, os.path.join(self.dir, "Fontes")):
                with open(self._caminho(nome), "wb") as f:
                    f.write(trocar_todos(nome))
        for pasta in sem_pastas:
            shutil.rmtree(os.path.join(self.dir, pasta))
        for nome in remover:
            os.remove(self._caminho(nome))
        for nome, conteudo in (substituir or {}).items():
            with open(self._caminho(nome), "wb") as f:
                f.write(conteudo)

    def _caminho(self, nome):
        pasta = self.dir if "/" in nome else os.path.join(self.dir, "Imagens")
        return os.path.join(pasta, nome)

    def apaga(self):
        shutil.rmtree(self.dir, ignore_errors=True)


# --- The program -----------------------------------------------------------------------------

class Programa:
    """The game running in a working folder; stdout and stderr go to files there."""

    def __init__(self, caminho, cwd, env, lancador=(), argumentos=(), memoria=None):
        self._saida = os.path.join(cwd, "saida.txt")
        self._erros = os.path.join(cwd, "erros.txt")

        def antes_do_exec():
            morre_com_o_pai()
            if memoria is not None:
                resource.setrlimit(resource.RLIMIT_AS, (memoria, memoria))

        with open(self._saida, "wb") as so, open(self._erros, "wb") as se:
            self.processo = subprocess.Popen(list(lancador) + [caminho] + list(argumentos),
                                             cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                                             stdout=so, stderr=se, preexec_fn=antes_do_exec)

    def vivo(self):
        return self.processo.poll() is None

    def espera_fim(self, timeout=ESPERA):
        """The exit status; fails the test if the program is still running after timeout."""
        try:
            return self.processo.wait(timeout)
        except subprocess.TimeoutExpired:
            raise AssertionError("o programa não terminou em %.0f s" % timeout) from None

    def saida(self):
        with open(self._saida, encoding="utf-8", errors="replace") as f:
            return f.read()

    def erros(self):
        with open(self._erros, encoding="utf-8", errors="replace") as f:
            return f.read()

    def encerra(self):
        encerra(self.processo)


# --- Windows ---------------------------------------------------------------------------------

class Janela:
    """One X window of the program, by id."""

    def __init__(self, sessao, wid):
        self.sessao = sessao
        self.id = wid
        self._topo = None

    def __repr__(self):
        return "Janela(0x%x)" % self.id

    def _x(self, *cmd, **kw):
        return self.sessao.x(*cmd, **kw)

    def titulo(self):
        return self.sessao.titulo(self.id)

    def info(self):
        """xwininfo's fields: largura, altura, x, y (absolute), visivel."""
        texto = self._x("xwininfo", "-id", str(self.id))
        campo = lambda nome: re.search(r"^\s*" + nome + r":\s*(\S+)", texto, re.M).group(1)
        return {
            "largura": int(campo("Width")),
            "altura": int(campo("Height")),
            "x": int(campo("Absolute upper-left X")),
            "y": int(campo("Absolute upper-left Y")),
            "visivel": campo("Map State") == "IsViewable",
        }

    def tamanho(self):
        i = self.info()
        return i["largura"], i["altura"]

    def existe(self):
        try:
            return self.info()["visivel"]
        except (subprocess.CalledProcessError, AttributeError):
            return False

    def captura(self):
        return Imagem.de_ppm(self._x("import", "-window", str(self.id), "-depth", "8", "ppm:-",
                                     texto=False))

    def espera_desenho(self, condicao, timeout=ESPERA, mensagem=None):
        """Captures until condicao(imagem) holds; returns that capture."""
        achada = []

        def tenta():
            img = self.captura()
            if condicao(img):
                achada.append(img)
                return True
            return False

        wait_until(tenta, timeout, 0.1, mensagem or "desenho esperado em %r" % self)
        return achada[-1]

    def topo(self):
        """The window's ancestor among the root's children: the frame a window manager put it
        in, else the window itself. Asked once, while the window lives."""
        if self._topo is None:
            janela = self.id
            for _ in range(16):
                texto = self._x("xwininfo", "-tree", "-id", str(janela))
                pai = re.search(r"Parent window id: (0x[0-9a-f]+)( \(the root window\))?", texto)
                if pai.group(2):
                    break
                janela = int(pai.group(1), 16)
            self._topo = janela
        return self._topo

    def sob_o_ponteiro(self):
        """Whether this window (its frame, under a window manager) is what lies under the
        pointer: what a click there reaches."""
        return janela_sob_o_ponteiro(self.sessao.xvfb.display) == self.topo()

    def clica(self, x, y, botao=1):
        """A real click (XTest) at (x, y) inside the window, once the window is what lies
        there. A window closed a moment before may still stand over it, in the frame its window
        manager has not taken away yet (a manager on a busy machine lags), and would take the
        click."""
        self._x("xdotool", "mousemove", "--window", str(self.id), str(x), str(y))
        wait_until(self.sob_o_ponteiro, mensagem="%r não está sob o ponto (%d, %d)" % (self, x, y))
        self._x("xdotool", "click", str(botao))

    def sai_e_volta(self):
        """The pointer steps just out of the window (to its left, or right of it at the screen's
        edge) and back in: the game draws the window again at once."""
        i = self.info()
        fora = i["x"] - 1 if i["x"] > 0 else i["x"] + i["largura"]
        self._x("xdotool", "mousemove", "--sync", str(fora), str(i["y"] + 5))
        self._x("xdotool", "mousemove", "--window", str(self.id), "5", "5")

    def fecha(self):
        """What a window manager's close button does: WM_DELETE_WINDOW."""
        cfg = self.sessao.config
        self._x(*cfg.lancador_da_fecha, cfg.fecha, str(self.id))

    def levanta(self):
        """Puts the window above the others (no window manager here to do it)."""
        self._x("xdotool", "windowraise", str(self.id))

    def espera_sumir(self, timeout=ESPERA):
        """Until the window is gone, and the frame its window manager put it in: until the
        manager takes that away too, it stands where it was and takes clicks."""
        def sumiu():
            if self.existe():
                return False
            return self._topo in (None, self.id) or not Janela(self.sessao, self._topo).existe()

        wait_until(sumiu, timeout, mensagem="%r continua aberta" % self)


# --- Everything together ---------------------------------------------------------------------

class Sessao:
    """Xvfb + working folder + running program; a context manager that cleans all up.
    argumentos: the program's command line; ambiente: variables added to its environment;
    xft_dpi: the desktop's Xft.dpi (a number or any text), set before the program starts;
    xsettings: what the desktop's settings manager publishes, a dict of settings served by
    xsettingsd or a GerenteDeAjustes; ponteiro: (x, y) on the screen, where the pointer is
    put before the program starts; antes: a function of the Sessao, called once the X server
    is up and just before the program starts (what other programs state, set with xprop);
    memoria: the program's address-space limit in bytes (RLIMIT_AS); servidor: more options
    for Xvfb."""

    def __init__(self, cfg=None, remover=(), substituir=None, tela="1280x1024x24", sem_pastas=(),
                 trocar_todos=None, gerenciador=None, monitores=None, argumentos=(),
                 ambiente=None, xft_dpi=None, xsettings=None, ponteiro=None, antes=None,
                 memoria=None, servidor=()):
        self.config = cfg or config()
        self._antes = antes
        self._memoria = memoria
        self._ponteiro = ponteiro
        self._ajustes = Xsettingsd(xsettings) if isinstance(xsettings, dict) else xsettings
        self._argumentos = argumentos
        self._ambiente = ambiente or {}
        self._xft_dpi = xft_dpi
        self._remover = remover
        self._substituir = substituir
        self._sem_pastas = sem_pastas
        self._trocar_todos = trocar_todos
        self.xvfb = Xvfb(tela, gerenciador, monitores, servidor)
        self.mesa = None
        self.programa = None

    def __enter__(self):
        try:
            self.xvfb.__enter__()
            if self._xft_dpi is not None:
                poe_recursos_x(self.xvfb.display, "Xft.dpi:\t%s\n" % self._xft_dpi)
            if isinstance(self._ajustes, Xsettingsd):
                self._ajustes.inicia(self.xvfb.display, self.xvfb.env())
            elif self._ajustes is not None:
                self._ajustes.inicia(self.xvfb.display)
            if self._ponteiro is not None:
                self.x("xdotool", "mousemove", "--sync", *map(str, self._ponteiro))
            self.mesa = Mesa(self.config.fixtures, self.config.fontes, self._remover,
                             self._substituir, self._sem_pastas, self._trocar_todos)
            if self._antes is not None:
                self._antes(self)
            ambiente = {**self.xvfb.env(), **self._ambiente}
            lancador = self.config.lancador_com(ambiente)
            self.programa = Programa(self.config.programa, self.mesa.dir, ambiente, lancador,
                                     self._argumentos, self._memoria)
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self

    def __exit__(self, *exc):
        if self.programa is not None:
            self.programa.encerra()
        if self._ajustes is not None:
            self._ajustes.encerra()
        self.xvfb.__exit__()
        if self.mesa is not None:
            self.mesa.apaga()

    @property
    def ajustes(self):
        """The settings manager started for the session (Xsettingsd or GerenteDeAjustes), or
        None."""
        return self._ajustes

    def x(self, *cmd, texto=True):
        """Runs an X client on our display; its stdout (str, or bytes with texto=False)."""
        r = subprocess.run(list(cmd), env=self.xvfb.env(), stdin=subprocess.DEVNULL,
                           stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=30, check=True)
        return r.stdout.decode("utf-8", "replace") if texto else r.stdout

    def titulo(self, wid):
        # getwindowname gives _NET_WM_NAME's UTF-8 as it is.
        return self.x("xdotool", "getwindowname", str(wid), texto=False).decode(
            "utf-8", "replace").rstrip("\n")

    def janelas(self, titulo):
        """The viewable windows whose title is exactly titulo (UTF-8)."""
        # xdotool's regex runs byte-wise and ignores case: search by the plain-ASCII start
        # of the title, then compare the whole title exactly.
        inicio = re.match(r"[A-Za-z0-9 ]*", titulo).group(0)
        try:
            ids = self.x("xdotool", "search", "--onlyvisible", "--name", "^" + inicio).split()
        except subprocess.CalledProcessError:
            return []  # xdotool exits 1 when nothing matches
        achadas = []
        for wid in ids:
            try:
                if self.titulo(wid) == titulo:
                    achadas.append(Janela(self, int(wid)))
            except subprocess.CalledProcessError:
                pass  # gone meanwhile
        return achadas

    def janela(self, titulo, timeout=ESPERA):
        """Waits until exactly one viewable window has this title and returns it."""
        def uma():
            if not self.programa.vivo():
                raise AssertionError(
                    "o programa terminou (status %s) antes de abrir %r; stderr:\n%s\nXvfb %s:\n%s"
                    % (self.programa.processo.returncode, titulo, self.programa.erros(),
                       self.xvfb.display, self.xvfb.mensagens()))
            js = self.janelas(titulo)
            return js[0] if len(js) == 1 else None
        try:
            janela = wait_until(uma, timeout, mensagem="janela %r não apareceu" % titulo)
        except AssertionError as e:
            raise AssertionError("%s; janelas visíveis: %s" % (e, self.visiveis())) from None
        try:
            janela.topo()  # known while it lives: espera_sumir waits for it too
        except subprocess.CalledProcessError:
            pass  # gone already
        return janela

    def visiveis(self):
        """The titles of the viewable windows, for messages."""
        try:
            ids = self.x("xdotool", "search", "--onlyvisible", "--name", "").split()
        except subprocess.CalledProcessError:
            return []
        titulos = []
        for wid in ids:
            try:
                titulos.append(self.titulo(wid))
            except subprocess.CalledProcessError:
                pass
        return titulos


class CasoE2E(unittest.TestCase):
    """unittest base: self.inicia(...) gives a started Sessao cleaned up after the test."""

    def inicia(self, **kw):
        s = Sessao(**kw)
        s.__enter__()
        self.addCleanup(s.__exit__, None, None, None)
        return s
