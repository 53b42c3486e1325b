// SPDX-FileCopyrightText: 2027 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The probe's connection, handed on to SFML. Mesa sets up its driver once per connection (on a
// software renderer a pool of threads, one per core), which costs the start a tenth of its
// time; once the probe has found that connection able to draw, SFML gets it instead of opening
// a second one, and nothing is set up twice.
//
// What this relies on in SFML beyond its documentation, checked on SFML 2.5.1 (Debian 12), 2.6.2
// (Debian 13) and 3.1.0 (forky) by Arranque.ConexaoDaProvaServeAoSfml on all three: SFML
// opens the one connection it talks on (its windows' and its contexts') with XOpenDisplay(NULL),
// the first time it needs the X server, from its shared library. The game's own XOpenDisplay
// below answers that call, the program's definition coming before Xlib's. Where SFML opens its
// connection otherwise, nothing takes the probe's, and it is closed as soon as SFML's is found
// (FechaAGuardada): the start then costs what it did before, nothing else changes.
#include "PlataformaX11.h"

#include <dlfcn.h>

#include <atomic>

namespace Plataforma::X11 {

namespace {
// Owned here until SFML takes it, or it is closed.
std::atomic<Display*> guardada{nullptr};

using AbreConexaoDoXlib = Display* (*)(const char*);

AbreConexaoDoXlib AbreDoXlib() {
    static const auto abre = reinterpret_cast<AbreConexaoDoXlib>(dlsym(RTLD_NEXT, "XOpenDisplay"));
    return abre;
}
} // namespace

void GuardaParaOSfml(std::unique_ptr<Display, FechaConexao> prova) {
    FechaAGuardada();
    guardada = prova.release();
}

void FechaAGuardada() {
    if (Display* d = guardada.exchange(nullptr)) {
        XCloseDisplay(d);
    }
}

bool HaGuardada() { return guardada.load() != nullptr; }

} // namespace Plataforma::X11

// Xlib's own, but for the one connection kept for SFML: the next XOpenDisplay(NULL) takes it.
// A name asked for is another display, opened as Xlib would.
extern "C" __attribute__((visibility("default"))) Display* XOpenDisplay(const char* nome) {
    if (nome == nullptr) {
        if (Display* d = Plataforma::X11::guardada.exchange(nullptr)) {
            return d;
        }
    }
    const auto abre = Plataforma::X11::AbreDoXlib();
    return abre != nullptr ? abre(nome) : nullptr;
}
