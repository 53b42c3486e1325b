// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Texto.h"

#include "Sfml.h"

#include <SFML/Graphics/RenderTarget.hpp>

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
                   sf::Vector2f posicao, std::uint32_t estilo, double escala) {
    if (escala == 1.0) {
        linhas.push_back(Linha(fonte, texto, tamanho, cor, estilo));
        linhas.back().setPosition(posicao);
        return;
    }
    const unsigned tamanhoNaTela = Escala::EmPixels(tamanho, escala);
    const float entreLinhas = fonte.getLineSpacing(tamanho); // as SFML spaces them at 1x
    const float reducao = static_cast<float>(1.0 / escala);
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
        sf::Text linha = Linha(fonte, trecho, tamanhoNaTela, cor, estilo);
        linha.setPosition(
            sf::Vector2f(NoPixel(posicao.x, escala),
                         NoPixel(posicao.y + static_cast<float>(n) * entreLinhas, escala)));
        const float fimNaTela = Sfml::Direita(linha.getLocalBounds()) * reducao;
        const float fimEmUmX =
            Sfml::Direita(Linha(fonte, trecho, tamanho, cor, estilo).getLocalBounds());
        const float estreita = fimNaTela > fimEmUmX ? fimEmUmX / fimNaTela : 1.f;
        linha.setScale(sf::Vector2f(reducao * estreita, reducao));
        linhas.push_back(linha);
    }
}

void Letreiro::draw(sf::RenderTarget& alvo, sf::RenderStates estados) const {
    for (const sf::Text& linha : linhas) {
        alvo.draw(linha, estados);
    }
}
