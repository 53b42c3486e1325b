// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Opcoes.h"

#include "Escala.h"
#include "Plataforma.h"

#include <cstring>

#ifndef QUIRINDAL_VERSAO
#error "QUIRINDAL_VERSAO comes from CMake's project(VERSION)"
#endif

namespace Opcoes {

namespace {
// Fixed rather than argv[0]: the installed launcher runs the game by its full path.
constexpr const char* Programa = "quirindal";

// Builds the answer for a command line that is refused: the text goes to erro and the status
// becomes 2, while saida and escala stay empty. The program's name, the line break and the hint
// about --help are added here, so motivo comes without them.
Resposta Erro(const std::string& motivo) {
    Resposta r;
    r.acao = Acao::Sair;
    r.status = StatusUsoErrado;
    r.erro = std::string(Programa) + ": " + motivo + "\n" + "Use \"" + Programa +
             " --help\" para ver as opções.\n";
    return r;
}

// The status keeps its default of 0, which marks success. The text is passed on untouched, so it
// must bring its own final line break.
Resposta Responde(std::string texto) {
    Resposta r;
    r.acao = Acao::Sair;
    r.saida = std::move(texto);
    return r;
}
} // namespace

// Carries no line break; Le adds one when it prints the version.
std::string Versao() { return std::string("Quirindal ") + QUIRINDAL_VERSAO; }

// The std::string around each Plataforma text is needed: two plain C strings can't be joined with
// +.
std::string Ajuda() {
    return "Uso: quirindal [--escala F | -h | --help | --version]\n"
           "\n"
           "Quirindal é um jogo de cartas para uma pessoa: dezoito criaturas de três\n"
           "tipos formam o baralho, e você o esvazia juntando trincas na ponta dele.\n"
           "Sem opções, abre o menu do jogo numa janela.\n"
           "\n"
           "Opções:\n"
           "  --escala F   desenha as janelas F vezes maiores, F de 1 a 4 em quartos\n"
           "               (1, 1.25, 1.5... ou com vírgula, 1,5), em vez da escala da\n"
           "               área de trabalho\n"
           "  -h, --help   mostra este texto e sai\n"
           "  --version    mostra o nome e a versão do jogo e sai\n"
           "\n"
           "Escala: sem --escala, o jogo segue a da área de trabalho enquanto roda\n" +
           std::string(Plataforma::AjudaDaEscala()) +
           "Se as janelas não couberem na tela, a escala desce de um quarto em\n"
           "quarto até caberem, nunca abaixo de 1.\n"
           "\n" +
           std::string(Plataforma::AjudaDosArquivos());
}

namespace {
constexpr const char* OpcaoEscala = "--escala";

// Le must have matched the first argument already: it is either exactly --escala or begins with
// --escala=, so the list is not empty.
Resposta LeEscala(const std::vector<std::string>& argumentos) {
    const std::string& primeiro = argumentos.front();
    // The bare option has 8 characters, so a longer first argument can only be the form with the
    // equals sign.
    const bool junto = primeiro.size() > std::strlen(OpcaoEscala); // --escala=F
    if (!junto && argumentos.size() < 2) {
        return Erro("falta o valor de --escala: um número de 1 a 4, como 1.5 ou 2");
    }
    // Skips 8 characters and the equals sign: --escala=1.5 gives 1.5. A bare --escala= gives an
    // empty string, which goes to DaOpcao like any other value.
    const std::string valor = junto ? primeiro.substr(std::strlen(OpcaoEscala) + 1) : argumentos[1];
    const std::optional<double> escala = Escala::DaOpcao(valor);
    if (!escala) {
        return Erro("escala inválida \"" + valor + "\": use um número de 1 a 4, como 1.5 ou 2");
    }
    // Also the index of the first argument left over: in "--escala 2 x" it is 2, in "--escala=2 x"
    // it is 1, and both point at x.
    const std::size_t usados = junto ? 1 : 2;
    if (argumentos.size() > usados) {
        return Erro("argumento a mais depois de --escala " + valor + ": \"" + argumentos[usados] +
                    "\"");
    }
    // The action stays Jogar, so the game opens with this scale.
    Resposta r;
    r.escala = escala;
    return r;
}
} // namespace

Resposta Le(const std::vector<std::string>& argumentos) {
    if (argumentos.empty()) {
        return Resposta{};
    }
    // One option at most: the first argument that doesn't fit is the one reported.
    const std::string& primeiro = argumentos.front();
    // Searching backwards from position 0 makes this a prefix test. With the equals sign in the
    // prefix, --escalar doesn't match and ends up as an unknown option.
    if (primeiro == OpcaoEscala || primeiro.rfind(std::string(OpcaoEscala) + "=", 0) == 0) {
        return LeEscala(argumentos);
    }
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
    // Looked at after the answer is built, so "--help x" gives the error in place of the help
    // text.
    if (argumentos.size() > 1) {
        return Erro("argumento a mais depois de " + primeiro + ": \"" + argumentos[1] + "\"");
    }
    return r;
}

} // namespace Opcoes
