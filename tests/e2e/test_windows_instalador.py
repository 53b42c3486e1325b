# SPDX-FileCopyrightText: 2026 The Quirindal developers
# SPDX-License-Identifier: GPL-3.0-or-later

"""The Windows installer under Wine, in a fresh prefix, as a player and as package managers
use it: a silent install (/S) puts the zip's files, a Start-menu shortcut and the Settings >
Apps entry; the game starts from the shortcut and from another folder; a silent uninstall
leaves nothing; installing over an earlier version, or the same one, replaces it in place;
and the pages a player clicks through speak Portuguese and end by starting the game."""

import ntpath
import os
import shutil
import struct
import subprocess
import sys
import tempfile
import zipfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import quirindal_e2e as e2e
import windows_e2e as windows
from quirindal_e2e import TITULO_MENU
from windows_e2e import PRIMEIRA_VEZ

OPCOES = e2e.opcoes_proprias("instalador", "zip", "icone", "versao",
                             caminhos=("instalador", "zip", "icone"))
RAIZ = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")

CHAVES = r"HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall"
CHAVE = CHAVES + r"\Quirindal"
DESINSTALADOR = "desinstalar.exe"
EDITOR = "The Quirindal developers"
TITULO_INSTALADOR = "Instalação do Quirindal"

# An earlier version, made by the test from the same files plus some the current one lacks.
ANTERIOR = "0.9.0"
SO_NA_ANTERIOR = ["Imagens/Antiga.png", "Extras/velho.txt"]
OUTRA_PASTA = r"C:\Jogos\Quirindal"


def le_atalho(dados):
    """What a .lnk file says (Microsoft's Shell Link format): the target's path as its
    LinkInfo gives it, and its strings: nome, pasta (Start in), argumentos, icone, and
    the icon's index."""
    if dados[:4] != b"\x4c\0\0\0":
        raise ValueError("não é um atalho .lnk")
    bandeiras, = struct.unpack_from("<I", dados, 20)
    atalho = {"indice_icone": struct.unpack_from("<i", dados, 56)[0], "alvo": None}
    pos = 76
    if bandeiras & 0x1:  # HasLinkTargetIDList
        pos += 2 + struct.unpack_from("<H", dados, pos)[0]
    if bandeiras & 0x2:  # HasLinkInfo
        tamanho, _, _, _, base, _, sufixo = struct.unpack_from("<7I", dados, pos)
        texto = lambda inicio: dados[inicio:dados.index(b"\0", inicio)].decode("latin-1")
        atalho["alvo"] = texto(pos + base) + texto(pos + sufixo)
        pos += tamanho
    largura, codigo = (2, "utf-16-le") if bandeiras & 0x80 else (1, "latin-1")  # IsUnicode
    for bit, nome in [(0x4, "nome"), (0x8, "relativo"), (0x10, "pasta"), (0x20, "argumentos"),
                      (0x40, "icone")]:
        if bandeiras & bit:
            n, = struct.unpack_from("<H", dados, pos)
            # Wine counts the closing NUL too, which the format leaves out.
            atalho[nome] = dados[pos + 2:pos + 2 + n * largura].decode(codigo).rstrip("\0")
            pos += 2 + n * largura
    return atalho


def le_registro(texto):
    """`reg query /s`'s output as {key: {value name: (type, data)}}."""
    chaves, atual = {}, None
    for linha in texto.replace("\r", "").split("\n"):
        if linha.startswith("HKEY_"):
            atual = chaves.setdefault(linha.strip(), {})
        elif linha.startswith("    ") and atual is not None:
            partes = linha[4:].split("    ", 2)
            if len(partes) >= 2:
                atual[partes[0]] = (partes[1], partes[2] if len(partes) > 2 else "")
    return chaves


