# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""`cmake --install` of the built tree into a fresh prefix (with a space in its path), then the
installed game as a player gets it: every file in its place, a valid desktop entry and
metainfo, and the launcher started from another folder under its own Xvfb opens the menu with
the installed pictures, fonts and window icon. Builds nothing itself.

    test_instalacao.py --cmake cmake --arvore build --fonte . --fecha build/tests/e2e/fecha_janela
"""

import filecmp
import gzip
import os
import re
import shlex
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import quirindal_e2e as e2e
from quirindal_e2e import TITULO_MENU, near

ID = "org.example.quirindal"
LADOS_ICONE = (16, 32, 48, 64, 128, 256)

_args = None


def roda(cmd, **kw):
    kw.setdefault("stdin", subprocess.DEVNULL)
    kw.setdefault("timeout", 120)
    return subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.PIPE, **kw)


def sem_tela():
    return {k: v for k, v in os.environ.items()
            if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY")}


def tamanho_png(caminho):
    with open(caminho, "rb") as f:
        cabeca = f.read(24)
    if cabeca[:8] != b"\x89PNG\r\n\x1a\n" or cabeca[12:16] != b"IHDR":
        raise AssertionError("%s não é um PNG" % caminho)
    return struct.unpack(">II", cabeca[16:24])


def pixels(caminho, formato):
    """The picture's pixels as rows of bytes, formato "rgb" or "rgba", and its size."""
    largura, altura = (int(n) for n in roda(
        ["identify", "-format", "%w %h", caminho], check=True).stdout.split())
    dados = roda(["convert", caminho, "-depth", "8", formato + ":-"], check=True).stdout
    return largura, altura, dados


def entrada_desktop(caminho):
    """The [Desktop Entry] group's keys, values still escaped."""
    chaves = {}
    with open(caminho, encoding="utf-8") as f:
        for linha in f:
            linha = linha.rstrip("\n")
            if linha and not linha.startswith(("#", "[")):
                chave, valor = linha.split("=", 1)
                chaves[chave] = valor
    return chaves


def comando_exec(valor):
    """An Exec value as the argument list a desktop runs: the string escapes first, then the
    command-line quoting, then %% for %."""
    bruto = re.sub(r"\\(.)", lambda m: {"s": " ", "n": "\n", "t": "\t", "r": "\r"}.get(
        m.group(1), m.group(1) if m.group(1) == "\\" else "\\" + m.group(1)), valor)
    return [a.replace("%%", "%") for a in shlex.split(bruto, posix=True)]


class SessaoInstalada(e2e.Sessao):
    """Xvfb plus a command started in a folder of our choice, with no pictures of ours: the
    installed launcher must find its own."""

    def __init__(self, cfg, pasta):
        super().__init__(cfg)
        self.pasta = pasta

    def __enter__(self):
        try:
            self.xvfb.__enter__()
            self.programa = e2e.Programa(self.config.programa, self.pasta, self.xvfb.env())
        except BaseException:
            self.__exit__(None, None, None)
            raise
        return self


