// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Texto.h"

#include "Sfml.h"

#include <SFML/Graphics/RenderTarget.hpp>

#include <algorithm>
#include <cmath>

namespace {
sf::Text Linha(const sf::Font& fonte, const sf::String& texto, unsigned tamanho, sf::Color cor,
               std::uint32_t estilo) {
    sf::Text t = Sfml::Texto(fonte, texto, tamanho);
    t.setFillColor(cor);
    t.setStyle(estilo);
    return t;
}

// The nearest device pixel to a 1x coordinate, back in 1x units.
float NoPixel(float coordenada, double escala) {
    return static_cast<float>(std::round(coordenada * escala) / escala);
}
} // namespace

Letreiro::Letreiro(const sf::Font& fonte, const sf::String& texto, unsigned tamanho, sf::Color cor,
                   sf::Vector2f posicao, std::uint32_t estilo)
    : fonte(&fonte), texto(texto), tamanho(tamanho), cor(cor), posicao(posicao), estilo(estilo) {
    dispoe(Escala::Atual());
}

Letreiro::Letreiro(const sf::Font& fonte, const sf::String& texto, unsigned tamanho, sf::Color cor,
                   sf::Vector2f posicao, std::uint32_t estilo, double escala)
    : fonte(&fonte), texto(texto), tamanho(tamanho), cor(cor), posicao(posicao), estilo(estilo),
      escalaDada(escala) {
    dispoe(escala);
}

const std::vector<sf::Text>& Letreiro::linhasNaEscala() const {
    const double escala = escalaDada.value_or(Escala::Atual());
    if (escala != escalaDasLinhas) {
        dispoe(escala);
    }
    return linhas;
}

void Letreiro::dispoe(double escala) const {
    linhas.clear();
    escalaDasLinhas = escala;
    if (escala == 1.0) {
        linhas.push_back(Linha(*fonte, texto, tamanho, cor, estilo));
        linhas.back().setPosition(posicao);
        return;
    }
    const unsigned tamanhoNaTela = Escala::EmPixels(tamanho, escala);
    const float entreLinhas = fonte->getLineSpacing(tamanho); // as SFML spaces them at 1x
    const float reducao = static_cast<float>(1.0 / escala);
    // No line reaches further right than the whole text does at 1x, where it fits its window.
    const float fimEmUmX =
        posicao.x +
        Sfml::BordasDe(Linha(*fonte, texto, tamanho, cor, estilo).getLocalBounds()).direita;
    const bool negrito = (estilo & sf::Text::Bold) != 0;
    const float larguraDoEspaco = fonte->getGlyph(U' ', tamanhoNaTela, negrito).advance;
    const float espacoExtra =
        negrito && larguraDoEspaco > 0.f ? static_cast<float>(escala - 1.0) : 0.f;
    std::size_t inicio = 0;
    for (int n = 0; inicio <= texto.getSize(); ++n) {
        std::size_t fim = texto.find("\n", inicio);
        if (fim == sf::String::InvalidPos) {
            fim = texto.getSize();
        }
        const sf::String trecho = texto.substring(inicio, fim - inicio);
        inicio = fim + 1;
        if (trecho.isEmpty()) {
            continue;
        }
        sf::Text linha = Linha(*fonte, trecho, tamanhoNaTela, cor, estilo);
        if (espacoExtra > 0.f) {
            // SFML spaces bold glyphs by 1 more pixel at any size: 1x pixel at 1x, a fraction
            // of one at other scales. The rest of it comes back as letter spacing, which SFML
            // measures in thirds of a space.
            linha.setLetterSpacing(1.f + 3.f * espacoExtra / larguraDoEspaco);
        }
        const float x = NoPixel(posicao.x, escala);
        linha.setPosition(
            sf::Vector2f(x, NoPixel(posicao.y + static_cast<float>(n) * entreLinhas, escala)));
        const float alcance = fimEmUmX - x; // from where it starts now
        const float fimNaTela = Sfml::BordasDe(linha.getLocalBounds()).direita * reducao;
        // (A font that could not be read draws nothing, and has nothing to narrow.)
        const float estreita = fimNaTela > alcance && alcance > 0.f ? alcance / fimNaTela : 1.f;
        linha.setScale(sf::Vector2f(reducao * estreita, reducao));
        linhas.push_back(linha);
    }
}

Sfml::Bordas Letreiro::limites() const {
    Sfml::Bordas l{0, 0, 0, 0};
    bool primeira = true;
    for (const sf::Text& linha : linhasNaEscala()) {
        const Sfml::Bordas c = Sfml::BordasDe(linha.getGlobalBounds());
        if (c.direita <= c.esquerda) {
            continue; // nothing drawn
        }
        l = primeira ? c
                     : Sfml::Bordas{std::min(l.esquerda, c.esquerda), std::min(l.topo, c.topo),
                                    std::max(l.direita, c.direita), std::max(l.base, c.base)};
        primeira = false;
    }
    return l;
}

void Letreiro::draw(sf::RenderTarget& alvo, sf::RenderStates estados) const {
    for (const sf::Text& linha : linhasNaEscala()) {
        alvo.draw(linha, estados);
    }
}
