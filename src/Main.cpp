// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Arranque.h"
#include "Escala.h"
#include "Janela.h"
#include "Memoria.h"
#include "Menu.h"
#include "Opcoes.h"
#include "Plataforma.h"

#include <iostream>

int main(int argc, char* argv[]) {
    // Before the probe: Mesa starts a thread per core, and each would get a pool of its own.
    Memoria::UmSoLugarParaTodos();
    const Opcoes::Resposta resposta = Opcoes::Le({argv + 1, argv + argc});
    if (resposta.acao == Opcoes::Acao::Sair) {
        Plataforma::LigaTerminal();
        std::cout << resposta.saida << std::flush;
        std::cerr << resposta.erro;
        return resposta.status;
    }
    // The platform for the rest of the run, before anything of it is asked.
    const Plataforma::Sessao plataforma;
    // Where the game can't draw, one line says why, before any window exists.
    const Arranque::Veredito veredito = Arranque::Julga(Plataforma::ProvaOpenGl());
    if (veredito.status != 0) {
        Plataforma::LigaTerminal();
        std::cerr << veredito.linha << std::endl;
        return veredito.status;
    }
    ProcuraPastaDeDados();
    const std::optional<double> doSistema = Plataforma::EscalaDoSistema();
    // Fitted to the monitor the menu opens on.
    Escala::Define(Escala::Escolhe(resposta.escala, doSistema, MonitorDeInicio().util,
                                   {MaiorTamanho.largura, MaiorTamanho.altura}));
    return TelaMenu() ? 0 : 1;
}
