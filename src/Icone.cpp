// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Icone.h"

#include "Figuras.h"
#include "Recursos.h"
#include "Sfml.h"

#include <SFML/Graphics/Image.hpp>

void PoeIcone(sf::Window& janela) {
    // Larger where pictures are: desktops take what size they like from the window.
    // Named by a string that outlives the call, not a literal: GCC 14 takes a reference returned
    // for a temporary argument as possibly dangling (-Wdangling-reference), though the cache
    // keeps the picture.
    const sf::Image& icone = Recursos::Pixels(Figuras::Icone);
    const sf::Vector2u tamanho = icone.getSize();
    if (tamanho.x == 0 || tamanho.y == 0) {
        return;
    }
    Sfml::PoeIcone(janela, icone);
}
