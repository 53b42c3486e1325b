// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether this X display can serve the game, asked before SFML opens anything: SFML aborts
// without a display, and crashes where the server has no GLX or no GL library serves it. Those
// are seen on our own connection, which sets up no driver; then SFML's first context says
// whether OpenGL draws here (PrimeiroContexto), on SFML's own connection, which Mesa sets up
// once for the run.
#include "PlataformaX11.h"

#include "PrimeiroContexto.h"

#include <GL/glx.h>

#include <cstdlib>
#include <cstring>
#include <utility>

namespace Plataforma {

namespace {
// What the environment asks of the GL library, as the player set it.
void LeAmbiente(Arranque::Achados& a) {
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr && *display != '\0') {
        a.display = display;
    }
    a.indireto = Arranque::Ligada(std::getenv("LIBGL_ALWAYS_INDIRECT"));
    a.software = Arranque::Ligada(std::getenv("LIBGL_ALWAYS_SOFTWARE"));
    for (auto [nome, valor] : {std::pair{"LIBGL_DRIVERS_PATH", &a.pastaDeDrivers},
                               std::pair{"GALLIUM_DRIVER", &a.pilotoGallium}}) {
        const char* lido = std::getenv(nome);
        if (lido != nullptr && *lido != '\0') {
            *valor = lido;
        }
    }
}
} // namespace

Arranque::Achados ProvaOpenGl() {
    Arranque::Achados a(Arranque::Sistema::X11);
    LeAmbiente(a);
    Display* d = X11::Conexao();
    if (d == nullptr) {
        a.etapa = Arranque::Etapa::SemTela;
        return a;
    }
    // Asked of the server on our connection, as GLVND's glXQueryExtension does: nothing of the
    // driver is set up for it.
    int codigo = 0, evento = 0, erro = 0;
    if (!XQueryExtension(d, "GLX", &codigo, &evento, &erro)) {
        a.etapa = Arranque::Etapa::SemGlx;
        return a;
    }
    // GLVND loads the GL library that serves the screen (its vendor) to answer; none, and GLX
    // has nothing to answer SFML with. Mesa answers from a string of its own, setting up
    // nothing for our connection either. That GLVND answers NULL without a vendor is what it
    // does, not what it documents (1.6.0 on Debian 12, and Debian 13's and testing's): the
    // sem_biblioteca case of tests/e2e/test_inicio.py checks it on each.
    const char* cliente = glXGetClientString(d, GLX_VENDOR);
    if (cliente == nullptr) {
        a.etapa = Arranque::Etapa::SemBiblioteca;
        return a;
    }
    a.clienteMesa = std::strstr(cliente, "Mesa") != nullptr;
    a.etapa = PrimeiroContexto::Prova();
    return a;
}

} // namespace Plataforma
