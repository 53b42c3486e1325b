// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The X11 half's one state (Sessao::Estado in PlataformaX11.h), set up and torn down with the
// Sessao: the only place our own connection and the aviso's eventfd are opened and closed.
#include "PlataformaX11.h"

#include "PrimeiroContexto.h"

#include <sys/eventfd.h>
#include <unistd.h>

namespace Plataforma {

namespace X11 {

namespace {
// Xlib's default handler ends the program on any error, and another program can cause one, by
// destroying a window of ours, say. Errors are dropped instead, on SFML's connection too: the
// handler is the whole program's. Where a request's failure matters, ErrosContados counts it.
int IgnoraErro(Display*, XErrorEvent*) { return 0; }

Display* AbreConexao() {
    XSetErrorHandler(&IgnoraErro);
    return XOpenDisplay(nullptr);
}

// The live Sessao's state, for the platform's functions to find. A plain pointer: nothing of it
// runs at the program's exit, whatever order the exit takes.
Estado* atual = nullptr;
} // namespace

Estado* Atual() { return atual; }

Display* Conexao() { return atual != nullptr ? atual->conexao.get() : nullptr; }

} // namespace X11

Sessao::Estado::Estado()
    : conexao(X11::AbreConexao()), descritorDoAviso(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

Sessao::Estado::~Estado() {
    PrimeiroContexto::Solta(); // what the probe kept, if no window took over from it
    if (descritorDoAviso >= 0) {
        close(descritorDoAviso);
    }
}

// The handler stays after the Sessao: SFML's connection lives on to the program's exit, and an
// error there must not end it either.
Sessao::Sessao() : estado(std::make_unique<Estado>()) {
    X11::atual = estado.get();
    X11::VigiaOsAjustes();
}

Sessao::~Sessao() { X11::atual = nullptr; }

} // namespace Plataforma
