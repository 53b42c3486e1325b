// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The aviso on X11: the eventfd the loop's poll() watches (made with the Sessao's state), readable
// exactly while the aviso is raised.
#include "PlataformaX11.h"

#include <unistd.h>

#include <cstdint>

namespace Plataforma {

namespace {
int DescritorDoAviso() {
    const X11::Estado* estado = X11::Atual();
    return estado != nullptr ? estado->descritorDoAviso : -1;
}
} // namespace

// A write makes it readable (twice is as once); a read empties it, whatever was written.
void LevantaAviso() {
    if (const int aviso = DescritorDoAviso(); aviso >= 0) {
        const std::uint64_t um = 1;
        [[maybe_unused]] const ssize_t escrito = write(aviso, &um, sizeof um);
    }
}

void BaixaAviso() {
    if (const int aviso = DescritorDoAviso(); aviso >= 0) {
        std::uint64_t lido = 0;
        [[maybe_unused]] const ssize_t n = read(aviso, &lido, sizeof lido);
    }
}

} // namespace Plataforma
