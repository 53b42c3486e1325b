// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Figuras.h"
#include "Laco.h"
#include "Recursos.h"

#include <SFML/Graphics.hpp>

#include <string>
#include <vector>

// The card selection screen: a gallery of ten pictures from which the player picks the
// pictures of the first, second and third card kinds, in that order.
//
// A slot is a picture number minus one. pode[slot] holds the picture number while it can be
// picked and -1 while it cannot. The screen's c1/c2 are the slots of the pictures that the
// second and third textures show.

constexpr int NumeroDeFiguras = Figuras::Criaturas;
constexpr int EscolhasPorVisita = 3;

// A new texture, smoothing on, with picture cod (1 to 10), whose slot in pode it marks
// taken; any other cod gives the card back and marks nothing. A copy of the kept picture.
sf::Texture GetTex(int cod, int (&pode)[NumeroDeFiguras]);

// One left click at (posX, posY): a pick of an available picture replaces ImgC and counts in
// cont; the second pick records its slot in c1, the third in c2.
void CliqueMudarCartas(sf::Texture& ImgC, float posX, float posY, int (&pode)[NumeroDeFiguras],
                       int& cont, int& c1, int& c2);

// The gallery: each available picture face up, the others as the card back.
void ImprimeCartas(const int* pode, sf::RenderTarget& Janela);

// The red prompt for the number of picks made.
void ImprimeTex(int cont, sf::RenderTarget& Janela);

// Everything one visit to the screen changes.
struct EstadoMudarCartas {
    EstadoMudarCartas(sf::Texture& ImgC1, sf::Texture& ImgC2, sf::Texture& ImgC3, int& controle1,
                      int& controle2);

    // The texture the next pick replaces, or none after the third.
    sf::Texture* texturaDaVez();
    // After every pass's events: the picture that the next texture to be replaced shows now
    // becomes available. Returns true when it changed the gallery.
    bool liberaAposOQuadro();
    // The records go back to the menu; done on every close.
    void devolveRegistros() const;

    sf::Texture &ImgC1, &ImgC2, &ImgC3;
    int &controle1, &controle2;
    int pode[NumeroDeFiguras];
    int CartaMod = 0;
    int c1, c2;
};

// Handles one event of the selection window; true when the screen must be drawn again.
bool TrataEventoMudarCartas(const Evento& evento, sf::RenderWindow& janela,
                            EstadoMudarCartas& estado);

// The background, checked when the window opens (a picture changed on disk shows then).
class CenaMudarCartas {
  public:
    CenaMudarCartas();
    CenaMudarCartas(const CenaMudarCartas&) = delete;
    CenaMudarCartas& operator=(const CenaMudarCartas&) = delete;

    // Draws the whole screen for this state (the caller displays it). The background covers
    // the window, so it is not cleared first.
    void desenha(sf::RenderTarget& janela, const EstadoMudarCartas& estado) const;

  private:
    Recursos::FiguraDaCena background;
};

// The selection screen as the window loop runs it.
class TelaDeEscolha : public Tela {
  public:
    TelaDeEscolha(sf::Texture& t1, sf::Texture& t2, sf::Texture& t3, int& ctrl1, int& ctrl2);
    bool trataEvento(const Evento& evento, sf::RenderWindow& janela) override;
    bool fimDoQuadro() override;
    void desenha(sf::RenderTarget& janela) override;

    EstadoMudarCartas estado;

  private:
    const CenaMudarCartas cena;
};

// Opens the selection window and runs it until it is closed. Picks replace ImgC1..ImgC3 at
// once; controle1/controle2 are written back when the window closes.
void TelaMudarCartas(sf::Texture& ImgC1, sf::Texture& ImgC2, sf::Texture& ImgC3, int& controle1,
                     int& controle2);
