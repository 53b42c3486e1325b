// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// SFML 2.5 and 2.6.
#include "Sfml.h"

#include <SFML/Window/Event.hpp>

namespace Sfml {

namespace {
// sf::Event is a union in SFML 2, so each case may read just the member that matches e.type. Kinds
// that carry no position get a zero one.
Evento Traduz(const sf::Event& e) {
    switch (e.type) {
    case sf::Event::Closed:
        return {TipoDeEvento::Fechar, {}};
    case sf::Event::MouseButtonPressed: {
        const sf::Vector2f onde(static_cast<float>(e.mouseButton.x),
                                static_cast<float>(e.mouseButton.y));
        // Another button still gives its position but counts as Mexeu: a right press at (120, 40)
        // becomes Mexeu at (120, 40), so code that waits for CliqueEsquerdo doesn't act on it.
        return {e.mouseButton.button == sf::Mouse::Left ? TipoDeEvento::CliqueEsquerdo
                                                        : TipoDeEvento::Mexeu,
                onde};
    }
    case sf::Event::GainedFocus:
        return {TipoDeEvento::Voltou, {}};
    case sf::Event::Resized:
        // The new size in e.size is dropped; Ritmo::podeTerApagado needs the kind alone to tell
        // that a redraw may be due.
        return {TipoDeEvento::Redimensionada, {}};
    case sf::Event::MouseEntered:
        return {TipoDeEvento::Entrou, {}};
    case sf::Event::MouseMoved:
        return {TipoDeEvento::Moveu,
                sf::Vector2f(static_cast<float>(e.mouseMove.x), static_cast<float>(e.mouseMove.y))};
    case sf::Event::MouseLeft:
    case sf::Event::MouseButtonReleased:
    case sf::Event::MouseWheelScrolled:
    case sf::Event::KeyPressed:
    case sf::Event::KeyReleased:
    case sf::Event::TextEntered:
        return {TipoDeEvento::Mexeu, {}};
    // Other kinds, such as a lost focus, still come out as an event, so ProximoEvento returns true
    // for them and a loop that drains the queue doesn't stop early.
    default:
        return {TipoDeEvento::Outro, {}};
    }
}
} // namespace

bool ProximoEvento(sf::Window& janela, Evento& evento) {
    sf::Event e;
    // pollEvent doesn't wait; with an empty queue evento keeps what it held.
    if (!janela.pollEvent(e)) {
        return false;
    }
    evento = Traduz(e);
    return true;
}

void CriaJanela(sf::RenderWindow& janela, sf::Vector2u tamanho, const sf::String& titulo,
                std::uint32_t estilo) {
    janela.create(sf::VideoMode(tamanho.x, tamanho.y, 32), titulo, estilo);
}

void PoeIcone(sf::Window& janela, const sf::Image& icone) {
    janela.setIcon(icone.getSize().x, icone.getSize().y, icone.getPixelsPtr());
}

sf::Text Texto(const sf::Font& fonte, const sf::String& texto, unsigned tamanho) {
    // sf::Text keeps a pointer to the font, not a copy, so fonte must outlive the text.
    return sf::Text(texto, fonte, tamanho);
}

bool Carrega(sf::Texture& textura, const std::string& caminho) {
    return textura.loadFromFile(caminho);
}
bool Carrega(sf::Image& imagem, const std::string& caminho) { return imagem.loadFromFile(caminho); }
bool Carrega(sf::Font& fonte, const std::string& caminho) { return fonte.loadFromFile(caminho); }

bool Dimensiona(sf::Texture& textura, sf::Vector2u tamanho) {
    return textura.create(tamanho.x, tamanho.y);
}
bool Dimensiona(sf::RenderTexture& pagina, sf::Vector2u tamanho) {
    return pagina.create(tamanho.x, tamanho.y);
}
void Preenche(sf::Image& imagem, sf::Vector2u tamanho, sf::Color cor) {
    imagem.create(tamanho.x, tamanho.y, cor);
}

void Copia(sf::Image& imagem, sf::Vector2u tamanho, const std::uint8_t* pixels) {
    // Reads four bytes a pixel, so pixels must hold width x height x 4 of them: 24 for a 2 x 3
    // picture.
    imagem.create(tamanho.x, tamanho.y, pixels);
}

sf::IntRect Multiplica(const sf::IntRect& r, int fator) {
    return sf::IntRect(r.left * fator, r.top * fator, r.width * fator, r.height * fator);
}

// SFML 2 checks no bounds here: x must be below the width and y below the height.
sf::Color Pixel(const sf::Image& imagem, unsigned x, unsigned y) { return imagem.getPixel(x, y); }

Bordas BordasDe(const sf::FloatRect& r) {
    return {r.left, r.top, r.left + r.width, r.top + r.height};
}

sf::WindowHandle Alca(const sf::Window& janela) { return janela.getSystemHandle(); }

} // namespace Sfml
