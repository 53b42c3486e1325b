// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Aberturas.h"

#include <GL/gl.h>
#include <SFML/Window/Context.hpp>
#include <dlfcn.h>
#include <fcntl.h>

#include <algorithm>
#include <atomic>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

// Every function on the way from an open to the real one is left out of ThreadSanitizer's
// instrumentation, and calls no function that isn't (the counters below are plain variables
// under GCC's atomic builtins, not std::atomic, whose members are functions at -O0):
// ThreadSanitizer's symbolizer opens files while it writes a report, holding its own locks,
// and an instrumented function entered then waits on them forever (GCC 14 and 16: a race
// report became a hang).
#define SEM_TSAN __attribute__((no_sanitize_thread))

namespace {
long arquivosAbertos = 0; // __atomic builtins only, as the others on the way of an open
std::atomic<long> texturasCriadas{0};

// The names opened while a NomesAbertos lives, in order, in room of our own: the opens come
// from any thread, sanitizers' own among them, where nothing may be allocated or locked.
constexpr int MaisNomes = 4096;
constexpr std::size_t TamanhoDoNome = 256;
struct NomeGuardado {
    char texto[TamanhoDoNome];
    bool escrito;
};
NomeGuardado nomes[MaisNomes];
int proximoNome = 0;
bool guardandoNomes = false;

SEM_TSAN void Conta(const char* caminho) {
    __atomic_fetch_add(&arquivosAbertos, 1, __ATOMIC_SEQ_CST);
    if (__atomic_load_n(&guardandoNomes, __ATOMIC_SEQ_CST) && caminho != nullptr) {
        const int i = __atomic_fetch_add(&proximoNome, 1, __ATOMIC_SEQ_CST);
        if (i < MaisNomes) {
            std::strncpy(nomes[i].texto, caminho, TamanhoDoNome - 1);
            nomes[i].texto[TamanhoDoNome - 1] = '\0';
            __atomic_store_n(&nomes[i].escrito, true, __ATOMIC_RELEASE);
        }
    }
}

// The next definition of a function, past ours.
template <class F> SEM_TSAN F Seguinte(const char* nome) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nome));
}

SEM_TSAN mode_t ModoDe(int flags, va_list& args) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

// open and open64 alike: count, then hand over with the mode when there is one.
SEM_TSAN int Abre(const char* nome, const char* caminho, int flags, va_list& args) {
    Conta(caminho);
    const mode_t modo = ModoDe(flags, args);
    using Open = int (*)(const char*, int, ...);
    return Seguinte<Open>(nome)(caminho, flags, modo);
}

// glGenTextures as SFML's loader found it, for the textures created through that pointer.
using GeraTexturas = void (*)(GLsizei, GLuint*);
std::atomic<GeraTexturas> geraTexturasCarregada{nullptr};

void GeraTexturasContando(GLsizei n, GLuint* nomes) {
    texturasCriadas += n;
    geraTexturasCarregada.load()(n, nomes);
}
} // namespace

Aberturas Aberturas::agora() {
    return {__atomic_load_n(&arquivosAbertos, __ATOMIC_SEQ_CST), texturasCriadas.load()};
}

NomesAbertos::NomesAbertos() {
    for (NomeGuardado& n : nomes) {
        __atomic_store_n(&n.escrito, false, __ATOMIC_SEQ_CST);
    }
    __atomic_store_n(&proximoNome, 0, __ATOMIC_SEQ_CST);
    __atomic_store_n(&guardandoNomes, true, __ATOMIC_SEQ_CST);
}

NomesAbertos::~NomesAbertos() { __atomic_store_n(&guardandoNomes, false, __ATOMIC_SEQ_CST); }

std::vector<std::string> NomesAbertos::lista() const {
    std::vector<std::string> lista;
    const int abertos = __atomic_load_n(&proximoNome, __ATOMIC_SEQ_CST);
    for (int i = 0; i < std::min(abertos, MaisNomes); ++i) {
        if (__atomic_load_n(&nomes[i].escrito, __ATOMIC_ACQUIRE)) {
            lista.emplace_back(nomes[i].texto);
        }
    }
    if (abertos > MaisNomes) {
        lista.emplace_back("(more files than were kept)");
    }
    return lista;
}

extern "C" {
SEM_TSAN FILE* fopen(const char* caminho, const char* modo) {
    Conta(caminho);
    static const auto real = Seguinte<FILE* (*)(const char*, const char*)>("fopen");
    return real(caminho, modo);
}

SEM_TSAN FILE* fopen64(const char* caminho, const char* modo) {
    Conta(caminho);
    static const auto real = Seguinte<FILE* (*)(const char*, const char*)>("fopen64");
    return real(caminho, modo);
}

SEM_TSAN int open(const char* caminho, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const int fd = Abre("open", caminho, flags, args);
    va_end(args);
    return fd;
}

SEM_TSAN int open64(const char* caminho, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const int fd = Abre("open64", caminho, flags, args);
    va_end(args);
    return fd;
}

SEM_TSAN int openat(int pasta, const char* caminho, int flags, ...) {
    Conta(caminho);
    va_list args;
    va_start(args, flags);
    const mode_t modo = ModoDe(flags, args);
    va_end(args);
    static const auto real = Seguinte<int (*)(int, const char*, int, ...)>("openat");
    return real(pasta, caminho, flags, modo);
}

// A texture name comes by one of two ways, and both are counted. SFML 2.5 calls the GL
// library's glGenTextures; SFML 2.6 asks its own loader, sf::Context::getFunction, for a
// pointer to it, across from the graphics library to the window library, so the pointer
// handed back for glGenTextures is one that counts.
void glGenTextures(GLsizei n, GLuint* nomes) {
    texturasCriadas += n;
    static const auto real = Seguinte<void (*)(GLsizei, GLuint*)>("glGenTextures");
    real(n, nomes);
}
}

sf::GlFunctionPointer sf::Context::getFunction(const char* nome) {
    using Carrega = sf::GlFunctionPointer (*)(const char*);
    static const auto real = Seguinte<Carrega>("_ZN2sf7Context11getFunctionEPKc");
    const sf::GlFunctionPointer funcao = real(nome);
    if (funcao == nullptr || std::strcmp(nome, "glGenTextures") != 0) {
        return funcao;
    }
    geraTexturasCarregada = reinterpret_cast<GeraTexturas>(funcao);
    return reinterpret_cast<sf::GlFunctionPointer>(&GeraTexturasContando);
}
