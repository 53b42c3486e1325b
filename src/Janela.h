// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Plataforma.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <optional>

// Every screen opens a fixed-size window at 32 bits per pixel, with its title and the game's
// icon, centred on the monitor and wholly on it (LugarDaJanela). Titlebar goes with Close:
// on X11 window managers Close alone shows neither a title nor a close control.
void AbreJanela(sf::RenderWindow& janela, unsigned largura, unsigned altura,
                const char* tituloUtf8);

// Where the top-left corner of a window's frame goes: the window centred on the monitor, as
// Windows and SFML 2.6 place it, then moved the least it takes for the frame to lie in the
// usable area; a window too big for that area keeps its top-left corner and title bar on it.
// Nothing when the monitor is unknown: the window stays where it opened.
std::optional<sf::Vector2i> LugarDaJanela(const Plataforma::Monitor& monitor, sf::Vector2u tamanho,
                                          const Plataforma::Moldura& moldura);

// The button picture's size; every button's click box covers it.
constexpr float BotaoLargura = 250.f;
constexpr float BotaoAltura = 50.f;

// Click boxes include both bounds.
inline bool Entre(float valor, float de, float ate) { return valor >= de && valor <= ate; }
