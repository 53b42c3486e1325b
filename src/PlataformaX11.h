// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the X11 half of the platform room shares between its two files: PlataformaX11.cpp reads
// the desktop, JanelaX11.cpp makes the game's windows. Only they include Xlib.
#include "Plataforma.h"

#include <X11/Xlib.h>

#include <vector>

namespace Plataforma::X11 {

// Our own connection for the whole run, opened on first use; null without an X server.
Display* Conexao();

struct LiberaX {
    void operator()(void* p) const { XFree(p); }
};

Atom Atomo(Display* d, const char* nome);

// A property made of 32-bit items of the given type (as longs, as Xlib hands them over); empty
// when it is not set.
std::vector<long> Itens(Display* d, Window janela, const char* nome, Atom tipoPedido);

// Whether the window manager lists this EWMH feature as supported.
bool GerenciadorSuporta(Display* d, const char* recurso);

// _NET_FRAME_EXTENTS: the frame the window manager draws (or will draw) around the window.
Moldura LeMoldura(Display* d, Window janela);

} // namespace Plataforma::X11
