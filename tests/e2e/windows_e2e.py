# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""What the tests of the Windows build under Wine share (test_windows_wine.py: the zip;
test_windows_atalho.py: the zip's game as a shortcut starts it; test_windows_instalador.py: the
installer), on top of quirindal_e2e: Wine's environment, the zip unzipped, a Config for a
Windows game folder, and its menu held against the Linux build's."""

import os
import subprocess
import zipfile

import quirindal_e2e as e2e

TELA_1X = "1280x1024x24"
SAIR = (400, 520)
PRIMEIRA_VEZ = 300  # s: a fresh Wine prefix takes a while to set itself up

# Same pictures, same FreeType, same Mesa underneath: the two menus come out identical. A
# sliver of slack for rounding; a missing picture or font changes thousands of pixels.
DIFERENCA_POR_CANAL = 2
PIXELS_DIFERENTES = 0.0001


def ambiente(prefixo):
    """Variables for Wine in the prefix prefixo: quiet; no offer to fetch Mono or Gecko; and
    no menu entry on this machine's desktop for a shortcut made in the prefix."""
    return {"WINEPREFIX": prefixo, "WINEDEBUG": "-all",
            "WINEDLLOVERRIDES": "mscoree,mshtml=;winemenubuilder.exe=d"}


def no_terminal(texto):
    """What a Windows program wrote, as a terminal here shows it: its CRLF line ends as LF."""
    return texto.replace("\r\n", "\n")


def descompacta(zip_do_jogo, pasta):
    """The zip unzipped into pasta, as a player unzips it: the game's folder."""
    with zipfile.ZipFile(zip_do_jogo) as z:
        z.extractall(pasta)
    return os.path.join(pasta, "Quirindal")


def config(pasta_do_jogo, linux=False, programa=None, lancador=("wine",)):
    """Pictures and fonts from a Windows game folder; its exe through Wine (or programa through
    lancador), or the Linux build."""
    c = e2e.config()
    if linux:
        programa, lancador = c.programa, ()
    elif programa is None:
        programa = os.path.join(pasta_do_jogo, "quirindal.exe")
    return e2e.Config(programa, c.fecha, os.path.join(pasta_do_jogo, "Imagens"),
                      os.path.join(pasta_do_jogo, "Fontes"), lancador=lancador)


def vezes(ponto, escala):
    return ponto[0] * escala, ponto[1] * escala


def menu_do_linux(pasta_do_jogo, escala=1, tela=TELA_1X):
    """The Linux build's menu, fully drawn, with the pictures and fonts of this folder."""
    argumentos = [] if escala == 1 else ["--escala", str(escala)]
    with e2e.Sessao(cfg=config(pasta_do_jogo, linux=True), tela=tela,
                    argumentos=argumentos) as linux:
        menu = linux.janela(e2e.TITULO_MENU)
        esperado = menu.espera_desenho(lambda i: i.pixel(310, 100) != (0, 0, 0))
        esperado = menu.espera_desenho(
            lambda i: i.diferentes(esperado, DIFERENCA_POR_CANAL) == 0)
        menu.clica(*vezes(SAIR, escala))
        if linux.programa.espera_fim() != 0:
            raise AssertionError("o menu do Linux não saiu com 0: " + linux.programa.erros())
    return esperado


def espera_menu_igual(caso, menu, esperado, timeout=60):
    """Waits until the window shows the menu esperado (a capture); fails caso's test saying by
    how many pixels it differs."""
    limite = int(PIXELS_DIFERENTES * esperado.largura * esperado.altura)
    ultimo = []

    def parecido(img):
        ultimo[:] = [img.diferentes(esperado, DIFERENCA_POR_CANAL)]
        return ultimo[0] <= limite

    try:
        menu.espera_desenho(parecido, timeout=timeout)
    except AssertionError:
        caso.fail("o menu sob o Wine difere do menu do Linux em %d pixels (tolerados %d)"
                  % (ultimo[0] if ultimo else -1, limite))


def espera_o_wine(prefixo, timeout=120):
    """Waits until every program of the prefix has ended and its wineserver with them (it has
    then written the registry to its files). A program a Windows program started and left
    running (NSIS's uninstaller runs from a copy of itself) is waited for too. Past timeout,
    they are ended, so the next test starts clean, and this one fails."""
    try:
        subprocess.run(["wineserver", "-w"], env=dict(os.environ, **ambiente(prefixo)),
                       stdin=subprocess.DEVNULL, timeout=timeout, check=True)
    except subprocess.TimeoutExpired:
        encerra_o_wine(prefixo)
        raise AssertionError("programas do Wine ainda rodavam após %d s" % timeout) from None


def encerra_o_wine(prefixo):
    """Ends the prefix's wineserver and its programs (only that prefix's)."""
    subprocess.run(["wineserver", "-k"], env=dict(os.environ, **ambiente(prefixo)),
                   stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
