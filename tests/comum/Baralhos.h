// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Fila.h"
#include "Lista.h"

#include <gtest/gtest.h>

#include <vector>

// Test helpers for building and reading decks and hands by their card codes.

inline void Preenche(Fila& f, const std::vector<int>& codigos) {
    bool Ok = false;
    for (int c : codigos) {
        f.insere(Carta(c), Ok);
    }
}

// Head to tail, following Dir.
inline std::vector<int> Codigos(const Fila& f) {
    std::vector<int> v;
    const NodeDuplo* n = f.getPrimeiro();
    for (int i = 0; i < f.getTamanho(); ++i) {
        v.push_back(n->getInfo().getCodigo());
        n = n->getDir();
    }
    return v;
}

// The ring holds exactly tamanho nodes and both directions agree.
inline void EsperaAnelConsistente(const Fila& f) {
    const int n = f.getTamanho();
    ASSERT_GE(n, 0);
    ASSERT_EQ(f.vazia(), n == 0);
    if (n == 0) {
        EXPECT_EQ(f.getPrimeiro(), nullptr);
        EXPECT_EQ(f.getUltimo(), nullptr);
        return;
    }
    ASSERT_NE(f.getPrimeiro(), nullptr);
    ASSERT_NE(f.getUltimo(), nullptr);
    if (n == 1) {
        EXPECT_EQ(f.getPrimeiro(), f.getUltimo());
        return;
    }
    const NodeDuplo* no = f.getPrimeiro();
    for (int i = 0; i < n; ++i) {
        ASSERT_NE(no->getDir(), nullptr);
        EXPECT_EQ(no->getDir()->getEsq(), no) << "at node " << i;
        if (i == n - 1) {
            EXPECT_EQ(no, f.getUltimo());
        } else {
            EXPECT_NE(no, f.getUltimo()) << "tail reached early at node " << i;
        }
        no = no->getDir();
    }
    EXPECT_EQ(no, f.getPrimeiro()) << "Dir does not close the ring";
    EXPECT_EQ(f.getPrimeiro()->getEsq(), f.getUltimo());
}

// Slot codes of a hand, -1 for a free slot.
inline std::vector<int> Slots(const Lista& m) {
    std::vector<int> v;
    for (int i = 0; i < Lista::Capacidade; ++i) {
        v.push_back(m.getLivre(i) ? -1 : m.getListaEstatica(i).getCodigo());
    }
    return v;
}

inline void PreencheMao(Lista& m, const std::vector<int>& slots) {
    bool Ok = false;
    for (int i = 0; i < static_cast<int>(slots.size()); ++i) {
        if (slots[i] >= 0) {
            m.inserePorPosicao(Carta(slots[i]), i, Ok);
        }
    }
}
