// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's own X11 windows: made unmapped where they belong, then handed to SFML (see
// JanelaNativa in Plataforma.h), and destroyed once SFML let go of them. What our own connection
// hears of them is PlataformaX11Escuta.cpp's.
//
// What this relies on in SFML beyond its documentation, checked on SFML 2.5.1 (Debian 12), 2.6.2
// (Debian 13) and 3.1.0 (forky) by the tests that open, click and close every window under a
// window manager (tests/e2e: test_lugar.py, test_telas.py, test_erros_x.py) on all three:
//  1. SFML talks to the X server on one connection of its own, the display of its GLX contexts:
//     DoSfml finds it as glXGetCurrentDisplay() of a context SFML made, current. Checked at run
//     time too: once SFML has taken a window over, its context must be current on that
//     connection (desenhadaPeloSfml), or JanelaDeTela falls back to a window of SFML's own.
//     The window's visual is that context's: the one SFML chose for the default settings, as
//     for a window of its own. A context SFML made without a window draws on a drawable of its
//     own (a pbuffer), which names its GLXFBConfig (glXQueryDrawable, as SFML itself asks);
//     the context's own GLX_FBCONFIG_ID serves where it doesn't (Mesa 22.3 gives a
//     big-endian client's context none: s390x under qemu). Where neither names a configuration
//     with a visual, the game uses a window of SFML's own too; the drawing tests see that it
//     doesn't (Arranque.PrimeiroContextoDoSfmlServeAJanela, LacoTeste.cpp).
//  2. That connection stays open while any SFML window or GL resource lives, so the Display we
//     keep stays valid for as long as the JanelaDeTela (an sf::Window) that owns the window.
//     Not checkable at run time; DoSfml is only called while such a window exists.
//  3. SFML leaves a window it didn't make alone when it closes (it restores nothing we need and
//     destroys nothing): we destroy it after SFML let go. Were SFML to destroy it first, our
//     XDestroyWindow fails with BadWindow, which is counted, not fatal.
// That create(handle) shows the window is not relied on: JanelaDeTela shows it (setVisible).
#include "PlataformaX11.h"

#include <SFML/Window/Context.hpp>

#include <GL/glx.h>
#include <X11/Xutil.h>

#include <poll.h>

#include <chrono>
#include <memory>
#include <string>

