// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Texture.hpp>

#include <string>

// Pictures and fonts that are drawn on every frame are read from disk once and then kept for
// the whole run. A file that cannot be read is reported once by SFML on stderr and stays empty.
namespace Recursos {

// The picture at `caminho`, smoothing on (every cached picture is shown smoothed).
const sf::Texture& Textura(const std::string& caminho);

const sf::Font& Fonte(const std::string& caminho);

// A new texture read from the file, not kept: for pictures that must be read again each time a
// screen opens, or that the caller owns and changes.
sf::Texture TexturaNova(const std::string& caminho, bool suave);

// The face of titles, row labels and the result.
const sf::Font& FonteTitulos();
// The face of captions and long texts.
const sf::Font& FonteTextos();

} // namespace Recursos
