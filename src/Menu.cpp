// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Menu.h"

#include "Figuras.h"
#include "Janela.h"
#include "Jogo.h"
#include "Laco.h"
#include "MudarCartas.h"
#include "Paginas.h"
#include "Recursos.h"
#include "Telas.h"
#include "Texto.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {
constexpr float BotaoX = 300.f;
constexpr float PrimeiroBotaoY = 95.f;
constexpr float EntreBotoes = 100.f;
constexpr float RotuloAbaixoDoTopo = 5.f; // a label's top below its button's

enum class Botao { Jogar, Tutorial, MudarCartas, SobreOJogo, Sair, Nenhum };

Botao BotaoEm(float posX, float posY) {
    if (!Entre(posX, BotaoX, BotaoX + BotaoLargura)) {
        return Botao::Nenhum;
    }
    for (int i = 0; i < 5; ++i) {
        const float topo = PrimeiroBotaoY + EntreBotoes * static_cast<float>(i);
        if (Entre(posY, topo, topo + BotaoAltura)) {
            return static_cast<Botao>(i);
        }
    }
    return Botao::Nenhum;
}

Letreiro Rotulo(const char* texto, float x, float y) {
    return TextoFixo(Recursos::FonteTextos(), texto, 30, sf::Color::Black, x, y);
}

// Button i's picture, the first at the top.
Recursos::FiguraDaCena PlacaDoBotao(int i) {
    Recursos::FiguraDaCena botao(
        Figuras::Botao,
        sf::IntRect({0, 0}, {static_cast<int>(BotaoLargura), static_cast<int>(BotaoAltura)}));
    botao.poeEm(sf::Vector2f(BotaoX, PrimeiroBotaoY + EntreBotoes * static_cast<float>(i)));
    return botao;
}

// Button i's label: the screen it opens names it, and the last is "Sair".
Letreiro RotuloDoBotao(int i) {
    const std::vector<const Ficha*> telas = Telas::DoMenu();
    const float y = PrimeiroBotaoY + RotuloAbaixoDoTopo + EntreBotoes * static_cast<float>(i);
    return i < static_cast<int>(telas.size()) ? Rotulo(telas[i]->rotulo, telas[i]->rotuloX, y)
                                              : Rotulo("Sair", 395, y);
}
} // namespace

CenaMenu::CenaMenu()
    : fundo(Telas::Menu().fundo(), Telas::Menu().recorte()), botoes{PlacaDoBotao(0),
                                                                    PlacaDoBotao(1),
                                                                    PlacaDoBotao(2),
                                                                    PlacaDoBotao(3),
                                                                    PlacaDoBotao(4)},
      rotulos{RotuloDoBotao(0), RotuloDoBotao(1), RotuloDoBotao(2), RotuloDoBotao(3),
              RotuloDoBotao(4)},
      titulo(TextoFixo(Recursos::FonteTitulos(), "Quirindal", 30, sf::Color::Yellow, 40, 70)) {}

void CenaMenu::desenha(sf::RenderTarget& janela) const {
    janela.clear(sf::Color::Black);
    janela.draw(fundo);
    for (const Recursos::FiguraDaCena& b : botoes) {
        janela.draw(b);
    }
    for (const Letreiro& r : rotulos) {
        janela.draw(r);
    }
    janela.draw(titulo);
}

void EstadoMenu::carregaCartasPadrao() {
    // Copies of the kept pictures: the gallery's picks replace them.
    Recursos::Copia(TexC1, Figuras::Criatura(1));
    Recursos::Copia(TexC2, Figuras::Criatura(2));
    Recursos::Copia(TexC3, Figuras::Criatura(3));
    c1 = 1;
    c2 = 2;
}

void CliqueMenu(float posX, float posY, sf::Texture& TexC1, sf::Texture& TexC2, sf::Texture& TexC3,
                sf::RenderWindow& Janela, int& c1, int& c2) {
    switch (BotaoEm(posX, posY)) {
    case Botao::Jogar:
        // The game only reads the pictures; it never changes the menu's own.
        TelaJogo(TexC1, TexC2, TexC3);
        break;
    case Botao::Tutorial:
        TelaTutorial();
        break;
    case Botao::MudarCartas:
        TelaMudarCartas(TexC1, TexC2, TexC3, c1, c2);
        break;
    case Botao::SobreOJogo:
        TelaSobreOJogo();
        break;
    case Botao::Sair:
        Janela.close();
        break;
    case Botao::Nenhum:
        break;
    }
}

bool TrataEventoMenu(const Evento& evento, sf::RenderWindow& janela, EstadoMenu& estado) {
    if (evento.tipo == TipoDeEvento::Fechar) {
        janela.close();
        return true;
    }
    if (evento.tipo == TipoDeEvento::CliqueEsquerdo) {
        // A screen may have opened over the menu: draw it again once it is back.
        CliqueMenu(evento.posicao.x, evento.posicao.y, estado.TexC1, estado.TexC2, estado.TexC3,
                   janela, estado.c1, estado.c2);
        return true;
    }
    return false;
}

bool TelaDoMenu::trataEvento(const Evento& evento, sf::RenderWindow& janela) {
    return TrataEventoMenu(evento, janela, estado);
}

bool TelaDoMenu::fimDoQuadro() {
    // While the menu waits for a click, one picture read ahead becomes a texture a pass.
    if (adianta && mostrou) {
        Recursos::GuardaUmaPreparada();
    }
    return false;
}

bool TelaDoMenu::querFigurasLidas() const { return adianta && !Recursos::PreparacaoTerminada(); }

void TelaDoMenu::desenha(sf::RenderTarget& janela) {
    cena.desenha(janela);
    mostrou = true;
}

std::vector<std::string> FigurasDasTelas() {
    const std::vector<std::string>& doMenu = Telas::Menu().figuras;
    std::vector<std::string> figuras;
    for (const Ficha* tela : Telas::DoMenu()) {
        for (const std::string& figura : tela->figuras) {
            const auto ja = [&](const std::vector<std::string>& lista) {
                return std::find(lista.begin(), lista.end(), figura) != lista.end();
            };
            if (!ja(doMenu) && !ja(figuras)) {
                figuras.push_back(figura);
            }
        }
    }
    return figuras;
}

bool TelaMenu() {
    // Every screen's pictures are read on a thread of their own meanwhile: the menu's while
    // its window opens, the others' while it waits for a click. It stops when the menu closes,
    // after the window has gone.
    const Recursos::Preparacao preparacao(Telas::Menu().figuras, FigurasDasTelas());
    JanelaDeTela window;
    if (!AbreJanela(window, Telas::Menu())) {
        return false;
    }
    TelaDoMenu menu;
    menu.adianta = true;
    menu.estado.carregaCartasPadrao();
    RodaTela(window, menu);
    return true;
}
