// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlataformaAviso.h"

#include "Plataforma.h"

#include <algorithm>

namespace Plataforma {

void Aviso::muda(int quanto) {
    const std::lock_guard<std::mutex> travado(trava);
    const int antes = contagem;
    // Clamping at zero makes a lowering with nothing raised a no-op: from 0, -1 leaves 0 and
    // neither branch runs. 0 to 1 raises, 1 to 2 leaves the primitive alone, 1 to 0 lowers.
    contagem = std::max(0, contagem + quanto);
    if (antes == 0 && contagem > 0) {
        sinal.levanta();
    } else if (antes > 0 && contagem == 0) {
        sinal.baixa();
    }
}

void LevantaAviso() {
    if (Aviso* aviso = AvisoDaSessao()) {
        aviso->muda(+1);
    }
}

void BaixaAviso() {
    if (Aviso* aviso = AvisoDaSessao()) {
        aviso->muda(-1);
    }
}

} // namespace Plataforma
