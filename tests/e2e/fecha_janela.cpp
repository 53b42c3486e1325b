// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Asks a window to close the way a window manager's close button does, so the program runs
// its own shutdown.
#include "PedidoDeFechar.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s ID_DA_JANELA (decimal ou 0x hexadecimal)\n", argv[0]);
        return 2;
    }
    char* fim = nullptr;
    errno = 0;
    const unsigned long id = std::strtoul(argv[1], &fim, 0);
    if (errno != 0 || fim == argv[1] || *fim != '\0' || id == 0) {
        std::fprintf(stderr, "id de janela invalido: %s\n", argv[1]);
        return 2;
    }
    Display* conexao = XOpenDisplay(nullptr);
    if (conexao == nullptr) {
        std::fprintf(stderr, "sem conexao com o servidor X\n");
        return 1;
    }
    const Status ok = PedeParaFechar(conexao, static_cast<Window>(id));
    XCloseDisplay(conexao);
    return ok ? 0 : 1;
}
