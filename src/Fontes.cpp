// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fontes.h"

#include "Sfml.h"

#include <map>

namespace Recursos {

// Looks a font up by path in a map local to Fonte, loading it on first use only; map entries never
// move, so references already handed out stay valid.
const sf::Font& Fonte(const std::string& caminho) {
    static std::map<std::string, sf::Font> fontes;
    auto [it, nova] = fontes.try_emplace(caminho);
    if (nova) {
        Sfml::Carrega(it->second, caminho);
    }
    return it->second;
}

const sf::Font& FonteTitulos() { return Fonte("Fontes/Morvane Solid.ttf"); }
const sf::Font& FonteTextos() { return Fonte("Fontes/arial.ttf"); }

} // namespace Recursos
