// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SFML/System/Vector2.hpp>

#include <optional>
#include <string>

// The size a picture file's header states, in pixels, read before any pixel is decoded, so a
// picture too large for any use can be refused before it costs its memory. Read by stb_image's
// own header reader, the decoder SFML reads pictures with, so every format SFML reads is known
// here too. Nothing when the header can't be read (no such file, not a picture, cut short):
// decoding then fails as it would anyway, and SFML says why.
std::optional<sf::Vector2u> TamanhoDaFigura(const std::string& arquivo);
