# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The source package's own files agree with the tree: debian/copyright gives every file of
the tree the licence its REUSE annotation gives it, and debian/changelog's latest entry is
CMake's version with a Debian revision.

    test_fonte_debian.py --fonte SOURCE_TREE --versao 1.3.0
"""

import fnmatch
import os
import re
import subprocess
import sys
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

import quirindal_e2e as e2e  # noqa: E402

# debian/copyright uses Debian's short names; REUSE uses SPDX's.
SPDX_DO_DEBIAN = {"GPL-3+": "GPL-3.0-or-later"}

_args = None


def estrofes(texto):
    """The copyright file's paragraphs as dicts, continuation lines joined."""
    blocos = []
    for bloco in re.split(r"\n\s*\n", texto.strip()):
        campos, ultimo = {}, None
        for linha in bloco.split("\n"):
            if linha[:1] in (" ", "\t") and ultimo:
                campos[ultimo] += "\n" + linha.strip()
            else:
                ultimo, _, valor = linha.partition(":")
                campos[ultimo] = valor.strip()
        blocos.append(campos)
    return blocos


def casa(padrao, caminho):
    """A Files pattern: * matches anything, / included; ? one character."""
    return fnmatch.fnmatchcase(caminho, padrao)


def licencas_do_reuse(raiz):
    """{path: licence} for every file REUSE covers, from its SPDX report."""
    saida = subprocess.run(["reuse", "--root", raiz, "spdx"], stdin=subprocess.DEVNULL,
                           stdout=subprocess.PIPE, check=True, timeout=300).stdout.decode()
    licencas, arquivo = {}, None
    for linha in saida.splitlines():
        if linha.startswith("FileName: "):
            arquivo = linha[len("FileName: "):].removeprefix("./")
        elif linha.startswith("LicenseInfoInFile: ") and arquivo:
            licencas.setdefault(arquivo, set()).add(linha.split(": ", 1)[1])
    return licencas


class FonteDebianTeste(unittest.TestCase):
    def test_copyright_concorda_com_o_reuse(self):
        with open(os.path.join(_args.fonte, "debian", "copyright"), encoding="utf-8") as f:
            blocos = estrofes(f.read())
        self.assertTrue(blocos[0]["Format"].startswith("https://www.debian.org/doc/packaging-"
                                                       "manuals/copyright-format/1.0"))
        arquivos = [(b["Files"].split(), b["License"].split("\n")[0]) for b in blocos
                    if "Files" in b]
        textos = {b["License"].split("\n")[0] for b in blocos
                  if "Files" not in b and "License" in b}
        for _, licenca in arquivos:
            self.assertIn(licenca, textos, "licença sem texto no copyright")

        licencas = licencas_do_reuse(_args.fonte)
        self.assertGreater(len(licencas), 50)
        for caminho, do_reuse in sorted(licencas.items()):
            # Debian's rule: the last paragraph that matches wins.
            do_debian = None
            for padroes, licenca in arquivos:
                if any(casa(p, caminho) for p in padroes):
                    do_debian = licenca
            with self.subTest(arquivo=caminho):
                self.assertEqual({SPDX_DO_DEBIAN.get(do_debian, do_debian)}, do_reuse)

    def test_changelog_na_versao_do_cmake(self):
        r = subprocess.run(["dpkg-parsechangelog", "-l",
                            os.path.join(_args.fonte, "debian", "changelog")],
                           stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, check=True,
                           timeout=60)
        campos = dict(re.findall(r"(?m)^(\w+): (.*)$", r.stdout.decode()))
        self.assertEqual(campos["Source"], "quirindal")
        self.assertRegex(campos["Version"], r"^%s-[1-9][0-9]*$" % re.escape(_args.versao))
        self.assertEqual(campos["Distribution"], "unstable")


if __name__ == "__main__":
    _args = e2e.opcoes_proprias("fonte", "versao", caminhos=("fonte",))
    unittest.main(verbosity=2)
