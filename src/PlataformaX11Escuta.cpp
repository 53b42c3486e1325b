// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What our own connection hears about the game's windows, which SFML doesn't: a window uncovered
// (Expose: on a desktop without a compositor it has lost its picture) or destroyed by another
// program (DestroyNotify). Noted against each window until the loop asks.
#include "PlataformaX11.h"

#include <utility>

namespace Plataforma {

namespace X11 {

void Ouve(Window janela, Display* sfml) {
    Estado* estado = Atual();
    Display* nossa = Conexao();
    if (nossa == nullptr) {
        return;
    }
    // Requests on two connections are ordered only by a round trip: the window, made on SFML's,
    // exists for ours once SFML's has been synced.
    XSync(sfml, False);
    XSelectInput(nossa, janela, Vigia);
    XFlush(nossa);
    estado->vigiadas[janela] = {false, false, sfml};
}

void DeixaDeOuvir(Window janela) {
    Estado* estado = Atual();
    if (estado == nullptr) {
        return;
    }
    if (Display* d = Conexao()) {
        XSync(d, False);
        Escuta();
    }
    estado->vigiadas.erase(janela);
}

bool Escuta() {
    Estado* estado = Atual();
    Display* d = Conexao();
    if (d == nullptr) {
        return false;
    }
    bool ouviu = false;
    while (XPending(d) > 0) {
        XEvent e;
        XNextEvent(d, &e);
        const auto janela = estado->vigiadas.find(e.xany.window);
        if (janela == estado->vigiadas.end()) {
            continue;
        }
        if (e.type == Expose) {
            janela->second.exposta = ouviu = true;
        } else if (e.type == DestroyNotify) {
            janela->second.destruida = ouviu = true;
        }
    }
    return ouviu;
}

namespace {
// What was heard of the window, or null when our connection doesn't listen to it.
Ouvidos* OuvidosDe(sf::WindowHandle alca) {
    Estado* estado = Atual();
    if (estado == nullptr) {
        return nullptr;
    }
    const auto janela = estado->vigiadas.find(static_cast<Window>(alca));
    return janela != estado->vigiadas.end() ? &janela->second : nullptr;
}
} // namespace

} // namespace X11

using namespace X11;

void AtendeJanelas() {} // SFML reads its connection, where the game's windows were made

bool AvisaExposicao(sf::WindowHandle janela) { return OuvidosDe(janela) != nullptr; }

bool FoiExposta(sf::WindowHandle janela) {
    Escuta();
    Ouvidos* ouvidos = OuvidosDe(janela);
    return ouvidos != nullptr && std::exchange(ouvidos->exposta, false);
}

bool FoiDestruida(sf::WindowHandle janela) {
    Escuta();
    Ouvidos* ouvidos = OuvidosDe(janela);
    return ouvidos != nullptr && std::exchange(ouvidos->destruida, false);
}

} // namespace Plataforma
