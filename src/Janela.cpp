// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Janela.h"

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

void AbreJanela(sf::RenderWindow& janela, unsigned largura, unsigned altura,
                const char* tituloUtf8) {
    Sfml::CriaJanela(janela, {largura, altura}, Utf8(tituloUtf8),
                     sf::Style::Titlebar | sf::Style::Close);
    // SFML 2.5 on X11 centres a window by the screen's width in both directions, which puts
    // it below the bottom of every widescreen; SFML 3 leaves it to the window manager. The
    // window is already shown by now, but not yet drawn: move it before its first frame.
    const std::optional<sf::Vector2i> lugar =
        LugarDaJanela(Plataforma::MonitorPrincipal(), janela.getSize(),
                      Plataforma::MolduraDe(Sfml::Alca(janela)));
    if (lugar) {
        janela.setPosition(*lugar);
    }
    PoeIcone(janela);
}
