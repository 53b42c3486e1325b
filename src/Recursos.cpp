// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Recursos.h"

#include "Sfml.h"

#include <map>

namespace Recursos {

const sf::Texture& Textura(const std::string& caminho) {
    static std::map<std::string, sf::Texture> texturas;
    auto [it, novo] = texturas.try_emplace(caminho);
    if (novo) {
        Sfml::Carrega(it->second, caminho);
        it->second.setSmooth(true);
    }
    return it->second;
}

const sf::Font& Fonte(const std::string& caminho) {
    static std::map<std::string, sf::Font> fontes;
    auto [it, novo] = fontes.try_emplace(caminho);
    if (novo) {
        Sfml::Carrega(it->second, caminho);
    }
    return it->second;
}

sf::Texture TexturaNova(const std::string& caminho, bool suave) {
    sf::Texture nova;
    Sfml::Carrega(nova, caminho);
    nova.setSmooth(suave);
    return nova;
}

const sf::Font& FonteTitulos() { return Fonte("Fontes/Morvane Solid.ttf"); }
const sf::Font& FonteTextos() { return Fonte("Fontes/arial.ttf"); }

} // namespace Recursos
