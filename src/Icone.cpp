// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Icone.h"

#include "Recursos.h"
#include "Sfml.h"

#include <SFML/Graphics/Image.hpp>

#include <optional>
#include <string>

namespace {
const sf::Image& Icone() {
    static const sf::Image icone = [] {
        // Larger where pictures are: desktops take what size they like from the window.
        const std::string umX = "Imagens/Icone.png";
        const std::optional<std::string> dobro =
            Recursos::Densidade() > 1 ? Recursos::VersaoEmDobro(umX) : std::nullopt;
        sf::Image lida;
        if (!dobro || !Sfml::Carrega(lida, *dobro)) {
            Sfml::Carrega(lida, umX);
        }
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
