// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Lista.h"

// Holds the hand as a fixed array with a free flag per slot and a running count. After
// construction only inserting and removing change these, together, so the count stays equal to the
// number of occupied slots. The private setters check no range, so both operations test the
// position before calling them.
Lista::Lista() {
    for (bool& l : livre) {
        l = true;
    }
}

bool Lista::posicaoValida(int pos) { return pos >= 0 && pos < Capacidade; }

void Lista::setListaEstatica(Carta C, int pos) { listaEstatica[pos] = C; }
Carta Lista::getListaEstatica(int pos) const {
    return posicaoValida(pos) ? listaEstatica[pos] : Carta();
}
void Lista::setTamanho(int t) { tamanho = t; }
int Lista::getTamanho() const { return tamanho; }
void Lista::setLivre(bool l, int pos) { livre[pos] = l; }
bool Lista::getLivre(int pos) const { return !posicaoValida(pos) || livre[pos]; }

bool Lista::cheia() const { return tamanho == Capacidade; }
bool Lista::vazia() const { return tamanho == 0; }

void Lista::inserePorPosicao(Carta C, int pos, bool& Ok) {
    if (cheia() || !posicaoValida(pos) || !livre[pos]) {
        Ok = false;
        return;
    }
    setListaEstatica(C, pos);
    setLivre(false, pos);
    setTamanho(tamanho + 1);
    Ok = true;
}

void Lista::removePorPosicao(Carta& C, int pos, bool& Ok) {
    if (vazia() || !posicaoValida(pos) || livre[pos]) {
        Ok = false;
        return;
    }
    C = listaEstatica[pos];
    setListaEstatica(Carta(0), pos);
    setLivre(true, pos);
    setTamanho(tamanho - 1);
    Ok = true;
}

void Lista::imprimeElemento(int pos, const sf::Texture& TexC1, const sf::Texture& TexC2,
                            const sf::Texture& TexC3, sf::RenderTarget& Janela, float posX,
                            float posY) const {
    // getLivre is also true outside the hand, so the array is read only at an occupied slot:
    // position 7 draws the same back as an empty slot 2.
    const Carta C = getLivre(pos) ? Carta(-1) : listaEstatica[pos];
    C.imprimeCarta(TexC1, TexC2, TexC3, Janela, posX, posY);
}
