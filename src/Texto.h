// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SFML/Graphics/Text.hpp>
#include <SFML/System/String.hpp>

#include <cstring>

// Our literals are UTF-8; SFML would read a plain char* as Latin-1 and mangle the accents.
inline sf::String Utf8(const char* texto) {
    return sf::String::fromUtf8(texto, texto + std::strlen(texto));
}

// One of the game's fixed texts, with its top-left corner at (x, y).
inline sf::Text TextoFixo(const sf::Font& fonte, const char* texto, unsigned tamanho, sf::Color cor,
                          float x, float y, sf::Uint32 estilo = sf::Text::Regular) {
    sf::Text t(Utf8(texto), fonte, tamanho);
    t.setFillColor(cor);
    t.setStyle(estilo);
    t.setPosition(x, y);
    return t;
}
