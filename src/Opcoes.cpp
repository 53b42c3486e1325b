// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Opcoes.h"

#include "Plataforma.h"

#ifndef QUIRINDAL_VERSAO
#error "QUIRINDAL_VERSAO comes from CMake's project(VERSION)"
#endif

namespace Opcoes {

namespace {
// Fixed rather than argv[0]: the installed launcher runs the game by its full path.
constexpr const char* Programa = "quirindal";

Resposta Erro(const std::string& motivo) {
    Resposta r;
    r.acao = Acao::Sair;
    r.status = StatusUsoErrado;
    r.erro = std::string(Programa) + ": " + motivo + "\n" + "Use \"" + Programa +
             " --help\" para ver as opções.\n";
    return r;
}

Resposta Responde(std::string texto) {
    Resposta r;
    r.acao = Acao::Sair;
    r.saida = std::move(texto);
    return r;
}
} // namespace

std::string Versao() { return std::string("Quirindal ") + QUIRINDAL_VERSAO; }

std::string Ajuda() {
    return "Uso: quirindal [-h | --help | --version]\n"
           "\n"
           "Quirindal é um jogo de cartas para uma pessoa: dezoito criaturas de três\n"
           "tipos formam o baralho, e você o esvazia juntando trincas na ponta dele.\n"
           "Sem opções, abre o menu do jogo numa janela.\n"
           "\n"
           "Opções:\n"
           "  -h, --help   mostra este texto e sai\n"
           "  --version    mostra o nome e a versão do jogo e sai\n"
           "\n" +
           std::string(Plataforma::AjudaDosArquivos());
}

Resposta Le(const std::vector<std::string>& argumentos) {
    if (argumentos.empty()) {
        return Resposta{};
    }
    // One option at most: the first argument that doesn't fit is the one reported.
    const std::string& primeiro = argumentos.front();
    Resposta r;
    if (primeiro == "-h" || primeiro == "--help") {
        r = Responde(Ajuda());
    } else if (primeiro == "--version") {
        r = Responde(Versao() + "\n");
    } else if (!primeiro.empty() && primeiro.front() == '-') {
        return Erro("opção desconhecida \"" + primeiro + "\"");
    } else {
        return Erro("argumento inesperado \"" + primeiro + "\"");
    }
    if (argumentos.size() > 1) {
        return Erro("argumento a mais depois de " + primeiro + ": \"" + argumentos[1] + "\"");
    }
    return r;
}

} // namespace Opcoes
