#include "Aberturas.h"

#include <GL/gl.h>
#include <dlfcn.h>
#include <fcntl.h>

#include <atomic>
#include <cstdarg>
#include <cstdio>

namespace {
std::atomic<long> arquivosAbertos{0};
std::atomic<long> texturasCriadas{0};

// The next definition of a function, past ours.
template <class F> F Seguinte(const char* nome) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nome));
}

mode_t ModoDe(int flags, va_list& args) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(args, int)) : 0;
}
} // namespace

Aberturas Aberturas::agora() { return {arquivosAbertos.load(), texturasCriadas.load()}; }

extern "C" {
FILE* fopen(const char* caminho, const char* modo) {
    ++arquivosAbertos;
    static const auto real = Seguinte<FILE* (*)(const char*, const char*)>("fopen");
    return real(caminho, modo);
}

FILE* fopen64(const char* caminho, const char* modo) {
    ++arquivosAbertos;
    static const auto real = Seguinte<FILE* (*)(const char*, const char*)>("fopen64");
    return real(caminho, modo);
}

int open(const char* caminho, int flags, ...) {
    ++arquivosAbertos;
    va_list args;
    va_start(args, flags);
    const mode_t modo = ModoDe(flags, args);
    va_end(args);
    static const auto real = Seguinte<int (*)(const char*, int, ...)>("open");
    return real(caminho, flags, modo);
}

int open64(const char* caminho, int flags, ...) {
    ++arquivosAbertos;
    va_list args;
    va_start(args, flags);
    const mode_t modo = ModoDe(flags, args);
    va_end(args);
    static const auto real = Seguinte<int (*)(const char*, int, ...)>("open64");
    return real(caminho, flags, modo);
}

int openat(int pasta, const char* caminho, int flags, ...) {
    ++arquivosAbertos;
    va_list args;
    va_start(args, flags);
    const mode_t modo = ModoDe(flags, args);
    va_end(args);
    static const auto real = Seguinte<int (*)(int, const char*, int, ...)>("openat");
    return real(pasta, caminho, flags, modo);
}

void glGenTextures(GLsizei n, GLuint* nomes) {
    texturasCriadas += n;
    static const auto real = Seguinte<void (*)(GLsizei, GLuint*)>("glGenTextures");
    real(n, nomes);
}
}
