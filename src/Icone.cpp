// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Icone.h"

#include "Sfml.h"

#include <SFML/Graphics/Image.hpp>

namespace {
const sf::Image& Icone() {
    static const sf::Image icone = [] {
        sf::Image lida;
        Sfml::Carrega(lida, "Imagens/Icone.png");
        return lida;
    }();
    return icone;
}
} // namespace

void PoeIcone(sf::Window& janela) {
    const sf::Image& icone = Icone();
    const sf::Vector2u tamanho = icone.getSize();
    if (tamanho.x == 0 || tamanho.y == 0) {
        return;
    }
    Sfml::PoeIcone(janela, icone);
}
