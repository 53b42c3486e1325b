# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The Windows zip's layout and its exe as MinGW's objdump sees it: a GUI program (no console
window), importing only DLLs every Windows has, with an icon group and a version resource."""

import os
import re
import subprocess
import sys
import tempfile
import unittest
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import quirindal_e2e as e2e

OPCOES = e2e.opcoes_proprias("zip", "objdump", "versao", caminhos=("zip",))

# Windows' own DLLs; anything else (libstdc++-6.dll, libwinpthread-1.dll, sfml-*.dll) would
# have to ship beside the exe.
DLLS_DO_SISTEMA = {"advapi32.dll", "gdi32.dll", "kernel32.dll", "msvcrt.dll", "opengl32.dll",
                   "user32.dll", "winmm.dll", "shell32.dll", "ole32.dll", "ws2_32.dll"}
RT_GROUP_ICON = 14
RT_VERSION = 16

LICENCAS = ["CC-BY-SA-4.0.txt", "FreeType-FTL.txt", "GCC-excecao-de-runtime.txt",
            "GPL-3.0-or-later.txt", "MinGW-w64.txt", "OFL-1.1.txt", "SFML-zlib.txt"]


def utf16(texto):
    return texto.encode("utf-16-le")


class ExeDoWindows(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        with zipfile.ZipFile(OPCOES.zip) as z:
            cls.nomes = z.namelist()
            cls.exe = z.read("Quirindal/quirindal.exe")
        with tempfile.NamedTemporaryFile(suffix=".exe") as f:
            f.write(cls.exe)
            f.flush()
            cls.cabecalho = subprocess.run([OPCOES.objdump, "-p", f.name], check=True,
                                           stdout=subprocess.PIPE).stdout.decode("utf-8", "replace")

    def test_zip_tem_uma_pasta_com_o_jogo_as_figuras_as_fontes_e_as_licencas(self):
        self.assertEqual(os.path.basename(OPCOES.zip), "quirindal-%s-win64.zip" % OPCOES.versao)
        self.assertEqual({n.split("/")[0] for n in self.nomes}, {"Quirindal"})
        raiz = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
        esperados = ["Quirindal/quirindal.exe", "Quirindal/LEIAME.txt"]
        esperados += ["Quirindal/Imagens/" + n for n in os.listdir(os.path.join(raiz, "Imagens"))]
        esperados += ["Quirindal/Fontes/" + n for n in os.listdir(os.path.join(raiz, "Fontes"))]
        esperados += ["Quirindal/Licencas/" + n for n in LICENCAS]
        for nome in esperados:
            with self.subTest(nome):
                self.assertIn(nome, self.nomes)
        # The tests' own helper (como_atalho.exe) is built beside it, and stays there.
        self.assertEqual([n for n in self.nomes if n.lower().endswith(".exe")],
                         ["Quirindal/quirindal.exe"])

    def test_programa_grafico_sem_console(self):
        self.assertRegex(self.cabecalho, r"Subsystem\s+00000002\s+\(Windows GUI\)")

    def test_importa_so_dlls_do_windows(self):
        dlls = {d.lower() for d in re.findall(r"DLL Name: (\S+)", self.cabecalho)}
        self.assertIn("kernel32.dll", dlls)
        self.assertLessEqual(dlls, DLLS_DO_SISTEMA, "DLLs de fora: %s" % (dlls - DLLS_DO_SISTEMA))

    def test_icone_e_versao_nos_recursos(self):
        recursos = self.cabecalho[self.cabecalho.index("Resource Directory section"):]
        # The type table's entries are the first level, indented by three spaces.
        tipos = {int(t, 16) for t in re.findall(r"^[0-9a-f]+   Entry: ID: 0x([0-9a-f]+)",
                                                recursos, re.M)}
        self.assertIn(RT_GROUP_ICON, tipos, "sem grupo de ícones")
        self.assertIn(RT_VERSION, tipos, "sem recurso de versão")
        for chave, valor in [("ProductName", "Quirindal"), ("FileVersion", OPCOES.versao),
                             ("OriginalFilename", "quirindal.exe")]:
            with self.subTest(chave):
                self.assertIn(utf16(chave) + b"\0\0", self.exe)
                self.assertIn(utf16(valor) + b"\0\0", self.exe)

    def test_sem_data_de_link(self):
        # A time stamp in the header would make every build's exe different.
        self.assertRegex(self.cabecalho, r"Time/Date\s+Thu Jan  1 00:00:00 1970")


if __name__ == "__main__":
    unittest.main(verbosity=2)
