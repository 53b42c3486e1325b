// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pixels.h"

#include "Sfml.h"

#include <cstdlib>

// Turns what a window or texture shows into colours that tests can compare, and builds the events
// they send to the screens. A window is copied through a texture of its own size into an image,
// whose pixels CorEm and ContaCor then judge with Perto. A texture that can't be made is recorded
// as a test failure, but the helper still returns.
sf::Image Captura(sf::RenderWindow& janela) {
    sf::Texture t;
    if (!Sfml::Dimensiona(t, janela.getSize())) {
        ADD_FAILURE() << "no texture of the window's size";
    }
    t.update(janela);
    return t.copyToImage();
}

// Each channel is compared by itself and alpha is ignored. With tolerance 4, a red of 204 matches
// 200 and 205 doesn't.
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
    const sf::Color c = Sfml::Pixel(imagem, x, y);
    if (Perto(c, esperada)) {
        return testing::AssertionSuccess();
    }
    return testing::AssertionFailure() << "at (" << x << ", " << y << ") found " << Descreve(c)
                                       << ", expected " << Descreve(esperada);
}

// Right and bottom edges are excluded: {5, 250, 795, 30} covers x 5..799 and y 250..279. The area
// isn't clipped to the image, so it must lie inside.
int ContaCor(const sf::Image& imagem, Area area, sf::Color cor, int tolerancia) {
    int n = 0;
    for (int y = area.y; y < area.y + area.altura; ++y) {
        for (int x = area.x; x < area.x + area.largura; ++x) {
            if (Perto(Sfml::Pixel(imagem, static_cast<unsigned>(x), static_cast<unsigned>(y)), cor,
                      tolerancia)) {
                ++n;
            }
        }
    }
    return n;
}

sf::Color CorDaTextura(const sf::Texture& t) { return Sfml::Pixel(t.copyToImage(), 50, 68); }

int FiguraDa(const sf::Texture& t) {
    // An empty texture has no pixel at (50, 68) to read.
    if (t.getSize().x == 0) {
        return 0;
    }
    const sf::Color c = CorDaTextura(t);
    // The ten colours lie much further apart than the tolerance, so at most one can match.
    for (int n = 1; n <= 10; ++n) {
        if (Perto(c, Cores::Figuras[n - 1])) {
            return n;
        }
    }
    return -1;
}

sf::Texture TexturaSolida(unsigned largura, unsigned altura, sf::Color cor) {
    sf::Image imagem;
    Sfml::Preenche(imagem, {largura, altura}, cor);
    sf::Texture t;
    if (!t.loadFromImage(imagem)) {
        ADD_FAILURE() << "no texture of " << largura << " x " << altura;
    }
    return t;
}

namespace {
Evento Em(TipoDeEvento tipo, int x, int y) {
    return {tipo, sf::Vector2f(static_cast<float>(x), static_cast<float>(y))};
}
} // namespace

Evento CliqueEm(int x, int y) { return Em(TipoDeEvento::CliqueEsquerdo, x, y); }
Evento Fechar() { return DeTipo(TipoDeEvento::Fechar); }
Evento Mexida(int x, int y) { return Em(TipoDeEvento::Mexeu, x, y); }
Evento Movida(int x, int y) { return Em(TipoDeEvento::Moveu, x, y); }
// For events whose position doesn't matter; it is set to (0, 0).
Evento DeTipo(TipoDeEvento tipo) { return Em(tipo, 0, 0); }
