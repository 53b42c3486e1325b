// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Laco.h"

#include <SFML/Graphics.hpp>

#include <array>

// The main menu: background, five buttons with their labels and the title.
class CenaMenu {
  public:
    CenaMenu();
    CenaMenu(const CenaMenu&) = delete;
    CenaMenu& operator=(const CenaMenu&) = delete;

    // Clears the window and draws the whole menu (the caller displays it).
    void desenha(sf::RenderTarget& janela) const;

  private:
    sf::Sprite fundo;
    std::array<sf::Sprite, 5> botoes;
    std::array<sf::Text, 5> rotulos;
    sf::Text titulo;
};

// The menu's pictures of the three card kinds and the card-selection record; they last the
// whole run and are handed to the screens the menu opens.
struct EstadoMenu {
    sf::Texture TexC1, TexC2, TexC3;
    int c1 = 1;
    int c2 = 2;

    void carregaCartasPadrao();
};

// A left click in the menu window at (posX, posY): opens the screen of the button hit, or
// closes the menu for "Sair".
void CliqueMenu(float posX, float posY, sf::Texture& TexC1, sf::Texture& TexC2, sf::Texture& TexC3,
                sf::RenderWindow& Janela, int& c1, int& c2);

// Handles one event of the menu window; true when the menu must be drawn again.
bool TrataEventoMenu(const sf::Event& evento, sf::RenderWindow& janela, EstadoMenu& estado);

// The menu as the window loop runs it.
class TelaDoMenu : public Tela {
  public:
    bool trataEvento(const sf::Event& evento, sf::RenderWindow& janela) override;
    void desenha(sf::RenderTarget& janela) override;

    EstadoMenu estado;

  private:
    const CenaMenu cena;
};

// Opens the menu window and runs it until it is closed.
void TelaMenu();

// --- Tutorial and about screens --------------------------------------------------------------

extern const char* const TextoTutorial; // the rules, ten lines
extern const char* const TextoSobre;    // the page about the game, 22 lines

// The tutorial: background, its picture at (200, 0) and the rules in white.
class CenaTutorial {
  public:
    CenaTutorial();
    CenaTutorial(const CenaTutorial&) = delete;
    CenaTutorial& operator=(const CenaTutorial&) = delete;
    void desenha(sf::RenderTarget& janela) const;

  private:
    sf::Texture tutorial1, tutorialFundoTex;
    sf::Sprite tsprite1, tutorialFundo;
    sf::Text tm1;
};

// The about page: background and the text in black.
class CenaSobre {
  public:
    CenaSobre();
    CenaSobre(const CenaSobre&) = delete;
    CenaSobre& operator=(const CenaSobre&) = delete;
    void desenha(sf::RenderTarget& janela) const;

  private:
    sf::Texture sj1;
    sf::Sprite sjsprite1;
    sf::Text sjm1;
};

// The tutorial and about windows act on their close control alone.
bool TrataEventoLeitura(const sf::Event& evento, sf::RenderWindow& janela);

// The tutorial or the about page as the window loop runs it. The page never changes, so it
// is composed once into a picture of its own and each frame only copies that picture: the
// same pixels for a fraction of the cost of drawing a thousand letters again.
template <class Cena> class TelaDeLeitura : public Tela {
  public:
    bool trataEvento(const sf::Event& evento, sf::RenderWindow& janela) override {
        return TrataEventoLeitura(evento, janela);
    }
    void desenha(sf::RenderTarget& janela) override {
        if (!tentou) {
            tentou = true;
            composta = Compoe(janela.getSize());
        }
        if (composta) {
            janela.draw(sf::Sprite(pagina.getTexture()), sf::BlendNone);
        } else {
            cena.desenha(janela); // no offscreen pictures on this system: draw it all each time
        }
    }

  private:
    bool Compoe(sf::Vector2u tamanho) {
        if (!pagina.create(tamanho.x, tamanho.y)) {
            return false;
        }
        cena.desenha(pagina);
        pagina.display();
        return true;
    }

    const Cena cena;
    sf::RenderTexture pagina;
    bool tentou = false;
    bool composta = false;
};

void TelaTutorial();
void TelaSobreOJogo();
