# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The Windows zip and installer are reproducible: the last commit, cloned twice at different
paths (one with spaces) and built at different times under different time zones, locales and
umasks, gives the same zip and the same installer byte for byte. The FreeType and SFML builds
(tools/windows.sh's cache) are shared by both."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import quirindal_e2e as e2e
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "reproduzivel"))
import diferencas  # noqa: E402

OPCOES = e2e.opcoes_proprias("fonte", "dependencias", caminhos=("fonte", "dependencias"))

# (folder of the clone, environment, umask): nothing alike but the commit.
BUILDS = [
    ("um caminho/bem mais/comprido/quirindal", {"TZ": "UTC", "LANG": "C.UTF-8"}, 0o022),
    ("q", {"TZ": "Pacific/Kiritimati", "LANG": "C", "LC_ALL": "C"}, 0o002),
]


class ZipReproduzivel(unittest.TestCase):
    def test_dois_clones_dao_o_mesmo_zip_e_o_mesmo_instalador(self):
        pasta = tempfile.mkdtemp(prefix="quirindal-reproduzivel-")
        self.addCleanup(shutil.rmtree, pasta, True)
        builds = []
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
            # The installer's path, then the zip's.
            builds.append(r.stdout.decode().strip().splitlines()[-2:])
        for i, qual in enumerate(("instalador", "zip")):
            with self.subTest(qual):
                a, b = (b[i] for b in builds)
                self.assertNotEqual(a, b)
                with open(a, "rb") as a, open(b, "rb") as b:
                    linhas = diferencas.compara(a.read(), b.read(), qual)
                self.assertEqual(linhas, [], "diferem:\n" + "\n".join(linhas))


if __name__ == "__main__":
    unittest.main(verbosity=2)
