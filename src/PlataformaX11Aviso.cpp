// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The aviso's primitive on X11: the eventfd the loop's poll() watches (made with the Sessao's
// state), readable exactly while the aviso is raised; the count is PlataformaAviso.cpp's.
#include "PlataformaX11.h"

#include <unistd.h>

#include <cstdint>

namespace Plataforma {

// Called only as the count crosses zero: one write makes it readable, one read empties it.
void Sessao::Estado::levanta() {
    if (descritorDoAviso >= 0) {
        const std::uint64_t um = 1;
        [[maybe_unused]] const ssize_t escrito = write(descritorDoAviso, &um, sizeof um);
    }
}

void Sessao::Estado::baixa() {
    if (descritorDoAviso >= 0) {
        std::uint64_t lido = 0;
        [[maybe_unused]] const ssize_t n = read(descritorDoAviso, &lido, sizeof lido);
    }
}

} // namespace Plataforma
