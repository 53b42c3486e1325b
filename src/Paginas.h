// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tutorial and about pages: still pages that close on their window's close control.

#include "Laco.h"
#include "Sfml.h"
#include "Texto.h"

#include <SFML/Graphics.hpp>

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
    Letreiro tm1;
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
    Letreiro sjm1;
};

// The tutorial and about windows act on their close control alone.
bool TrataEventoLeitura(const Evento& evento, sf::RenderWindow& janela);

// The tutorial or the about page as the window loop runs it. The page never changes, so it
// is composed once into a picture of its own and each frame only copies that picture: the
// same pixels for a fraction of the cost of drawing a thousand letters again.
template <class Cena> class TelaDeLeitura : public Tela {
  public:
    bool trataEvento(const Evento& evento, sf::RenderWindow& janela) override {
        return TrataEventoLeitura(evento, janela);
    }
    void desenha(sf::RenderTarget& janela) override {
        if (!tentou) {
            tentou = true;
            composta = Compoe(janela);
        }
        if (composta) {
            // The picture holds the window's own pixels: copied one to one.
            const sf::View vista = janela.getView();
            janela.setView(janela.getDefaultView());
            janela.draw(sf::Sprite(pagina.getTexture()), sf::BlendNone);
            janela.setView(vista);
        } else {
            cena.desenha(janela); // no offscreen pictures on this system: draw it all each time
        }
    }

  private:
    // Composed as the window would show it: its size in pixels, its view.
    bool Compoe(const sf::RenderTarget& janela) {
        if (!Sfml::Dimensiona(pagina, janela.getSize())) {
            return false;
        }
        pagina.setView(janela.getView());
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
