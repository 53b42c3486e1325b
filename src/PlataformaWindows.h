// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the Windows files share (cmake/Plataforma.cmake lists them, each with its job): the one
// state, below.
#include "Plataforma.h"

#include <string>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace Plataforma {

// The Windows half's state, one for the run: made when a Sessao starts, its members in this
// order, and gone with the Sessao, in the reverse order (PlataformaWindowsEstado.cpp).
struct Sessao::Estado {
    Estado();
    ~Estado();

    // The class of the game's own windows (PlataformaWindowsJanelas.cpp), registered.
    const bool classeRegistrada;
    // The aviso: an event reset by hand, set while raised, which the loop's wait watches
    // (PlataformaWindowsAviso.cpp); null where none could be made.
    const HANDLE eventoDoAviso;
};

} // namespace Plataforma

namespace Plataforma::Win32 {

using Estado = Sessao::Estado;

// The state while a Sessao lives; null otherwise, when the game makes no windows of its own and
// can't wait.
Estado* Atual();

// As SFML does on opening a window, but before anything is measured: until then Windows
// answers 96 dpi and a screen of fewer pixels, whatever the setting.
void CienteDoDpi();

// Our UTF-8 text as Windows' UTF-16.
std::wstring Largo(const std::string& utf8);

// The class of the game's own windows, registered for the Sessao and let go with it.
bool RegistraClasseDasJanelas();
void DesregistraClasseDasJanelas();

} // namespace Plataforma::Win32
