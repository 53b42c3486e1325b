# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Names what differs between two builds of one archive: a .deb (ar holding tars) or a .zip.

    diferencas.py A B      prints one line per member that differs; exit 1 if any

Each member is compared by name, then by its header (mode, owner, time, size) and content;
a tar or zip inside is opened and compared member by member, so the report says which file
of the package differs and how, not just that two blobs differ."""

import hashlib
import io
import sys
import tarfile
import zipfile


def _ar(dados):
    """The members of an ar archive: [(name, header fields, bytes)]."""
    if not dados.startswith(b"!<arch>\n"):
        raise ValueError("não é um arquivo ar")
    pos, membros = 8, []
    while pos < len(dados):
        cab = dados[pos:pos + 60]
        nome = cab[0:16].decode().strip().rstrip("/")
        campos = {"data": cab[16:28].strip(), "dono": cab[28:34].strip(),
                  "grupo": cab[34:40].strip(), "modo": cab[40:48].strip()}
        tamanho = int(cab[48:58])
        conteudo = dados[pos + 60:pos + 60 + tamanho]
        membros.append((nome, campos, conteudo))
        pos += 60 + tamanho + (tamanho % 2)
    return membros


def _tar(dados):
    with tarfile.open(fileobj=io.BytesIO(dados)) as t:
        membros = []
        for m in t.getmembers():
            campos = {"modo": oct(m.mode), "tipo": m.type, "dono": (m.uid, m.gid, m.uname, m.gname),
                      "data": m.mtime, "alvo": m.linkname}
            conteudo = t.extractfile(m).read() if m.isfile() else b""
            membros.append((m.name, campos, conteudo))
        return membros


def _zip(dados):
    with zipfile.ZipFile(io.BytesIO(dados)) as z:
        return [(i.filename, {"data": i.date_time, "atributos": i.external_attr,
                              "sistema": i.create_system, "extra": i.extra,
                              "compressao": i.compress_type}, z.read(i))
                for i in z.infolist()]


def _abre(nome, dados):
    """The members of dados if it is an archive we can open, else None."""
    if dados.startswith(b"!<arch>\n"):
        return _ar(dados)
    if dados.startswith(b"PK\x03\x04"):
        return _zip(dados)
    membro = nome.rsplit(":", 1)[-1]
    if membro.endswith((".tar", ".tar.gz", ".tar.xz", ".tgz")):
        return _tar(dados)
    return None


def _onde_difere(a, b):
    """Where two blobs that are no archive part: sizes, the differing bytes' count and range."""
    posicoes = [i for i, (x, y) in enumerate(zip(a, b)) if x != y]
    texto = "%d × %d bytes" % (len(a), len(b))
    if posicoes:
        texto += ", %d bytes diferem entre 0x%x e 0x%x" % (len(posicoes), posicoes[0], posicoes[-1])
    return texto


def compara(a, b, onde=""):
    """Lines naming every difference between the archive bytes a and b."""
    if a == b:
        return []
    ma, mb = _abre(onde, a), _abre(onde, b)
    if ma is None or mb is None:
        return ["%s: conteúdo difere (sha256 %s… × %s…; %s)" % (
            onde or "arquivo", hashlib.sha256(a).hexdigest()[:12],
            hashlib.sha256(b).hexdigest()[:12], _onde_difere(a, b))]
    linhas = []
    nomes_a, nomes_b = [n for n, _, _ in ma], [n for n, _, _ in mb]
    for n in sorted(set(nomes_a) ^ set(nomes_b)):
        linhas.append("%s%s: só em %s" % (onde and onde + ":", n, "A" if n in nomes_a else "B"))
    if not linhas and nomes_a != nomes_b:
        linhas.append("%s: os mesmos membros em outra ordem" % (onde or "arquivo"))
    em_b = {n: (c, d) for n, c, d in mb}
    for n, campos, dados in ma:
        if n not in em_b:
            continue
        campos_b, dados_b = em_b[n]
        caminho = (onde + ":" if onde else "") + n
        for chave in campos:
            if campos[chave] != campos_b.get(chave):
                linhas.append("%s: %s %r × %r" % (caminho, chave, campos[chave], campos_b.get(chave)))
        linhas += compara(dados, dados_b, caminho)
    if not linhas:
        linhas.append("%s: mesmos membros, bytes diferentes (cabeçalhos ou compressão)"
                      % (onde or "arquivo"))
    return linhas


def principal(argv):
    with open(argv[1], "rb") as fa, open(argv[2], "rb") as fb:
        linhas = compara(fa.read(), fb.read())
    if linhas:
        print("\n".join(linhas))
    return 1 if linhas else 0


if __name__ == "__main__":
    sys.exit(principal(sys.argv))
