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

namespace {
std::atomic<long> arquivosAbertos{0};
std::atomic<long> texturasCriadas{0};

// The names opened while a NomesAbertos lives, in order, in room of our own: the opens come
// from any thread, sanitizers' own among them, where nothing may be allocated or locked.
constexpr int MaisNomes = 4096;
constexpr std::size_t TamanhoDoNome = 256;
struct NomeGuardado {
    char texto[TamanhoDoNome];
    std::atomic<bool> escrito{false};
};
NomeGuardado nomes[MaisNomes];
std::atomic<int> proximoNome{0};
std::atomic<bool> guardandoNomes{false};

void Conta(const char* caminho) {
    ++arquivosAbertos;
    if (guardandoNomes && caminho != nullptr) {
        const int i = proximoNome++;
        if (i < MaisNomes) {
            std::strncpy(nomes[i].texto, caminho, TamanhoDoNome - 1);
            nomes[i].texto[TamanhoDoNome - 1] = '\0';
            nomes[i].escrito.store(true, std::memory_order_release);
        }
    }
}

// The next definition of a function, past ours.
template <class F> F Seguinte(const char* nome) {
    return reinterpret_cast<F>(dlsym(RTLD_NEXT, nome));
}

mode_t ModoDe(int flags, va_list& args) {
    return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(args, int)) : 0;
}

// open and open64 alike: count, then hand over with the mode when there is one.
int Abre(const char* nome, const char* caminho, int flags, va_list& args) {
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

Aberturas Aberturas::agora() { return {arquivosAbertos.load(), texturasCriadas.load()}; }

NomesAbertos::NomesAbertos() {
    for (NomeGuardado& n : nomes) {
        n.escrito = false;
    }
    proximoNome = 0;
    guardandoNomes = true;
}

NomesAbertos::~NomesAbertos() { guardandoNomes = false; }

std::vector<std::string> NomesAbertos::lista() const {
    std::vector<std::string> lista;
    const int n = std::min(proximoNome.load(), MaisNomes);
    for (int i = 0; i < n; ++i) {
        if (nomes[i].escrito.load(std::memory_order_acquire)) {
            lista.emplace_back(nomes[i].texto);
        }
    }
    if (proximoNome.load() > MaisNomes) {
        lista.emplace_back("(more files than were kept)");
    }
    return lista;
}

extern "C" {
FILE* fopen(const char* caminho, const char* modo) {
    Conta(caminho);
    static const auto real = Seguinte<FILE* (*)(const char*, const char*)>("fopen");
    return real(caminho, modo);
}

FILE* fopen64(const char* caminho, const char* modo) {
    Conta(caminho);
    static const auto real = Seguinte<FILE* (*)(const char*, const char*)>("fopen64");
    return real(caminho, modo);
}

int open(const char* caminho, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const int fd = Abre("open", caminho, flags, args);
    va_end(args);
    return fd;
}

int open64(const char* caminho, int flags, ...) {
    va_list args;
    va_start(args, flags);
    const int fd = Abre("open64", caminho, flags, args);
    va_end(args);
    return fd;
}

int openat(int pasta, const char* caminho, int flags, ...) {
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
