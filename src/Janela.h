// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Icone.h"
#include "Sfml.h"
#include "Texto.h"

#include <SFML/Graphics/RenderWindow.hpp>

// Every screen opens a fixed-size window at 32 bits per pixel. Titlebar goes with Close:
// on X11 window managers Close alone shows neither a title nor a close control.
inline void AbreJanela(sf::RenderWindow& janela, unsigned largura, unsigned altura,
                       const char* tituloUtf8) {
    Sfml::CriaJanela(janela, {largura, altura}, Utf8(tituloUtf8),
                     sf::Style::Titlebar | sf::Style::Close);
    PoeIcone(janela);
}

// The button picture's size; every button's click box covers it.
constexpr float BotaoLargura = 250.f;
constexpr float BotaoAltura = 50.f;

// Click boxes include both bounds.
inline bool Entre(float valor, float de, float ate) { return valor >= de && valor <= ate; }
