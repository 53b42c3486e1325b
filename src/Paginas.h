// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The tutorial and about pages: still pages that close on their window's close control.

#include "Janela.h"
#include "Laco.h"
#include "Recursos.h"
#include "Sfml.h"
#include "Texto.h"

#include <SFML/Graphics.hpp>

#include <string>
#include <vector>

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
    Recursos::FiguraDaCena tsprite1, tutorialFundo;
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
    Recursos::FiguraDaCena sjsprite1;
    Letreiro sjm1;
};

// The tutorial and about windows act on their close control alone.
bool TrataEventoLeitura(const Evento& evento, sf::RenderWindow& janela);

// The tutorial or the about page as the window loop runs it. The page never changes, so once
// its first frame is shown (drawn straight, the quickest way to a first frame) it is composed
// into a picture of its own, and each later frame only copies that picture: the same pixels
// for a fraction of the cost of drawing a thousand letters again. A window that took another
// size since (a change of scale) has it drawn straight and composed again.
template <class Cena> class TelaDeLeitura : public Tela {
  public:
    bool trataEvento(const Evento& evento, sf::RenderWindow& janela) override {
        return TrataEventoLeitura(evento, janela);
    }
    // The pass after the first frame composes the page; nothing shown changes.
    bool fimDoQuadro() override {
        if (alvo && !tentou) {
            tentou = true;
            composta = Compoe(*alvo);
        }
        return false;
    }
    void desenha(sf::RenderTarget& janela) override {
        alvo = &janela;
        if (composta && pagina.getSize() != janela.getSize()) {
            composta = tentou = false;
        }
        if (composta) {
            // The picture holds the window's own pixels: copied one to one.
            const sf::View vista = janela.getView();
            janela.setView(VistaEmUmX(janela.getSize(), 1.0));
            janela.draw(sf::Sprite(pagina.getTexture()), sf::BlendNone);
            janela.setView(vista);
        } else {
            cena.desenha(janela); // no offscreen pictures on this system: draw it all each time
        }
    }

  private:
    // Composed as the window shows it: its size in pixels, its view.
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
    const sf::RenderTarget* alvo = nullptr; // the window it was drawn in
    bool tentou = false;
    bool composta = false;
};

void TelaTutorial();
void TelaSobreOJogo();
