// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What Windows states of DPI, checked and turned into the game's terms, and what the game does
// with WM_DPICHANGED. Pure (no <windows.h>), so the Linux unit tests run it too.
#include "Plataforma.h"

#include <optional>

namespace Plataforma::Win32 {

// The DPI Windows calls 100 %.
constexpr unsigned DpiPadrao = 96;

// The scale a DPI stands for (1 = 96 dpi), as EscalaDoSistema states it; nothing when the DPI
// makes no sense: 0, or past any scale Windows offers (500 %) by far.
std::optional<double> EscalaDoDpi(unsigned dpi);

// A rectangle Windows gives by its edges (a RECT), as the desktop's; empty when its sides don't
// make sense. In a wider type, so no edge Windows states overflows.
Retangulo DasBordas(long long esquerda, long long topo, long long direita, long long base);

// What WM_DPICHANGED for one of the game's windows changes.
struct RespostaAoDpi {
    // The DPI the run's scale follows from now on.
    std::optional<unsigned> dpi;
    // Where the window goes: the rectangle Windows suggests, frame included.
    std::optional<Retangulo> lugar;
    // Else its drawing area keeps its size, in the frame Windows draws at the new DPI.
    bool mantemAArea = false;
};

// The run keeps one scale, that of the monitor its first window (the menu's) is on: that
// window's new DPI becomes the run's, and it takes the rectangle Windows suggests, unless the
// platform is moving or sizing it itself (Windows then scales a size already right for the
// monitor it goes to, and suggests that; the platform sizes it after). A later window keeps the
// run's scale wherever it goes, and so its drawing area's size. A DPI that makes no sense counts
// as no message; a rectangle that makes none, as no suggestion.
RespostaAoDpi RespondeAoDpi(bool primeira, bool pelaPlataforma, unsigned dpi,
                            const Retangulo& sugerido);

} // namespace Plataforma::Win32
