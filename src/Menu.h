// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Laco.h"
#include "Recursos.h"
#include "Texto.h"

#include <SFML/Graphics.hpp>

#include <array>
#include <string>
#include <vector>

// The main menu: background, five buttons with their labels and the title.
class CenaMenu {
  public:
    CenaMenu();
    CenaMenu(const CenaMenu&) = delete;
    CenaMenu& operator=(const CenaMenu&) = delete;

    // Clears the window and draws the whole menu (the caller displays it).
    void desenha(sf::RenderTarget& janela) const;

  private:
    Recursos::FiguraDaCena fundo;
    std::array<Recursos::FiguraDaCena, 5> botoes;
    std::array<Letreiro, 5> rotulos;
    Letreiro titulo;
};

// The menu's pictures of the three card kinds and the card-selection record; they last the
// whole run and are handed to the screens the menu opens.
struct EstadoMenu {
    sf::Texture TexC1, TexC2, TexC3;
    int c1 = 1;
    int c2 = 2;

    void carregaCartasPadrao();

  private:
    // Copies of kept pictures, kept as the pictures they are at any scale.
    const Recursos::CopiasSeguidas seguidas{&TexC1, &TexC2, &TexC3};
};

// A left click in the menu window at (posX, posY): opens the screen of the button hit, or
// closes the menu for "Sair".
void CliqueMenu(float posX, float posY, sf::Texture& TexC1, sf::Texture& TexC2, sf::Texture& TexC3,
                sf::RenderWindow& Janela, int& c1, int& c2);

// Handles one event of the menu window; true when the menu must be drawn again.
bool TrataEventoMenu(const Evento& evento, sf::RenderWindow& janela, EstadoMenu& estado);

// The menu as the window loop runs it.
class TelaDoMenu : public Tela {
  public:
    bool trataEvento(const Evento& evento, sf::RenderWindow& janela) override;
    bool fimDoQuadro() override;
    void desenha(sf::RenderTarget& janela) override;
    bool querFigurasLidas() const override;

    EstadoMenu estado;
    // Once the menu shows, its idle passes make the textures of the pictures read ahead, one
    // a pass (TelaMenu's menu does).
    bool adianta = false;

  private:
    const CenaMenu cena;
    bool mostrou = false;
};

// The pictures of the screens the menu opens, read ahead while it runs: each screen's own list,
// in the order of the buttons, each picture once and none of the menu's.
std::vector<std::string> FigurasDasTelas();

// Opens the menu window and runs it until it is closed, reading every screen's pictures
// ahead meanwhile. False when its window couldn't be opened (it got no OpenGL context).
bool TelaMenu();
