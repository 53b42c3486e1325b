// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LD_PRELOAD shim: OpenGL refuses to make a context current on the window titled
// $QUIRINDAL_SEM_CONTEXTO_EM, as a driver may refuse one window among several. Every other
// drawable (the game's other windows, SFML's own hidden ones) works as ever. SFML 2.5 calls
// glXMakeCurrent directly; SFML 2.6 opens libGL itself and looks its functions up by name
// (dlsym, then glXGetProcAddressARB), so the shim stands in front of those too and hands back
// the same refusal.
#include <GL/glx.h>
#include <X11/Xlib.h>

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace {
using FazAtual = Bool (*)(Display*, GLXDrawable, GLXContext);
using FazAtualLeitura = Bool (*)(Display*, GLXDrawable, GLXDrawable, GLXContext);
using Procura = void (*(*)(const GLubyte*))();

using Busca = void* (*)(void*, const char*);

// The C library's own dlsym, which this shim stands in front of.
Busca DlsymReal() {
    static const Busca real = [] {
        for (const char* versao : {"GLIBC_2.34", "GLIBC_2.2.5"}) {
            if (void* f = dlvsym(RTLD_NEXT, "dlsym", versao)) {
                return reinterpret_cast<Busca>(f);
            }
        }
        return Busca{nullptr};
    }();
    return real;
}

template <class F> F Real(const char* nome) {
    return reinterpret_cast<F>(DlsymReal()(RTLD_NEXT, nome));
}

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

extern "C" void (*glXGetProcAddressARB(const GLubyte* nome))();
extern "C" void (*glXGetProcAddress(const GLubyte* nome))();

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

// A GL function looked up by name in the library itself: ours where it is one of the above.
void* dlsym(void* biblioteca, const char* nome) noexcept {
    void* achada = DlsymReal()(biblioteca, nome);
    if (achada == nullptr) {
        return achada;
    }
    if (auto f = Substituta(reinterpret_cast<const GLubyte*>(nome))) {
        return reinterpret_cast<void*>(f);
    }
    if (std::strcmp(nome, "glXGetProcAddressARB") == 0) {
        return reinterpret_cast<void*>(&glXGetProcAddressARB);
    }
    if (std::strcmp(nome, "glXGetProcAddress") == 0) {
        return reinterpret_cast<void*>(&glXGetProcAddress);
    }
    return achada;
}
}
