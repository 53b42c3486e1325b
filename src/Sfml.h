// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Evento.h"

#include <SFML/Graphics/Color.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Image.hpp>
#include <SFML/Graphics/RenderTexture.hpp>
#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/String.hpp>
#include <SFML/Window/WindowHandle.hpp>

#include <cstdint>
#include <string>

// What differs between SFML 2 and SFML 3; CMake builds Sfml2.cpp or Sfml3.cpp for the SFML it
// finds (cmake/Sfml.cmake). Everything else is written in the part of the API both share.
namespace Sfml {

// The window's next pending event, in the game's terms; false when none is waiting.
bool ProximoEvento(sf::Window& janela, Evento& evento);

// Opens (or opens again) the window at this size, 32 bits per pixel.
void CriaJanela(sf::RenderWindow& janela, sf::Vector2u tamanho, const sf::String& titulo,
                std::uint32_t estilo);
void PoeIcone(sf::Window& janela, const sf::Image& icone);

sf::Text Texto(const sf::Font& fonte, const sf::String& texto, unsigned tamanho);

// Reads a file; false when it can't (SFML has then said why on stderr) and the object stays
// as it was.
bool Carrega(sf::Texture& textura, const std::string& caminho);
bool Carrega(sf::Image& imagem, const std::string& caminho);
bool Carrega(sf::Font& fonte, const std::string& caminho);

// Blank pictures of a given size.
bool Dimensiona(sf::Texture& textura, sf::Vector2u tamanho);
bool Dimensiona(sf::RenderTexture& pagina, sf::Vector2u tamanho);
void Preenche(sf::Image& imagem, sf::Vector2u tamanho, sf::Color cor);
// A picture of this size from RGBA pixels, row after row.
void Copia(sf::Image& imagem, sf::Vector2u tamanho, const std::uint8_t* pixels);

// A rectangle with its corner and size multiplied by `fator`.
sf::IntRect Multiplica(const sf::IntRect& r, int fator);

sf::Color Pixel(const sf::Image& imagem, unsigned x, unsigned y);

// A rectangle by its edges.
struct Bordas {
    float esquerda, topo, direita, base;
};
Bordas BordasDe(const sf::FloatRect& r);

// The window system's own handle (an X11 window id, a Windows HWND).
sf::WindowHandle Alca(const sf::Window& janela);

} // namespace Sfml
