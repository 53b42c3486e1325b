#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""Zips a folder so that the same files always give the same zip, byte for byte: members in
sorted order, every date the one given, fixed modes (folders and the exe 755, the rest 644),
no extra fields, nothing from the machine (owner, umask, clock, time zone, locale).

    zip_fixo.py --data SECONDS_SINCE_1970 BASE FOLDER ZIP

zips BASE/FOLDER with its members named FOLDER/...."""

import argparse
import os
import time
import zipfile


def membros(base, pasta):
    """Every folder and file under base/pasta, as zip names, sorted."""
    nomes = []
    for atual, pastas, arquivos in os.walk(os.path.join(base, pasta)):
        relativa = os.path.relpath(atual, base).replace(os.sep, "/")
        nomes.append(relativa + "/")
        nomes += [relativa + "/" + a for a in arquivos]
        pastas.sort()
    return sorted(nomes)


def info(nome, data):
    i = zipfile.ZipInfo(nome, date_time=data)
    i.create_system = 3  # Unix, so the modes below mean what they say
    pasta = nome.endswith("/")
    modo = 0o40755 if pasta else 0o100755 if nome.endswith(".exe") else 0o100644
    i.external_attr = (modo << 16) | (0x10 if pasta else 0)
    i.compress_type = zipfile.ZIP_STORED if pasta else zipfile.ZIP_DEFLATED
    return i


def main():
    p = argparse.ArgumentParser()
    p.add_argument("--data", type=int, required=True)
    p.add_argument("base")
    p.add_argument("pasta")
    p.add_argument("zip")
    a = p.parse_args()
    # Zip dates have no time zone and start in 1980.
    data = time.gmtime(max(a.data, 315532800))[:6]
    temporario = a.zip + ".novo"
    with zipfile.ZipFile(temporario, "w") as z:
        for nome in membros(a.base, a.pasta):
            caminho = os.path.join(a.base, nome)
            conteudo = b""
            if not nome.endswith("/"):
                with open(caminho, "rb") as f:
                    conteudo = f.read()
            z.writestr(info(nome, data), conteudo, compresslevel=9)
    os.replace(temporario, a.zip)


if __name__ == "__main__":
    main()
