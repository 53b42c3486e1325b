// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The desktop as X11 describes it: the monitors and their usable areas, the pointer, where a
// window lies and its frame, the desktop's scale; read on our own connection (the Sessao's,
// PlataformaX11Estado.cpp), with the helpers every X11 file uses. SFML talks to the server on
// its own.
#include "PlataformaX11.h"

#include "Escala.h"
#include "PlataformaX11Valores.h"
#include "PlataformaX11Xsettings.h"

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
// A property's contents when it has this type and format (8, 16 or 32 bits an item).
struct Propriedade {
    std::unique_ptr<unsigned char, LiberaX> dados;
    unsigned long quantos = 0;
};
Propriedade LePropriedade(Display* d, Window janela, const char* nome, Atom tipoPedido,
                          int formatoPedido) {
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
    const Propriedade p = LePropriedade(d, janela, nome, XA_STRING, 8);
    return p.dados ? std::string(reinterpret_cast<const char*>(p.dados.get()), p.quantos)
                   : std::string();
}
} // namespace

Atom Atomo(Display* d, const char* nome) { return XInternAtom(d, nome, False); }

Atom SelecaoDosAjustes(Display* d) {
    return Atomo(d, ("_XSETTINGS_S" + std::to_string(DefaultScreen(d))).c_str());
}

std::vector<long> Itens(Display* d, Window janela, const char* nome, Atom tipoPedido) {
    const Propriedade p = LePropriedade(d, janela, nome, tipoPedido, 32);
    const long* itens = reinterpret_cast<const long*>(p.dados.get()); // Xlib's 32 bits are longs
    return p.dados ? std::vector<long>(itens, itens + p.quantos) : std::vector<long>();
}

bool GerenciadorSuporta(Display* d, const char* recurso) {
    const std::vector<long> suportados = Itens(d, DefaultRootWindow(d), "_NET_SUPPORTED", XA_ATOM);
    return std::count(suportados.begin(), suportados.end(), static_cast<long>(Atomo(d, recurso))) >
           0;
}

Moldura LeMoldura(Display* d, Window janela) {
    return Valores::MolduraDe(Itens(d, janela, "_NET_FRAME_EXTENTS", XA_CARDINAL));
}

ErrosContados::ErrosContados(Display* d) : d(d) {
    XSync(d, False);
    anterior = XSetErrorHandler(&Conta);
    inicio = erros;
}

ErrosContados::~ErrosContados() {
    XSync(d, False); // errors still on their way are counted here, not by the old handler
    XSetErrorHandler(anterior);
}

bool ErrosContados::algum() const {
    XSync(d, False);
    return erros > inicio;
}

int ErrosContados::Conta(Display*, XErrorEvent*) {
    ++erros;
    return 0;
}

} // namespace X11

using namespace X11;

