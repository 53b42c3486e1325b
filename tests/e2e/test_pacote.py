# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""A built Debian package (debian/, by dpkg-buildpackage): its control fields, its library and
font dependencies, the files it carries and their modes (NEWS as the upstream changelog), the
font links resolving here, the program's hardening, and the verdicts of lintian (--pedantic)
and of blhc on the build's log. Runs where the package was built, or on the release it was
built for, for any architecture whose libraries are installed beside (multiarch): the
architecture is the program's, its libraries are looked up in that architecture's folders.

    test_pacote.py --pasta DIR --programa build/quirindal [--lancador "qemu-aarch64 -L /"]
        DIR holds quirindal_*.deb, its .changes and the build's log, construcao.log; the
        program is started through the launcher, where one is given
"""

import glob
import gzip
import os
import re
import shlex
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
    "/usr/share/doc/quirindal/changelog.Debian.gz": "-rw-r--r--",
    "/usr/share/doc/quirindal/changelog.gz": "-rw-r--r--",
    "/usr/share/games/quirindal/Imagens/Icone.png": "-rw-r--r--",
    "/usr/share/games/quirindal/Imagens/BG2.jpg": "-rw-r--r--",
    "/usr/share/games/quirindal/Fontes/arial.ttf": "lrwxrwxrwx",
    "/usr/share/games/quirindal/Fontes/Morvane Solid.ttf": "lrwxrwxrwx",
}
FONTES = "/usr/share/games/quirindal/Fontes"
ARQUIVOS.update({"/usr/share/icons/hicolor/%dx%d/apps/%s.png" % (n, n, ID): "-rw-r--r--"
                 for n in (16, 32, 48, 64, 128, 256)})

# The SFML libraries the program needs, whatever release of them the system has.
SFML = ("libsfml-graphics", "libsfml-window", "libsfml-system")

NEWS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "NEWS")

# What file(1) says of an ELF program, and the Debian architecture that is.
ARQUITETURAS = [
    (r"ELF 64-bit LSB .* x86-64", "amd64"),
    (r"ELF 32-bit LSB .* Intel 80386", "i386"),
    (r"ELF 64-bit LSB .* ARM aarch64", "arm64"),
    (r"ELF 32-bit LSB .* ARM, EABI5 .*ld-linux-armhf", "armhf"),
    (r"ELF 64-bit LSB .* 64-bit PowerPC", "ppc64el"),
    (r"ELF 64-bit MSB .* IBM S/390", "s390x"),
]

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
        debs = glob.glob(os.path.join(_args.pasta, "quirindal_*.deb"))
        if len(debs) != 1:
            raise AssertionError("esperado um .deb em %s, achei %r" % (_args.pasta, debs))
        cls.deb = debs[0]
        cls.extraido = tempfile.mkdtemp(prefix="quirindal-pacote-")
        try:
            roda(["dpkg-deb", "-x", cls.deb, cls.extraido])
        except BaseException:
            shutil.rmtree(cls.extraido, ignore_errors=True)
            raise

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.extraido, ignore_errors=True)

    def campo(self, nome):
        return roda(["dpkg-deb", "-f", self.deb, nome]).strip()

    def arquitetura(self):
        """The Debian architecture the packaged program is for, read from its ELF header (the
        machine, the word size, the byte order) as the file command names it."""
        programa = os.path.join(self.extraido, "usr/libexec/quirindal/quirindal")
        descricao = roda(["file", "-b", "-L", programa])
        for padrao, arquitetura in ARQUITETURAS:
            if re.search(padrao, descricao):
                return arquitetura
        raise AssertionError("arquitetura desconhecida: %s" % descricao)

    def test_campos_de_controle(self):
        # CMake's version, Debian revision 1 or later, and the release's own suffix where the
        # binary was built for a stable release (~deb12u1, ~deb13u1).
        versao = roda(shlex.split(_args.lancador or "") + [_args.programa, "--version"]).split()[-1]
        arquitetura = self.arquitetura()
        do_pacote = self.campo("Version")
        self.assertRegex(do_pacote, r"^%s-[1-9][0-9]*(~deb[0-9]+u[1-9][0-9]*)?$" % re.escape(versao))
        self.assertEqual(os.path.basename(self.deb),
                         "quirindal_%s_%s.deb" % (do_pacote, arquitetura))
        esperados = {"Package": "quirindal", "Section": "games",
                     "Priority": "optional", "Architecture": arquitetura}
        for nome, valor in esperados.items():
            with self.subTest(campo=nome):
                self.assertEqual(self.campo(nome), valor)
        self.assertRegex(self.campo("Maintainer"), r"^[^<>@]+ <[^<>@\s]+@example\.org>$")
        descricao = self.campo("Description").split("\n")
        self.assertTrue(descricao[0] and len(descricao[0]) < 80, descricao[0])
        self.assertGreater(len(descricao), 3, "descrição sem o texto longo")

    def pacotes_das_bibliotecas(self):
        """{library the packaged program names (NEEDED): the system package that holds it},
        each found in its architecture's library folders (ldd would run the program)."""
        programa = os.path.join(self.extraido, "usr/libexec/quirindal/quirindal")
        precisa = re.findall(r"\(NEEDED\)\s+Shared library: \[(.+)\]",
                             roda(["readelf", "-d", programa]))
        self.assertTrue(precisa, "o programa não pede biblioteca nenhuma")
        multiarch = roda(["dpkg-architecture", "-a" + self.arquitetura(),
                          "-qDEB_HOST_MULTIARCH"], env=dict(os.environ, LC_ALL="C")).strip()
        pastas = ["/lib/" + multiarch, "/usr/lib/" + multiarch]
        pacotes = {}
        for biblioteca in precisa:
            achadas = [os.path.join(p, biblioteca) for p in pastas
                       if os.path.exists(os.path.join(p, biblioteca))]
            self.assertTrue(achadas, "%s não achada em %s" % (biblioteca, pastas))
            pacotes[biblioteca] = dono_do_arquivo(achadas[0])
        return pacotes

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

    def test_ligacoes_das_fontes_resolvem_e_seus_pacotes_estao_nas_dependencias(self):
        # A dangling link draws empty texts: each must reach a file of a package in Depends,
        # on this system as installed.
        depende = [d.strip().split(" ")[0] for d in self.campo("Depends").split(",")]
        pasta = os.path.join(self.extraido, FONTES.lstrip("/"))
        nomes = sorted(os.listdir(pasta))
        self.assertEqual(nomes, ["Morvane Solid.ttf", "arial.ttf"])
        for nome in nomes:
            with self.subTest(fonte=nome):
                alvo = os.readlink(os.path.join(pasta, nome))
                self.assertFalse(os.path.isabs(alvo), alvo)
                real = os.path.realpath(os.path.normpath(os.path.join(FONTES, alvo)))
                self.assertTrue(os.path.isfile(real), "%s -> %s não existe" % (nome, real))
                self.assertIn(dono_do_arquivo(real), depende)

    def test_arquivos_e_permissoes(self):
        linhas = roda(["dpkg-deb", "-c", self.deb]).splitlines()
        conteudo = {}
        for linha in linhas:
            # mode owner size date time path (a path may hold spaces)
            partes = linha.split(None, 5)
            caminho = partes[5][1:].split(" -> ")[0]  # "./usr/..." -> "/usr/...", links too
            if caminho == "/":
                continue
            self.assertEqual(partes[1], "root/root", linha)
            self.assertTrue(caminho.startswith("/usr/"), linha)
            self.assertNotIn("/usr/local/", caminho)
            self.assertNotIn(caminho, conteudo, "instalado duas vezes")
            conteudo[caminho] = partes[0]
        for caminho, modo in ARQUIVOS.items():
            with self.subTest(caminho=caminho):
                self.assertEqual(conteudo.get(caminho), modo)
        # debhelper's documents only, nothing of CMake's own beside them; the upstream
        # changelog is NEWS, whole.
        self.assertEqual(sorted(c for c in conteudo if c.startswith("/usr/share/doc/quirindal/")),
                         ["/usr/share/doc/quirindal/", "/usr/share/doc/quirindal/changelog.Debian.gz",
                          "/usr/share/doc/quirindal/changelog.gz",
                          "/usr/share/doc/quirindal/copyright"])
        with gzip.open(os.path.join(self.extraido, "usr/share/doc/quirindal/changelog.gz"),
                       "rb") as f, open(NEWS, "rb") as news:
            self.assertEqual(f.read(), news.read())

        programa = os.path.join(self.extraido, "usr/libexec/quirindal/quirindal")
        self.assertRegex(roda(["file", "-b", programa]), r"ELF.*, stripped")
        desktop = os.path.join(self.extraido, "usr/share/applications/%s.desktop" % ID)
        with open(desktop, encoding="utf-8") as f:
            self.assertIn("\nExec=/usr/games/quirindal\n", f.read())
        with gzip.open(os.path.join(self.extraido, "usr/share/man/man6/quirindal.6.gz"), "rt",
                       encoding="utf-8") as f:
            self.assertRegex(f.read(), r"(?m)^\.TH QUIRINDAL 6 ")

    def test_programa_protegido(self):
        programa = os.path.join(self.extraido, "usr/libexec/quirindal/quirindal")
        # The four that every release's flags give; the others (fortify: the program calls no
        # function it protects; stack clash and control flow: not in Debian 12's flags) are
        # only shown. Their options differ between releases: the lines are read instead.
        saida = subprocess.run(["hardening-check", programa], stdin=subprocess.DEVNULL,
                               stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                               timeout=120).stdout.decode(errors="replace")
        for protecao in ("Position Independent Executable", "Stack protected",
                         "Read-only relocations", "Immediate binding"):
            with self.subTest(protecao=protecao):
                self.assertRegex(saida, r"(?m)^ %s: yes$" % protecao, saida)

    def test_lintian_sem_erros_nem_avisos(self):
        alvos = [self.deb] + glob.glob(os.path.join(_args.pasta, "quirindal_*.changes"))
        r = subprocess.run(["lintian", "--pedantic", "--no-tag-display-limit"] + alvos,
                           stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                           stderr=subprocess.PIPE, timeout=600)
        saida = (r.stdout + r.stderr).decode(errors="replace")
        problemas = [l for l in saida.splitlines() if re.match(r"[EW]: ", l)]
        self.assertEqual(problemas, [], saida)
        self.assertEqual(r.returncode, 0, saida)

    def test_blhc_sem_flags_faltando(self):
        # The log of a build with many jobs (16, whatever the machine's cores: the
        # reproducibility test asks for them), where a progress line printed apart from its
        # command left blhc unable to judge it; and a log with no compile command at all
        # would pass blhc unjudged.
        registro = os.path.join(_args.pasta, "construcao.log")
        with open(registro, encoding="utf-8", errors="replace") as f:
            texto = f.read()
        self.assertRegex(texto, r"(?m)\bninja -j16 -v$", "construído sem 16 tarefas")
        compilados = re.findall(r"(?m)^\[\d+/\d+\] .* -c \S*/src/(\w+)\.cpp$", texto)
        self.assertIn("Main", compilados, "nenhum comando de compilação inteiro no registro")
        r = subprocess.run(["blhc", "--debian", "--all", registro], stdin=subprocess.DEVNULL,
                           stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=300)
        saida = r.stdout.decode(errors="replace")
        self.assertEqual(r.returncode, 0, saida)
        self.assertNotIn("No compiler commands", saida)


if __name__ == "__main__":
    _args = e2e.opcoes_proprias("pasta", "programa", "lancador", caminhos=("pasta",),
                                opcionais=("lancador",))
    unittest.main(verbosity=2)
