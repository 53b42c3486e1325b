// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Janela.h"

#include "Escala.h"
#include "Icone.h"
#include "Sfml.h"
#include "Texto.h"

#include <algorithm>

namespace {
// Centred in `inteiro`, then inside `util` where it fits, and never above or left of it.
int Eixo(int inteiroDe, int inteiroTamanho, int utilDe, int utilTamanho, int tamanho,
         int comMoldura) {
    const int centrado = inteiroDe + (inteiroTamanho - tamanho) / 2;
    return std::max(utilDe, std::min(centrado, utilDe + utilTamanho - comMoldura));
}
} // namespace

std::optional<sf::Vector2i> LugarDaJanela(const Plataforma::Monitor& monitor, sf::Vector2u tamanho,
                                          const Plataforma::Moldura& moldura) {
    if (monitor.inteiro.vazio()) {
        return std::nullopt;
    }
    const Plataforma::Retangulo util = monitor.util.vazio() ? monitor.inteiro : monitor.util;
    const int largura = static_cast<int>(tamanho.x), altura = static_cast<int>(tamanho.y);
    return sf::Vector2i(Eixo(monitor.inteiro.x, monitor.inteiro.largura, util.x, util.largura,
                             largura, moldura.esquerda + largura + moldura.direita),
                        Eixo(monitor.inteiro.y, monitor.inteiro.altura, util.y, util.altura, altura,
                             moldura.topo + altura + moldura.base));
}

sf::View VistaEmUmX(sf::Vector2u pixels, double escala) {
    // Exactly the scale in both directions, so drawing and clicks agree to the pixel; where
    // the size was rounded, the last device pixel holds a fraction of a 1x one.
    return sf::View(
        sf::FloatRect(sf::Vector2f(0.f, 0.f), sf::Vector2f(static_cast<float>(pixels.x / escala),
                                                           static_cast<float>(pixels.y / escala))));
}

JanelaDeTela::~JanelaDeTela() {
    close(); // SFML lets go of the window before it goes away
}

void JanelaDeTela::abre(unsigned largura, unsigned altura, const char* tituloUtf8) {
    close();
    nativa.reset();
    const double escala = Escala::Atual();
    const sf::Vector2u tamanho(Escala::EmPixels(largura, escala), Escala::EmPixels(altura, escala));
    const Plataforma::Monitor monitor = Plataforma::MonitorPrincipal();
    nativa = Plataforma::CriaJanelaNativa(tamanho, tituloUtf8);
    if (nativa) {
        // Placed before it is shown: SFML shows it as it takes it over.
        if (const auto lugar = LugarDaJanela(monitor, tamanho, nativa->moldura())) {
            nativa->poeEm(*lugar);
        }
        create(nativa->alca());
    } else {
        Sfml::CriaJanela(*this, tamanho, Utf8(tituloUtf8), sf::Style::Titlebar | sf::Style::Close);
        if (const auto lugar =
                LugarDaJanela(monitor, getSize(), Plataforma::MolduraDe(Sfml::Alca(*this)))) {
            setPosition(*lugar);
        }
    }
    setView(VistaEmUmX(tamanho, escala));
    PoeIcone(*this);
}
