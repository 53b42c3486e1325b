// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game hears of its own windows on Windows: the thread's messages, handed on to SFML,
// which reads none for a window it didn't make; and what Windows doesn't say.
#include "PlataformaWindows.h"

#include <utility>

namespace Plataforma {

using namespace Win32;

void AtendeJanelas() {
    MSG mensagem;
    while (PeekMessageW(&mensagem, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&mensagem);
        DispatchMessageW(&mensagem); // to SFML's handler, which queues the window's events
    }
}

// Windows keeps every window's picture itself (the desktop composes them) and says nothing.
bool AvisaExposicao(sf::WindowHandle) { return false; }
bool FoiExposta(sf::WindowHandle) { return false; }
// Only the game's own process can destroy its windows.
bool FoiDestruida(sf::WindowHandle) { return false; }
// What the game's windows heard of a new DPI (PlataformaWindowsJanelas.cpp), once.
bool AjustesMudaram() {
    Estado* estado = Atual();
    return estado != nullptr && std::exchange(estado->dpiMudou, false);
}
bool SistemaRedimensionou() {
    Estado* estado = Atual();
    return estado != nullptr && std::exchange(estado->redimensionada, false);
}

} // namespace Plataforma
