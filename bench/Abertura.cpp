// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the time to a window's first frame goes, measured inside one fresh process that opens
// the windows as the game does: the menu as TelaMenu opens it, then the game table as a click
// on "Jogar" opens it over the menu, twice (the second time every picture, font and glyph is
// already kept, but the window and its OpenGL context are new), and last a bare 900x550 window
// (open, clear, display) for comparison. Each step is timed on its own; display() returns once
// the software renderer has finished the frame and handed it to the X server.
//
// Run from the repository folder (real pictures and fonts) under an X server; bench/medir.py
// runs it as part of the time-to-first-frame figures.
#include "Janela.h"
#include "Jogo.h"
#include "Menu.h"
#include "Sfml.h"

#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

namespace {
using Relogio = std::chrono::steady_clock;

void Mede(const char* tela, const char* etapa, const std::function<void()>& f) {
    const auto t0 = Relogio::now();
    f();
    const double ms = std::chrono::duration<double, std::milli>(Relogio::now() - t0).count();
    std::printf("%-26s %-52s %9.1f\n", tela, etapa, ms);
    std::fflush(stdout);
}

void AbreOJogo(const char* tela, const EstadoMenu& menu) {
    JanelaDeTela janela;
    std::unique_ptr<TelaDoJogo> jogo;
    Mede(tela, "open the 900x550 window (AbreJanela)",
         [&] { AbreJanela(janela, 900, 550, "Quirindal!"); });
    Mede(tela, "TelaDoJogo (texts, BG4.png, deal)",
         [&] { jogo = std::make_unique<TelaDoJogo>(menu.TexC1, menu.TexC2, menu.TexC3); });
    Mede(tela, "first desenha", [&] { jogo->desenha(janela); });
    Mede(tela, "first display", [&] { janela.display(); });
    Mede(tela, "a later frame (desenha + display)", [&] {
        jogo->desenha(janela);
        janela.display();
    });
}
} // namespace

int main() {
    std::printf("%-26s %-52s %9s\n", "window", "step", "ms");
    JanelaDeTela janelaDoMenu;
    std::unique_ptr<TelaDoMenu> menu;
    Mede("menu", "open the 800x600 window (AbreJanela)",
         [&] { AbreJanela(janelaDoMenu, 800, 600, "Menu de Opções"); });
    Mede("menu", "TelaDoMenu, carregaCartasPadrao", [&] {
        menu = std::make_unique<TelaDoMenu>();
        menu->estado.carregaCartasPadrao();
    });
    Mede("menu", "first desenha", [&] { menu->desenha(janelaDoMenu); });
    Mede("menu", "first display", [&] { janelaDoMenu.display(); });
    Mede("menu", "a later frame (desenha + display)", [&] {
        menu->desenha(janelaDoMenu);
        janelaDoMenu.display();
    });
    AbreOJogo("game table", menu->estado);
    AbreOJogo("game table, second time", menu->estado);
    sf::RenderWindow nua;
    Mede("bare window", "open 900x550, clear, display", [&] {
        Sfml::CriaJanela(nua, {900, 550}, "nua", sf::Style::Titlebar | sf::Style::Close);
        nua.clear(sf::Color::Black);
        nua.display();
    });
    return 0;
}
