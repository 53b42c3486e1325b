// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What other X clients state about the desktop, checked before use. Any client may set the root
// window's properties (the window manager's work area, its current desktop) and even our own
// windows' frame extents, so a value that makes no sense counts as not stated: the caller then
// does what it does when the property is missing, and says nothing (another program's mistake is
// not the player's). No Xlib here: PlataformaX11.cpp hands over the items as Xlib gives them,
// 32-bit items as longs.
#include "Plataforma.h"

#include <vector>

namespace Plataforma::X11::Valores {

// X's own limits: a coordinate is a 16-bit signed number, and nothing on an X screen is wider
// or taller than 32767 pixels.
constexpr long CoordenadaMinima = -32768;
constexpr long CoordenadaMaxima = 32767;
constexpr long LadoMaximo = 32767;

// The rectangle at (x, y) of that size; empty unless its corner is an X coordinate and each side
// is from 1 to LadoMaximo.
Retangulo RetanguloDe(long x, long y, long largura, long altura);

// A monitor XRandR lists at (x, y) of that size on a screen of `tela`: empty unless it is a sound
// rectangle with some of it on the screen (windows placed on it would be out of sight).
Retangulo MonitorDe(long x, long y, long largura, long altura, const Retangulo& tela);

// The work area (_NET_WORKAREA: x, y, width and height for each desktop in turn) of the current
// desktop (_NET_CURRENT_DESKTOP, its first item): desktop 0's when the current one isn't stated
// or isn't listed. Empty when there is no sound rectangle for it.
Retangulo AreaDeTrabalho(const std::vector<long>& areas, const std::vector<long>& atual);

// The frame (_NET_FRAME_EXTENTS: left, right, top, bottom). No frame unless all four are stated
// and each is from 0 to LadoMaximo.
Moldura MolduraDe(const std::vector<long>& extensoes);

// Where two rectangles overlap; empty when they don't. Safe for any two rectangles.
Retangulo Intersecao(const Retangulo& a, const Retangulo& b);

// Whether a client message to the root window (its format and its items, as Xlib hands them
// over) is a MANAGER message saying a new owner took `selecao`: 32-bit items, the time, the
// selection, the owner's window. Any client may send one, of any shape.
bool AnunciaDono(int formato, const std::vector<long>& itens, long selecao);

} // namespace Plataforma::X11::Valores
