// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Icone.h"

#include "Recursos.h"
#include "Sfml.h"

#include <SFML/Graphics/Image.hpp>

void PoeIcone(sf::Window& janela) {
    // Larger where pictures are: desktops take what size they like from the window.
    const sf::Image& icone = Recursos::Pixels("Imagens/Icone.png");
    const sf::Vector2u tamanho = icone.getSize();
    if (tamanho.x == 0 || tamanho.y == 0) {
        return;
    }
    Sfml::PoeIcone(janela, icone);
}
