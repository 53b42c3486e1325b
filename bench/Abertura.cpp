// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Where the time to a window's first frame goes, measured inside one fresh process that opens
// the windows as the game does: the menu as TelaMenu opens it, then each screen as a click on
// its menu button opens it over the menu, every one twice (the second time its pictures, fonts
// and glyphs are kept, but the window and its OpenGL context are new), and last a bare window
// of each size (open, clear, display) and the parts of opening a window of the game's that
// are not SFML's. Each step is timed on its own; display() returns once the software renderer
// has finished the frame and handed it to the X server.
//
//   abertura [--escala F] [--pausa-ms N]
//
// --escala: the run's scale, as the game's option (default 1); --pausa-ms: how long the menu
// stands, its window's loop running, before the first screen opens (default 2000), as a
// person takes a moment to click: the pictures are prepared meanwhile.
//
// Run from the repository folder (real pictures and fonts) under an X server large enough for
// the scaled windows; bench/medir.py runs it as part of the time-to-first-frame figures.
#include "Escala.h"
#include "Icone.h"
#include "Janela.h"
#include "Jogo.h"
#include "Laco.h"
#include "Memoria.h"
#include "Menu.h"
#include "MudarCartas.h"
#include "Paginas.h"
#include "Plataforma.h"
#include "Recursos.h"
#include "Sfml.h"

#include <SFML/System/Sleep.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {
using Relogio = std::chrono::steady_clock;

// The process's resident memory now, in MB (Linux: /proc).
double Residente() {
    std::ifstream status("/proc/self/status");
    std::string linha;
    while (std::getline(status, linha)) {
        if (linha.rfind("VmRSS:", 0) == 0) {
            return std::atof(linha.c_str() + 6) / 1024.0;
        }
    }
    return 0.0;
}

double Mede(const std::string& tela, const char* etapa, const std::function<void()>& f) {
    const auto t0 = Relogio::now();
    f();
    const double ms = std::chrono::duration<double, std::milli>(Relogio::now() - t0).count();
    std::printf("%-30s %-48s %9.1f %8.1f\n", tela.c_str(), etapa, ms, Residente());
    std::fflush(stdout);
    return ms;
}

struct Tela_ {
    const char* nome;
    const Ficha& ficha;
    std::function<std::unique_ptr<Tela>(EstadoMenu&)> cria;
};

// The menu's window stays alive, its events taken, while the person moves to a button.
void Espera(JanelaDeTela& janela, TelaDoMenu& menu, double ms) {
    Laco laco(janela, menu);
    const auto ate = Relogio::now() + std::chrono::duration<double, std::milli>(ms);
    while (Relogio::now() < ate) {
        if (!laco.passo()) {
            sf::sleep(sf::milliseconds(10));
        }
    }
}

std::string Tamanhos(const char* nome, Tamanho t) {
    return std::string(nome) + " " + std::to_string(Escala::EmPixels(t.largura)) + "x" +
           std::to_string(Escala::EmPixels(t.altura));
}
} // namespace

