# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The same source gives the same .deb, byte for byte: tools/pacote.sh (dpkg-buildpackage)
run on two copies of the tree at different paths (one with a space in it), at different times,
under different time zones, locales, umasks and numbers of jobs, the second copy's files
group-writable as a checkout made under umask 002 leaves them, and built without its tests
(nocheck). On a
difference the failure names every member that differs. With --guarda DIR, the first build's
.deb, .changes and log (construcao.log) are kept in DIR, for tests/e2e/test_pacote.py.

    test_pacote_reproducivel.py --fonte SOURCE_TREE [--guarda DIR]
"""

import argparse
import os
import shutil
import stat
import subprocess
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import diferencas  # noqa: E402

_fonte = None
_guarda = None

# (folder name, environment, umask, group-writable copy). The first build, whose log
# test_pacote.py gives blhc, runs 16 jobs whatever the machine's cores, as a build daemon with
# many would; the second one job.
CONSTRUCOES = [
    ("a", {"TZ": "UTC", "LC_ALL": "C", "LANG": "C", "DEB_BUILD_OPTIONS": "parallel=16"},
     0o022, False),
    ("outra pasta, mais longa", {"TZ": "Pacific/Kiritimati", "LANG": "pt_BR.UTF-8",
                                 "LC_ALL": "pt_BR.UTF-8", "DEB_BUILD_OPTIONS": "nocheck parallel=1"},
     0o002, True),
]


def arquivos_da_arvore(raiz):
    """The tree's own files, as a clone would have them: tracked and new ones, no build."""
    try:
        saida = subprocess.run(["git", "-C", raiz, "ls-files", "-z", "-co", "--exclude-standard"],
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, check=True).stdout
        return [n for n in saida.decode().split("\0") if n and os.path.isfile(os.path.join(raiz, n))]
    except (subprocess.CalledProcessError, FileNotFoundError):
        nomes = []
        for pasta, subpastas, arquivos in os.walk(raiz):
            subpastas[:] = [s for s in subpastas if not s.startswith(("build", ".git"))]
            nomes += [os.path.relpath(os.path.join(pasta, a), raiz) for a in arquivos]
        return nomes


def copia(destino, grupo_escreve):
    for nome in arquivos_da_arvore(_fonte):
        alvo = os.path.join(destino, nome)
        os.makedirs(os.path.dirname(alvo), exist_ok=True)
        shutil.copy2(os.path.join(_fonte, nome), alvo)
    if grupo_escreve:
        for pasta, subpastas, arquivos in os.walk(destino):
            for nome in [pasta] + [os.path.join(pasta, a) for a in arquivos]:
                os.chmod(nome, os.stat(nome).st_mode | stat.S_IWGRP)


def constroi(destino, ambiente, mascara):
    env = {k: v for k, v in os.environ.items()
           if k not in ("SOURCE_DATE_EPOCH", "DEB_BUILD_OPTIONS")}
    env.update(ambiente)
    r = subprocess.run(["bash", os.path.join(destino, "tools", "pacote.sh")], env=env,
                       stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                       preexec_fn=lambda: os.umask(mascara), timeout=1500)
    if r.returncode != 0:
        raise AssertionError("tools/pacote.sh falhou em %s:\n%s" % (
            destino, r.stderr.decode(errors="replace")[-4000:]))
    deb = r.stdout.decode().strip().splitlines()[-1]
    return deb, r.stderr


def guarda(deb, registro):
    shutil.rmtree(_guarda, ignore_errors=True)
    os.makedirs(_guarda)
    pasta = os.path.dirname(deb)
    for nome in os.listdir(pasta):
        if nome.endswith((".deb", ".changes", ".buildinfo")):
            shutil.copy2(os.path.join(pasta, nome), _guarda)
    with open(os.path.join(_guarda, "construcao.log"), "wb") as f:
        f.write(registro)


class PacoteReproduzivelTeste(unittest.TestCase):
    def test_duas_construcoes_dao_o_mesmo_pacote(self):
        base = tempfile.mkdtemp(prefix="quirindal-repro-")
        self.addCleanup(shutil.rmtree, base, True)
        debs = []
        for nome, ambiente, mascara, grupo_escreve in CONSTRUCOES:
            destino = os.path.join(base, nome)
            copia(destino, grupo_escreve)
            deb, registro = constroi(destino, ambiente, mascara)
            debs.append(deb)
            if _guarda and len(debs) == 1:
                guarda(deb, registro)
        self.assertEqual(os.path.basename(debs[0]), os.path.basename(debs[1]))
        with open(debs[0], "rb") as a, open(debs[1], "rb") as b:
            linhas = diferencas.compara(a.read(), b.read())
        self.assertEqual(linhas, [], "os pacotes diferem:\n" + "\n".join(linhas))


if __name__ == "__main__":
    p = argparse.ArgumentParser(add_help=False)
    p.add_argument("--fonte", required=True)
    p.add_argument("--guarda")
    args, resto = p.parse_known_args()
    _fonte = os.path.abspath(args.fonte)
    _guarda = args.guarda and os.path.abspath(args.guarda)
    sys.argv[1:] = resto
    unittest.main(verbosity=2)
