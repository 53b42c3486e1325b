// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "NodeDuplo.h"

// The deck: a queue of cards in a ring of doubly linked nodes. Cards go in at the tail
// (Ultimo) and come out at the head (Primeiro). The queue owns its nodes, so it cannot be
// copied: a copy sharing them would free them twice.
class Fila {
  public:
    Fila() = default;
    ~Fila();
    Fila(const Fila&) = delete;
    Fila& operator=(const Fila&) = delete;

    int getTamanho() const;
    NodeDuplo* getPrimeiro() const;
    NodeDuplo* getUltimo() const;

    bool vazia() const;
    // Puts a copy of C at the tail; Ok is always true.
    void insere(Carta C, bool& Ok);
    // Takes the head card into C; on an empty queue Ok is false and nothing changes.
    void remove(Carta& C, bool& Ok);
    // Takes the tail card into C by rotating the queue; on an empty queue Ok is false.
    void eliminaUltimo(Carta& C, bool& Ok);
    // When the three tail cards match (three equal, or a joker and two equal), they leave
    // the queue and the result is true; otherwise the queue is left as it was.
    bool verificaCartas();

  private:
    void setTamanho(int t);
    void setPrimeiro(NodeDuplo* P);
    void setUltimo(NodeDuplo* U);

    int tamanho = 0;
    NodeDuplo* Primeiro = nullptr;
    NodeDuplo* Ultimo = nullptr;
};
