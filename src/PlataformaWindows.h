// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the Windows files share (cmake/Plataforma.cmake lists them, each with its job): the one
// state, below.
#include "Plataforma.h"

#include <optional>
#include <string>
#include <vector>

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

namespace Plataforma {

// The Windows half's state, one for the run: made when a Sessao starts, its members in this
// order, and gone with the Sessao, in the reverse order (PlataformaWindowsEstado.cpp).
struct Sessao::Estado {
    Estado();
    ~Estado();

    // Windows told, before any window exists (the start check's hidden one included), that the
    // game draws each window at its monitor's DPI (CienteDoDpi).
    const bool cienteDoDpi;
    // The class of the game's own windows (PlataformaWindowsJanelas.cpp), registered.
    const bool classeRegistrada;
    // The aviso: an event reset by hand, set while raised, which the loop's wait watches
    // (PlataformaWindowsAviso.cpp); null where none could be made.
    const HANDLE eventoDoAviso;

    // The game's own windows, in the order they were made, each with the size its drawing area
    // is to have: the first is the menu's, whose monitor's DPI the run's scale follows
    // (PlataformaWindowsJanelas.cpp).
    struct JanelaDoJogo {
        HWND alca;
        sf::Vector2u area;
    };
    std::vector<JanelaDoJogo> janelas;
    // The DPI Windows last gave that window (WM_DPICHANGED); nothing before any.
    std::optional<unsigned> dpiDado;
    // Heard and not yet asked: a new DPI (AjustesMudaram), a window sized by Windows
    // (SistemaRedimensionou).
    bool dpiMudou = false;
    bool redimensionada = false;
    // The platform itself is moving or sizing one of the game's windows.
    bool movendo = false;
};

} // namespace Plataforma

namespace Plataforma::Win32 {

using Estado = Sessao::Estado;

// The state while a Sessao lives; null otherwise, when the game makes no windows of its own and
// can't wait.
Estado* Atual();

// Tells Windows, once, that the game draws each window at its own monitor's DPI (per monitor,
// version 2: Windows 10 1703 and later; else per monitor as 8.1 has it; else the system's DPI),
// before anything is measured or any window made: until then Windows answers 96 dpi and a
// screen of fewer pixels, whatever the setting, and stretches the game's picture. Asked at
// run time, so the exe still starts on older Windows. True where it is per monitor.
bool CienteDoDpi();

// A function of a system DLL already loaded (user32, gdi32), looked up by name; null where
// this Windows has none.
template <typename Funcao> Funcao DoSistema(const wchar_t* dll, const char* nome) {
    const HMODULE modulo = GetModuleHandleW(dll);
    return modulo == nullptr
               ? nullptr
               : reinterpret_cast<Funcao>(reinterpret_cast<void*>(GetProcAddress(modulo, nome)));
}

// Our UTF-8 text as Windows' UTF-16.
std::wstring Largo(const std::string& utf8);

// The class of the game's own windows, registered for the Sessao and let go with it.
bool RegistraClasseDasJanelas();
void DesregistraClasseDasJanelas();

} // namespace Plataforma::Win32
