// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LD_PRELOAD shim that tells when a frame is displayed and when the program reads a button
// press from Xlib.
//
// Around every glXSwapBuffers it appends "<CLOCK_MONOTONIC ns> <drawable id>" as one line to
// the file named by QUIRINDAL_TROCAS. The time is taken once the real swap has returned, when
// the frame has been handed to the X server. With Mesa under Xvfb the drawable is the X window
// id, so a driver can tell the windows apart.
//
// Whenever XCheckIfEvent hands the program a ButtonPress it appends
// "<CLOCK_MONOTONIC ns> <window id> <button> <x> <y>" to the file named by QUIRINDAL_BOTOES.
// SFML takes every event of its windows through XCheckIfEvent (the one Xlib event call
// libsfml-window imports), so this is the moment the program learns of the press. Nothing is
// written for an unset name.
#include <X11/Xlib.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {
using Troca = void (*)(void*, unsigned long);
using Predicado = Bool (*)(Display*, XEvent*, XPointer);
using Verifica = Bool (*)(Display*, XEvent*, Predicado, XPointer);

long long Agora() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec;
}

// A log file named by an environment variable, opened at its first line and closed when the
// program ends.
class Registro {
  public:
    explicit Registro(const char* variavel) {
        const char* caminho = std::getenv(variavel);
        if (caminho != nullptr && *caminho != '\0') {
            fd = open(caminho, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
        }
    }
    ~Registro() {
        if (fd >= 0) {
            close(fd);
        }
    }
    Registro(const Registro&) = delete;
    Registro& operator=(const Registro&) = delete;

    template <typename... Numeros> void anota(const char* formato, Numeros... numeros) const {
        if (fd < 0) {
            return;
        }
        char linha[128];
        const int n = std::snprintf(linha, sizeof linha, formato, numeros...);
        // One write per line: O_APPEND keeps lines whole even from several threads.
        if (n > 0 && write(fd, linha, static_cast<std::size_t>(n)) < 0) {
            return;
        }
    }

  private:
    int fd = -1;
};

template <typename F> F Real(const char* nome) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nome));
}
} // namespace

// Display* and GLXDrawable by their ABI types, so no GL header is needed.
extern "C" __attribute__((visibility("default"))) void glXSwapBuffers(void* tela,
                                                                      unsigned long drawable) {
    static const Registro registro("QUIRINDAL_TROCAS");
    static const Troca real = Real<Troca>("glXSwapBuffers");
    if (real) {
        real(tela, drawable);
    }
    registro.anota("%lld %lu\n", Agora(), drawable);
}

extern "C" __attribute__((visibility("default"))) Bool
XCheckIfEvent(Display* tela, XEvent* evento, Predicado predicado, XPointer argumento) {
    static const Registro registro("QUIRINDAL_BOTOES");
    static const Verifica real = Real<Verifica>("XCheckIfEvent");
    if (!real) {
        return False;
    }
    const Bool achou = real(tela, evento, predicado, argumento);
    if (achou && evento->type == ButtonPress) {
        const XButtonEvent& b = evento->xbutton;
        registro.anota("%lld %lu %u %d %d\n", Agora(), b.window, b.button, b.x, b.y);
    }
    return achou;
}