class InstaladorSobWine(e2e.CasoE2E):
    @classmethod
    def setUpClass(cls):
        cls.pasta = tempfile.mkdtemp(prefix="quirindal-instalador-")
        cls.prefixo = os.path.join(cls.pasta, "wine")
        cls.wine("wineboot", "-i", timeout=PRIMEIRA_VEZ)
        cls.espera()
        pastas = cls.wine("cmd", "/c", "echo %LOCALAPPDATA%,%APPDATA%,%ProgramData%").stdout
        local, roaming, comum = pastas.decode().strip().split(",")
        cls.pasta_padrao = local + r"\Programs\Quirindal"
        cls.menus = [p + r"\Microsoft\Windows\Start Menu\Programs" for p in (roaming, comum)]
        cls.atalho = cls.menus[0] + r"\Quirindal.lnk"
        with zipfile.ZipFile(OPCOES.zip) as z:
            cls.do_zip = {n[len("Quirindal/"):]: z.read(n) for n in z.namelist()
                          if not n.endswith("/")}

    @classmethod
    def tearDownClass(cls):
        # The wineserver must not outlive the folder it keeps the registry in.
        windows.encerra_o_wine(cls.prefixo)
        shutil.rmtree(cls.pasta, ignore_errors=True)

    # --- Wine --------------------------------------------------------------------------------

    @classmethod
    def wine(cls, *argumentos, timeout=120, check=True):
        """A Windows program of the prefix, with no display: what it shows, nobody sees."""
        env = dict(os.environ, **windows.ambiente(cls.prefixo))
        env.pop("DISPLAY", None)
        return subprocess.run(["wine", *argumentos], env=env, cwd=cls.pasta,
                              stdin=subprocess.DEVNULL, stdout=subprocess.PIPE,
                              stderr=subprocess.PIPE, timeout=timeout, check=check)

    @classmethod
    def espera(cls):
        windows.espera_o_wine(cls.prefixo)

    def unix(self, caminho):
        """A C:\\ path of the prefix on this machine."""
        self.assertRegex(caminho, r"^[Cc]:\\")
        return os.path.join(self.prefixo, "drive_c", *caminho[3:].split("\\"))

    def instala(self, instalador, *argumentos):
        r = self.wine(instalador, "/S", *argumentos, check=False)
        self.assertEqual(r.returncode, 0, r.stderr.decode("utf-8", "replace"))
        self.espera()

    def desinstala(self):
        """What a package manager does: runs the entry's QuietUninstallString."""
        comando = self.entradas()[CHAVE.replace("HKCU", "HKEY_CURRENT_USER")][
            "QuietUninstallString"][1]
        self.assertTrue(comando.startswith('"') and comando.endswith('" /S'), comando)
        r = self.wine(comando[1:-4], "/S", check=False)
        self.assertEqual(r.returncode, 0, r.stderr.decode("utf-8", "replace"))
        # The uninstaller hands over to a copy of itself in %TEMP% and returns at once.
        self.espera()

    def entradas(self):
        """Every entry of Settings > Apps, the user's and the machine's, by key."""
        entradas = {}
        for chaves in (CHAVES, CHAVES.replace("HKCU", "HKLM")):
            r = self.wine("reg", "query", chaves, "/s", check=False)
            entradas.update(le_registro(r.stdout.decode("utf-8", "replace")))
        return {k: v for k, v in entradas.items() if v}

    def do_quirindal(self):
        return {k: v for k, v in self.entradas().items()
                if v.get("DisplayName", (None, None))[1] == "Quirindal"}

    def atalhos(self):
        """Every shortcut in the user's and the machine's Start menu."""
        achados = []
        for menu in self.menus:
            for atual, _, arquivos in os.walk(self.unix(menu)):
                achados += [os.path.join(atual, a) for a in arquivos if a.lower().endswith(".lnk")]
        return achados

    def arquivos(self, pasta):
        """The files under a folder of the prefix, as names with "/"."""
        raiz = self.unix(pasta)
        return {os.path.relpath(os.path.join(atual, a), raiz).replace(os.sep, "/")
                for atual, _, arquivos in os.walk(raiz) for a in arquivos}

    def retrato(self):
        """Every file and folder of the prefix's drive C:."""
        raiz = os.path.join(self.prefixo, "drive_c")
        return {os.path.relpath(os.path.join(atual, n), raiz)
                for atual, pastas, arquivos in os.walk(raiz) for n in pastas + arquivos}

    # --- What an install puts --------------------------------------------------------------

    def confere_instalacao(self, pasta, versao=OPCOES.versao):
        """The files, the one entry and the one shortcut of an install in pasta."""
        with self.subTest("arquivos", pasta=pasta):
            self.assertEqual(self.arquivos(pasta), set(self.do_zip) | {DESINSTALADOR})
            for nome, conteudo in self.do_zip.items():
                with open(os.path.join(self.unix(pasta), *nome.split("/")), "rb") as f:
                    self.assertTrue(f.read() == conteudo, "%s difere do zip" % nome)

        with self.subTest("entrada", pasta=pasta):
            entradas = self.do_quirindal()
            self.assertEqual(list(entradas), [CHAVE.replace("HKCU", "HKEY_CURRENT_USER")])
            entrada = next(iter(entradas.values()))
            desinstalador = '"%s\\%s"' % (pasta, DESINSTALADOR)
            tamanho = sum(os.path.getsize(os.path.join(self.unix(pasta), *n.split("/")))
                          for n in self.arquivos(pasta))
            self.assertEqual(entrada, {
                "DisplayName": ("REG_SZ", "Quirindal"),
                "DisplayVersion": ("REG_SZ", versao),
                "Publisher": ("REG_SZ", EDITOR),
                "DisplayIcon": ("REG_SZ", pasta + r"\quirindal.exe,0"),
                "UninstallString": ("REG_SZ", desinstalador),
                "QuietUninstallString": ("REG_SZ", desinstalador + " /S"),
                "InstallLocation": ("REG_SZ", pasta),
                "EstimatedSize": ("REG_DWORD", hex(tamanho // 1024)),  # in KiB
                "NoModify": ("REG_DWORD", "0x1"),
                "NoRepair": ("REG_DWORD", "0x1"),
            })

        with self.subTest("atalho", pasta=pasta):
            self.assertEqual(self.atalhos(), [self.unix(self.atalho)])
            with open(self.unix(self.atalho), "rb") as f:
                atalho = le_atalho(f.read())
            exe = pasta + r"\quirindal.exe"
            self.assertEqual(atalho["alvo"].lower(), exe.lower())
            self.assertEqual(atalho.get("icone", "").lower(), exe.lower())
            self.assertEqual(atalho["indice_icone"], 0)
            self.assertEqual(atalho.get("pasta", "").lower(), pasta.lower())

    def confere_nada_ficou(self, antes, pasta):
        self.assertFalse(os.path.exists(self.unix(pasta)), "a pasta ficou")
        self.assertEqual(self.atalhos(), [], "o atalho ficou")
        self.assertEqual(self.do_quirindal(), {}, "a entrada ficou")
        # NSIS's copy of the uninstaller in %TEMP% asks to be deleted when Windows next starts
        # (granted to administrators, as everyone is under Wine): start it again.
        self.wine("wineboot", "-r")
        self.espera()
        self.assertEqual(sorted(self.retrato() ^ antes), [], "sobrou ou sumiu do disco C:")
        for registro in ("user.reg", "system.reg"):
            with open(os.path.join(self.prefixo, registro), encoding="utf-8",
                      errors="replace") as f:
                linhas = [l for l in f if "quirindal" in l.lower()]
            self.assertEqual(linhas, [], "sobrou no registro (%s)" % registro)

    def pagina_pronta(self, janela, condicao):
        """The installer's page once drawn and still (two captures alike) and condicao holds."""
        anterior = []

        def pronta(img):
            parada = bool(anterior) and img.diferentes(anterior[0]) == 0
            anterior[:] = [img]
            return parada and img.pixel(img.largura // 2, img.altura - 20) != (0, 0, 0) \
                and condicao(img)

        return janela.espera_desenho(pronta, timeout=60,
                                     mensagem="a página esperada do instalador não apareceu")

    # --- Tests ---------------------------------------------------------------------------------

    def test_instalador_de_64_bits_que_nao_pede_administrador(self):
        with open(OPCOES.instalador, "rb") as f:
            exe = f.read()
        self.assertEqual(os.path.basename(OPCOES.instalador),
                         "quirindal-%s-win64-instalador.exe" % OPCOES.versao)
        pe, = struct.unpack_from("<I", exe, 0x3c)
        self.assertEqual(exe[pe:pe + 6], b"PE\0\0\x64\x86", "não é um exe x86-64")
        self.assertIn(b'requestedExecutionLevel level="asInvoker"', exe)
        for chave, valor in [("ProductName", "Quirindal"), ("ProductVersion", OPCOES.versao),
                             ("CompanyName", EDITOR)]:
            with self.subTest(chave):
                self.assertIn((chave + "\0").encode("utf-16-le"), exe)
                self.assertIn((valor + "\0").encode("utf-16-le"), exe)

    def test_instala_e_desinstala_em_silencio(self):
        antes = self.retrato()
        self.instala(OPCOES.instalador)
        self.assertEqual(self.do_quirindal()[CHAVE.replace("HKCU", "HKEY_CURRENT_USER")][
            "InstallLocation"][1], self.pasta_padrao)
        self.confere_instalacao(self.pasta_padrao)
        self.desinstala()
        self.confere_nada_ficou(antes, self.pasta_padrao)

    def test_jogo_instalado_abre_pelo_atalho_e_de_outra_pasta(self):
        antes = self.retrato()
        self.instala(OPCOES.instalador)
        pasta = self.unix(self.pasta_padrao)
        esperado = windows.menu_do_linux(pasta)
        casos = [  # (how, the program, started through, the game is the program started)
            # As Explorer opens it: the shell reads the shortcut and starts its target, in
            # its "Start in" folder. start.exe then returns at once, without the game's status.
            ("atalho do menu Iniciar", self.unix(self.atalho), ["wine", "start", "/unix"], False),
            ("quirindal.exe de outra pasta", os.path.join(pasta, "quirindal.exe"), ["wine"], True),
        ]
        for como, programa, lancador, proprio in casos:
            with self.subTest(como):
                # Its working folder holds neither Imagens/ nor Fontes/.
                with e2e.Sessao(cfg=windows.config(pasta, programa=programa, lancador=lancador),
                                sem_pastas=("Imagens", "Fontes"),
                                ambiente=windows.ambiente(self.prefixo)) as s:
                    menu = e2e.wait_until(lambda: (s.janelas(TITULO_MENU) or [None])[0], 60,
                                          mensagem="o menu não abriu")
                    self.assertEqual(menu.tamanho(), (800, 600))
                    windows.espera_menu_igual(self, menu, esperado)
                    menu.clica(*windows.SAIR)
                    if proprio:
                        self.assertEqual(s.programa.espera_fim(60), 0, s.programa.erros())
                    menu.espera_sumir(60)
                    # Every program of the prefix ends: the game too.
                    self.espera()
        # The game wrote nothing of its own.
        self.desinstala()
        self.confere_nada_ficou(antes, self.pasta_padrao)

    def test_instala_por_cima_de_outra_versao(self):
        # A player's own games folder, there before the game and after it.
        os.makedirs(self.unix(ntpath.dirname(OUTRA_PASTA)), exist_ok=True)
        antes = self.retrato()
        # The earlier version: the zip's files and a few more, in a folder of its own.
        origem = os.path.join(self.pasta, "anterior", "Quirindal")
        with zipfile.ZipFile(OPCOES.zip) as z:
            z.extractall(os.path.dirname(origem))
        for nome in SO_NA_ANTERIOR:
            os.makedirs(os.path.dirname(os.path.join(origem, nome)), exist_ok=True)
            with open(os.path.join(origem, nome), "wb") as f:
                f.write(b"da versao anterior\r\n")
        anterior = os.path.join(self.pasta, "quirindal-%s-win64-instalador.exe" % ANTERIOR)
        subprocess.run(["bash", os.path.join(RAIZ, "tools", "instalador_windows.sh"),
                        "--versao", ANTERIOR, "--origem", origem, "--icone", OPCOES.icone,
                        "--saida", anterior], stdin=subprocess.DEVNULL,
                       stdout=subprocess.DEVNULL, check=True)
        self.instala(anterior, "/D=" + OUTRA_PASTA)
        self.assertEqual(self.arquivos(OUTRA_PASTA),
                         set(self.do_zip) | set(SO_NA_ANTERIOR) | {DESINSTALADOR})
        self.assertEqual(next(iter(self.do_quirindal().values()))["DisplayVersion"][1], ANTERIOR)

        # The new one goes where the earlier one is, and takes its place.
        for qual in ("sobre a anterior", "sobre a mesma versão"):
            with self.subTest(qual):
                self.instala(OPCOES.instalador)
                self.confere_instalacao(OUTRA_PASTA)
                self.assertFalse(os.path.exists(self.unix(self.pasta_padrao)))
        self.desinstala()
        self.confere_nada_ficou(antes, OUTRA_PASTA)

    def test_paginas_em_portugues_e_o_jogo_ao_concluir(self):
        antes = self.retrato()
        cfg = windows.config(RAIZ, programa=OPCOES.instalador)
        with e2e.Sessao(cfg=cfg, tela=windows.TELA_1X,
                        ambiente=windows.ambiente(self.prefixo)) as s:
            # NSIS adds each page's caption, a blank with these pages, to the title.
            janela = s.janela(TITULO_INSTALADOR + " ", timeout=60)
            tecla = lambda: s.x("xdotool", "key", "--window", str(janela.id), "Return")
            pagina = self.pagina_pronta(janela, lambda i: True)
            # The licence page ("Eu Concordo"), then the folder page ("Instalar").
            for _ in range(2):
                tecla()
                pagina = self.pagina_pronta(janela, lambda i: i.diferentes(pagina) > 1000)
            # The finish page, with its dark blue picture down the left side.
            azul = lambda c: c[2] > c[0] + 40 and c[2] > c[1] + 40
            self.pagina_pronta(janela, lambda i: i.conta(5, 100, 185, 300, azul) > 18000)
            self.assertEqual(janela.titulo(), TITULO_INSTALADOR + " ")
            tecla()  # "Concluir", with "Executar o Quirindal" ticked
            self.assertEqual(s.programa.espera_fim(60), 0, s.programa.erros())
            # The installer has ended: the game is no child of ours to watch.
            menu = e2e.wait_until(lambda: (s.janelas(TITULO_MENU) or [None])[0], 60,
                                  mensagem="o jogo não abriu")
            menu.espera_desenho(lambda i: i.pixel(310, 100) != (0, 0, 0), timeout=60)
            menu.clica(*windows.SAIR)
            e2e.wait_until(lambda: not s.janelas(TITULO_MENU), 60, mensagem="o jogo não saiu")
        self.espera()
        self.confere_instalacao(self.pasta_padrao)
        self.desinstala()
        self.confere_nada_ficou(antes, self.pasta_padrao)


if __name__ == "__main__":
    e2e.principal()
