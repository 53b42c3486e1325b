// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Whether Windows can give the game OpenGL, tried on a hidden window of our own before SFML
// makes any: without a driver for it, SFML opens a window that never draws.
#include "Plataforma.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <GL/gl.h>

namespace Plataforma {

namespace {
constexpr wchar_t ClasseDaProva[] = L"QuirindalProvaOpenGl";

// A window never shown, and its drawing surface.
class JanelaDeProva {
  public:
    JanelaDeProva() {
        WNDCLASSW classe{};
        classe.style = CS_OWNDC; // OpenGL keeps the pixel format on the window's own DC
        classe.lpfnWndProc = DefWindowProcW;
        classe.hInstance = GetModuleHandleW(nullptr);
        classe.lpszClassName = ClasseDaProva;
        RegisterClassW(&classe); // fails harmlessly if it is there already
        janela = CreateWindowExW(0, ClasseDaProva, L"", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                 GetModuleHandleW(nullptr), nullptr);
        dc = janela != nullptr ? GetDC(janela) : nullptr;
    }
    ~JanelaDeProva() {
        if (dc != nullptr) {
            ReleaseDC(janela, dc);
        }
        if (janela != nullptr) {
            DestroyWindow(janela);
        }
        UnregisterClassW(ClasseDaProva, GetModuleHandleW(nullptr));
    }
    JanelaDeProva(const JanelaDeProva&) = delete;
    JanelaDeProva& operator=(const JanelaDeProva&) = delete;

    HWND janela = nullptr;
    HDC dc = nullptr;
};

class ContextoDeProva {
  public:
    explicit ContextoDeProva(HDC dc) : contexto(wglCreateContext(dc)) {}
    ~ContextoDeProva() {
        if (contexto != nullptr) {
            if (ativo) {
                wglMakeCurrent(nullptr, nullptr);
            }
            wglDeleteContext(contexto);
        }
    }
    ContextoDeProva(const ContextoDeProva&) = delete;
    ContextoDeProva& operator=(const ContextoDeProva&) = delete;

    bool criado() const { return contexto != nullptr; }
    bool ativa(HDC dc) { return ativo = wglMakeCurrent(dc, contexto) != FALSE; }

  private:
    HGLRC contexto;
    bool ativo = false;
};

// What SFML asks for with the default settings: 32-bit colour, double-buffered.
bool PoeFormato(HDC dc) {
    PIXELFORMATDESCRIPTOR pedido{};
    pedido.nSize = sizeof(pedido);
    pedido.nVersion = 1;
    pedido.dwFlags = PFD_DRAW_TO_WINDOW | PFD_SUPPORT_OPENGL | PFD_DOUBLEBUFFER;
    pedido.iPixelType = PFD_TYPE_RGBA;
    pedido.cColorBits = 32;
    pedido.iLayerType = PFD_MAIN_PLANE;
    const int formato = ChoosePixelFormat(dc, &pedido);
    return formato != 0 && SetPixelFormat(dc, formato, &pedido) != FALSE;
}
} // namespace

Arranque::Achados ProvaOpenGl() {
    Arranque::Achados a(Arranque::Sistema::Windows);
    const JanelaDeProva janela;
    if (janela.dc == nullptr) {
        a.etapa = Arranque::Etapa::SemTela;
        return a;
    }
    if (!PoeFormato(janela.dc)) {
        a.etapa = Arranque::Etapa::SemVisual;
        return a;
    }
    ContextoDeProva contexto(janela.dc);
    if (!contexto.criado()) {
        a.etapa = Arranque::Etapa::SemContexto;
    } else if (!contexto.ativa(janela.dc)) {
        a.etapa = Arranque::Etapa::SemAtivar;
    } else if (glGetString(GL_VERSION) == nullptr) {
        a.etapa = Arranque::Etapa::SemVersao;
    }
    return a;
}

} // namespace Plataforma
