# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The .deb that CPack makes from the built tree: its control fields, its library dependencies
(found by dpkg-shlibdeps), the files it carries and their modes, and lintian's verdict.

    test_pacote.py --cpack cpack --arvore build --programa build/quirindal
"""

import glob
import gzip
import os
import re
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import quirindal_e2e as e2e  # noqa: E402

ID = "org.example.quirindal"

# Every file the package must carry besides the pictures and fonts, with its mode.
ARQUIVOS = {
    "/usr/games/quirindal": "-rwxr-xr-x",
    "/usr/libexec/quirindal/quirindal": "-rwxr-xr-x",
    "/usr/share/applications/%s.desktop" % ID: "-rw-r--r--",
    "/usr/share/metainfo/%s.metainfo.xml" % ID: "-rw-r--r--",
    "/usr/share/icons/hicolor/scalable/apps/%s.svg" % ID: "-rw-r--r--",
    "/usr/share/man/man6/quirindal.6.gz": "-rw-r--r--",
    "/usr/share/doc/quirindal/copyright": "-rw-r--r--",
    "/usr/share/doc/quirindal/changelog.gz": "-rw-r--r--",
    "/usr/share/lintian/overrides/quirindal": "-rw-r--r--",
    "/usr/share/quirindal/Imagens/Icone.png": "-rw-r--r--",
    "/usr/share/quirindal/Imagens/BG2.jpg": "-rw-r--r--",
    "/usr/share/quirindal/Fontes/arial.ttf": "-rw-r--r--",
    "/usr/share/quirindal/Fontes/LICENCA-arial.txt": "-rw-r--r--",
}
ARQUIVOS.update({"/usr/share/icons/hicolor/%dx%d/apps/%s.png" % (n, n, ID): "-rw-r--r--"
                 for n in (16, 32, 48, 64, 128, 256)})

# The SFML libraries the program needs, whatever release of them the system has.
SFML = ("libsfml-graphics", "libsfml-window", "libsfml-system")

_args = None


def roda(cmd, **kw):
    r = subprocess.run(cmd, stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                       stderr=subprocess.PIPE, timeout=300, **kw)
    if r.returncode != 0:
        raise AssertionError("%s falhou (%d):\n%s%s" % (" ".join(cmd), r.returncode,
                             r.stdout.decode(errors="replace"), r.stderr.decode(errors="replace")))
    return r.stdout.decode("utf-8")


def dono_do_arquivo(caminho):
    """The package that holds a file, as dpkg -S names it. dpkg knows each file by the path its
    package gave, under /lib or /usr/lib, as the soname's link or as the real file."""
    real = os.path.realpath(caminho)
    candidatos = [caminho, real, re.sub(r"^/usr/", "/", real), re.sub(r"^/usr/", "/", caminho)]
    for candidato in dict.fromkeys(candidatos):
        r = subprocess.run(["dpkg", "-S", candidato], stdin=subprocess.DEVNULL,
                           stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, timeout=60)
        if r.returncode == 0:
            return r.stdout.decode().split(":")[0]
    raise AssertionError("nenhum pacote tem %s" % caminho)


