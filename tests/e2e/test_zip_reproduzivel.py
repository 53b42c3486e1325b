# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The Windows zip is reproducible: the last commit, cloned twice at different paths and built
at different times under different time zones, locales and umasks, gives the same zip byte
for byte. The FreeType and SFML builds (tools/windows.sh's cache) are shared by both."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import quirindal_e2e as e2e

OPCOES = e2e.opcoes_proprias("fonte", "dependencias", caminhos=("fonte", "dependencias"))

# (folder of the clone, environment, umask): nothing alike but the commit.
BUILDS = [
    ("um/caminho/bem/mais/comprido/quirindal", {"TZ": "UTC", "LANG": "C.UTF-8"}, 0o022),
    ("q", {"TZ": "Pacific/Kiritimati", "LANG": "C", "LC_ALL": "C"}, 0o002),
]


def membros(caminho):
    """{name: (date, mode, CRC, size)} of a zip, and the names in their order."""
    with zipfile.ZipFile(caminho) as z:
        infos = z.infolist()
    return ({i.filename: (i.date_time, i.external_attr, i.CRC, i.file_size, i.compress_size)
             for i in infos}, [i.filename for i in infos])


def diferencas(a, b):
    """What tells two zips apart, member by member."""
    ma, ordem_a = membros(a)
    mb, ordem_b = membros(b)
    linhas = ["%s: %s ≠ %s" % (nome, ma.get(nome), mb.get(nome))
              for nome in sorted(set(ma) | set(mb)) if ma.get(nome) != mb.get(nome)]
    if not linhas and ordem_a != ordem_b:
        linhas.append("a ordem dos membros difere")
    return linhas or ["os membros são iguais; difere o resto do arquivo"]


class ZipReproduzivel(unittest.TestCase):
    def test_dois_clones_dao_o_mesmo_zip(self):
        pasta = tempfile.mkdtemp(prefix="quirindal-reproduzivel-")
        self.addCleanup(shutil.rmtree, pasta, True)
        zips = []
        for subpasta, env_extra, mascara in BUILDS:
            clone = os.path.join(pasta, subpasta)
            subprocess.run(["git", "clone", "-q", "--depth", "1", "file://" + OPCOES.fonte, clone],
                           check=True)
            env = {k: v for k, v in os.environ.items() if not k.startswith("LC_")}
            env.update(env_extra)
            env["QUIRINDAL_DEPENDENCIAS_WINDOWS"] = OPCOES.dependencias
            antiga = os.umask(mascara)
            try:
                r = subprocess.run(["bash", os.path.join(clone, "tools", "windows.sh")], env=env,
                                   stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, check=True)
            finally:
                os.umask(antiga)
            zips.append(r.stdout.decode().strip().splitlines()[-1])
        with open(zips[0], "rb") as a, open(zips[1], "rb") as b:
            iguais = a.read() == b.read()
        self.assertTrue(iguais, "os zips diferem:\n" + "\n".join(diferencas(*zips)))


if __name__ == "__main__":
    unittest.main(verbosity=2)