namespace {
// The monitors XRandR (1.5 and later) lists, each that makes sense; empty without it.
std::vector<Monitor> MonitoresDoRandr(Display* d, Window raiz, const Retangulo& tela) {
    int evento = 0, erro = 0, maior = 0, menor = 0;
    if (!XRRQueryExtension(d, &evento, &erro) || !XRRQueryVersion(d, &maior, &menor) ||
        (maior == 1 && menor < 5)) {
        return {};
    }
    int n = 0;
    const std::unique_ptr<XRRMonitorInfo, decltype(&XRRFreeMonitors)> lidos(
        XRRGetMonitors(d, raiz, True, &n), XRRFreeMonitors);
    std::vector<Monitor> monitores;
    for (int i = 0; lidos && i < n; ++i) {
        const XRRMonitorInfo& m = lidos.get()[i];
        const Retangulo inteiro = Valores::MonitorDe(m.x, m.y, m.width, m.height, tela);
        if (!inteiro.vazio()) {
            monitores.push_back({inteiro, {}, m.primary != 0});
        }
    }
    return monitores;
}

// _NET_WORKAREA of the current desktop, which the window manager keeps free of panels.
Retangulo AreaDeTrabalho(Display* d, Window raiz) {
    return Valores::AreaDeTrabalho(Itens(d, raiz, "_NET_WORKAREA", XA_CARDINAL),
                                   Itens(d, raiz, "_NET_CURRENT_DESKTOP", XA_CARDINAL));
}

// The scale as GTK reads it from the XSETTINGS manager, where one runs and states it.
std::optional<double> EscalaDoXsettings(Display* d) {
    const Window gerente = XGetSelectionOwner(d, SelecaoDosAjustes(d));
    if (gerente == None) {
        return std::nullopt;
    }
    // The manager may quit between the two requests: its window is then gone.
    const ErrosContados erros(d);
    const Atom tipo = Atomo(d, "_XSETTINGS_SETTINGS");
    const Propriedade p = LePropriedade(d, gerente, "_XSETTINGS_SETTINGS", tipo, 8);
    if (erros.algum() || !p.dados) {
        return std::nullopt;
    }
    const std::optional<Xsettings::Inteiros> ajustes = Xsettings::Le(p.dados.get(), p.quantos);
    return ajustes ? Xsettings::EscalaComoGtk(*ajustes) : std::nullopt;
}

} // namespace

std::vector<Monitor> Monitores() {
    Display* d = Conexao();
    if (d == nullptr) {
        return {};
    }
    const int numero = DefaultScreen(d);
    const Window raiz = RootWindow(d, numero);
    const Retangulo tela{0, 0, DisplayWidth(d, numero), DisplayHeight(d, numero)};
    std::vector<Monitor> monitores = MonitoresDoRandr(d, raiz, tela);
    if (std::none_of(monitores.begin(), monitores.end(),
                     [](const Monitor& m) { return m.principal; })) {
        monitores.push_back({tela, {}, true});
    }
    const Retangulo area = AreaDeTrabalho(d, raiz);
    for (Monitor& m : monitores) {
        const Retangulo util = Valores::Intersecao(m.inteiro, area);
        m.util = area.vazio() || util.vazio() ? m.inteiro : util;
    }
    return monitores;
}

std::optional<sf::Vector2i> Ponteiro() {
    Display* d = Conexao();
    if (d == nullptr) {
        return std::nullopt;
    }
    Window raiz = None, filha = None;
    int x = 0, y = 0, naJanelaX = 0, naJanelaY = 0;
    unsigned botoes = 0;
    if (!XQueryPointer(d, DefaultRootWindow(d), &raiz, &filha, &x, &y, &naJanelaX, &naJanelaY,
                       &botoes)) {
        return std::nullopt; // on another X screen
    }
    return sf::Vector2i(x, y);
}

Retangulo AreaDaJanela(sf::WindowHandle alca) {
    Display* d = Conexao();
    if (d == nullptr) {
        return {};
    }
    const Window janela = static_cast<Window>(alca);
    const ErrosContados erros(d); // the window may be gone
    Window raiz = None, filha = None;
    int x = 0, y = 0;
    unsigned largura = 0, altura = 0, borda = 0, profundidade = 0;
    const bool medida =
        XGetGeometry(d, janela, &raiz, &x, &y, &largura, &altura, &borda, &profundidade) &&
        XTranslateCoordinates(d, janela, raiz, 0, 0, &x, &y, &filha);
    if (erros.algum() || !medida) {
        return {};
    }
    return Valores::RetanguloDe(x, y, largura, altura);
}

std::optional<double> EscalaDoSistema() {
    if (Display* d = Conexao()) {
        // First what the XSETTINGS manager says, as GTK reads it (Xfce states its "Window
        // Scaling" only there).
        if (const std::optional<double> escala = EscalaDoXsettings(d)) {
            return escala;
        }
        // Else Xft.dpi in the root window's resources, as desktops set it (xrdb -query shows it).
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
