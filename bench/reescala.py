# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""How soon the game follows the desktop's scale: from xsettingsd's SIGHUP (its configuration
written again first, as a settings daemon does) to the menu's first displayed frame after it,
checked to be at the new size; 1 -> 2 and 2 -> 1 in turn in one session, the median of each;
then how many frames a hundred changes in one second make it show, 1 and 2 by turns. On
demand, not a test:

    /usr/bin/python3 bench/reescala.py --programa build/quirindal \\
        --fecha build/tests/e2e/fecha_janela --trocas build/bench/libtrocas.so [--vezes 15]

Frames are seen through libtrocas.so (bench/Trocas.cpp), preloaded into the game: one line
"<CLOCK_MONOTONIC ns> <drawable>" per glXSwapBuffers, the clock time.monotonic_ns() reads.
Before each change the game is left until it has shown nothing for a while, so the first frame
after the signal is the one the change brought. The game shows the repository's own pictures, as
a player's does (--fixtures PASTA for others)."""

import argparse
import os
import signal
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "e2e"))

import quirindal_e2e as e2e

REPOSITORIO = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..")
QUIETO = 0.5  # s without a frame: the game at rest
TAMANHOS = {1: (800, 600), 2: (1600, 1200)}


def quadros(caminho):
    """The displayed frames' times so far, in ns."""
    try:
        with open(caminho) as f:
            return [int(linha.split()[0]) for linha in f if linha.strip()]
    except FileNotFoundError:
        return []


def espera_repouso(caminho):
    def quieto():
        ultimos = quadros(caminho)
        return not ultimos or time.monotonic_ns() - ultimos[-1] > QUIETO * 1e9

    e2e.wait_until(quieto, intervalo=0.05, mensagem="o jogo não parou de desenhar")


def mede(s, caminho, menu, escala):
    """SIGHUP to the first frame after it, in ms, once the menu stands at escala's size."""
    espera_repouso(caminho)
    s.ajustes.escreve({"Gdk/WindowScalingFactor": escala})  # the time runs from the signal
    inicio = time.monotonic_ns()
    s.ajustes.processo.send_signal(signal.SIGHUP)
    depois = e2e.wait_until(lambda: [t for t in quadros(caminho) if t > inicio], intervalo=0.002,
                            mensagem="nenhum quadro depois do sinal")
    e2e.wait_until(lambda: menu.tamanho() == TAMANHOS[escala],
                   mensagem="o menu não ficou %r" % (TAMANHOS[escala],))
    return (depois[0] - inicio) / 1e6


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--trocas", required=True, help="libtrocas.so")
    p.add_argument("--vezes", type=int, default=15)
    args, resto = p.parse_known_args()
    if not any(a.startswith("--fixtures") for a in resto):
        resto += ["--fixtures", os.path.join(REPOSITORIO, "Imagens")]
    sys.argv[1:] = resto
    e2e.config()
    pasta = tempfile.mkdtemp(prefix="quirindal-reescala-")
    caminho = os.path.join(pasta, "trocas.txt")
    ambiente = {"LD_PRELOAD": os.path.abspath(args.trocas), "QUIRINDAL_TROCAS": caminho}
    tempos = {2: [], 1: []}
    with e2e.Sessao(tela="3840x2160x24", xsettings={"Gdk/WindowScalingFactor": 1},
                    ambiente=ambiente) as s:
        menu = s.janela(e2e.TITULO_MENU)
        for _ in range(args.vezes):
            for escala in (2, 1):
                tempos[escala].append(mede(s, caminho, menu, escala))
        espera_repouso(caminho)
        antes = len(quadros(caminho))
        for i in range(100):
            s.ajustes.muda({"Gdk/WindowScalingFactor": 1 + i % 2})
            time.sleep(0.01)
        s.ajustes.espera_assentar()
        e2e.wait_until(lambda: menu.tamanho() == TAMANHOS[2])
        espera_repouso(caminho)
        rajada = len(quadros(caminho)) - antes
    os.remove(caminho)
    os.rmdir(pasta)
    for escala, nome in ((2, "1 -> 2"), (1, "2 -> 1")):
        t = tempos[escala]
        print("SIGHUP ao primeiro quadro, %s: mediana %.1f ms (de %.1f a %.1f, %d vezes)"
              % (nome, statistics.median(t), min(t), max(t), len(t)))
    print("cem mudanças num segundo: %d quadros mostrados" % rajada)


if __name__ == "__main__":
    main()
