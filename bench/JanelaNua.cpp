// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The references for the time to first frame and the CPU at rest: a bare SFML window with
// nothing of the game in it.
//
//   janela_nua W H [FIG]     one W x H window: open, clear, display; then each line on stdin
//                            "W2 H2" opens a second window of that size (open, clear,
//                            display), as a click on the menu opens a screen, and "-" closes
//                            it, as the screen's close control does. With FIG, a picture read
//                            at start, each window also draws it stretched over the whole
//                            window before display: the least any window showing a picture
//                            does, the floor of a screen's first frame
//   janela_nua --laco W H    one W x H window run by the game's own loop (Laco) with a screen
//                            that only clears: what the loop costs at rest by itself
//   janela_nua --frugal W H  one W x H window run by the loop a frugal SFML program would write:
//                            poll, clear and display only after an event, sleep 10 ms; the
//                            bar the game's windows at rest are held to
//
// W and H are device pixels: at a scale above 1 the references take the game's windows' device
// sizes (1800 x 1100 for the table at 2x).
//
// Windows open as the game opens its own (32 bits, title bar and close control). The first form
// stays until stdin closes, so the windows are alive while the driver reads the swaps; the
// loops run until their window is closed.
#include "Janela.h"
#include "Laco.h"
#include "Plataforma.h"
#include "Sfml.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/Sprite.hpp>
#include <SFML/Graphics/Texture.hpp>
#include <SFML/System/Sleep.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <string>

namespace {
void Abre(sf::RenderWindow& janela, unsigned largura, unsigned altura) {
    Sfml::CriaJanela(janela, {largura, altura}, "nua", sf::Style::Titlebar | sf::Style::Close);
}

// The same for the loops, whose windows may be 2x ones: SFML 2.5 centres a window vertically
// by the screen's width, which puts part of a large window below a large screen's bottom; such
// a window is moved wholly onto the monitor, as the game's are. One that fits stays where SFML
// put it. (The first-frame forms skip this: asking X for the monitor would be timed too.)
void AbreNoMonitor(sf::RenderWindow& janela, unsigned largura, unsigned altura) {
    Abre(janela, largura, altura);
    const Plataforma::Monitor monitor = MonitorDeInicio();
    const Plataforma::Retangulo& tela = monitor.inteiro;
    const sf::Vector2i p = janela.getPosition();
    const bool cabe = p.x >= tela.x && p.y >= tela.y &&
                      p.x + static_cast<int>(largura) <= tela.x + tela.largura &&
                      p.y + static_cast<int>(altura) <= tela.y + tela.altura;
    if (!cabe) {
        if (const auto lugar = LugarDaJanela(monitor, {largura, altura}, Plataforma::Moldura{})) {
            janela.setPosition(*lugar);
        }
    }
}

unsigned Numero(const char* s) { return static_cast<unsigned>(std::strtoul(s, nullptr, 10)); }

class SoLimpa : public Tela {
  public:
    bool trataEvento(const Evento& evento, sf::RenderWindow& janela) override {
        if (evento.tipo == TipoDeEvento::Fechar) {
            janela.close();
            return true;
        }
        return false;
    }
    void desenha(sf::RenderTarget& janela) override { janela.clear(sf::Color::Black); }
};

void Mostra(sf::RenderWindow& janela) {
    janela.clear(sf::Color::Black);
    janela.display();
}

void LacoFrugal(sf::RenderWindow& janela) {
    Mostra(janela);
    while (janela.isOpen()) {
        bool houveEvento = false;
        Evento evento;
        while (Sfml::ProximoEvento(janela, evento)) {
            houveEvento = true;
            if (evento.tipo == TipoDeEvento::Fechar) {
                janela.close();
            }
        }
        if (houveEvento && janela.isOpen()) {
            Mostra(janela);
        }
        sf::sleep(sf::milliseconds(10));
    }
}
} // namespace

int main(int argc, char** argv) {
    const Plataforma::Sessao plataforma; // the monitors, as the game reads them
    if (argc == 4 && std::strcmp(argv[1], "--laco") == 0) {
        sf::RenderWindow janela;
        AbreNoMonitor(janela, Numero(argv[2]), Numero(argv[3]));
        SoLimpa tela;
        RodaTela(janela, tela);
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "--frugal") == 0) {
        sf::RenderWindow janela;
        AbreNoMonitor(janela, Numero(argv[2]), Numero(argv[3]));
        LacoFrugal(janela);
        return 0;
    }
    if (argc != 3 && argc != 4) {
        std::fprintf(stderr,
                     "uso: %s LARGURA ALTURA [FIGURA]   (e na entrada: LARGURA2 ALTURA2 | -)\n",
                     argv[0]);
        std::fprintf(stderr, "     %s --laco LARGURA ALTURA\n", argv[0]);
        std::fprintf(stderr, "     %s --frugal LARGURA ALTURA\n", argv[0]);
        return 2;
    }
    sf::Texture figura;
    if (argc == 4 && !figura.loadFromFile(argv[3])) {
        return 1;
    }
    figura.setSmooth(true);
    const auto mostra = [&](sf::RenderWindow& janela) {
        janela.clear(sf::Color::Black);
        if (argc == 4) {
            sf::Sprite s(figura);
            s.setScale(sf::Vector2f(static_cast<float>(janela.getSize().x) / figura.getSize().x,
                                    static_cast<float>(janela.getSize().y) / figura.getSize().y));
            janela.draw(s);
        }
        janela.display();
    };
    sf::RenderWindow primeira;
    Abre(primeira, Numero(argv[1]), Numero(argv[2]));
    mostra(primeira);
    sf::RenderWindow segunda;
    std::string linha;
    while (std::getline(std::cin, linha)) {
        segunda.close();
        unsigned largura = 0, altura = 0;
        if (std::istringstream(linha) >> largura >> altura) {
            Abre(segunda, largura, altura);
            mostra(segunda);
        }
    }
    return 0;
}
