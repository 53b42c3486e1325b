// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The aviso on Windows: the event reset by hand that the loop's wait watches (made with the
// Sessao's state), set exactly while the aviso is raised.
#include "PlataformaWindows.h"

namespace Plataforma {

namespace {
HANDLE EventoDoAviso() {
    const Win32::Estado* estado = Win32::Atual();
    return estado != nullptr ? estado->eventoDoAviso : nullptr;
}
} // namespace

void LevantaAviso() {
    if (const HANDLE aviso = EventoDoAviso()) {
        SetEvent(aviso);
    }
}

void BaixaAviso() {
    if (const HANDLE aviso = EventoDoAviso()) {
        ResetEvent(aviso);
    }
}

} // namespace Plataforma
