// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Carta.h"

// One node of the deck's ring: Dir leads toward the tail (the tail's Dir is the head),
// Esq toward the head (the head's Esq is the tail).
class NodeDuplo {
  public:
    explicit NodeDuplo(Carta C);
    ~NodeDuplo() = default;

    void setInfo(Carta C);
    Carta getInfo() const;
    void setDir(NodeDuplo* D);
    NodeDuplo* getDir() const;
    void setEsq(NodeDuplo* E);
    NodeDuplo* getEsq() const;

  private:
    Carta info;
    NodeDuplo* Dir = nullptr;
    NodeDuplo* Esq = nullptr;
};
