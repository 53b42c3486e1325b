// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Menu.h"
#include "Opcoes.h"
#include "Plataforma.h"

#include <iostream>

int main(int argc, char* argv[]) {
    const Opcoes::Resposta resposta = Opcoes::Le({argv + 1, argv + argc});
    if (resposta.acao == Opcoes::Acao::Sair) {
        Plataforma::LigaTerminal();
        std::cout << resposta.saida << std::flush;
        std::cerr << resposta.erro;
        return resposta.status;
    }
    ProcuraPastaDeDados();
    TelaMenu();
    return 0;
}