int main(int argc, char** argv) {
    Memoria::UmSoLugarParaTodos();       // as the game's main() does first
    const Plataforma::Sessao plataforma; // and as it sets it up
    double pausaMs = 2000;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--escala") == 0) {
            const std::optional<double> escala = Escala::DaOpcao(argv[i + 1]);
            if (!escala) {
                std::fprintf(stderr, "abertura: --escala takes a number from 1 to 4\n");
                return 2;
            }
            Escala::Define(*escala);
        } else if (std::strcmp(argv[i], "--pausa-ms") == 0) {
            pausaMs = std::atof(argv[i + 1]);
        }
    }
    std::printf("%-30s %-48s %9s %8s\n", "window", "step", "ms", "RSS MB");
    // As TelaMenu: the pictures are read ahead from before the menu's window opens.
    const Recursos::Preparacao preparacao(Telas::Menu().figuras, FigurasDasTelas());
    JanelaDeTela janelaDoMenu;
    std::unique_ptr<TelaDoMenu> menu;
    const std::string nomeDoMenu = Tamanhos("menu", Telas::Menu().tamanho);
    Mede(nomeDoMenu, "open the window (AbreJanela)",
         [&] { AbreJanela(janelaDoMenu, Telas::Menu()); });
    Mede(nomeDoMenu, "TelaDoMenu, carregaCartasPadrao", [&] {
        menu = std::make_unique<TelaDoMenu>();
        menu->adianta = true;
        menu->estado.carregaCartasPadrao();
    });
    Mede(nomeDoMenu, "first desenha", [&] { menu->desenha(janelaDoMenu); });
    Mede(nomeDoMenu, "first display", [&] { janelaDoMenu.display(); });
    Mede(nomeDoMenu, "a later frame (desenha + display)", [&] {
        menu->desenha(janelaDoMenu);
        janelaDoMenu.display();
    });
    Mede(nomeDoMenu, "the menu standing, its loop running",
         [&] { Espera(janelaDoMenu, *menu, pausaMs); });

    const Tela_ telas[] = {
        {"game table", Telas::Jogo(),
         [](EstadoMenu& m) { return std::make_unique<TelaDoJogo>(m.TexC1, m.TexC2, m.TexC3); }},
        {"selection gallery", Telas::Escolha(),
         [](EstadoMenu& m) {
             return std::make_unique<TelaDeEscolha>(m.TexC1, m.TexC2, m.TexC3, m.c1, m.c2);
         }},
        {"tutorial", Telas::Tutorial(),
         [](EstadoMenu&) { return std::make_unique<TelaDeLeitura<CenaTutorial>>(); }},
        {"about", Telas::Sobre(),
         [](EstadoMenu&) { return std::make_unique<TelaDeLeitura<CenaSobre>>(); }},
    };
    for (const char* vez : {"", ", again"}) {
        for (const Tela_& t : telas) {
            const std::string nome = Tamanhos(t.nome, t.ficha.tamanho) + vez;
            // As the screens open: what of their pictures is left read while the window opens.
            JanelaDeTela janela;
            std::unique_ptr<Tela> tela;
            const double abre =
                Mede(nome, "open the window (AbreJanela)", [&] { AbreJanela(janela, t.ficha); });
            const double cria = Mede(nome, "the screen (its pictures, texts, state)",
                                     [&] { tela = t.cria(menu->estado); });
            const double desenha = Mede(nome, "first desenha", [&] { tela->desenha(janela); });
            const double mostra = Mede(nome, "first display", [&] { janela.display(); });
            std::printf("%-30s %-48s %9.1f\n", nome.c_str(), "  all four",
                        abre + cria + desenha + mostra);
            Mede(nome, "a later frame (desenha + display)", [&] {
                tela->desenha(janela);
                janela.display();
            });
        }
    }

    for (const Tela_& t : telas) {
        sf::RenderWindow nua;
        const Tamanho tamanho = t.ficha.tamanho;
        Mede(Tamanhos("bare window", tamanho), "open, clear, display", [&] {
            Sfml::CriaJanela(nua,
                             {Escala::EmPixels(tamanho.largura), Escala::EmPixels(tamanho.altura)},
                             "nua", sf::Style::Titlebar | sf::Style::Close);
            nua.clear(sf::Color::Black);
            nua.display();
        });
        if (&t == &telas[0]) {
            Mede("parts of AbreJanela", "the monitors (Plataforma::Monitores)",
                 [] { Plataforma::Monitores(); });
            Mede("parts of AbreJanela", "the icon on a window (PoeIcone)", [&] { PoeIcone(nua); });
        }
    }
    JanelaDeTela vazia;
    const Tamanho doJogo = Telas::Jogo().tamanho;
    Mede(Tamanhos("game's window, nothing in it", doJogo), "AbreJanela, clear, display", [&] {
        AbreJanela(vazia, doJogo.largura, doJogo.altura, "vazia");
        vazia.clear(sf::Color::Black);
        vazia.display();
    });
    return 0;
}
