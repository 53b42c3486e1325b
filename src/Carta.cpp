// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Carta.h"

#include "Figuras.h"
#include "Recursos.h"

#include <SFML/Graphics/Sprite.hpp>

// Keeps a card's code and draws the picture it stands for, with the caller lending the textures of
// the three kinds and Recursos supplying the joker and the back.
Carta::Carta(int cod) { setCodigo(cod); }

void Carta::setCodigo(int cod) { codigo = cod; }

int Carta::getCodigo() const { return codigo; }

void Carta::imprimeCarta(const sf::Texture& TexC1, const sf::Texture& TexC2,
                         const sf::Texture& TexC3, sf::RenderTarget& Janela, float posX,
                         float posY) const {
    // A pointer, so no texture is copied; every case sets it before it is dereferenced.
    const sf::Texture* tex = nullptr;
    switch (codigo) {
    case 0:
        tex = &Recursos::Textura(Figuras::Coringa);
        break;
    case 1:
        tex = &TexC1;
        break;
    case 2:
        tex = &TexC2;
        break;
    case 3:
        tex = &TexC3;
        break;
    // setCodigo accepts any number, so -1, 4 or 99 all end here.
    default:
        tex = &Recursos::Textura(Figuras::Verso);
        break;
    }
    sf::Sprite C = Recursos::Figura(*tex);
    C.setPosition(sf::Vector2f(posX, posY));
    Janela.draw(C);
}

// Only the code counts: two cards nobody set are equal.
bool operator==(const Carta& a, const Carta& b) { return a.getCodigo() == b.getCodigo(); }
bool operator!=(const Carta& a, const Carta& b) { return !(a == b); }
