# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The manual page: man reads it without a warning, it has its sections, and it agrees with
the program on the version and the options.

    test_manual.py --manual build/pacote/quirindal.6 --programa build/quirindal
"""

import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import quirindal_e2e as e2e  # noqa: E402

SECOES = ["NOME", "SINOPSE", "DESCRIÇÃO", "COMO JOGAR", "OPÇÕES", "ESCALA", "JANELAS",
          "ARQUIVOS", "STATUS DE SAÍDA"]

_args = None


def ambiente():
    env = dict(os.environ, LC_ALL="C.UTF-8", MANWIDTH="80")
    env.pop("MAN_KEEP_FORMATTING", None)
    env.pop("DISPLAY", None)
    return env


def opcoes_em(texto):
    # groff may print a minus sign or a hyphen for "\-".
    texto = texto.replace("\u2212", "-").replace("\u2010", "-")
    return set(re.findall(r"(?<![\w-])(--?[a-z][a-z-]*)", texto))


def secao(texto, nome):
    """The rendered section nome: from its heading to the next heading (a line in capitals at
    the left margin)."""
    m = re.search(r"^%s\n(.*?)(?=^\S|\Z)" % re.escape(nome), texto, re.M | re.S)
    if m is None:
        raise AssertionError("seção %s não encontrada" % nome)
    return m.group(1)


class ManualTeste(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with open(_args.manual, encoding="utf-8") as f:
            cls.fonte = f.read()
        r = subprocess.run(["man", "--warnings", "-l", _args.manual], env=ambiente(),
                           stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, timeout=60)
        cls.status = r.returncode
        cls.texto = r.stdout.decode("utf-8")
        cls.avisos = r.stderr.decode("utf-8", "replace")

    def test_man_le_sem_avisos(self):
        self.assertEqual(self.status, 0)
        self.assertEqual(self.avisos, "")
        self.assertIn("QUIRINDAL(6)", self.texto)

    def test_secoes_em_ordem(self):
        titulos = [t.strip('"') for t in re.findall(r"^\.SH\s+(.*)$", self.fonte, re.M)]
        self.assertEqual(titulos, SECOES)

    def test_versao_e_opcoes_iguais_as_do_programa(self):
        versao = subprocess.run([_args.programa, "--version"], env=ambiente(),
                                stdout=subprocess.PIPE, check=True, timeout=30).stdout.decode()
        cabecalho = re.search(r"^\.TH\s+(.*)$", self.fonte, re.M).group(1)
        self.assertIn('"%s"' % versao.strip(), cabecalho)

        ajuda = subprocess.run([_args.programa, "--help"], env=ambiente(),
                               stdout=subprocess.PIPE, check=True, timeout=30).stdout.decode()
        das_opcoes = ajuda[ajuda.index("Opções:"):].split("\n\n")[0]
        esperadas = opcoes_em(das_opcoes)
        self.assertEqual(esperadas, {"--escala", "-h", "--help", "--version"})
        self.assertEqual(opcoes_em(secao(self.texto, "OPÇÕES")), esperadas)
        self.assertEqual(opcoes_em(secao(self.texto, "SINOPSE")), esperadas)

    def test_pastas_iguais_as_da_ajuda_e_do_pacote(self):
        # The data folder --help names is where the package puts the pictures and fonts, and
        # where the manual says they are (Debian's layout for games).
        ajuda = subprocess.run([_args.programa, "--help"], env=ambiente(),
                               stdout=subprocess.PIPE, check=True, timeout=30).stdout.decode()
        self.assertIn(" /usr/share/games/quirindal,", ajuda)
        arquivos = secao(self.texto, "ARQUIVOS")
        for caminho in ("/usr/games/quirindal", "/usr/libexec/quirindal/quirindal",
                        "/usr/share/games/quirindal/Imagens/",
                        "/usr/share/games/quirindal/Fontes/"):
            with self.subTest(caminho=caminho):
                self.assertIn(caminho, arquivos)
        self.assertNotIn("/usr/share/quirindal", arquivos)


if __name__ == "__main__":
    _args = e2e.opcoes_proprias("manual", "programa")
    unittest.main(verbosity=2)
