// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// SFML 3.
#include "Sfml.h"

#include <SFML/Window/Event.hpp>

namespace Sfml {

namespace {
// An event holds exactly one alternative in SFML 3, so the order of these tests doesn't change the
// result; getIf gives a null pointer for another kind.
Evento Traduz(const sf::Event& e) {
    if (e.is<sf::Event::Closed>()) {
        return {TipoDeEvento::Fechar, {}};
    }
    if (const auto* botao = e.getIf<sf::Event::MouseButtonPressed>()) {
        // botao points into e, so the position is copied out, as floats, while e still lives.
        return {botao->button == sf::Mouse::Button::Left ? TipoDeEvento::CliqueEsquerdo
                                                         : TipoDeEvento::Mexeu,
                sf::Vector2f(botao->position)};
    }
    if (e.is<sf::Event::FocusGained>()) {
        return {TipoDeEvento::Voltou, {}};
    }
    if (e.is<sf::Event::Resized>()) {
        return {TipoDeEvento::Redimensionada, {}};
    }
    if (e.is<sf::Event::MouseEntered>()) {
        return {TipoDeEvento::Entrou, {}};
    }
    if (const auto* moveu = e.getIf<sf::Event::MouseMoved>()) {
        return {TipoDeEvento::Moveu, sf::Vector2f(moveu->position)};
    }
    // Raw motion is left out: it comes beside MouseMoved, and also from outside the window.
    if (e.is<sf::Event::MouseLeft>() || e.is<sf::Event::MouseButtonReleased>() ||
        e.is<sf::Event::MouseWheelScrolled>() || e.is<sf::Event::KeyPressed>() ||
        e.is<sf::Event::KeyReleased>() || e.is<sf::Event::TextEntered>()) {
        return {TipoDeEvento::Mexeu, {}};
    }
    // Raw motion ends here, as does a lost focus: ProximoEvento still reports them, so the queue
    // goes on draining.
    return {TipoDeEvento::Outro, {}};
}
} // namespace

bool ProximoEvento(sf::Window& janela, Evento& evento) {
    const std::optional<sf::Event> e = janela.pollEvent();
    // The optional must be checked before *e is read; an empty one leaves evento as it was.
    if (!e) {
        return false;
    }
    evento = Traduz(*e);
    return true;
}

void CriaJanela(sf::RenderWindow& janela, sf::Vector2u tamanho, const sf::String& titulo,
                std::uint32_t estilo) {
    // The state argument is left at its default, a plain window: in SFML 3 fullscreen isn't part
    // of the style bits.
    janela.create(sf::VideoMode(tamanho, 32), titulo, estilo);
}

void PoeIcone(sf::Window& janela, const sf::Image& icone) {
    janela.setIcon(icone.getSize(), icone.getPixelsPtr());
}

sf::Text Texto(const sf::Font& fonte, const sf::String& texto, unsigned tamanho) {
    // A font that could not be read has no family; SFML 3 aborts when it lays out text in
    // such a font, where SFML 2 draws nothing. An empty text draws nothing on both.
    const bool legivel = !fonte.getInfo().family.empty();
    // With an empty string the bounds are empty too, so Letreiro::limites skips the line. The font
    // is held by pointer and must outlive the text.
    return sf::Text(fonte, legivel ? texto : sf::String(), tamanho);
}

bool Carrega(sf::Texture& textura, const std::string& caminho) {
    return textura.loadFromFile(caminho);
}
bool Carrega(sf::Image& imagem, const std::string& caminho) { return imagem.loadFromFile(caminho); }
// SFML reads glyphs from the file as they are needed, so it must stay readable while the font is
// in use.
bool Carrega(sf::Font& fonte, const std::string& caminho) { return fonte.openFromFile(caminho); }

bool Dimensiona(sf::Texture& textura, sf::Vector2u tamanho) { return textura.resize(tamanho); }
bool Dimensiona(sf::RenderTexture& pagina, sf::Vector2u tamanho) { return pagina.resize(tamanho); }
void Preenche(sf::Image& imagem, sf::Vector2u tamanho, sf::Color cor) {
    imagem.resize(tamanho, cor);
}

void Copia(sf::Image& imagem, sf::Vector2u tamanho, const std::uint8_t* pixels) {
    imagem.resize(tamanho, pixels);
}

sf::IntRect Multiplica(const sf::IntRect& r, int fator) {
    // A vector times an int scales both its parts: corner (10, 20) and size (30, 40) by 2 give
    // (20, 40) and (60, 80).
    return sf::IntRect(r.position * fator, r.size * fator);
}

sf::Color Pixel(const sf::Image& imagem, unsigned x, unsigned y) { return imagem.getPixel({x, y}); }

Bordas BordasDe(const sf::FloatRect& r) {
    // The far edges are sums: x 10 with width 30 gives direita 40.
    return {r.position.x, r.position.y, r.position.x + r.size.x, r.position.y + r.size.y};
}

sf::WindowHandle Alca(const sf::Window& janela) { return janela.getNativeHandle(); }

} // namespace Sfml
