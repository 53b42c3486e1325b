# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Runs the fuzz target over a fixed number of inputs, from seeds written here: each seed is a
byte naming the reader (0 XSETTINGS, 1 a property's 32-bit items, 2 X resources' text, 3 a client
message to the root window) and the value as another program would state it. Inputs libFuzzer
finds worth keeping go to a folder of their own, so the seeds stay as written; a crash or a
broken promise fails the test, and libFuzzer writes the input that did it beside the corpus to
replay it:
    fuzz_valores <that file>"""

import argparse
import os
import shutil
import struct
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "e2e"))

from quirindal_e2e import propriedade_xsettings

XSETTINGS, ITENS, RECURSOS, MENSAGEM = 0, 1, 2, 3
DPI = 1024  # XSETTINGS states dots per inch in 1024ths


def itens(*valores):
    return b"".join(struct.pack("<I", v & 0xFFFFFFFF) for v in valores)


SEMENTES = {
    "gnome": (XSETTINGS, propriedade_xsettings(
        {"Gdk/WindowScalingFactor": 2, "Gdk/UnscaledDPI": 96 * DPI, "Xft/DPI": 192 * DPI})),
    "xfce": (XSETTINGS, propriedade_xsettings(
        {"Gdk/WindowScalingFactor": 2, "Xft/DPI": 96 * DPI, "Xft/Antialias": 1})),
    "xsettings_big_endian": (XSETTINGS, propriedade_xsettings(
        {"Gdk/WindowScalingFactor": 2, "Xft/DPI": 96 * DPI}, ">")),
    # The current desktop, then two work areas, read also as a frame and as monitors.
    "desktop": (ITENS, itens(1, 0, 0, 1920, 1040, 1920, 32, 2560, 1408)),
    "moldura": (ITENS, itens(1, 1, 20, 1)),
    "recursos": (RECURSOS, b"Xft.antialias:\t1\nXft.dpi:\t144\nXft.hinting:\t1\n"),
    # A new XSETTINGS manager's MANAGER message: its format, the selection it names (the first
    # item of the input), then the time, the selection and the owner's window.
    "manager": (MENSAGEM, bytes([32]) + itens(0x1A2, 12345, 0x1A2, 0x800001, 0, 0)),
}


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--alvo", required=True)
    p.add_argument("--pasta", required=True)
    p.add_argument("--execucoes", type=int, required=True)
    args = p.parse_args()
    sementes = os.path.join(args.pasta, "sementes")
    novos = os.path.join(args.pasta, "novos")
    shutil.rmtree(args.pasta, ignore_errors=True)
    os.makedirs(sementes)
    os.makedirs(novos)
    for nome, (leitor, valor) in SEMENTES.items():
        with open(os.path.join(sementes, nome), "wb") as f:
            f.write(bytes([leitor]) + valor)
    # -seed: the same inputs on every run of the same build.
    r = subprocess.run([args.alvo, "-runs=%d" % args.execucoes, "-seed=1", "-max_len=4096",
                        "-timeout=10", "-rss_limit_mb=2048", "-print_final_stats=1",
                        "-artifact_prefix=" + args.pasta + "/", novos, sementes],
                       stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, errors="replace")
    # libFuzzer writes a line for every input it keeps: only the end tells what happened.
    linhas = r.stdout.splitlines()
    print("\n".join(linhas if r.returncode else linhas[-8:]))
    return r.returncode


if __name__ == "__main__":
    sys.exit(main())
