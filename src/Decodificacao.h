// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ArquivoDaFigura.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Vector2.hpp>

#include <memory>
#include <string>

// Turning a picture file into pixels, and what stops it: a picture too large for any screen is
// refused from its header before it is decoded, and one that can't be had for want of memory is
// only a picture not shown; either is said in one line on SFML's stream, as SFML says why a file
// can't be read. Only files and memory, no OpenGL, so any thread may decode; making a texture
// of the pixels is the main thread's (CriaTextura).
namespace Recursos {

// The longest side a picture may have once held at the run's density, so a 1x file doubled may
// have half of it. The largest any screen shows is 1800 device pixels wide (the table at
// density 2); four times that, to the next power of two, leaves a player's own art room to
// spare, and every OpenGL driver of the last decade takes textures this large. A picture whose
// file states more is refused before it is decoded, with a line on stderr, and shows nothing.
constexpr unsigned LadoMaximoDeFigura = 8192;

// A picture decoded into memory, not yet a texture. It moves from the thread that decodes it to
// the cache and on to its texture without its pixels being copied (SFML 2's sf::Image has no
// move), and their memory goes with the last owner.
struct FiguraLida {
    std::unique_ptr<sf::Image> imagem = std::make_unique<sf::Image>();
    bool lida = false;     // decoded; false where it couldn't be, and SFML or the game said why
    Assinatura assinatura; // taken before the file was read
};

// Reads the picture at `caminho` (its 1x name) at a density: its 2x version as it is, or else
// its 1x file, doubled at density 2 (bilinear). Never throws.
FiguraLida Decodifica(const std::string& caminho, unsigned densidade);

// A file decoded at its own size, as it is (the window icon's pixels); false, and `imagem`
// empty, where it can't be.
bool DecodificaComoEsta(sf::Image& imagem, const std::string& arquivo);

// The texture of a picture read; false where it can't be made, for want of memory included
// (said so). On the thread that draws.
bool CriaTextura(sf::Texture& textura, const FiguraLida& lida);

// One line on stderr (through SFML's stream, so a picture read ahead keeps it for the screen
// that shows it, as it keeps SFML's own) about a picture the game won't show: why, and the
// largest side it could have had where that is why.
void NaoMostrada(const std::string& arquivo, sf::Vector2u tamanho, const char* porque,
                 unsigned limite = 0);

} // namespace Recursos
