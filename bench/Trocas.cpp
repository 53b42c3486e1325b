// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LD_PRELOAD shim that tells when a frame is displayed: around every glXSwapBuffers it
// appends "<CLOCK_MONOTONIC ns> <drawable id>" as one line to the file named by
// QUIRINDAL_TROCAS (nothing is written when it is unset). The time is taken once the real
// swap has returned, when the frame has been handed to the X server. With Mesa under Xvfb
// the drawable is the X window id, so a driver can tell the windows apart.
#include <dlfcn.h>
#include <fcntl.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

namespace {
using Troca = void (*)(void*, unsigned long);

// The file, opened at the first swap and closed when the program ends.
class Registro {
  public:
    Registro() {
        const char* caminho = std::getenv("QUIRINDAL_TROCAS");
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

    void anota(unsigned long drawable) const {
        if (fd < 0) {
            return;
        }
        timespec t{};
        clock_gettime(CLOCK_MONOTONIC, &t);
        char linha[64];
        const int n =
            std::snprintf(linha, sizeof linha, "%lld %lu\n",
                          static_cast<long long>(t.tv_sec) * 1000000000LL + t.tv_nsec, drawable);
        // One write per line: O_APPEND keeps lines whole even from several threads.
        if (n > 0 && write(fd, linha, static_cast<std::size_t>(n)) < 0) {
            return;
        }
    }

  private:
    int fd = -1;
};

Troca Real() {
    static const Troca real = reinterpret_cast<Troca>(dlsym(RTLD_NEXT, "glXSwapBuffers"));
    return real;
}
} // namespace

// Display* and GLXDrawable by their ABI types, so no GL or X header is needed.
extern "C" __attribute__((visibility("default"))) void glXSwapBuffers(void* tela,
                                                                      unsigned long drawable) {
    static const Registro registro;
    if (const Troca real = Real()) {
        real(tela, drawable);
    }
    registro.anota(drawable);
}
