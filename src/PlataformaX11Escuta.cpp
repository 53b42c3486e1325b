// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What our own connection hears about the game's windows, which SFML doesn't: a window uncovered
// (Expose: on a desktop without a compositor it has lost its picture) or destroyed by another
// program (DestroyNotify). Noted against each window until the loop asks. And what may change the
// desktop's scale, as GTK listens for it: the XSETTINGS manager's settings (PropertyNotify on
// its window), a new manager (its MANAGER message to the root window), the manager gone (its
// window destroyed), and the root window's X resources (PropertyNotify of RESOURCE_MANAGER,
// where Xft.dpi is); noted once, however many come, until the loop asks.
#include "PlataformaX11.h"

#include "PlataformaX11Valores.h"

#include <X11/Xatom.h>

#include <utility>
#include <vector>

namespace Plataforma {

namespace X11 {

namespace {
// Our connection watches the manager that owns the selection now, if any: its settings and its
// end. It may quit at any moment, its window then gone before we select on it.
void AcompanhaODono(Estado& estado, Display* d) {
    const Window dono = XGetSelectionOwner(d, SelecaoDosAjustes(d));
    estado.donoDosAjustes = None;
    if (dono == None) {
        return;
    }
    const ErrosContados erros(d);
    XSelectInput(d, dono, PropertyChangeMask | StructureNotifyMask);
    if (!erros.algum()) {
        estado.donoDosAjustes = dono;
    }
}

// Whether `e`, which is not about one of the game's windows, says the desktop's settings may
// have changed; a new manager, or none, is watched from then on.
bool MudaOsAjustes(Estado& estado, Display* d, const XEvent& e) {
    const Window raiz = DefaultRootWindow(d);
    if (e.xany.window == raiz) {
        if (e.type == PropertyNotify) {
            return e.xproperty.atom == XA_RESOURCE_MANAGER;
        }
        if (e.type == ClientMessage && e.xclient.message_type == Atomo(d, "MANAGER")) {
            const std::vector<long> itens(e.xclient.data.l, e.xclient.data.l + 5);
            if (Valores::AnunciaDono(e.xclient.format, itens,
                                     static_cast<long>(SelecaoDosAjustes(d)))) {
                AcompanhaODono(estado, d);
                return true;
            }
        }
        return false;
    }
    if (estado.donoDosAjustes == None || e.xany.window != estado.donoDosAjustes) {
        return false;
    }
    if (e.type == PropertyNotify) {
        return e.xproperty.atom == Atomo(d, "_XSETTINGS_SETTINGS");
    }
    if (e.type == DestroyNotify) {
        AcompanhaODono(estado, d); // another may have taken over already
        return true;
    }
    return false;
}
} // namespace

void VigiaOsAjustes() {
    Estado* estado = Atual();
    Display* d = Conexao();
    if (d == nullptr) {
        return;
    }
    // The root's property changes and its structure's messages (MANAGER goes with the latter).
    XSelectInput(d, DefaultRootWindow(d), PropertyChangeMask | StructureNotifyMask);
    AcompanhaODono(*estado, d);
    XFlush(d);
}

void Ouve(Window janela, Display* sfml) {
    Estado* estado = Atual();
    Display* nossa = Conexao();
    if (nossa == nullptr) {
        return;
    }
    // Requests on two connections are ordered only by a round trip: the window, made on SFML's,
    // exists for ours once SFML's has been synced.
    XSync(sfml, False);
    XSelectInput(nossa, janela, Vigia);
    XFlush(nossa);
    estado->vigiadas[janela] = {false, false, sfml};
}

void DeixaDeOuvir(Window janela) {
    Estado* estado = Atual();
    if (estado == nullptr) {
        return;
    }
    if (Display* d = Conexao()) {
        XSync(d, False);
        Escuta();
    }
    estado->vigiadas.erase(janela);
}

bool Escuta() {
    Estado* estado = Atual();
    Display* d = Conexao();
    if (d == nullptr) {
        return false;
    }
    bool ouviu = false;
    while (XPending(d) > 0) {
        XEvent e;
        XNextEvent(d, &e);
        const auto janela = estado->vigiadas.find(e.xany.window);
        if (janela == estado->vigiadas.end()) {
            if (MudaOsAjustes(*estado, d, e)) {
                estado->ajustesMudaram = ouviu = true;
            }
            continue;
        }
        if (e.type == Expose) {
            janela->second.exposta = ouviu = true;
        } else if (e.type == DestroyNotify) {
            janela->second.destruida = ouviu = true;
        }
    }
    return ouviu;
}

namespace {
// What was heard of the window, or null when our connection doesn't listen to it.
Ouvidos* OuvidosDe(sf::WindowHandle alca) {
    Estado* estado = Atual();
    if (estado == nullptr) {
        return nullptr;
    }
    const auto janela = estado->vigiadas.find(static_cast<Window>(alca));
    return janela != estado->vigiadas.end() ? &janela->second : nullptr;
}
} // namespace

} // namespace X11

using namespace X11;

void AtendeJanelas() {} // SFML reads its connection, where the game's windows were made

bool AvisaExposicao(sf::WindowHandle janela) { return OuvidosDe(janela) != nullptr; }

bool FoiExposta(sf::WindowHandle janela) {
    Escuta();
    Ouvidos* ouvidos = OuvidosDe(janela);
    return ouvidos != nullptr && std::exchange(ouvidos->exposta, false);
}

bool AjustesMudaram() {
    Escuta();
    Estado* estado = Atual();
    return estado != nullptr && std::exchange(estado->ajustesMudaram, false);
}

// Only the game sizes its windows: fixed-size, their managers keep them so.
bool SistemaRedimensionou() { return false; }

bool FoiDestruida(sf::WindowHandle janela) {
    Escuta();
    Ouvidos* ouvidos = OuvidosDe(janela);
    return ouvidos != nullptr && std::exchange(ouvidos->destruida, false);
}

} // namespace Plataforma
