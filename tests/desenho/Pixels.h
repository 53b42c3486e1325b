// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Evento.h"
#include "Sfml.h"

#include <SFML/Graphics.hpp>
#include <gtest/gtest.h>

#include <string>

// The solid colours of the test pictures (tests/fixtures/gera.sh).
namespace Cores {
const sf::Color Carta1(200, 40, 40);
const sf::Color Carta2(40, 160, 40);
const sf::Color Carta3(40, 40, 200);
const sf::Color Coringa(255, 0, 255);
const sf::Color Verso(128, 128, 128);
const sf::Color Botao(230, 230, 230);
const sf::Color FundoMenu(20, 20, 90);
const sf::Color Mesa(60, 120, 60);
const sf::Color Borda(255, 255, 255);
const sf::Color FundoEscolha(90, 60, 30);
const sf::Color FundoTutorial(30, 30, 30);
const sf::Color FiguraTutorial(100, 100, 180);
const sf::Color FundoSobre(235, 225, 200);
// The ten selectable pictures, picture 1 first.
const sf::Color Figuras[10] = {{200, 40, 40},  {40, 160, 40},  {40, 40, 200}, {200, 200, 40},
                               {40, 200, 200}, {200, 40, 200}, {120, 60, 20}, {20, 120, 60},
                               {60, 20, 120},  {240, 140, 0}};
} // namespace Cores

// The colour in the middle of a card-sized texture.
sf::Color CorDaTextura(const sf::Texture& t);

// Which selectable picture a texture holds: 1 to 10, 0 for an empty texture, -1 for another.
int FiguraDa(const sf::Texture& t);

// What the window holds now; call after drawing and before display().
sf::Image Captura(sf::RenderWindow& janela);

// Close enough for colours that went through JPEG.
bool Perto(sf::Color a, sf::Color b, int tolerancia = 4);

std::string Descreve(sf::Color c);

// Asserts the colour at (x, y), naming the place on failure.
testing::AssertionResult CorEm(const sf::Image& imagem, unsigned x, unsigned y, sf::Color esperada);

// A rectangle of window pixels: left, top, width, height.
struct Area {
    int x, y, largura, altura;
};

// How many pixels of exactly this colour lie in the rectangle.
int ContaCor(const sf::Image& imagem, Area area, sf::Color cor, int tolerancia = 0);

// A solid texture of the given size, for kind pictures that the test owns.
sf::Texture TexturaSolida(unsigned largura, unsigned altura, sf::Color cor);

// Events as the window loop hands them to a screen.
Evento CliqueEm(int x, int y);
Evento Fechar();
// Input that is not a left click nor a move: a right click, a key, the pointer leaving.
Evento Mexida(int x = 0, int y = 0);
// The pointer moved to (x, y).
Evento Movida(int x, int y);
Evento DeTipo(TipoDeEvento tipo);
