# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Pictures and fonts that can't be read: every screen still opens, takes clicks and closes,
the program ends cleanly, and each bad file is reported on stderr once, not on every frame."""

import os
import random
import struct
import subprocess
import sys
import tempfile
import time
import zlib

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import quirindal_e2e as e2e
from quirindal_e2e import MESA, TITULO_JOGO, TITULO_MENU, near

# A window at rest redraws only every few seconds on its own, so during this pause the pointer
# leaves it and comes back, which redraws it at once, a few times: a file read again on every
# frame shows up in stderr meanwhile.
PARADA = 1.5
VOLTAS = 3
# Reads of one file in a run below: once for the menu, once for the gallery, once when its
# picture is picked; whatever a screen reads when it opens, it reads once.
POUCAS = 3

# (button on the menu, title, size, files read when it opens or draws its first frame)
MENU = (None, TITULO_MENU, (800, 600),
        ["Imagens/Icone.png", "Imagens/BG2.jpg", "Imagens/BotaoMolde.png", "Imagens/Carta1.png",
         "Imagens/Carta2.png", "Imagens/Carta3.png", "Fontes/arial.ttf",
         "Fontes/Morvane Solid.ttf"])
ESCOLHA = ((400, 320), "Mudar Cartas", (754, 665),
           ["Imagens/MudaCartasFundo.png", "Imagens/CartaTras.png"]
           + ["Imagens/Carta%d.png" % n for n in (1, 4, 5, 6, 7, 8, 9, 10)])
JOGO = ((400, 120), TITULO_JOGO, (900, 550),
        ["Imagens/BG4.png", "Imagens/CartaJ.png", "Imagens/CartaTras.png"])
TUTORIAL = ((400, 220), "Tutorial", (800, 600),
            ["Imagens/TutorialFundo.png", "Imagens/Tutorial1.png"])
SOBRE = ((400, 420), "Sobre o Jogo", (600, 375), ["Imagens/Sj.jpg"])
SAIR = (400, 520)

# Gallery places (picture number: a point inside it) and what the game's clicks hit.
LUGAR = {1: (75, 268), 4: (530, 268), 7: (227, 568), 9: (530, 568)}
COMPRAR = (250, 500)
MAO_0 = (150, 370)
SAIR_DO_JOGO = (625, 505)

# The game's deck: 18 cards from x=290, 27 px apart, each showing its rightmost 27 px.
DECK_Y = 150
DECK_X = [290 + 27 * i + 87 for i in range(18)]
CARTA7 = (120, 60, 20)
CARTA9 = (60, 20, 120)

LARGURA_DEMAIS = 40000  # beyond any graphics card's largest texture


def bytes_ao_acaso(nome):
    # One fixed stream per file name: the same garbage on every run.
    return random.Random("quirindal " + nome).randbytes(4096)


def largo_demais(formato):
    """A LARGURA_DEMAISx100 red picture in formato ("png", "jpg")."""
    # Debian's ImageMagick policy stops at 16K pixels wide; a policy of our own lets it through.
    with tempfile.TemporaryDirectory() as pasta:
        with open(os.path.join(pasta, "policy.xml"), "w") as f:
            f.write('<policymap><policy domain="resource" name="width" value="64KP"/></policymap>')
        return subprocess.run(
            ["convert", "-size", "%dx100" % LARGURA_DEMAIS, "xc:red", formato + ":-"],
            env=dict(os.environ, MAGICK_CONFIGURE_PATH=pasta), stdout=subprocess.PIPE,
            check=True).stdout


def png_enorme(lado):
    """A real lado x lado grey PNG, small on disk and lado * lado * 4 bytes decoded."""
    linha = b"\0" + b"\x80" * lado  # no filter, then the row's pixels
    z = zlib.compressobj(9)
    dados = b"".join(z.compress(linha) for _ in range(lado)) + z.flush()

    def pedaco(tipo, corpo):
        return (struct.pack(">I", len(corpo)) + tipo + corpo
                + struct.pack(">I", zlib.crc32(tipo + corpo)))

    return (b"\x89PNG\r\n\x1a\n" + pedaco(b"IHDR", struct.pack(">IIBBBBB", lado, lado, 8, 0, 0, 0, 0))
            + pedaco(b"IDAT", dados) + pedaco(b"IEND", b""))


def vermelho(c):
    return c[0] > 150 and c[1] < 80 and c[2] < 80


def aviso(img):
    return frozenset((x, y) for y in range(0, 70) for x in range(0, 754)
                     if vermelho(img.pixel(x, y)))


def por_nome(nomes):
    """Each file's messages are the ones naming it as SFML writes it: in quotes (SFML 2) or
    on a line of its own after "Provided path: " (SFML 3)."""
    return {nome: ('"%s"' % nome, "Provided path: %s\n" % nome) for nome in nomes}


def vezes(erros, marca):
    """How often a mark (a tuple of texts that mean the same) shows in erros."""
    return sum(erros.count(m) for m in marca)


class ArquivosRuinsTeste(e2e.CasoE2E):
    def conta(self, s, marcas):
        erros = s.programa.erros()
        return {m: vezes(erros, m) for m in set(marcas.values())}

    def espera_relatos(self, s, marcas, lidos):
        """Waits until every bad file among lidos has been reported."""
        precisa = {}
        for nome in lidos:
            if nome in marcas:
                precisa[marcas[nome]] = precisa.get(marcas[nome], set()) | {nome}
        e2e.wait_until(lambda: all(c >= len(precisa.get(m, ())) for m, c in
                                   self.conta(s, marcas).items()),
                       mensagem="sem relato de %s no stderr:\n%s" % (sorted(lidos & marcas.keys()),
                                                                     s.programa.erros()))

    def parada_sem_relatos(self, s, marcas, janela):
        """A window at rest reports nothing new: nothing is read again frame after frame."""
        antes = self.conta(s, marcas)
        for _ in range(VOLTAS):
            janela.sai_e_volta()
            time.sleep(PARADA / VOLTAS)
        self.assertTrue(janela.existe(), "%r sumiu" % janela)
        depois = self.conta(s, marcas)
        novos = {m: depois[m] - antes[m] for m in depois if depois[m] != antes[m]}
        self.assertEqual(novos, {}, "relatos novos com %s parada" % janela.titulo())

    def abre(self, s, menu, tela, marcas, lidos):
        botao, titulo, tamanho, leituras = tela
        menu.clica(*botao)
        janela = s.janela(titulo)
        e2e.wait_until(lambda: janela.tamanho() == tamanho,
                       mensagem="%s não ficou com %dx%d" % ((titulo,) + tamanho))
        lidos.update(leituras)
        self.espera_relatos(s, marcas, lidos)
        self.parada_sem_relatos(s, marcas, janela)
        return janela

    def percorre(self, s, marcas, *, ve_o_aviso=False, confere_mesa=None):
        """Every screen from the menu, clicked and closed; then Sair. ve_o_aviso: the prompt
        can be read; confere_mesa(janela) checks the game's table."""
        menu = s.janela(TITULO_MENU)
        self.assertEqual(menu.tamanho(), MENU[2])
        lidos = set(MENU[3])
        self.espera_relatos(s, marcas, lidos)
        self.parada_sem_relatos(s, marcas, menu)

        # Picks count even when their picture can't be read: the prompt moves on (seen only
        # where the font is there to draw it).
        escolha = self.abre(s, menu, ESCOLHA, marcas, lidos)
        for figura in (4, 7, 9):
            antes = aviso(escolha.captura()) if ve_o_aviso else None
            escolha.clica(*LUGAR[figura])
            if ve_o_aviso:
                escolha.espera_desenho(lambda i: aviso(i) != antes,
                                       mensagem="o aviso não mudou com a figura %d" % figura)
        escolha.clica(*LUGAR[1])  # after three picks: ignored
        escolha.fecha()
        escolha.espera_sumir()

        jogo = self.abre(s, menu, JOGO, marcas, lidos)
        if confere_mesa is not None:
            confere_mesa(jogo)
        for ponto in (COMPRAR, MAO_0, COMPRAR):
            jogo.clica(*ponto)
        jogo.clica(*SAIR_DO_JOGO)
        jogo.espera_sumir()

        for tela in (TUTORIAL, SOBRE):
            janela = self.abre(s, menu, tela, marcas, lidos)
            janela.clica(100, 100)
            janela.fecha()
            janela.espera_sumir()

        self.assertTrue(s.programa.vivo())
        menu.clica(*SAIR)
        self.assertEqual(s.programa.espera_fim(), 0, s.programa.erros())
        for marca, vezes in self.conta(s, marcas).items():
            self.assertLessEqual(vezes, POUCAS, "%s relatado %d vezes" % (marca, vezes))
        return lidos

    def test_arquivos_ilegiveis(self):
        todos = e2e.figuras_e_fontes()
        casos = [  # (name, Sessao options)
            ("sem as pastas Imagens e Fontes", {"sem_pastas": ("Imagens", "Fontes")}),
            ("arquivos vazios", {"trocar_todos": lambda nome: b""}),
            ("bytes ao acaso", {"trocar_todos": bytes_ao_acaso}),
        ]
        for nome, opcoes in casos:
            with self.subTest(nome):
                with e2e.Sessao(**opcoes) as s:
                    lidos = self.percorre(s, por_nome(todos))
                    # Every picture and font of the game is read by one screen or another.
                    self.assertEqual(set(todos) - lidos, set())

    def test_figuras_largas_demais_para_a_placa(self):
        marca = ("(%dx100" % LARGURA_DEMAIS,)  # SFML names the size, not the file
        marcas = {"Imagens/Carta4.png": marca, "Imagens/BG2.jpg": marca}
        with e2e.Sessao(substituir={"Carta4.png": largo_demais("png"),
                                    "BG2.jpg": largo_demais("jpg")}) as s:
            self.percorre(s, marcas, ve_o_aviso=True, confere_mesa=self.sem_a_figura_4)

    def test_figura_enorme_recusada_e_a_tela_abre(self):
        # 16000x16000 takes 1 GB decoded, 4 GB doubled at 2x: under a 4 GiB address space
        # that once ended the game as the menu read it ahead.
        enorme = png_enorme(16000)
        botao, titulo, tamanho, _ = ESCOLHA
        for escala in (1, 2):
            with self.subTest(escala=escala):
                with e2e.Sessao(tela="3840x2160x24", argumentos=["--escala", str(escala)],
                                substituir={"MudaCartasFundo.png": enorme},
                                memoria=4 << 30) as s:
                    menu = s.janela(TITULO_MENU)
                    menu.clica(botao[0] * escala, botao[1] * escala)
                    escolha = s.janela(titulo)
                    e2e.wait_until(lambda: escolha.tamanho() == (tamanho[0] * escala,
                                                                 tamanho[1] * escala))
                    e2e.wait_until(lambda: "16000x16000" in s.programa.erros(),
                                   mensagem="a figura enorme não foi relatada:\n%s"
                                   % s.programa.erros())
                    relato = [linha for linha in s.programa.erros().splitlines()
                              if "16000x16000" in linha]
                    self.assertEqual(len(relato), 1, relato)
                    self.assertIn('"Imagens/MudaCartasFundo.png"', relato[0])
                    escolha.fecha()
                    escolha.espera_sumir()
                    menu.clica(SAIR[0] * escala, SAIR[1] * escala)
                    self.assertEqual(s.programa.espera_fim(), 0, s.programa.erros())

    def sem_a_figura_4(self, jogo):
        # Picked first, the picture that can't be shown took the first kind's place: those
        # cards are not drawn, so the table, or the card under, shows through.
        img = jogo.espera_desenho(lambda i: near(i.pixel(285, DECK_Y), MESA),
                                  mensagem="a mesa não apareceu")
        cores = [img.pixel(x, DECK_Y) for x in DECK_X]
        self.assertLessEqual(set(cores), {CARTA7, CARTA9, MESA}, "cores do baralho: %s" % cores)
        self.assertTrue({CARTA7, CARTA9} & set(cores), "cores do baralho: %s" % cores)


if __name__ == "__main__":
    e2e.principal()
