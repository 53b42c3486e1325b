// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SFML/System/Vector2.hpp>

// What the screens and the window loop learn from the window system, in the game's own terms:
// no screen or test touches sf::Event, whose shape differs between SFML 2 and SFML 3.
enum class TipoDeEvento {
    Fechar,         // the window's close control
    CliqueEsquerdo, // the left button pressed at `posicao`
    Voltou,         // focus gained: what the window shows may be gone
    Redimensionada, // the window took another size (the scale changed): drawn again at it
    Entrou,         // the pointer came into the window
    Moveu,          // the pointer moved within the window, to `posicao`
    Mexeu,          // any other input: pointer left, another button, a key, the wheel
    Outro,          // nothing the game heeds
};

struct Evento {
    TipoDeEvento tipo = TipoDeEvento::Outro;
    sf::Vector2f posicao; // for clicks and moves: in the screen's own 1x coordinates (its view)

    // The player did something: moved the pointer, pressed a button or a key.
    bool ehEntrada() const {
        return tipo == TipoDeEvento::CliqueEsquerdo || tipo == TipoDeEvento::Entrou ||
               tipo == TipoDeEvento::Moveu || tipo == TipoDeEvento::Mexeu;
    }
};
