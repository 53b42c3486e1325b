// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pixels.h"

#include <cstdlib>

sf::Image Captura(sf::RenderWindow& janela) {
    sf::Texture t;
    t.create(janela.getSize().x, janela.getSize().y);
    t.update(janela);
    return t.copyToImage();
}

bool Perto(sf::Color a, sf::Color b, int tolerancia) {
    return std::abs(a.r - b.r) <= tolerancia && std::abs(a.g - b.g) <= tolerancia &&
           std::abs(a.b - b.b) <= tolerancia;
}

std::string Descreve(sf::Color c) {
    return "(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
           ")";
}

testing::AssertionResult CorEm(const sf::Image& imagem, unsigned x, unsigned y,
                               sf::Color esperada) {
    const sf::Color c = imagem.getPixel(x, y);
    if (Perto(c, esperada)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "at (" << x << ", " << y << ") found " << Descreve(c)
                                       << ", expected " << Descreve(esperada);
}

int ContaCor(const sf::Image& imagem, sf::IntRect area, sf::Color cor, int tolerancia) {
    int n = 0;
    for (int y = area.top; y < area.top + area.height; ++y) {
        for (int x = area.left; x < area.left + area.width; ++x) {
            if (Perto(imagem.getPixel(static_cast<unsigned>(x), static_cast<unsigned>(y)), cor,
                      tolerancia)) {
                ++n;
            }
        }
    }
    return n;
}

sf::Color CorDaTextura(const sf::Texture& t) { return t.copyToImage().getPixel(50, 68); }

int FiguraDa(const sf::Texture& t) {
    if (t.getSize().x == 0) {
        return 0;
    }
    const sf::Color c = CorDaTextura(t);
    for (int n = 1; n <= 10; ++n) {
        if (Perto(c, Cores::Figuras[n - 1])) {
            return n;
        }
    }
    return -1;
}

sf::Texture TexturaSolida(unsigned largura, unsigned altura, sf::Color cor) {
    sf::Image imagem;
    imagem.create(largura, altura, cor);
    sf::Texture t;
    t.loadFromImage(imagem);
    return t;
}

sf::Event CliqueEm(int x, int y, sf::Mouse::Button botao) {
    sf::Event e;
    e.type = sf::Event::MouseButtonPressed;
    e.mouseButton.button = botao;
    e.mouseButton.x = x;
    e.mouseButton.y = y;
    return e;
}

sf::Event Fechar() {
    sf::Event e;
    e.type = sf::Event::Closed;
    return e;
}