class InstalacaoTeste(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.raiz = tempfile.mkdtemp(prefix="quirindal-instalacao-")
        cls.prefixo = os.path.join(cls.raiz, "pre fixo")
        r = roda([_args.cmake, "--install", _args.arvore, "--prefix", cls.prefixo])
        if r.returncode != 0:
            shutil.rmtree(cls.raiz, ignore_errors=True)
            raise AssertionError("cmake --install falhou:\n%s%s" % (
                r.stdout.decode(errors="replace"), r.stderr.decode(errors="replace")))
        cls.dados = os.path.join(cls.prefixo, "share", "games", "quirindal")
        cls.lancador = os.path.join(cls.prefixo, "games", "quirindal")
        cls.desktop = os.path.join(cls.prefixo, "share", "applications", ID + ".desktop")
        cls.metainfo = os.path.join(cls.prefixo, "share", "metainfo", ID + ".metainfo.xml")

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.raiz, ignore_errors=True)

    def pasta_vazia(self):
        pasta = tempfile.mkdtemp(prefix="outra-pasta-", dir=self.raiz)
        self.addCleanup(shutil.rmtree, pasta, True)
        return pasta

    def test_arquivos_nos_lugares(self):
        for pasta in ("Imagens", "Fontes"):
            origem = os.path.join(_args.fonte, pasta)
            nomes = sorted(os.listdir(origem))
            with self.subTest(pasta=pasta):
                self.assertEqual(sorted(os.listdir(os.path.join(self.dados, pasta))), nomes)
                _, diferentes, erros = filecmp.cmpfiles(
                    origem, os.path.join(self.dados, pasta), nomes, shallow=False)
                self.assertEqual(diferentes + erros, [])
        self.assertIn("Icone.png", os.listdir(os.path.join(self.dados, "Imagens")))
        self.assertTrue(any(n.startswith("LICENCA") for n in os.listdir(
            os.path.join(self.dados, "Fontes"))))

        programa = os.path.join(self.prefixo, "libexec", "quirindal", "quirindal")
        for caminho, inicio in ((self.lancador, b"#!/bin/sh\n"), (programa, b"\x7fELF")):
            with self.subTest(caminho=caminho):
                self.assertTrue(os.access(caminho, os.X_OK))
                with open(caminho, "rb") as f:
                    self.assertEqual(f.read(len(inicio)), inicio)

        icones = os.path.join(self.prefixo, "share", "icons", "hicolor")
        for lado in LADOS_ICONE:
            with self.subTest(icone=lado):
                self.assertEqual(tamanho_png(os.path.join(
                    icones, "%dx%d" % (lado, lado), "apps", ID + ".png")), (lado, lado))
        self.assertTrue(filecmp.cmp(os.path.join(icones, "scalable", "apps", ID + ".svg"),
                                    os.path.join(_args.fonte, "art", "icone.svg"), shallow=False))

        manual = os.path.join(self.prefixo, "share", "man", "man6", "quirindal.6.gz")
        with open(manual, "rb") as f:
            self.assertEqual(f.read(8)[4:8], b"\0\0\0\0", "gzip com data (faltou -n)")
        with gzip.open(manual, "rt", encoding="utf-8") as f:
            self.assertRegex(f.read(), r"(?m)^\.TH QUIRINDAL 6 ")
        # The documents come from the source's own files, none from debian/ (a release's tarball
        # has none): NEWS as the changelog, the copyright summary, the licences' texts.
        doc = os.path.join(self.prefixo, "share", "doc", "quirindal")
        self.assertEqual(sorted(os.listdir(doc)), ["LICENSES", "changelog.gz", "copyright"])
        with gzip.open(os.path.join(doc, "changelog.gz"), "rb") as f, \
                open(os.path.join(_args.fonte, "NEWS"), "rb") as noticias:
            self.assertEqual(f.read(), noticias.read())
        self.assertTrue(filecmp.cmp(os.path.join(doc, "copyright"),
                                    os.path.join(_args.fonte, "COPYRIGHT"), shallow=False))
        licencas = sorted(os.listdir(os.path.join(_args.fonte, "LICENSES")))
        self.assertIn("GPL-3.0-or-later.txt", licencas)
        self.assertEqual(sorted(os.listdir(os.path.join(doc, "LICENSES"))), licencas)
        _, diferentes, erros = filecmp.cmpfiles(os.path.join(_args.fonte, "LICENSES"),
                                                os.path.join(doc, "LICENSES"), licencas,
                                                shallow=False)
        self.assertEqual(diferentes + erros, [])

    def test_entrada_desktop_e_metainfo_validas(self):
        for cmd in (["desktop-file-validate", self.desktop],
                    ["appstreamcli", "validate", "--no-net", "--strict", self.metainfo],
                    ["appstreamcli", "validate-tree", "--no-net", "--strict", self.prefixo]):
            with self.subTest(cmd=cmd[0:2]):
                r = roda(cmd)
                relato = (r.stdout + r.stderr).decode(errors="replace")
                self.assertEqual(r.returncode, 0, relato)
                if cmd[0] == "desktop-file-validate":
                    self.assertEqual(relato, "")  # it also prints hints with status 0

        e = entrada_desktop(self.desktop)
        self.assertEqual(e["Type"], "Application")
        self.assertEqual(e["Categories"], "Game;CardGame;")
        for chave in ("Name", "Name[pt]", "Comment", "Comment[pt]"):
            self.assertTrue(e.get(chave), chave)
        self.assertEqual(e["Icon"], ID)
        self.assertEqual(comando_exec(e["Exec"]), [self.lancador])
        self.assertEqual(e["TryExec"], self.lancador)

        with open(self.metainfo, encoding="utf-8") as f:
            meta = f.read()
        self.assertIn("<launchable type=\"desktop-id\">%s.desktop</launchable>" % ID, meta)
        self.assertIn("Desenvolvedores do Quirindal</", meta)
        versao = roda([self.lancador, "--version"], env=sem_tela()).stdout.decode().split()[-1]
        self.assertIn('<release version="%s"' % versao, meta)

    def test_noticias_changelog_e_metainfo_contam_o_mesmo(self):
        # NEWS: "Quirindal 1.0.0 (2026-12-15)", then "  * item" lines, wrapped items indented.
        with open(os.path.join(_args.fonte, "NEWS"), encoding="utf-8") as f:
            noticias = f.read().split("\n\n")
        cabeca = re.fullmatch(r"Quirindal (\S+) \((\d{4}-\d\d-\d\d)\)", noticias[0])
        self.assertIsNotNone(cabeca, noticias[0])
        versao, data = cabeca.groups()
        itens = lambda texto: [" ".join(i.split()) for i in re.split(r"(?m)^\s*\* ", texto)[1:]]
        esperados = itens(noticias[1])
        self.assertTrue(esperados)

        # The Debian package's changelog, where the tree has one (a release's tarball has none):
        # the same upstream version, Debian revision 1 or later.
        debian = os.path.join(_args.fonte, "debian", "changelog")
        if os.path.exists(debian):
            with open(debian, encoding="utf-8") as f:
                changelog = f.read().split("\n\n")
            self.assertRegex(changelog[0], r"^quirindal \(%s-[1-9][0-9]*\) " % re.escape(versao))
            self.assertEqual(itens(changelog[1]), esperados)
            dia = roda(["date", "-u", "-d", data, "+%a, %d %b %Y"], env={"LC_ALL": "C"})
            self.assertIn("  %s " % dia.stdout.decode().strip(), changelog[2])

        with open(self.metainfo, encoding="utf-8") as f:
            meta = f.read()
        lancamento = re.search(r'<release version="([^"]+)" date="([^"]+)">(.*?)</release>',
                               meta, re.S)
        self.assertEqual(lancamento.group(1, 2), (versao, data))
        self.assertEqual([" ".join(i.split()) for i in re.findall(r"<li>(.*?)</li>",
                                                                  lancamento.group(3), re.S)],
                         esperados)
        self.assertEqual(roda([self.lancador, "--version"], env=sem_tela()).stdout.decode(),
                         "Quirindal %s\n" % versao)

    def test_lancador_de_outra_pasta_passa_os_argumentos(self):
        # Also through a link in another folder, as a packager or a user may make one.
        atalho = os.path.join(self.pasta_vazia(), "jogo")
        os.symlink(self.lancador, atalho)
        casos = [  # (arguments, status, stdout, stderr's first line)
            (["--version"], 0, lambda s: re.fullmatch(r"Quirindal \d+\.\d+\.\d+\n", s), ""),
            (["--help"], 0, lambda s: s.startswith("Uso: quirindal "), ""),
            (["--nada"], 2, lambda s: s == "", 'quirindal: opção desconhecida "--nada"'),
            (["com espaço"], 2, lambda s: s == "", 'quirindal: argumento inesperado "com espaço"'),
            (["-h", "$HOME"], 2, lambda s: s == "",
             'quirindal: argumento a mais depois de -h: "$HOME"'),
        ]
        for comando in (self.lancador, atalho):
            for argumentos, status, saida, erro in casos:
                with self.subTest(comando=comando, argumentos=argumentos):
                    r = roda([comando] + argumentos, cwd=self.pasta_vazia(), env=sem_tela())
                    texto = r.stdout.decode("utf-8")
                    erros = r.stderr.decode("utf-8")
                    self.assertEqual(r.returncode, status, erros)
                    self.assertTrue(saida(texto), texto)
                    self.assertEqual(erros.split("\n")[0], erro)

    def test_menu_abre_da_entrada_desktop_com_as_figuras_instaladas(self):
        entrada = entrada_desktop(self.desktop)
        comando = comando_exec(entrada["Exec"])
        # The launcher is a shell script: only fecha_janela may need one of its own (a build
        # for another architecture).
        cfg = e2e.Config(programa=comando[0], fecha=os.path.abspath(_args.fecha),
                         fixtures=None, fontes=None,
                         lancador_da_fecha=shlex.split(_args.lancador or ""))
        s = SessaoInstalada(cfg, self.pasta_vazia())
        s.__enter__()
        self.addCleanup(s.__exit__, None, None, None)

        menu = s.janela(TITULO_MENU)
        self.assertEqual(menu.tamanho(), (800, 600))

        # The installed pictures, where the menu draws them 1:1: the background at (0, 0),
        # the first button at (300, 95), away from its label.
        fl, _, fundo = pixels(os.path.join(self.dados, "Imagens", "BG2.jpg"), "rgb")
        bl, _, botao = pixels(os.path.join(self.dados, "Imagens", "BotaoMolde.png"), "rgba")
        esperados = []
        for x, y in ((100, 300), (700, 560), (5, 5), (250, 20)):
            i = (y * fl + x) * 3
            esperados.append(((x, y), tuple(fundo[i:i + 3])))
        for bx, by in ((30, 25), (220, 25), (60, 10)):
            i = (by * bl + bx) * 4
            self.assertEqual(botao[i + 3], 255, "ponto transparente no botão")
            esperados.append(((300 + bx, 95 + by), tuple(botao[i:i + 3])))

        def desenhado(img):
            # JPEG decoders differ a little: a wider tolerance than for the fixtures.
            return all(near(img.pixel(x, y), cor, 16) for (x, y), cor in esperados)

        img = menu.espera_desenho(desenhado, mensagem="o menu não mostra as figuras instaladas")
        amarelo = lambda c: c[0] > 170 and c[1] > 170 and c[2] < 110
        escuro = lambda c: max(c) < 90
        self.assertGreater(img.conta(40, 70, 150, 110, amarelo), 50, "título sem a fonte")
        self.assertGreater(img.conta(385, 100, 470, 140, escuro), 40, "rótulo Jogar sem a fonte")

        # The window icon is the installed Icone.png, pixel for pixel (ARGB cardinals).
        il, ia, icone = pixels(os.path.join(self.dados, "Imagens", "Icone.png"), "rgba")
        valores = s.x("xprop", "-id", str(menu.id), "-f", "_NET_WM_ICON", "32c", " = $0+",
                      "_NET_WM_ICON").split("=", 1)[1]
        valores = [int(v) for v in valores.split(",")]
        self.assertEqual(valores[:2], [il, ia])
        argb = [icone[i + 3] << 24 | icone[i] << 16 | icone[i + 1] << 8 | icone[i + 2]
                for i in range(0, len(icone), 4)]
        self.assertEqual(valores[2:2 + il * ia], argb)

        # Docks (GNOME Shell, KDE's task manager) tell the running game's windows by the class
        # in WM_CLASS, and find their launcher by it.
        classe = re.findall(r'"([^"]*)"', s.x("xprop", "-id", str(menu.id), "WM_CLASS"))
        self.assertEqual(len(classe), 2, classe)
        self.assertEqual(entrada.get("StartupWMClass"), classe[1])

        self.assertNotIn("Failed", s.programa.erros())
        menu.fecha()
        self.assertEqual(s.programa.espera_fim(), 0)


if __name__ == "__main__":
    _args = e2e.opcoes_proprias("cmake", "arvore", "fonte", "fecha", "lancador",
                                caminhos=("arvore", "fonte"), opcionais=("lancador",))
    unittest.main(verbosity=2)
