// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the X11 half of the platform room shares between its files: PlataformaX11.cpp reads the
// desktop, PlataformaX11Janelas.cpp makes the game's windows and listens to them. Only they
// include Xlib (PlataformaX11Xsettings.cpp reads bytes, and needs none).
#include "Plataforma.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <memory>

#include <vector>

namespace Plataforma::X11 {

// Our own connection for the whole run, opened on first use; null without an X server. Opening
// it sets the program's X error handler, which never ends the program: call it before any other
// X request.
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

// Counts the X errors of the requests made on `d` while it lives (they would otherwise be
// dropped by the program's handler): requests whose failure matters, such as those about a
// window another program may destroy meanwhile, go between its making and algum(). They nest.
class ErrosContados {
  public:
    explicit ErrosContados(Display* d);
    ~ErrosContados();
    ErrosContados(const ErrosContados&) = delete;
    ErrosContados& operator=(const ErrosContados&) = delete;
    // Waits for the server to have handled every request so far; true if any of them failed.
    bool algum() const;

  private:
    static int Conta(Display*, XErrorEvent*);
    static inline unsigned long erros = 0; // since the start: each counter looks from its own
    Display* d;
    unsigned long inicio;
    int (*anterior)(Display*, XErrorEvent*);
};

// A visual OpenGL can draw to, double-buffered, 8 bits a channel: what SFML picks for the
// default context settings. Null when the screen has none.
std::unique_ptr<XVisualInfo, LiberaX> VisualDoOpenGl(Display* d);

// _NET_FRAME_EXTENTS: the frame the window manager draws (or will draw) around the window.
Moldura LeMoldura(Display* d, Window janela);

} // namespace Plataforma::X11