namespace Plataforma {

using namespace X11;

namespace {
// Motif's hints are five items: which of the next ones are set, the moves the window manager
// offers, the decorations, and two the game leaves unset. Each of the first three has bits of
// its own.
enum CamposDoMotif : unsigned long { ComFuncoes = 1 << 0, ComDecoracoes = 1 << 1 };
enum FuncoesDoMotif : unsigned long {
    PodeMover = 1 << 2,
    PodeMinimizar = 1 << 3,
    PodeFechar = 1 << 5,
};
enum DecoracoesDoMotif : unsigned long {
    Borda = 1 << 1,
    BarraDeTitulo = 1 << 3,
    MenuDaJanela = 1 << 4,
    BotaoMinimizar = 1 << 5,
};

// What SFML asks of a window with a title bar and a close control: decorations and the moves
// a window manager offers (Motif hints, which every X11 manager still reads).
void PoeDecoracao(Display* d, Window janela) {
    const unsigned long motif[5] = {ComFuncoes | ComDecoracoes,
                                    PodeMover | PodeMinimizar | PodeFechar,
                                    Borda | BarraDeTitulo | MenuDaJanela | BotaoMinimizar, 0, 0};
    const Atom atomo = Atomo(d, "_MOTIF_WM_HINTS");
    XChangeProperty(d, janela, atomo, atomo, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(motif), 5);
}

void PoeTitulo(Display* d, Window janela, const std::string& titulo) {
    std::string nome = titulo; // Xutf8SetWMProperties wants writable strings
    std::string classe = "Quirindal", instancia = "quirindal";
    XClassHint classeDaJanela{instancia.data(), classe.data()};
    XWMHints dicas{};
    dicas.flags = InputHint | StateHint;
    dicas.input = True;
    dicas.initial_state = NormalState;
    Xutf8SetWMProperties(d, janela, nome.data(), nome.data(), nullptr, 0, nullptr, &dicas,
                         &classeDaJanela);
    const Atom utf8 = Atomo(d, "UTF8_STRING");
    for (const char* propriedade : {"_NET_WM_NAME", "_NET_WM_ICON_NAME"}) {
        XChangeProperty(d, janela, Atomo(d, propriedade), utf8, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(titulo.data()),
                        static_cast<int>(titulo.size()));
    }
}

// Fixed size (the window can't be resized) and, once known, the place asked for.
void PoeTamanho(Display* d, Window janela, sf::Vector2u tamanho, const sf::Vector2i* lugar) {
    const std::unique_ptr<XSizeHints, LiberaX> dicas(XAllocSizeHints());
    if (!dicas) {
        return;
    }
    dicas->flags = PMinSize | PMaxSize;
    dicas->min_width = dicas->max_width = static_cast<int>(tamanho.x);
    dicas->min_height = dicas->max_height = static_cast<int>(tamanho.y);
    if (lugar != nullptr) {
        dicas->flags |= USPosition | PPosition;
        dicas->x = lugar->x;
        dicas->y = lugar->y;
    }
    XSetWMNormalHints(d, janela, dicas.get());
}

// Drops what Xlib holds on `d` for a window that is going away.
void EsqueceEventosDe(Display* d, Window janela) {
    const auto dela = [](Display*, XEvent* e, XPointer p) -> Bool {
        return e->xany.window == *reinterpret_cast<Window*>(p) ? True : False;
    };
    XEvent e;
    while (XCheckIfEvent(d, &e, dela, reinterpret_cast<XPointer>(&janela))) {
    }
}

// The connection SFML itself talks to the X server on, which its windows and its OpenGL
// contexts share (assumption 1 above), and the visual of its context. A window must be made
// there: the window manager's messages (the close control, pings) go to the connection that made
// the window, and SFML reads only its own. No connection when it can't be found (SFML draws
// through something other than GLX); no visual where the context's configuration has none.
struct DoContexto {
    Display* conexao = nullptr;
    std::unique_ptr<XVisualInfo, LiberaX> visual;
};

std::unique_ptr<XVisualInfo, LiberaX> VisualDeId(Display* d, VisualID id) {
    XVisualInfo modelo{};
    modelo.visualid = id;
    int quantos = 0;
    return std::unique_ptr<XVisualInfo, LiberaX>(
        XGetVisualInfo(d, VisualIDMask, &modelo, &quantos));
}

// Null where the id names no one configuration (GLX_DONT_CARE names them all), or it has no
// visual.
std::unique_ptr<XVisualInfo, LiberaX> VisualDaConfiguracao(Display* d, int id) {
    const int essa[] = {GLX_FBCONFIG_ID, id, None};
    int quantas = 0;
    const std::unique_ptr<GLXFBConfig, LiberaX> achadas(
        glXChooseFBConfig(d, DefaultScreen(d), essa, &quantas));
    return std::unique_ptr<XVisualInfo, LiberaX>(
        achadas && quantas == 1 ? glXGetVisualFromFBConfig(d, achadas.get()[0]) : nullptr);
}

// What the current context draws on tells its visual: a window of ours, the one it was made
// with; SFML's own drawable, its configuration's; failing that, the context's configuration.
std::unique_ptr<XVisualInfo, LiberaX> VisualDoContextoAtual(Display* d) {
    const GLXDrawable desenho = glXGetCurrentDrawable();
    XWindowAttributes atributos{};
    if (AvisaExposicao(desenho) && XGetWindowAttributes(d, desenho, &atributos) != 0) {
        return VisualDeId(d, XVisualIDFromVisual(atributos.visual));
    }
    unsigned int doDesenho = 0;
    glXQueryDrawable(d, desenho, GLX_FBCONFIG_ID, &doDesenho);
    if (auto visual = VisualDaConfiguracao(d, static_cast<int>(doDesenho))) {
        return visual;
    }
    int doContexto = 0;
    return glXQueryContext(d, glXGetCurrentContext(), GLX_FBCONFIG_ID, &doContexto) == Success
               ? VisualDaConfiguracao(d, doContexto)
               : nullptr;
}

DoContexto DoContextoAtual() {
    DoContexto r;
    r.conexao = glXGetCurrentDisplay();
    if (r.conexao != nullptr && glXGetCurrentContext() != nullptr) {
        r.visual = VisualDoContextoAtual(r.conexao);
    }
    return r;
}

DoContexto DoSfml() {
    if (glXGetCurrentContext() != nullptr) {
        return DoContextoAtual(); // the start's, or a window of ours drawing: SFML's
    }
    const sf::Context contexto; // made and made current by SFML, on its connection
    return DoContextoAtual();
}

class JanelaNativaX11 final : public JanelaNativa {
  public:
    // `sfml` stays open as long as any SFML window exists (assumption 2), the one taking this
    // over included.
    JanelaNativaX11(Display* sfml, Window janela, Colormap cores, sf::Vector2u tamanho)
        : sfml(sfml), janela(janela), cores(cores), tamanho(tamanho) {}
    ~JanelaNativaX11() override {
        {
            // On SFML's connection, after everything SFML still had to send about the window.
            // Another program may have destroyed it already. SFML reads no more of its events:
            // none may come, and those already come are dropped, or they would wait in Xlib's
            // queue for the rest of the run (and the loop, blocking, would take them for news).
            const ErrosContados erros(sfml);
            XSelectInput(sfml, janela, 0);
            XDestroyWindow(sfml, janela);
            XFreeColormap(sfml, cores);
        }
        XSync(sfml, False);
        EsqueceEventosDe(sfml, janela);
        DeixaDeOuvir(janela);
    }
    JanelaNativaX11(const JanelaNativaX11&) = delete;
    JanelaNativaX11& operator=(const JanelaNativaX11&) = delete;

