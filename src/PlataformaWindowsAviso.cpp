// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The aviso's primitive on Windows: the event reset by hand that the loop's wait watches (made
// with the Sessao's state), set exactly while the aviso is raised; the count is
// PlataformaAviso.cpp's.
#include "PlataformaWindows.h"

namespace Plataforma {

// Called only as the count crosses zero: setting a set event, or resetting a reset one, would
// change nothing.
void Sessao::Estado::levanta() {
    if (eventoDoAviso != nullptr) {
        SetEvent(eventoDoAviso);
    }
}

void Sessao::Estado::baixa() {
    if (eventoDoAviso != nullptr) {
        ResetEvent(eventoDoAviso);
    }
}

} // namespace Plataforma
