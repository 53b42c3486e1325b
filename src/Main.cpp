// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Arranque.h"
#include "Escala.h"
#include "EscalaDoDesktop.h"
#include "Janela.h"
#include "Memoria.h"
#include "Menu.h"
#include "Opcoes.h"
#include "Plataforma.h"

int main(int argc, char* argv[]) {
    // Before the probe: Mesa starts a thread per core, and each would get a pool of its own.
    Memoria::UmSoLugarParaTodos();
    const Opcoes::Resposta resposta = Opcoes::Le({argv + 1, argv + argc});
    if (resposta.acao == Opcoes::Acao::Sair) {
        Plataforma::DizAoJogador(resposta.saida, resposta.erro, LugarDeInicio);
        return resposta.status;
    }
    // The platform for the rest of the run, before anything of it is asked.
    const Plataforma::Sessao plataforma;
    // Where the game can't draw, one line says why, before any window exists.
    const Arranque::Veredito veredito = Arranque::Julga(Plataforma::ProvaOpenGl());
    if (veredito.status != 0) {
        Plataforma::DizAoJogador("", veredito.linha + "\n", LugarDeInicio);
        return veredito.status;
    }
    ProcuraPastaDeDados();
    // Fitted to the monitor the menu opens on.
    Escala::Segura(resposta.escala.has_value()); // else it follows the desktop's from now on
    Escala::Define(EscalaDaRodada(resposta.escala));
    return TelaMenu() ? 0 : 1;
}
