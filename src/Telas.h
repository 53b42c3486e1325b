// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SFML/Graphics/Rect.hpp>

#include <string>
#include <vector>

// A screen's window size, in its own 1x pixels.
struct Tamanho {
    unsigned largura, altura;
};

// Each screen of the game, described once: its window's title and size, the button that opens
// it in the menu, and its pictures. Whatever needs one of these reads it here: the windows, the
// menu's buttons and its reading ahead, each screen's background, the fit to the monitor.
struct Ficha {
    const char* titulo; // UTF-8
    Tamanho tamanho;
    // The menu's button for it: its label and where the label starts (none for the menu).
    const char* rotulo;
    float rotuloX;
    // Its pictures (1x names), in the order its first frame wants them; its background first.
    std::vector<std::string> figuras;

    const std::string& fundo() const { return figuras.front(); }
    // The part of the background the window shows: all of the window, from the corner.
    sf::IntRect recorte() const;
};

namespace Telas {

const Ficha& Menu();
const Ficha& Jogo();
const Ficha& Tutorial();
const Ficha& Escolha();
const Ficha& Sobre();

// The screens the menu's buttons open, top to bottom ("Sair" opens none).
std::vector<const Ficha*> DoMenu();

// The widest and the tallest of the windows: where that fits, every window does.
Tamanho Maior();

} // namespace Telas