    sf::WindowHandle alca() const override { return janela; }

    // The manager says on request (_NET_REQUEST_FRAME_EXTENTS), usually at once; one that
    // offers to but stays silent costs a fifth of a second. Asked and heard on our own
    // connection, so nothing of this reaches SFML's queue of events.
    Moldura moldura() const override {
        Display* d = Conexao();
        if (d == nullptr || !GerenciadorSuporta(d, "_NET_REQUEST_FRAME_EXTENTS")) {
            return {};
        }
        const Atom extensao = Atomo(d, "_NET_FRAME_EXTENTS");
        XSelectInput(d, janela, ExposureMask | PropertyChangeMask);
        XEvent pedido{};
        pedido.xclient.type = ClientMessage;
        pedido.xclient.window = janela;
        pedido.xclient.message_type = Atomo(d, "_NET_REQUEST_FRAME_EXTENTS");
        pedido.xclient.format = 32;
        XSendEvent(d, DefaultRootWindow(d), False,
                   SubstructureRedirectMask | SubstructureNotifyMask, &pedido);
        XFlush(d);
        const auto limite = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
        bool respondeu = false;
        while (!respondeu) {
            XEvent e;
            while (!respondeu && XCheckTypedWindowEvent(d, janela, PropertyNotify, &e)) {
                respondeu = e.xproperty.atom == extensao;
            }
            const auto falta = std::chrono::duration_cast<std::chrono::milliseconds>(
                limite - std::chrono::steady_clock::now());
            if (respondeu || falta.count() <= 0) {
                break;
            }
            pollfd conexao{ConnectionNumber(d), POLLIN, 0};
            poll(&conexao, 1, static_cast<int>(falta.count()));
        }
        XSelectInput(d, janela, Vigia);
        return LeMoldura(d, janela);
    }

    // Fixed sizes are min = max in the hints, which SFML's resize leaves as they are on a window
    // it took over: the manager would refuse the new size.
    void mudaTamanho(sf::Vector2u novo) override {
        tamanho = novo;
        PoeTamanho(sfml, janela, tamanho, nullptr);
    }

    void poeEm(sf::Vector2i lugar) override {
        PoeTamanho(sfml, janela, tamanho, &lugar);
        XMoveWindow(sfml, janela, lugar.x, lugar.y);
        XFlush(sfml);
    }

    // Called with SFML's context of the window made current.
    bool desenhadaPeloSfml() const override { return glXGetCurrentDisplay() == sfml; }

  private:
    Display* sfml;
    Window janela;
    Colormap cores;
    sf::Vector2u tamanho;
};
} // namespace

std::unique_ptr<JanelaNativa> CriaJanelaNativa(sf::Vector2u tamanho,
                                               const std::string& tituloUtf8) {
    // Only with the Sessao's error handler in place: no X error may end the program.
    if (Atual() == nullptr) {
        return nullptr;
    }
    const DoContexto sfml = DoSfml();
    Display* d = sfml.conexao;
    const XVisualInfo* visual = sfml.visual.get();
    if (d == nullptr || visual == nullptr) {
        return nullptr;
    }
    const Window raiz = DefaultRootWindow(d);
    const ErrosContados erros(d);
    XSetWindowAttributes atributos{};
    atributos.colormap = XCreateColormap(d, raiz, visual->visual, AllocNone);
    atributos.border_pixel = 0;
    const Window janela =
        XCreateWindow(d, raiz, 0, 0, tamanho.x, tamanho.y, 0, visual->depth, InputOutput,
                      visual->visual, CWColormap | CWBorderPixel, &atributos);
    auto nativa = std::make_unique<JanelaNativaX11>(d, janela, atributos.colormap, tamanho);
    PoeTitulo(d, janela, tituloUtf8);
    PoeDecoracao(d, janela);
    PoeTamanho(d, janela, tamanho, nullptr);
    if (erros.algum()) {
        return nullptr; // and the window goes, with the errors that stirs up counted
    }
    Ouve(janela, d); // SFML's connection listens for neither its exposures nor its end
    return nativa;
}

} // namespace Plataforma