class PacoteTeste(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.pasta = tempfile.mkdtemp(prefix="quirindal-pacote-")
        try:
            roda([_args.cpack, "-G", "DEB", "--config",
                  os.path.join(_args.arvore, "CPackConfig.cmake"), "-B", cls.pasta])
            debs = glob.glob(os.path.join(cls.pasta, "quirindal_*.deb"))
            if len(debs) != 1:
                raise AssertionError("esperado um .deb, achei %r" % debs)
            cls.deb = debs[0]
            cls.extraido = os.path.join(cls.pasta, "extraido")
            roda(["dpkg-deb", "-x", cls.deb, cls.extraido])
        except BaseException:
            shutil.rmtree(cls.pasta, ignore_errors=True)
            raise

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.pasta, ignore_errors=True)

    def campo(self, nome):
        return roda(["dpkg-deb", "-f", self.deb, nome]).strip()

    def test_campos_de_controle(self):
        versao = roda([_args.programa, "--version"]).split()[-1]
        arquitetura = roda(["dpkg", "--print-architecture"]).strip()
        self.assertEqual(os.path.basename(self.deb),
                         "quirindal_%s_%s.deb" % (versao, arquitetura))
        esperados = {"Package": "quirindal", "Version": versao, "Section": "games",
                     "Priority": "optional", "Architecture": arquitetura}
        for nome, valor in esperados.items():
            with self.subTest(campo=nome):
                self.assertEqual(self.campo(nome), valor)
        self.assertRegex(self.campo("Maintainer"), r"^[^<>@]+ <[^<>@\s]+@example\.org>$")
        descricao = self.campo("Description").split("\n")
        self.assertTrue(descricao[0] and len(descricao[0]) < 80, descricao[0])
        self.assertGreater(len(descricao), 3, "descrição sem o texto longo")

    def pacotes_das_bibliotecas(self):
        """{library the packaged program names (NEEDED): the system package that holds it}."""
        programa = os.path.join(self.extraido, "usr/libexec/quirindal/quirindal")
        precisa = re.findall(r"\(NEEDED\)\s+Shared library: \[(.+)\]",
                             roda(["readelf", "-d", programa]))
        self.assertTrue(precisa, "o programa não pede biblioteca nenhuma")
        caminhos = dict(re.findall(r"(?m)^\s*(\S+) => (/\S+)", roda(["ldd", programa])))
        return {b: dono_do_arquivo(caminhos[b]) for b in precisa}

    def test_dependencias_das_bibliotecas(self):
        # Depends names the very packages that hold the libraries on the system it was made
        # on (libsfml-*2.5 on Debian 12, libsfml-*2.6 on Debian 13).
        depende = [d.strip().split(" ")[0] for d in self.campo("Depends").split(",")]
        pacotes = self.pacotes_das_bibliotecas()
        for prefixo in SFML:
            with self.subTest(sfml=prefixo):
                self.assertTrue([b for b in pacotes if b.startswith(prefixo + ".so.")], pacotes)
        for biblioteca, pacote in pacotes.items():
            with self.subTest(biblioteca=biblioteca):
                self.assertIn(pacote, depende)

    def test_arquivos_e_permissoes(self):
        linhas = roda(["dpkg-deb", "-c", self.deb]).splitlines()
        conteudo = {}
        for linha in linhas:
            # mode owner size date time path (a path may hold spaces)
            partes = linha.split(None, 5)
            caminho = partes[5][1:]  # "./usr/..." -> "/usr/..."
            self.assertEqual(partes[1], "root/root", linha)
            self.assertTrue(caminho.startswith("/usr/"), linha)
            self.assertNotIn("/usr/local/", caminho)
            conteudo[caminho] = partes[0]
        for caminho, modo in ARQUIVOS.items():
            with self.subTest(caminho=caminho):
                self.assertEqual(conteudo.get(caminho), modo)

        programa = os.path.join(self.extraido, "usr/libexec/quirindal/quirindal")
        self.assertRegex(roda(["file", "-b", programa]), r"ELF.*, stripped")
        desktop = os.path.join(self.extraido, "usr/share/applications/%s.desktop" % ID)
        with open(desktop, encoding="utf-8") as f:
            self.assertIn("\nExec=/usr/games/quirindal\n", f.read())
        with gzip.open(os.path.join(self.extraido, "usr/share/man/man6/quirindal.6.gz"), "rt",
                       encoding="utf-8") as f:
            self.assertRegex(f.read(), r"(?m)^\.TH QUIRINDAL 6 ")

    def test_lintian_sem_erros_nem_avisos(self):
        r = subprocess.run(["lintian", "--no-tag-display-limit", self.deb],
                           stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, timeout=300)
        saida = (r.stdout + r.stderr).decode(errors="replace")
        problemas = [l for l in saida.splitlines() if re.match(r"[EW]: ", l)]
        self.assertEqual(problemas, [], saida)
        self.assertEqual(r.returncode, 0, saida)


if __name__ == "__main__":
    _args = e2e.opcoes_proprias("cpack", "arvore", "programa", caminhos=("arvore",))
    unittest.main(verbosity=2)
