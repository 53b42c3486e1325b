// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Recursos.h"

#include <map>

namespace Recursos {

const sf::Texture& Textura(const std::string& caminho) {
    static std::map<std::string, sf::Texture> texturas;
    auto [it, novo] = texturas.try_emplace(caminho);
    if (novo) {
        it->second.loadFromFile(caminho);
        it->second.setSmooth(true);
    }
    return it->second;
}

const sf::Font& Fonte(const std::string& caminho) {
    static std::map<std::string, sf::Font> fontes;
    auto [it, novo] = fontes.try_emplace(caminho);
    if (novo) {
        it->second.loadFromFile(caminho);
    }
    return it->second;
}

const sf::Font& FonteTitulos() { return Fonte("Fontes/Morvane Solid.ttf"); }
const sf::Font& FonteTextos() { return Fonte("Fontes/arial.ttf"); }

} // namespace Recursos
