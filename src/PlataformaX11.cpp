// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop as X11 describes it: the primary monitor and its usable area, window frames, the
// desktop's scale; read on a connection of our own. SFML talks to the server on its own.
#include "PlataformaX11.h"

#include "Escala.h"

#include <X11/Xatom.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

namespace Plataforma {

namespace X11 {

namespace {
struct FechaConexao {
    void operator()(Display* d) const { XCloseDisplay(d); }
};

// A property's contents when it has this type and format (8, 16 or 32 bits an item).
struct Propriedade {
    std::unique_ptr<unsigned char, LiberaX> dados;
    unsigned long quantos = 0;
};
Propriedade Le(Display* d, Window janela, const char* nome, Atom tipoPedido, int formatoPedido) {
    Atom tipo = None;
    int formato = 0;
    unsigned long quantos = 0, resto = 0;
    unsigned char* bruto = nullptr;
    const int lido = XGetWindowProperty(d, janela, Atomo(d, nome), 0, 1 << 20, False, tipoPedido,
                                        &tipo, &formato, &quantos, &resto, &bruto);
    Propriedade p{std::unique_ptr<unsigned char, LiberaX>(bruto), quantos};
    if (lido != Success || tipo != tipoPedido || formato != formatoPedido || !p.dados) {
        return {};
    }
    return p;
}

// A property of 8-bit text (STRING); empty when it is not set.
std::string Texto(Display* d, Window janela, const char* nome) {
    const Propriedade p = Le(d, janela, nome, XA_STRING, 8);
    return p.dados ? std::string(reinterpret_cast<const char*>(p.dados.get()), p.quantos)
                   : std::string();
}
} // namespace

Display* Conexao() {
    static const std::unique_ptr<Display, FechaConexao> conexao(XOpenDisplay(nullptr));
    return conexao.get();
}

Atom Atomo(Display* d, const char* nome) { return XInternAtom(d, nome, False); }

std::vector<long> Itens(Display* d, Window janela, const char* nome, Atom tipoPedido) {
    const Propriedade p = Le(d, janela, nome, tipoPedido, 32);
    const long* itens = reinterpret_cast<const long*>(p.dados.get()); // Xlib's 32 bits are longs
    return p.dados ? std::vector<long>(itens, itens + p.quantos) : std::vector<long>();
}

bool GerenciadorSuporta(Display* d, const char* recurso) {
    const std::vector<long> suportados = Itens(d, DefaultRootWindow(d), "_NET_SUPPORTED", XA_ATOM);
    return std::count(suportados.begin(), suportados.end(), static_cast<long>(Atomo(d, recurso))) >
           0;
}

Moldura LeMoldura(Display* d, Window janela) {
    const std::vector<long> m = Itens(d, janela, "_NET_FRAME_EXTENTS", XA_CARDINAL);
    if (m.size() < 4) {
        return {};
    }
    return {static_cast<int>(m[0]), static_cast<int>(m[1]), static_cast<int>(m[2]),
            static_cast<int>(m[3])};
}

} // namespace X11

using namespace X11;

namespace {
Retangulo Intersecao(const Retangulo& a, const Retangulo& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.largura, b.x + b.largura);
    const int y1 = std::min(a.y + a.altura, b.y + b.altura);
    return {x0, y0, x1 - x0, y1 - y0};
}

// The monitor XRandR (1.5 and later) marks primary; empty when none is.
Retangulo MonitorMarcado(Display* d, Window raiz) {
    int evento = 0, erro = 0, maior = 0, menor = 0;
    if (!XRRQueryExtension(d, &evento, &erro) || !XRRQueryVersion(d, &maior, &menor) ||
        (maior == 1 && menor < 5)) {
        return {};
    }
    int n = 0;
    const std::unique_ptr<XRRMonitorInfo, decltype(&XRRFreeMonitors)> monitores(
        XRRGetMonitors(d, raiz, True, &n), XRRFreeMonitors);
    for (int i = 0; monitores && i < n; ++i) {
        const XRRMonitorInfo& m = monitores.get()[i];
        if (m.primary) {
            return {m.x, m.y, m.width, m.height};
        }
    }
    return {};
}

// _NET_WORKAREA of the current desktop, which the window manager keeps free of panels.
Retangulo AreaDeTrabalho(Display* d, Window raiz) {
    const std::vector<long> areas = Itens(d, raiz, "_NET_WORKAREA", XA_CARDINAL);
    const std::vector<long> atual = Itens(d, raiz, "_NET_CURRENT_DESKTOP", XA_CARDINAL);
    const std::size_t i = 4 * (atual.empty() ? 0 : static_cast<std::size_t>(atual.front()));
    if (areas.size() < i + 4) {
        return {};
    }
    return {static_cast<int>(areas[i]), static_cast<int>(areas[i + 1]),
            static_cast<int>(areas[i + 2]), static_cast<int>(areas[i + 3])};
}

} // namespace

Monitor MonitorPrincipal() {
    Display* d = Conexao();
    if (d == nullptr) {
        return {};
    }
    const int tela = DefaultScreen(d);
    const Window raiz = RootWindow(d, tela);
    Monitor monitor;
    monitor.inteiro = MonitorMarcado(d, raiz);
    if (monitor.inteiro.vazio()) {
        monitor.inteiro = {0, 0, DisplayWidth(d, tela), DisplayHeight(d, tela)};
    }
    monitor.util = monitor.inteiro;
    const Retangulo area = AreaDeTrabalho(d, raiz);
    if (!area.vazio() && !Intersecao(monitor.inteiro, area).vazio()) {
        monitor.util = Intersecao(monitor.inteiro, area);
    }
    return monitor;
}

std::optional<double> EscalaDoSistema() {
    // Xft.dpi in the root window's resources, as desktops set it (xrdb -query shows it).
    if (Display* d = Conexao()) {
        const std::string recursos = Texto(d, DefaultRootWindow(d), "RESOURCE_MANAGER");
        if (const std::optional<std::string> dpi = Escala::Recurso(recursos, "Xft.dpi")) {
            return Escala::Numero(*dpi).value_or(0.0) / 96.0;
        }
    }
    // Else GTK's whole-number factor, which some desktops set instead.
    if (const char* gdk = std::getenv("GDK_SCALE")) {
        const std::optional<double> fator = Escala::Numero(gdk);
        return fator && *fator == std::floor(*fator) ? *fator : 0.0;
    }
    return std::nullopt;
}

Moldura MolduraDe(sf::WindowHandle janela) {
    Display* d = Conexao();
    return d == nullptr ? Moldura{} : LeMoldura(d, static_cast<Window>(janela));
}

} // namespace Plataforma
