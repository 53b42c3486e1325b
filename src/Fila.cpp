// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Fila.h"

namespace {
// The three tail cards, tail first: three equal, or a joker with the other two equal.
bool Combinam(int c1, int c2, int c3) {
    // A joker stands in only for one card of a pair: 2, 0, 2 combines, but 0, 0, 2 doesn't. Three
    // jokers do, as equals.
    return (c1 == c2 && c1 == c3 && c2 == c3) || (c1 == c2 && c3 == 0) || (c1 == c3 && c2 == 0) ||
           (c2 == c3 && c1 == 0);
}
} // namespace

Fila::~Fila() {
    Carta C;
    bool Ok = true;
    while (!vazia()) {
        remove(C, Ok);
    }
}

void Fila::setTamanho(int t) { tamanho = t; }
int Fila::getTamanho() const { return tamanho; }
void Fila::setPrimeiro(NodeDuplo* P) { Primeiro = P; }
NodeDuplo* Fila::getPrimeiro() const { return Primeiro; }
void Fila::setUltimo(NodeDuplo* U) { Ultimo = U; }
NodeDuplo* Fila::getUltimo() const { return Ultimo; }

// Emptiness is judged by tamanho alone, so it must stay in step with the two end pointers.
bool Fila::vazia() const { return tamanho == 0; }

void Fila::insere(Carta C, bool& Ok) {
    NodeDuplo* N = new NodeDuplo(C);
    if (vazia()) {
        setPrimeiro(N);
        setUltimo(N);
    } else {
        // The nodes form a ring: the new tail points on to the head, and the head back to it.
        N->setEsq(Ultimo);
        N->setDir(Primeiro);
        Ultimo->setDir(N);
        Primeiro->setEsq(N);
        setUltimo(N);
    }
    setTamanho(tamanho + 1);
    Ok = true;
}

void Fila::remove(Carta& C, bool& Ok) {
    if (vazia()) {
        Ok = false;
        return;
    }
    NodeDuplo* velho = Primeiro;
    C = velho->getInfo();
    if (tamanho == 1) {
        setPrimeiro(nullptr);
        setUltimo(nullptr);
    } else {
        // The new head and the tail are joined again before the old node is deleted; with one card
        // left, it links to itself.
        setPrimeiro(velho->getDir());
        Primeiro->setEsq(Ultimo);
        Ultimo->setDir(Primeiro);
    }
    delete velho;
    setTamanho(tamanho - 1);
    Ok = true;
}

void Fila::eliminaUltimo(Carta& C, bool& Ok) {
    if (vazia()) {
        Ok = false;
        return;
    }
    // Only the head can be taken out, so the tail is rotated round to the head first.
    const int t = tamanho;
    Carta aux;
    // From 1, 2, 3, two turns give 3, 1, 2; removing the head takes 3 and leaves 1, 2 in order.
    // Each turn replaces a node, so node pointers held from before are no longer valid.
    for (int i = 0; i < t - 1; ++i) {
        remove(aux, Ok);
        insere(aux, Ok);
    }
    remove(C, Ok);
}

bool Fila::verificaCartas() {
    if (tamanho < 3) {
        return false;
    }
    Carta C1, C2, C3;
    bool Ok = true;
    eliminaUltimo(C1, Ok);
    eliminaUltimo(C2, Ok);
    eliminaUltimo(C3, Ok);
    // On a match the three cards stay out of the queue, which ends three shorter.
    if (Combinam(C1.getCodigo(), C2.getCodigo(), C3.getCodigo())) {
        return true;
    }
    // C3 was the deepest, so it goes back first, restoring the original order.
    insere(C3, Ok);
    insere(C2, Ok);
    insere(C1, Ok);
    return false;
}
