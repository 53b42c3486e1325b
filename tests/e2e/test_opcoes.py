# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real binary's command line, with no X display at all: --help, --version and every
mistake must answer on the terminal and exit without touching X.

    test_opcoes.py --programa build/quirindal --versao 1.0.0 [--lancador "qemu-s390x -L /"]
"""

import os
import shlex
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import quirindal_e2e as e2e  # noqa: E402

DICA = 'Use "quirindal --help" para ver as opções.\n'

_args = None


def roda(programa, argumentos, cwd):
    """Runs the program (through the launcher, if given) with no display (DISPLAY,
    WAYLAND_DISPLAY and XAUTHORITY unset) in an empty folder; any attempt at a window fails."""
    env = {k: v for k, v in os.environ.items()
           if k not in ("DISPLAY", "WAYLAND_DISPLAY", "XAUTHORITY")}
    comando = shlex.split(_args.lancador or "") + [programa] + argumentos
    return subprocess.run(comando, cwd=cwd, env=env, stdin=subprocess.DEVNULL,
                          stdout=subprocess.PIPE, stderr=subprocess.PIPE, timeout=30)


class OpcoesTeste(unittest.TestCase):
    def setUp(self):
        self.pasta = tempfile.mkdtemp(prefix="quirindal-opcoes-")
        self.addCleanup(os.rmdir, self.pasta)

    def test_respostas_sem_janela(self):
        versao = "Quirindal %s\n" % _args.versao
        # (arguments, status, stdout: exact text or a test, stderr's first line or "")
        casos = [
            (["--help"], 0, lambda s: s.startswith("Uso: quirindal ") and "Imagens/" in s, ""),
            (["-h"], 0, lambda s: s.startswith("Uso: quirindal ") and "Fontes/" in s, ""),
            (["--version"], 0, versao, ""),
            (["--jogar"], 2, "", 'quirindal: opção desconhecida "--jogar"'),
            (["-x"], 2, "", 'quirindal: opção desconhecida "-x"'),
            (["baralho.txt"], 2, "", 'quirindal: argumento inesperado "baralho.txt"'),
            ([""], 2, "", 'quirindal: argumento inesperado ""'),
            (["--version", "--help"], 2, "",
             'quirindal: argumento a mais depois de --version: "--help"'),
            (["-h", "mais"], 2, "", 'quirindal: argumento a mais depois de -h: "mais"'),
            (["--escala"], 2, "",
             "quirindal: falta o valor de --escala: um número de 1 a 4, como 1.5 ou 2"),
            (["--escala", "0"], 2, "",
             'quirindal: escala inválida "0": use um número de 1 a 4, como 1.5 ou 2'),
            (["--escala=5"], 2, "",
             'quirindal: escala inválida "5": use um número de 1 a 4, como 1.5 ou 2'),
        ]
        for argumentos, status, saida, erro in casos:
            with self.subTest(argumentos=argumentos):
                r = roda(_args.programa, argumentos, self.pasta)
                texto = r.stdout.decode("utf-8")
                erros = r.stderr.decode("utf-8")
                self.assertEqual(r.returncode, status, "stderr:\n" + erros)
                if callable(saida):
                    self.assertTrue(saida(texto), texto)
                else:
                    self.assertEqual(texto, saida)
                self.assertEqual(erros, erro + "\n" + DICA if erro else "")
                self.assertEqual(os.listdir(self.pasta), [], "escreveu na pasta de trabalho")

    def test_sem_argumentos_tenta_abrir_a_janela(self):
        # The control for the cases above: with nothing to answer, the game goes for the X
        # display, and without one says so in a line of its own and ends with 1.
        r = roda(_args.programa, [], self.pasta)
        self.assertEqual(r.returncode, 1)
        self.assertIn("DISPLAY", r.stderr.decode("utf-8", "replace"))
        self.assertEqual(r.stdout, b"")


if __name__ == "__main__":
    _args = e2e.opcoes_proprias("programa", "versao", "lancador", caminhos=("programa",),
                                opcionais=("lancador",))
    unittest.main(verbosity=2)
