// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SFML/Graphics/RenderTarget.hpp>
#include <SFML/Graphics/Texture.hpp>

// One card: 0 is the joker, 1 to 3 the three kinds in play, anything else draws as the card back.
class Carta {
  public:
    Carta() = default;
    explicit Carta(int cod);
    ~Carta() = default;

    void setCodigo(int cod);
    int getCodigo() const;

    // Draws the card at its picture's own size with its top-left corner at (posX, posY).
    void imprimeCarta(const sf::Texture& TexC1, const sf::Texture& TexC2, const sf::Texture& TexC3,
                      sf::RenderTarget& Janela, float posX, float posY) const;

  private:
    int codigo = -1; // a card nobody set yet shows its back
};

bool operator==(const Carta& a, const Carta& b);
bool operator!=(const Carta& a, const Carta& b);
