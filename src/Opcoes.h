// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>
#include <vector>

// The command line. Reading it touches neither the screen nor the disk, so the launcher's
// --help and --version work without a display and the tests can check every answer.
namespace Opcoes {

enum class Acao {
    Jogar, // no arguments, or only --escala: open the menu
    Sair,  // answered on the terminal: print saida and erro, exit with status
};

struct Resposta {
    Acao acao = Acao::Jogar;
    int status = 0;
    std::string saida; // for stdout
    std::string erro;  // for stderr
    // --escala's value, to the nearest quarter; nothing when the desktop decides.
    std::optional<double> escala;
};

// Status for a command line we can't read (as getopt-based tools do).
constexpr int StatusUsoErrado = 2;

// The name and version the package carries, e.g. "Quirindal 1.0.0".
std::string Versao();

// The usage text of --help.
std::string Ajuda();

// What to do with the arguments after the program's name.
Resposta Le(const std::vector<std::string>& argumentos);

} // namespace Opcoes
