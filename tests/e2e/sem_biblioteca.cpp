// SPDX-FileCopyrightText: 2027 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LD_PRELOAD shim: no GL library GLVND would hand GLX to (libGLX_<vendor>.so.0) can be loaded,
// as on a system with GLVND's libGLX but no driver's GLX library: the X server offers GLX, and
// nothing in the program can answer for it.
#include <dlfcn.h>

#include <cstring>

extern "C" void* dlopen(const char* nome, int modo) noexcept {
    using Abre = void* (*)(const char*, int);
    static const Abre real = reinterpret_cast<Abre>(dlsym(RTLD_NEXT, "dlopen"));
    const char* barra = nome != nullptr ? std::strrchr(nome, '/') : nullptr;
    const char* arquivo = barra != nullptr ? barra + 1 : nome;
    if (arquivo != nullptr && std::strncmp(arquivo, "libGLX_", 7) == 0) {
        return nullptr;
    }
    return real(nome, modo);
}
