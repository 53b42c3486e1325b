// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop as X11 describes it: monitors, the usable area, the frames around windows.
// SFML talks to the same X server on a connection of its own; ours only reads.
#include "Plataforma.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xrandr.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace Plataforma {

namespace {
struct FechaConexao {
    void operator()(Display* d) const { XCloseDisplay(d); }
};

// One connection for the whole run, opened on first use; null without an X server.
Display* Conexao() {
    static const std::unique_ptr<Display, FechaConexao> conexao(XOpenDisplay(nullptr));
    return conexao.get();
}

// A property of 32-bit CARDINALs (as longs, as Xlib hands them over); empty when unset.
std::vector<long> Cardinais(Display* d, Window janela, const char* nome) {
    Atom tipo = None;
    int formato = 0;
    unsigned long quantos = 0, resto = 0;
    unsigned char* dados = nullptr;
    const Atom propriedade = XInternAtom(d, nome, True);
    std::vector<long> valores;
    if (propriedade != None &&
        XGetWindowProperty(d, janela, propriedade, 0, 1024, False, XA_CARDINAL, &tipo, &formato,
                           &quantos, &resto, &dados) == Success &&
        tipo == XA_CARDINAL && formato == 32 && dados != nullptr) {
        const long* lidos = reinterpret_cast<const long*>(dados);
        valores.assign(lidos, lidos + quantos);
    }
    if (dados != nullptr) {
        XFree(dados);
    }
    return valores;
}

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
    XRRMonitorInfo* monitores = XRRGetMonitors(d, raiz, True, &n);
    Retangulo marcado;
    for (int i = 0; i < n; ++i) {
        if (monitores[i].primary) {
            marcado = {monitores[i].x, monitores[i].y, monitores[i].width, monitores[i].height};
        }
    }
    if (monitores != nullptr) {
        XRRFreeMonitors(monitores);
    }
    return marcado;
}

// _NET_WORKAREA of the current desktop, which the window manager keeps free of panels.
Retangulo AreaDeTrabalho(Display* d, Window raiz) {
    const std::vector<long> areas = Cardinais(d, raiz, "_NET_WORKAREA");
    const std::vector<long> atual = Cardinais(d, raiz, "_NET_CURRENT_DESKTOP");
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

Moldura MolduraDe(sf::WindowHandle janela) {
    Display* d = Conexao();
    if (d == nullptr) {
        return {};
    }
    const std::vector<long> m = Cardinais(d, static_cast<Window>(janela), "_NET_FRAME_EXTENTS");
    if (m.size() < 4) {
        return {};
    }
    return {static_cast<int>(m[0]), static_cast<int>(m[1]), static_cast<int>(m[2]),
            static_cast<int>(m[3])};
}

} // namespace Plataforma
