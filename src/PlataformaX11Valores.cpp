// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlataformaX11Valores.h"

#include <algorithm>

namespace Plataforma::X11::Valores {

namespace {
// Turns the numbers other X clients state into rectangles, frames and a yes or no, an empty result
// standing for a value refused. MonitorDe and AreaDeTrabalho both build on RetanguloDe, which
// checks ranges as longs before it narrows them to int. Nothing is kept between calls.
bool Coordenada(long v) { return v >= CoordenadaMinima && v <= CoordenadaMaxima; }
bool Lado(long v) { return v >= 1 && v <= LadoMaximo; }
} // namespace

Retangulo RetanguloDe(long x, long y, long largura, long altura) {
    if (!Coordenada(x) || !Coordenada(y) || !Lado(largura) || !Lado(altura)) {
        return {};
    }
    return {static_cast<int>(x), static_cast<int>(y), static_cast<int>(largura),
            static_cast<int>(altura)};
}

Retangulo MonitorDe(long x, long y, long largura, long altura, const Retangulo& tela) {
    const Retangulo monitor = RetanguloDe(x, y, largura, altura);
    // The monitor comes back whole, not cut to the screen: at x = 1900 and 1920 wide, on a
    // 1920-wide screen starting at 0, it keeps its full width though 20 columns show.
    return Intersecao(monitor, tela).vazio() ? Retangulo{} : monitor;
}

Retangulo AreaDeTrabalho(const std::vector<long>& areas, const std::vector<long>& atual) {
    // The division drops an incomplete last group, so the four reads below stay inside the vector:
    // 7 items count as one desktop.
    const std::size_t desktops = areas.size() / 4;
    // Compared as a count of desktops, never multiplied first, so no index can wrap around.
    const bool listado = !atual.empty() && atual.front() >= 0 &&
                         static_cast<unsigned long>(atual.front()) < desktops;
    const std::size_t i = listado ? 4 * static_cast<std::size_t>(atual.front()) : 0;
    if (desktops == 0) {
        return {};
    }
    return RetanguloDe(areas[i], areas[i + 1], areas[i + 2], areas[i + 3]);
}

Moldura MolduraDe(const std::vector<long>& extensoes) {
    // The size is tested first, since begin() + 4 needs four items; further ones are ignored.
    if (extensoes.size() < 4 ||
        std::any_of(extensoes.begin(), extensoes.begin() + 4,
                    [](long lado) { return lado < 0 || lado > LadoMaximo; })) {
        return {};
    }
    return {static_cast<int>(extensoes[0]), static_cast<int>(extensoes[1]),
            static_cast<int>(extensoes[2]), static_cast<int>(extensoes[3])};
}

Retangulo Intersecao(const Retangulo& a, const Retangulo& b) {
    if (a.vazio() || b.vazio()) {
        return {};
    }
    // In a wider type: a rectangle's far edge may lie past what an int holds.
    const long long x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const long long x1 =
        std::min(static_cast<long long>(a.x) + a.largura, static_cast<long long>(b.x) + b.largura);
    const long long y1 =
        std::min(static_cast<long long>(a.y) + a.altura, static_cast<long long>(b.y) + b.altura);
    // Rectangles that merely touch don't overlap: 0 to 100 beside 100 to 200 gives x0 = x1 = 100.
    if (x1 <= x0 || y1 <= y0) {
        return {};
    }
    return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0),
            static_cast<int>(y1 - y0)};
}

bool AnunciaDono(int formato, const std::vector<long>& itens, long selecao) {
    return formato == 32 && itens.size() >= 3 && itens[1] == selecao && itens[2] != 0;
}

} // namespace Plataforma::X11::Valores
