// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Escala.h"
#include "Sfml.h"

#include <SFML/Graphics/Drawable.hpp>
#include <SFML/Graphics/Font.hpp>
#include <SFML/Graphics/Text.hpp>
#include <SFML/System/String.hpp>

#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

// Our literals are UTF-8; SFML would read a plain char* as Latin-1 and mangle the accents.
inline sf::String Utf8(const char* texto) {
    return sf::String::fromUtf8(texto, texto + std::strlen(texto));
}

// One of the game's texts: a string in a font, size, colour and style, its top-left corner at a
// point of the screen's 1x pixels. At scale 1 it is one sf::Text, exactly as SFML lays it out.
// At any other scale the glyphs are made at the scaled size, sharp at the screen's resolution,
// not 1x glyphs magnified: each line starts on the device pixel nearest its 1x place, lines
// keep their 1x spacing (the font's own, rounded at each size, would drift), and a line whose
// hinted glyphs come out longer than at 1x is narrowed where it would reach further right than
// the whole text does at 1x, so it never passes the window's edge. Laid out at the run's scale,
// and again when it is next drawn after that changed.
class Letreiro : public sf::Drawable {
  public:
    Letreiro(const sf::Font& fonte, const sf::String& texto, unsigned tamanho, sf::Color cor,
             sf::Vector2f posicao, std::uint32_t estilo = sf::Text::Regular);
    // Laid out at this scale, whatever the run's.
    Letreiro(const sf::Font& fonte, const sf::String& texto, unsigned tamanho, sf::Color cor,
             sf::Vector2f posicao, std::uint32_t estilo, double escala);

    // Where its glyphs lie, in the screen's 1x pixels.
    Sfml::Bordas limites() const;

  private:
    void draw(sf::RenderTarget& alvo, sf::RenderStates estados) const override;
    // Its lines at the scale it is laid out at: the run's as it is now, unless given.
    const std::vector<sf::Text>& linhasNaEscala() const;
    void dispoe(double escala) const;

    const sf::Font* fonte;
    sf::String texto;
    unsigned tamanho;
    sf::Color cor;
    sf::Vector2f posicao;
    std::uint32_t estilo;
    std::optional<double> escalaDada;
    mutable double escalaDasLinhas = 0.0; // none yet
    mutable std::vector<sf::Text> linhas;
};

// One of the game's fixed texts, with its top-left corner at (x, y).
inline Letreiro TextoFixo(const sf::Font& fonte, const char* texto, unsigned tamanho, sf::Color cor,
                          float x, float y, std::uint32_t estilo = sf::Text::Regular) {
    return Letreiro(fonte, Utf8(texto), tamanho, cor, sf::Vector2f(x, y), estilo);
}
