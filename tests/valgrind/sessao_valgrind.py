# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Two scripted sessions of the real program under valgrind memcheck. First "Sair" as soon as
the menu shows, while the pictures of the other screens are still being read ahead on their
own thread; then the menu, a whole game played to a result, the card selection with three
picks, the tutorial, the about page, and out through "Sair". Fails when the program does not
end with status 0 or valgrind reports an error (a definite or indirect leak counts as one).
The second session's log is --registro; the first's the same name with "-cedo" before its
extension.

    python3 sessao_valgrind.py --programa build/quirindal --fecha build/.../fecha_janela \
        --supressoes tests/valgrind/quirindal.supp --registro valgrind.log [--gerar]

--gerar adds --gen-suppressions=all, to write new suppressions from the log.
"""

import argparse
import os
import re
import shlex
import stat
import sys
import tempfile
import time

_AQUI = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(_AQUI, "..", "e2e"))

import quirindal_e2e as e2e  # noqa: E402
from quirindal_e2e import (BOTAO, CORINGA, CORES_TIPOS, FUNDO_MENU, MESA, VERSO,  # noqa: E402
                           near, tipo_da_cor)

ERRO_VALGRIND = 97  # valgrind's exit status when it found errors; the game never uses it

# Everything under valgrind is some 20 to 50 times slower: generous waits.
ESPERA_INICIO = 240.0
ESPERA = 90.0

# Menu buttons.
JOGAR, TUTORIAL, MUDAR_CARTAS, SOBRE, SAIR = (400, 120), (400, 220), (400, 320), (400, 420), (400, 520)

# The table (see tests/e2e/test_jogo.py): the deck's tail card is drawn at x = 749, each
# card nearer the head 27 px to the left and over it; the hand slots and the buttons.
DECK_Y = 150
SLOTS_X = (100, 249, 398, 547, 696)
MAO_Y = 370
COMPRAR = (275, 505)
LIMITE = 26
JOKER = 0
MOVIMENTOS_POR_CARTA = 5  # a random card joins after every fifth move

# The card selection screen: the fixture pictures by number and where they are drawn.
FIGURAS = {1: (200, 40, 40), 2: (40, 160, 40), 3: (40, 40, 200), 4: (200, 200, 40),
           5: (40, 200, 200), 6: (200, 40, 200), 7: (120, 60, 20), 8: (20, 120, 60),
           9: (60, 20, 120), 10: (240, 140, 0)}
COLUNAS_X = (24, 175, 326, 477, 628)
FILEIRAS_Y = (200, 500)
ESCOLHAS = (4, 7, 9)

FIGURA_TUTORIAL = (100, 100, 180)
FUNDO_SOBRE = (235, 225, 200)  # a JPEG: wider tolerance


def log(msg):
    print(msg, flush=True)


# --- Reading the table -----------------------------------------------------------------------

def x_da_carta(n, i):
    """Left edge of card i (0 = head) of a deck of n cards."""
    return 749 - 27 * (n - 1 - i)


def codigo_da_cor(cor):
    if near(cor, CORINGA):
        return JOKER
    return tipo_da_cor(cor)


def le_baralho(img):
    """The deck, head first, as card codes; None when it cannot be read (a frame in between,
    or the result drawn over it)."""
    for n in range(1, 31):
        x = x_da_carta(n, 0)
        if x - 5 < 0:
            break
        if near(img.pixel(x - 5, DECK_Y), MESA) and codigo_da_cor(img.pixel(x + 5, DECK_Y)) is not None:
            # Every card but the head shows only its right 27 px: read it at x + 87.
            cartas = [codigo_da_cor(img.pixel(x_da_carta(n, i) + 87, DECK_Y)) for i in range(n)]
            return None if None in cartas else cartas
    return None


def le_mao(img):
    """The five slots: a code, or None for a free slot; False when a slot cannot be read."""
    mao = []
    for x in SLOTS_X:
        cor = img.pixel(x + 50, MAO_Y)
        if near(cor, VERSO):
            mao.append(None)
        else:
            c = codigo_da_cor(cor)
            if c is None:
                return False
            mao.append(c)
    return mao


def perdeu_desenhado(img):
    # "Você" in black over the deck and "Perdeu" in pure red below it.
    pretos = img.conta(360, 105, 600, 190, lambda c: max(c) < 50)
    vermelhos = img.conta(260, 255, 660, 380, lambda c: c[0] > 225 and c[1] < 50 and c[2] < 50)
    return pretos > 100 and vermelhos > 300


# --- The rules, as far as the driver needs them ----------------------------------------------

def combinam(c1, c2, c3):
    """Tail first: three equal, or a joker with the other two equal."""
    return ((c1 == c2 == c3) or (c1 == c2 and c3 == JOKER) or (c1 == c3 and c2 == JOKER)
            or (c2 == c3 and c1 == JOKER))


class Mesa:
    def __init__(self, baralho, mao):
        self.baralho = list(baralho)
        self.mao = list(mao)

    def copia(self):
        return Mesa(self.baralho, self.mao)

    def compra(self):
        slot = self.mao.index(None)
        self.mao[slot] = self.baralho.pop(0)

    def joga(self, slot):
        self.baralho.append(self.mao[slot])
        self.mao[slot] = None
        b = self.baralho
        if len(b) >= 3 and combinam(b[-1], b[-2], b[-3]):
            del b[-3:]

    def casaria(self, slot):
        b = self.baralho
        return len(b) >= 2 and combinam(self.mao[slot], b[-1], b[-2])


def proximo_movimento(mesa):
    """Towards a loss: play a hand card that makes no match, the joker first; else buy.
    ("comprar", None) or ("jogar", slot)."""
    seguras = [s for s, c in enumerate(mesa.mao) if c is not None and not mesa.casaria(s)]
    if seguras:
        # The joker goes first: it matches more tails than any other card.
        seguras.sort(key=lambda s: (mesa.mao[s] != JOKER, mesa.mao[s] == mesa.baralho[-1]))
        return ("jogar", seguras[0])
    if None in mesa.mao and mesa.baralho:
        return ("comprar", None)
    # A full hand where every card matches: a match shrinks the deck, but the game goes on.
    return ("jogar", next(s for s, c in enumerate(mesa.mao) if c is not None))


# --- The session -----------------------------------------------------------------------------

def espera_menu(menu):
    menu.espera_desenho(lambda img: near(img.pixel(310, 100), BOTAO)
                        and near(img.pixel(100, 300), FUNDO_MENU),
                        timeout=ESPERA, mensagem="o menu não desenhou")


def abre(s, menu, botao, titulo):
    espera_menu(menu)
    menu.clica(*botao)
    return s.janela(titulo, timeout=ESPERA)


def fecha(s, janela):
    janela.fecha()
    janela.espera_sumir(timeout=ESPERA)
    return s.janela(e2e.TITULO_MENU, timeout=ESPERA)


def joga_ate_perder(s, menu):
    """Plays a whole game to a loss, printing how many moves it took; returns the menu."""
    jogo = abre(s, menu, JOGAR, e2e.TITULO_JOGO)

    def le(img):
        b, m = le_baralho(img), le_mao(img)
        return (b, m) if b and m else None

    img = jogo.espera_desenho(lambda i: le(i) is not None and le_mao(i)[4] == JOKER,
                              timeout=ESPERA, mensagem="primeiro quadro do jogo")
    mesa = Mesa(*le(img))
    log("baralho inicial: %s" % mesa.baralho)
    movimentos = 0
    while len(mesa.baralho) <= LIMITE:
        # The moves up to the next random card are known in advance: click them all, then
        # read the table once, the new card included.
        esperada = mesa.copia()
        ate_a_carta = MOVIMENTOS_POR_CARTA - movimentos % MOVIMENTOS_POR_CARTA
        feitos = 0
        while feitos < ate_a_carta and len(esperada.baralho) <= LIMITE:
            acao, slot = proximo_movimento(esperada)
            if acao == "comprar":
                esperada.compra()
                jogo.clica(*COMPRAR)
            else:
                esperada.joga(slot)
                jogo.clica(SLOTS_X[slot] + 50, MAO_Y)
            feitos += 1
        movimentos += feitos
        carta_nova = movimentos % MOVIMENTOS_POR_CARTA == 0 and esperada.baralho
        if carta_nova:
            esperada.baralho.append(None)  # random: read from the table
        if len(esperada.baralho) > LIMITE:
            break

        def confere(i, esperada=esperada):
            b, m = le_baralho(i), le_mao(i)
            if b is None or m != esperada.mao or len(b) != len(esperada.baralho):
                return False
            return all(e is None or e == c for e, c in zip(esperada.baralho, b))

        img = jogo.espera_desenho(confere, timeout=ESPERA, mensagem=(
            "a mesa não ficou como previsto depois de %d movimentos: baralho %s, mão %s"
            % (movimentos, esperada.baralho, esperada.mao)))
        mesa = Mesa(le_baralho(img), le_mao(img))
        log("%2d movimentos: %2d cartas no baralho, mão %s" % (movimentos, len(mesa.baralho),
                                                              mesa.mao))
    jogo.espera_desenho(perdeu_desenhado, timeout=ESPERA, mensagem="\"Você Perdeu\" não apareceu")
    log("perdeu em %d movimentos" % movimentos)
    jogo.clica(450, 50)  # after the end any click closes the table
    jogo.espera_sumir(timeout=ESPERA)
    return s.janela(e2e.TITULO_MENU, timeout=ESPERA)


def centro(figura):
    fileira, coluna = divmod(figura - 1, 5)
    return COLUNAS_X[coluna] + 50, FILEIRAS_Y[fileira] + 68


def escolhe_cartas(s, menu):
    escolha = abre(s, menu, MUDAR_CARTAS, "Mudar Cartas")
    escolha.espera_desenho(lambda i: near(i.pixel(*centro(1)), FIGURAS[1])
                           and near(i.pixel(*centro(2)), VERSO),
                           timeout=ESPERA, mensagem="a galeria não apareceu")
    for figura in ESCOLHAS:
        escolha.clica(*centro(figura))
        escolha.espera_desenho(lambda i, f=figura: near(i.pixel(*centro(f)), VERSO),
                               timeout=ESPERA, mensagem="a figura %d não foi escolhida" % figura)
    return fecha(s, escolha)


def le_pagina(s, menu, botao, titulo, desenhada):
    janela = abre(s, menu, botao, titulo)
    janela.espera_desenho(desenhada, timeout=ESPERA, mensagem="%s não desenhou" % titulo)
    return fecha(s, janela)


def sessao(cfg, registro, passos):
    inicio = time.monotonic()

    def marca(nome):
        log("[%6.1f s] %s" % (time.monotonic() - inicio, nome))

    with e2e.Sessao(cfg) as s:
        try:
            return passos(s, marca)
        except AssertionError:
            # What the screen showed when a wait ran out, for the report.
            tela = os.path.splitext(registro)[0] + "-tela.png"
            s.x("import", "-window", "root", tela)
            log("tela no momento da falha: %s" % tela)
            raise


def sai_logo(s, marca):
    menu = s.janela(e2e.TITULO_MENU, timeout=ESPERA_INICIO)
    menu.espera_desenho(lambda i: near(i.pixel(310, 100), BOTAO), timeout=ESPERA_INICIO,
                        mensagem="o menu não desenhou")
    marca("menu")
    menu.clica(*SAIR)
    status = s.programa.espera_fim(timeout=ESPERA_INICIO)
    marca("saída, status %d" % status)
    return status, s.programa.erros()


def percorre(s, marca):
    menu = s.janela(e2e.TITULO_MENU, timeout=ESPERA_INICIO)
    menu.espera_desenho(lambda i: near(i.pixel(310, 100), BOTAO), timeout=ESPERA_INICIO,
                        mensagem="o menu não desenhou")
    marca("menu")
    menu = joga_ate_perder(s, menu)
    marca("jogo até o fim")
    menu = escolhe_cartas(s, menu)
    marca("escolha de três cartas")
    menu = le_pagina(s, menu, TUTORIAL, "Tutorial",
                     lambda i: near(i.pixel(400, 125), FIGURA_TUTORIAL))
    marca("tutorial")
    menu = le_pagina(s, menu, SOBRE, "Sobre o Jogo",
                     lambda i: near(i.pixel(590, 5), FUNDO_SOBRE, 20))
    marca("sobre o jogo")
    espera_menu(menu)
    menu.clica(*SAIR)
    # Valgrind's leak search at exit takes a while.
    status = s.programa.espera_fim(timeout=ESPERA_INICIO)
    marca("saída, status %d" % status)
    return status, s.programa.erros()


def resumo(registro):
    with open(registro, encoding="utf-8", errors="replace") as f:
        texto = f.read()
    linhas = [l for l in texto.splitlines()
              if re.search(r"ERROR SUMMARY|LEAK SUMMARY|definitely lost:|indirectly lost:|"
                           r"possibly lost:|still reachable:|suppressed:|used_suppression:", l)]
    return linhas


def main():
    p = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    p.add_argument("--programa", required=True)
    p.add_argument("--fecha", required=True)
    p.add_argument("--fixtures", default=os.path.join(_AQUI, "..", "fixtures", "Imagens"))
    p.add_argument("--fontes", default=os.path.join(_AQUI, "..", "..", "Fontes"))
    p.add_argument("--supressoes", default=os.path.join(_AQUI, "quirindal.supp"))
    p.add_argument("--registro", required=True, help="valgrind's log file")
    p.add_argument("--gerar", action="store_true", help="--gen-suppressions=all")
    a = p.parse_args()

    # Mesa's software OpenGL. llvmpipe on the calling thread measured fastest under
    # valgrind (softpipe draws a frame some four times slower; llvmpipe's own threads only
    # take turns under valgrind).
    os.environ.update(LIBGL_ALWAYS_SOFTWARE="1", GALLIUM_DRIVER="llvmpipe", LP_NUM_THREADS="0")

    registro = os.path.abspath(a.registro)
    base, extensao = os.path.splitext(registro)
    sessoes = [("saída logo ao abrir", base + "-cedo" + extensao, sai_logo),
               ("sessão inteira", registro, percorre)]
    passaram = 0
    for nome, log_da_sessao, passos in sessoes:
        log("--- %s" % nome)
        passaram += roda(a, log_da_sessao, passos)
    # The closing line in the form CI reads after a test runner.
    log("valgrind: %d passed, %d failed" % (passaram, len(sessoes) - passaram))
    return 0 if passaram == len(sessoes) else 1


def roda(a, registro, passos):
    """One session under valgrind, its log in registro; 1 when it passed, else 0."""
    opcoes = ["--tool=memcheck", "--leak-check=full", "--show-leak-kinds=definite,indirect",
              "--errors-for-leak-kinds=definite,indirect",
              "--error-exitcode=%d" % ERRO_VALGRIND,
              # Stacks through Mesa's driver keep its name after the driver is unloaded.
              "--keep-debuginfo=yes", "--num-callers=40", "--show-error-list=yes",
              "--suppressions=" + os.path.abspath(a.supressoes), "--log-file=" + registro]
    if a.gerar:
        opcoes.append("--gen-suppressions=all")

    with tempfile.TemporaryDirectory(prefix="quirindal-valgrind-") as pasta:
        # The harness starts a plain executable: this one puts valgrind in front.
        envelope = os.path.join(pasta, "quirindal-valgrind")
        with open(envelope, "w") as f:
            f.write("#!/bin/sh\nexec valgrind %s %s \"$@\"\n"
                    % (" ".join(shlex.quote(o) for o in opcoes),
                       shlex.quote(os.path.abspath(a.programa))))
        os.chmod(envelope, stat.S_IRWXU)
        cfg = e2e.Config(envelope, os.path.abspath(a.fecha), os.path.abspath(a.fixtures),
                         os.path.abspath(a.fontes))
        inicio = time.monotonic()
        try:
            status, erros = sessao(cfg, registro, passos)
        finally:
            duracao = time.monotonic() - inicio
            log("duração: %.1f s" % duracao)
            if os.path.exists(registro):
                for linha in resumo(registro):
                    log(linha)

    if status == ERRO_VALGRIND:
        log("FALHOU: valgrind achou erros; veja %s" % registro)
    elif status != 0:
        log("FALHOU: o programa saiu com status %d\n%s" % (status, erros))
    else:
        log("OK: nenhum erro do valgrind; registro em %s" % registro)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
