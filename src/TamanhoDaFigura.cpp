// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "TamanhoDaFigura.h"

// stb_image as a private copy in this file alone (static functions): SFML links its own, and
// only the header reader is used here. Its code is not ours to keep free of warnings.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#pragma GCC diagnostic push
// Each compiler names warnings the other doesn't know: these first, so neither warns of that.
#pragma GCC diagnostic ignored "-Wpragmas"
#pragma GCC diagnostic ignored "-Wunknown-warning-option"
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <stb_image.h>
#pragma GCC diagnostic pop

namespace {
std::optional<sf::Vector2u> Tamanho(int lido, int largura, int altura) {
    if (lido == 0 || largura <= 0 || altura <= 0) {
        return std::nullopt;
    }
    return sf::Vector2u(static_cast<unsigned>(largura), static_cast<unsigned>(altura));
}
} // namespace

std::optional<sf::Vector2u> TamanhoDaFigura(const std::string& arquivo) {
    int largura = 0, altura = 0, canais = 0;
    const int lido = stbi_info(arquivo.c_str(), &largura, &altura, &canais);
    return Tamanho(lido, largura, altura);
}
