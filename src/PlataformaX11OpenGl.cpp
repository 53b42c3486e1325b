// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether this X display can serve the game, tried on our own connection before SFML opens
// its own: SFML aborts without a display, crashes where the server has no GLX, and without a
// context it opens a window that never draws and writes an error every frame. None of that can
// be caught once SFML is in, so the game asks first.
#include "PlataformaX11.h"

#include <GL/gl.h>
#include <GL/glx.h>

#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>

namespace Plataforma {

namespace X11 {

std::unique_ptr<XVisualInfo, LiberaX> VisualDoOpenGl(Display* d) {
    int pedido[] = {
        GLX_RGBA, GLX_DOUBLEBUFFER, GLX_RED_SIZE, 8, GLX_GREEN_SIZE, 8, GLX_BLUE_SIZE, 8, None};
    return std::unique_ptr<XVisualInfo, LiberaX>(glXChooseVisual(d, DefaultScreen(d), pedido));
}

} // namespace X11

using namespace X11;

namespace {
// An unmapped window of the visual, which OpenGL can be made current on; never shown.
class JanelaDeProva {
  public:
    JanelaDeProva(Display* d, const XVisualInfo& visual) : d(d) {
        const Window raiz = RootWindow(d, visual.screen);
        XSetWindowAttributes atributos{};
        cores = XCreateColormap(d, raiz, visual.visual, AllocNone);
        atributos.colormap = cores;
        atributos.border_pixel = 0;
        janela = XCreateWindow(d, raiz, 0, 0, 1, 1, 0, visual.depth, InputOutput, visual.visual,
                               CWColormap | CWBorderPixel, &atributos);
    }
    ~JanelaDeProva() {
        XDestroyWindow(d, janela);
        XFreeColormap(d, cores);
        XSync(d, False);
    }
    JanelaDeProva(const JanelaDeProva&) = delete;
    JanelaDeProva& operator=(const JanelaDeProva&) = delete;

    Window janela = None;

  private:
    Display* d;
    Colormap cores = None;
};

class ContextoDeProva {
  public:
    ContextoDeProva(Display* d, XVisualInfo& visual)
        : d(d), contexto(glXCreateContext(d, &visual, nullptr, True)) {}
    ~ContextoDeProva() {
        if (contexto != nullptr) {
            if (ativo) {
                glXMakeCurrent(d, None, nullptr);
            }
            glXDestroyContext(d, contexto);
        }
    }
    ContextoDeProva(const ContextoDeProva&) = delete;
    ContextoDeProva& operator=(const ContextoDeProva&) = delete;

    bool criado() const { return contexto != nullptr; }
    bool ativa(Window janela) { return ativo = glXMakeCurrent(d, janela, contexto) == True; }

  private:
    Display* d;
    GLXContext contexto;
    bool ativo = false;
};

// What the environment asks of the GL library, as the player set it.
void LeAmbiente(Arranque::Achados& a) {
    const char* display = std::getenv("DISPLAY");
    if (display != nullptr && *display != '\0') {
        a.display = display;
    }
    a.indireto = Arranque::Ligada(std::getenv("LIBGL_ALWAYS_INDIRECT"));
    a.software = Arranque::Ligada(std::getenv("LIBGL_ALWAYS_SOFTWARE"));
    for (auto [nome, valor] : {std::pair{"LIBGL_DRIVERS_PATH", &a.pastaDeDrivers},
                               std::pair{"GALLIUM_DRIVER", &a.pilotoGallium}}) {
        const char* lido = std::getenv(nome);
        if (lido != nullptr && *lido != '\0') {
            *valor = lido;
        }
    }
}

Arranque::Etapa ProvaContexto(Display* d, Arranque::Achados& a) {
    const char* cliente = glXGetClientString(d, GLX_VENDOR);
    a.clienteMesa = cliente != nullptr && std::strstr(cliente, "Mesa") != nullptr;
    const std::unique_ptr<XVisualInfo, LiberaX> visual = VisualDoOpenGl(d);
    if (!visual) {
        return Arranque::Etapa::SemVisual;
    }
    // A server refusing the context answers with an X error, which is counted here.
    const ErrosContados erros(d);
    const JanelaDeProva janela(d, *visual);
    ContextoDeProva contexto(d, *visual);
    if (!contexto.criado() || erros.algum()) {
        return Arranque::Etapa::SemContexto;
    }
    if (!contexto.ativa(janela.janela) || erros.algum()) {
        return Arranque::Etapa::SemAtivar;
    }
    if (glGetString(GL_VERSION) == nullptr) {
        return Arranque::Etapa::SemVersao;
    }
    return Arranque::Etapa::Pronto;
}
} // namespace

Arranque::Achados ProvaOpenGl() {
    Arranque::Achados a(Arranque::Sistema::X11);
    LeAmbiente(a);
    Display* d = Conexao();
    if (d == nullptr) {
        a.etapa = Arranque::Etapa::SemTela;
        return a;
    }
    int erroBase = 0, eventoBase = 0;
    if (!glXQueryExtension(d, &erroBase, &eventoBase)) {
        a.etapa = Arranque::Etapa::SemGlx;
        return a;
    }
    // The context is tried on a connection of its own: Mesa keeps what it sets up for a display
    // (a software renderer's threads among it) until the display closes, and our connection
    // stays open for the whole run. Where it can draw, SFML talks on it from then on; otherwise
    // it closes here.
    std::unique_ptr<Display, FechaConexao> prova(XOpenDisplay(nullptr));
    a.etapa = prova ? ProvaContexto(prova.get(), a) : Arranque::Etapa::SemTela;
    if (a.etapa == Arranque::Etapa::Pronto) {
        GuardaParaOSfml(std::move(prova));
    }
    return a;
}

} // namespace Plataforma
