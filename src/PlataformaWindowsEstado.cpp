// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The Windows half's one state (Sessao::Estado in PlataformaWindows.h), set up and torn down
// with the Sessao: the only place the game's window class is registered and the aviso's event
// made, and where the process's DPI awareness is declared first.
#include "PlataformaWindows.h"

#include <memory>

namespace Plataforma {

namespace Win32 {

namespace {
// The live Sessao's state, for the platform's functions to find. A plain pointer: nothing of it
// runs at the program's exit, whatever order the exit takes.
Estado* atual = nullptr;
} // namespace

Estado* Atual() { return atual; }

} // namespace Win32

Sessao::Estado::Estado()
    : cienteDoDpi(Win32::CienteDoDpi()), classeRegistrada(Win32::RegistraClasseDasJanelas()),
      eventoDoAviso(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}

// The game's windows are gone by now: SFML let go of each, and each was destroyed with it.
Sessao::Estado::~Estado() {
    if (eventoDoAviso != nullptr) {
        CloseHandle(eventoDoAviso);
    }
    if (classeRegistrada) {
        Win32::DesregistraClasseDasJanelas();
    }
}

Sessao::Sessao() : estado(std::make_unique<Estado>()) { Win32::atual = estado.get(); }

Sessao::~Sessao() { Win32::atual = nullptr; }

} // namespace Plataforma
