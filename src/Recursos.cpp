// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Recursos.h"

#include "Acervo.h"
#include "Escala.h"
#include "Sfml.h"

#include <map>
#include <new>
#include <optional>
#include <utility>

namespace Recursos {

namespace {
Acervo& OAcervo() {
    static Acervo acervo(Decodifica);
    return acervo;
}

// Smoothing only blurs where the scale makes the picture's pixels and the screen's differ.
bool SuaveNaEscala(bool suave) { return suave || Escala::Atual() != Densidade(); }

// A sprite of a picture held at the run's density, shrunk back to the picture's 1x size.
sf::Sprite NoTamanhoUmX(sf::Sprite figura) {
    const float reducao = 1.f / static_cast<float>(Densidade());
    figura.setScale(sf::Vector2f(reducao, reducao));
    return figura;
}
} // namespace

unsigned Densidade() { return Escala::Atual() > 1.0 ? 2 : 1; }

bool CarregaFigura(sf::Texture& textura, const std::string& caminho, bool suave) {
    const bool feita = CriaTextura(textura, Decodifica(caminho, Densidade()));
    textura.setSmooth(SuaveNaEscala(suave));
    return feita;
}

const sf::Texture& Textura(const std::string& caminho) {
    return OAcervo().textura(caminho, Densidade(), false);
}

const sf::Texture& TexturaConferida(const std::string& caminho) {
    return OAcervo().textura(caminho, Densidade(), true);
}

sf::Texture CopiaNitida(const std::string& caminho) {
    const sf::Texture& guardada = Textura(caminho);
    sf::Texture copia;
    try {
        copia = guardada; // SFML copies through memory
    } catch (const std::bad_alloc&) {
        NaoMostrada(caminho, guardada.getSize(), "falta memória");
    }
    copia.setSmooth(SuaveNaEscala(false));
    return copia;
}

const sf::Image& Pixels(const std::string& caminho) {
    static std::map<std::pair<std::string, unsigned>, sf::Image> pixels;
    const unsigned densidade = Densidade();
    auto [it, novo] = pixels.try_emplace({caminho, densidade});
    if (novo) {
        const std::optional<std::string> dobro =
            densidade > 1 ? VersaoEmDobro(caminho) : std::nullopt;
        if (!dobro || !DecodificaComoEsta(it->second, *dobro)) {
            DecodificaComoEsta(it->second, caminho);
        }
    }
    return it->second;
}

Preparacao::Preparacao(std::vector<std::string> jaAgora, std::vector<std::string> depois) {
    OAcervo().leAdiante(std::move(jaAgora), std::move(depois), Densidade());
}

Preparacao::~Preparacao() { OAcervo().paraDeLer(); }

void ProximaTela(const std::vector<std::string>& figuras) { OAcervo().proxima(figuras); }

bool GuardaUmaPreparada() { return OAcervo().fazUmaTextura(); }

bool PreparacaoTerminada() { return OAcervo().terminou(); }

void EsqueceFiguras() { OAcervo().esquece(); }

sf::Sprite Figura(const sf::Texture& textura) { return NoTamanhoUmX(sf::Sprite(textura)); }

sf::Sprite Figura(const sf::Texture& textura, const sf::IntRect& recorte) {
    return NoTamanhoUmX(
        sf::Sprite(textura, Sfml::Multiplica(recorte, static_cast<int>(Densidade()))));
}

} // namespace Recursos
