// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Carta.h"

// The hand: five card slots, positions 0 to 4. Cards never move between slots, so free
// slots may lie anywhere. Positions outside 0..4 are refused through Ok.
class Lista {
  public:
    static constexpr int Capacidade = 5;

    Lista();
    ~Lista() = default;

    Carta getListaEstatica(int pos) const;
    int getTamanho() const;
    bool getLivre(int pos) const; // true also for a position outside the hand

    bool cheia() const;
    bool vazia() const;
    void inserePorPosicao(Carta C, int pos, bool& Ok);
    void removePorPosicao(Carta& C, int pos, bool& Ok);
    // Draws slot pos: its card, or the card back when the slot is free.
    void imprimeElemento(int pos, const sf::Texture& TexC1, const sf::Texture& TexC2,
                         const sf::Texture& TexC3, sf::RenderTarget& Janela, float posX,
                         float posY) const;

  private:
    static bool posicaoValida(int pos);
    void setListaEstatica(Carta C, int pos);
    void setTamanho(int t);
    void setLivre(bool l, int pos);

    Carta listaEstatica[Capacidade];
    int tamanho = 0;
    bool livre[Capacidade];
};
