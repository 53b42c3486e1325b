// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Rect.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <optional>
#include <string>

// Pictures and fonts. Those drawn on every frame are read from disk once and then kept for the
// whole run. A file that cannot be read is reported once by SFML on stderr and stays empty.
//
// Above scale 1 every picture is held at twice its 1x pixels, the run's density: read from its
// 2x version where there is one ("Carta1@2x.png" beside "Carta1.png"), else from the 1x file
// magnified smoothly. Screens draw pictures through Figura, which shows them at their 1x size
// whatever the density, and load them all here.
namespace Recursos {

// Texture pixels per 1x pixel in this run: 2 above scale 1, else 1.
unsigned Densidade();

// Reads the picture at `caminho` (its 1x name) into `textura` at the run's density. Smoothing
// is on when asked, and wherever the scale makes the picture's pixels and the screen's differ.
bool CarregaFigura(sf::Texture& textura, const std::string& caminho, bool suave);

// The picture at `caminho`, smoothing on (every cached picture is shown smoothed).
const sf::Texture& Textura(const std::string& caminho);

const sf::Font& Fonte(const std::string& caminho);

// A new texture read from the file, not kept: for pictures that must be read again each time a
// screen opens, or that the caller owns and changes.
sf::Texture TexturaNova(const std::string& caminho, bool suave);

// A sprite of a picture loaded here, at its 1x size: all of it, or the part `recorte` (in 1x
// pixels) of it.
sf::Sprite Figura(const sf::Texture& textura);
sf::Sprite Figura(const sf::Texture& textura, const sf::IntRect& recorte);

// The 2x version of a picture ("Imagens/BG2.jpg": "Imagens/BG2@2x.jpg") where there is one
// for it: one whose 1x file was not changed well after it. A player who puts new art in
// Carta1.png must see it, not the game's own 2x creature.
std::optional<std::string> VersaoEmDobro(const std::string& caminho);

// The face of titles, row labels and the result.
const sf::Font& FonteTitulos();
// The face of captions and long texts.
const sf::Font& FonteTextos();

} // namespace Recursos
