// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window loop's wait on Windows (Plataforma::Espera): the thread's message queue, to which
// every window's messages come, and the aviso's event.
#include "PlataformaWindows.h"

#include "PlataformaEspera.h"

namespace Plataforma {

using namespace Win32;

// Every window's messages come to the thread's one queue, which the loop waits on.
bool EsperaPossivel(sf::WindowHandle) {
    const Estado* estado = Atual();
    return estado != nullptr && estado->eventoDoAviso != nullptr;
}

Despertar Espera(std::optional<sf::Time> limite, bool comAviso) {
    const Estado* estado = Atual();
    if (estado == nullptr) {
        return Despertar::Prazo; // nothing to wait on: never called so (EsperaPossivel)
    }
    const std::optional<int> ms = MilissegundosDoPrazo(limite);
    // The queue was peeked on the pass before: MWMO_INPUTAVAILABLE counts what is in it still,
    // not only what came since.
    const HANDLE aviso = estado->eventoDoAviso;
    const DWORD avisos = comAviso ? 1 : 0;
    const DWORD r = MsgWaitForMultipleObjectsEx(avisos, comAviso ? &aviso : nullptr,
                                                ms ? static_cast<DWORD>(*ms) : INFINITE,
                                                QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (r == WAIT_OBJECT_0 + avisos) {
        return Despertar::Evento;
    }
    switch (r) {
    case WAIT_OBJECT_0:
        return Despertar::Aviso;
    case WAIT_TIMEOUT:
        return Despertar::Prazo;
    default:
        Sleep(40); // the wait failed: a nap, as where no wait is possible
        return Despertar::Prazo;
    }
}

} // namespace Plataforma
