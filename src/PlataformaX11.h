// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What the X11 files that talk to the X server share (cmake/Plataforma.cmake lists them, each
// with its job): the one state, below, and the helpers for properties and errors. Only they
// include Xlib (PlataformaX11Xsettings.cpp and PlataformaX11Valores.cpp read bytes and values,
// and need none).
#include "Plataforma.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <map>
#include <memory>
#include <vector>

namespace Plataforma::X11 {

struct LiberaX {
    void operator()(void* p) const { XFree(p); }
};

struct FechaConexao {
    void operator()(Display* d) const { XCloseDisplay(d); }
};

// What our own connection heard about one of the game's windows, until each is asked; and the
// connection SFML reads its events on, where the window was made.
struct Ouvidos {
    bool exposta = false;
    bool destruida = false;
    Display* sfml = nullptr;
};

} // namespace Plataforma::X11

namespace Plataforma {

// The X11 half's state, one for the run: made when a Sessao starts, its members in this order,
// and gone with the Sessao, in the reverse order (PlataformaX11Estado.cpp).
struct Sessao::Estado {
    // Opening the connection sets the program's X error handler first, which never ends the
    // program, so no request on any connection can.
    Estado();
    ~Estado();

    // Our own connection for the whole run; null without an X server.
    std::unique_ptr<Display, X11::FechaConexao> conexao;
    // The game's windows our connection listens to (PlataformaX11Escuta.cpp).
    std::map<Window, X11::Ouvidos> vigiadas;
    // It listens to the desktop's settings too (PlataformaX11Escuta.cpp): the window of the
    // XSETTINGS manager it watches (None: there is none), and whether they changed, or their
    // manager did, since last asked.
    Window donoDosAjustes = None;
    bool ajustesMudaram = false;
    // Waits in a row that found an event already in Xlib's queue (PlataformaX11Espera.cpp).
    int vezesNaFila = 0;
    // The aviso: an eventfd, readable while raised, which the loop's poll() watches
    // (PlataformaX11Aviso.cpp); -1 where none could be made.
    const int descritorDoAviso;
};

} // namespace Plataforma

namespace Plataforma::X11 {

using Estado = Sessao::Estado;

// The state while a Sessao lives; null otherwise, when the game acts as where there is no X
// server (no connection, no windows of its own, no wait).
Estado* Atual();

// Our own connection (Atual()'s); null without a Sessao or an X server.
Display* Conexao();

Atom Atomo(Display* d, const char* nome);
// The selection the screen's XSETTINGS manager owns.
Atom SelecaoDosAjustes(Display* d);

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

// _NET_FRAME_EXTENTS: the frame the window manager draws (or will draw) around the window.
Moldura LeMoldura(Display* d, Window janela);

// Our connection's watch on a window: exposures, and its end (DestroyNotify).
constexpr long Vigia = ExposureMask | StructureNotifyMask;

// Our connection listens to a window the game made on SFML's connection `sfml`: when it is
// uncovered or destroyed, which SFML's doesn't listen for (PlataformaX11Escuta.cpp).
void Ouve(Window janela, Display* sfml);
// It stops, once the window is destroyed: what it still holds for the window is taken, or it
// would wait there for the rest of the run.
void DeixaDeOuvir(Window janela);
// Takes every event waiting on our connection (it listens for nothing else) and notes it
// against its window, or as a change of the desktop's settings; true when it noted anything.
bool Escuta();
// Our connection listens, from now on, to what may change the desktop's scale: the root
// window's X resources (RESOURCE_MANAGER, where Xft.dpi is), a new XSETTINGS manager taking the
// selection (its MANAGER message), and the manager's settings and its end.
void VigiaOsAjustes();

} // namespace Plataforma::X11
