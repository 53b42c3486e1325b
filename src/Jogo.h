// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Carta.h"
#include "Fila.h"
#include "Laco.h"
#include "Lista.h"
#include "Recursos.h"
#include "Texto.h"

#include <SFML/Graphics.hpp>

#include <string>
#include <vector>

constexpr int CartasIniciais = 18;
constexpr int LimiteBaralho = 26; // a deck past this many cards loses the game

// --- Rules -----------------------------------------------------------------------------------

// Deals num cards (one when num <= 0) of kinds 1 to 3 onto the deck's tail, seeding rand()
// from the clock: never three equal cards in a row, and each kind makes at most one pair.
void CriaBaralho(Fila& Baralho, int num);
// The same deal from a given seed.
void CriaBaralhoComSemente(Fila& Baralho, int num, unsigned semente);

// Buys the deck's head card into the leftmost free slot; cont counts the completed move.
void CompraCarta(Fila& Baralho, Lista& Mao, int& cont);
// Plays slot posM onto the deck's tail and runs the tail match once.
void MaoParaBaralho(Fila& Baralho, Lista& Mao, int posM, int& cont);
// Appends one random card; a pair at the tail never gets the third card of its kind.
void AdicionaCarta(Fila& Baralho);

// --- Table drawing ---------------------------------------------------------------------------

// The deck as an overlapping row, tail at x = 749 and each card nearer the head 27 px to the
// left, the head on top. Walks the deck with the queue's own operations and restores it.
void ImprimeBaralho(const sf::Texture& TexC1, const sf::Texture& TexC2, const sf::Texture& TexC3,
                    sf::RenderTarget& Janela, Fila& Baralho);
// The five hand slots at x = 100, 249, 398, 547, 696.
void ImprimeMao(const sf::Texture& TexC1, const sf::Texture& TexC2, const sf::Texture& TexC3,
                sf::RenderTarget& Janela, const Lista& Mao);
// The button pictures under "Comprar" and "Sair".
void ImprimeBotao(sf::RenderTarget& Janela);
// "Você" and the result word: "Venceu !!!" for an empty deck, "Perdeu" past the limit.
void ImprimeResultado(sf::RenderTarget& Janela, const Fila& Baralho);

// --- Game window -----------------------------------------------------------------------------

// Everything a game changes while its window is open.
struct EstadoJogo {
    Fila Baralho;
    Lista Mao;
    Carta Coringa{0};
    int aumentaBaralho = 1; // completed moves since the last random card, plus one
    bool contAdd = false;   // show "Adicionou"
    bool contRem = false;   // show "Removeu"

    // Won when the deck is empty, lost past the limit.
    bool acabou() const;
    // Deals the deck and puts the joker into the rightmost slot.
    void comeca();
};

// The game's fixed pictures and texts, set up once when the window opens.
class CenaJogo {
  public:
    CenaJogo();
    CenaJogo(const CenaJogo&) = delete;
    CenaJogo& operator=(const CenaJogo&) = delete;

    // Clears the window and draws the whole table for this state (the caller displays it).
    void desenha(sf::RenderTarget& janela, EstadoJogo& jogo, const sf::Texture& TexC1,
                 const sf::Texture& TexC2, const sf::Texture& TexC3) const;

  private:
    Recursos::FiguraDaCena background;
    Letreiro t1, t2, titulo, tj1, tj2, tjAdd, tjRem;
};

// One left click at (posX, posY) while the game is on: plays a hand slot, buys, or closes the
// window for "Sair".
void CliqueNoJogo(float posX, float posY, sf::RenderWindow& Janela, Fila& Baralho, Lista& Mao,
                  int& cont);

// Handles one event of the game window, the random card after every fifth move included;
// true when the table must be drawn again.
bool TrataEventoJogo(const Evento& evento, sf::RenderWindow& janela, EstadoJogo& jogo);

// The game as the window loop runs it: a new deal, drawn with the given kind pictures.
class TelaDoJogo : public Tela {
  public:
    TelaDoJogo(const sf::Texture& c1, const sf::Texture& c2, const sf::Texture& c3);
    bool trataEvento(const Evento& evento, sf::RenderWindow& janela) override;
    void desenha(sf::RenderTarget& janela) override;

    EstadoJogo jogo;

  private:
    const sf::Texture &TexC1, &TexC2, &TexC3;
    const CenaJogo cena;
};

// Opens the game window with a new deal and runs it until it is closed.
void TelaJogo(const sf::Texture& TexC1, const sf::Texture& TexC2, const sf::Texture& TexC3);
