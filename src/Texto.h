// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Sfml.h"

#include <SFML/Graphics/Text.hpp>
#include <SFML/System/String.hpp>

#include <cstdint>
#include <cstring>

// Our literals are UTF-8; SFML would read a plain char* as Latin-1 and mangle the accents.
inline sf::String Utf8(const char* texto) {
    return sf::String::fromUtf8(texto, texto + std::strlen(texto));
}

// One of the game's fixed texts, with its top-left corner at (x, y).
inline sf::Text TextoFixo(const sf::Font& fonte, const char* texto, unsigned tamanho, sf::Color cor,
                          float x, float y, std::uint32_t estilo = sf::Text::Regular) {
    sf::Text t = Sfml::Texto(fonte, Utf8(texto), tamanho);
    t.setFillColor(cor);
    t.setStyle(estilo);
    t.setPosition(sf::Vector2f(x, y));
    return t;
}
