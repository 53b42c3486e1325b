// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlataformaWindowsDpi.h"

#include <limits>

namespace Plataforma::Win32 {

namespace {
// Ten times 100 %: twice Windows' largest, far past any monitor.
constexpr unsigned MaiorDpi = 10 * DpiPadrao;
} // namespace

std::optional<double> EscalaDoDpi(unsigned dpi) {
    if (dpi == 0 || dpi > MaiorDpi) {
        return std::nullopt;
    }
    // The cast keeps the fraction: 144 / 96 gives 1.5, where unsigned division would give 1.
    return static_cast<double>(dpi) / DpiPadrao;
}

Retangulo DasBordas(long long esquerda, long long topo, long long direita, long long base) {
    constexpr long long menor = std::numeric_limits<int>::min();
    constexpr long long maior = std::numeric_limits<int>::max();
    // Edges may be negative: left -1920 and right 0 give a width of 1920. Sizes are checked apart
    // from the corner, as two edges that each fit an int can lie further apart than an int holds.
    const long long largura = direita - esquerda;
    const long long altura = base - topo;
    if (esquerda < menor || topo < menor || esquerda > maior || topo > maior || largura <= 0 ||
        altura <= 0 || largura > maior || altura > maior) {
        return {};
    }
    return {static_cast<int>(esquerda), static_cast<int>(topo), static_cast<int>(largura),
            static_cast<int>(altura)};
}

RespostaAoDpi RespondeAoDpi(bool primeira, bool pelaPlataforma, unsigned dpi,
                            const Retangulo& sugerido) {
    RespostaAoDpi resposta;
    if (!EscalaDoDpi(dpi)) {
        return resposta;
    }
    // Set before the return below, so the run's scale follows the first window even while the
    // platform is moving it.
    if (primeira) {
        resposta.dpi = dpi;
    }
    if (pelaPlataforma) {
        return resposta; // the platform sizes it after
    }
    // A first window with an empty suggestion keeps its area, as a later window does; a place and
    // mantemAArea are never both set.
    if (primeira && !sugerido.vazio()) {
        resposta.lugar = sugerido;
    } else {
        resposta.mantemAArea = true;
    }
    return resposta;
}

} // namespace Plataforma::Win32
