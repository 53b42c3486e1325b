// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Plataforma.h"

#include <iostream>
#include <system_error>

namespace Plataforma {

// Reads the link Linux keeps to the running executable, so the answer doesn't depend on the
// working directory or on how the program was called. Passing an error_code makes a failed read
// yield an empty path instead of an exception.
std::filesystem::path PastaDoPrograma() {
    std::error_code erro;
    const std::filesystem::path programa = std::filesystem::read_symlink("/proc/self/exe", erro);
    return erro ? std::filesystem::path() : programa.parent_path();
}

// stdout and stderr already are the terminal's, or whatever the caller made them.
void DizAoJogador(const std::string& saida, const std::string& erro, const Lugar&) {
    // Flushed before the error text is written, so the two keep this order when both streams go to
    // one terminal. No newline is added: the strings bring their own.
    std::cout << saida << std::flush;
    std::cerr << erro << std::flush;
}

const char* AjudaDosArquivos() {
    return "O jogo lê as figuras em Imagens/ e as fontes em Fontes/ dentro do diretório\n"
           "de trabalho ou, se ali não houver Imagens/, na pasta do próprio programa.\n"
           "O lançador instalado (quirindal) entra antes na pasta de dados do jogo, por\n"
           "exemplo /usr/share/games/quirindal, e por isso funciona de qualquer\n"
           "diretório. Para jogar a partir do código-fonte, rode o programa na pasta do\n"
           "repositório.\n"
           "\n"
           "Manual completo: man 6 quirindal\n";
}

// The text opens with a parenthesis, in mid-sentence, so it has to follow words already printed.
const char* AjudaDaEscala() {
    return "(a que o gerente de configurações do X publica, como o GTK a lê; sem ele,\n"
           "Xft.dpi ÷ 96 nos recursos do X, como mostra xrdb -query, ou GDK_SCALE).\n";
}

} // namespace Plataforma
