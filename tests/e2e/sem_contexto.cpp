// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LD_PRELOAD shim: OpenGL refuses to make a context current on the window titled
// $QUIRINDAL_SEM_CONTEXTO_EM, as a driver may refuse one window among several. Every other
// drawable (the game's other windows, SFML's own hidden ones) works as ever. SFML 2.5 calls
// glXMakeCurrent directly; later versions load it by name through glXGetProcAddressARB, which
// hands them the same refusal.
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>

namespace {
using FazAtual = Bool (*)(Display*, GLXDrawable, GLXContext);
using FazAtualLeitura = Bool (*)(Display*, GLXDrawable, GLXDrawable, GLXContext);
using Procura = void (*(*)(const GLubyte*))();

template <class F> F Real(const char* nome) { return reinterpret_cast<F>(dlsym(RTLD_NEXT, nome)); }

// The drawable is the window refused: one of ours with that title (_NET_WM_NAME, UTF-8). A
// pbuffer or a window that isn't there only fails the request (the game's X error handler
// drops the error).
bool Recusada(Display* d, GLXDrawable desenho) {
    const char* recusada = std::getenv("QUIRINDAL_SEM_CONTEXTO_EM");
    if (recusada == nullptr || desenho == None) {
        return false;
    }
    Atom tipo = None;
    int formato = 0;
    unsigned long quantos = 0, resto = 0;
    unsigned char* nome = nullptr;
    const int lido = XGetWindowProperty(d, desenho, XInternAtom(d, "_NET_WM_NAME", False), 0, 256,
                                        False, XInternAtom(d, "UTF8_STRING", False), &tipo,
                                        &formato, &quantos, &resto, &nome);
    const bool igual = lido == Success && nome != nullptr && formato == 8 &&
                       quantos == std::strlen(recusada) &&
                       std::memcmp(nome, recusada, quantos) == 0;
    if (nome != nullptr) {
        XFree(nome);
    }
    return igual;
}

Bool FazAtualRecusando(Display* d, GLXDrawable desenho, GLXContext contexto) {
    static const FazAtual real = Real<FazAtual>("glXMakeCurrent");
    return contexto != nullptr && Recusada(d, desenho) ? False : real(d, desenho, contexto);
}

Bool FazAtualLeituraRecusando(Display* d, GLXDrawable desenho, GLXDrawable leitura,
                              GLXContext contexto) {
    static const FazAtualLeitura real = Real<FazAtualLeitura>("glXMakeContextCurrent");
    return contexto != nullptr && Recusada(d, desenho) ? False
                                                       : real(d, desenho, leitura, contexto);
}

void (*Substituta(const GLubyte* nome))() {
    const char* n = reinterpret_cast<const char*>(nome);
    if (std::strcmp(n, "glXMakeCurrent") == 0) {
        return reinterpret_cast<void (*)()>(&FazAtualRecusando);
    }
    if (std::strcmp(n, "glXMakeContextCurrent") == 0) {
        return reinterpret_cast<void (*)()>(&FazAtualLeituraRecusando);
    }
    return nullptr;
}
} // namespace

extern "C" {
Bool glXMakeCurrent(Display* d, GLXDrawable desenho, GLXContext contexto) {
    return FazAtualRecusando(d, desenho, contexto);
}

Bool glXMakeContextCurrent(Display* d, GLXDrawable desenho, GLXDrawable leitura,
                           GLXContext contexto) {
    return FazAtualLeituraRecusando(d, desenho, leitura, contexto);
}

void (*glXGetProcAddressARB(const GLubyte* nome))() {
    static const Procura real = Real<Procura>("glXGetProcAddressARB");
    if (auto f = Substituta(nome)) {
        return f;
    }
    return real(nome);
}

void (*glXGetProcAddress(const GLubyte* nome))() {
    static const Procura real = Real<Procura>("glXGetProcAddress");
    if (auto f = Substituta(nome)) {
        return f;
    }
    return real(nome);
}
}
