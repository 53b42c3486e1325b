// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SFML/Graphics/Font.hpp>

#include <string>

// The game's fonts, each read from its file once and kept for the run; a file that can't be
// read is reported once by SFML on stderr and its font draws nothing.
namespace Recursos {

const sf::Font& Fonte(const std::string& caminho);

// The face of titles, row labels and the result.
const sf::Font& FonteTitulos();
// The face of captions and long texts.
const sf::Font& FonteTextos();

} // namespace Recursos
