// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Baralhos.h"

// Checks the player's hand, five fixed slots numbered 0 to 4 where a card stays in its place until
// it is taken. Inserting and removing go by position and report through Ok; a refusal must leave
// the slots, the size and the caller's card unchanged. Most tests compare all the slots at once,
// with -1 for a free one, so a card that moved would show.
TEST(Lista, NovaTemCincoSlotsLivres) {
    const Lista m;
    EXPECT_TRUE(m.vazia());
    EXPECT_FALSE(m.cheia());
    EXPECT_EQ(Slots(m), (std::vector<int>{-1, -1, -1, -1, -1}));
}

TEST(Lista, InsereNoSlotLivreERecusaOOcupado) {
    Lista m;
    bool Ok = false;
    m.inserePorPosicao(Carta(2), 2, Ok);
    EXPECT_TRUE(Ok);
    EXPECT_EQ(m.getTamanho(), 1);
    // Three other slots and more are free, yet the card isn't moved to one: an occupied position
    // is a refusal, and the 2 stays.
    m.inserePorPosicao(Carta(3), 2, Ok);
    EXPECT_FALSE(Ok);
    EXPECT_EQ(Slots(m), (std::vector<int>{-1, -1, 2, -1, -1}));
}

TEST(Lista, CheiaRecusaQualquerInsercao) {
    Lista m;
    PreencheMao(m, {1, 2, 3, 0, 1});
    EXPECT_TRUE(m.cheia());
    // Starts as true so that the refusal has to clear it.
    bool Ok = true;
    m.inserePorPosicao(Carta(3), 0, Ok);
    EXPECT_FALSE(Ok);
    EXPECT_EQ(Slots(m), (std::vector<int>{1, 2, 3, 0, 1}));
}

// Removing leaves a gap instead of closing it up, so the positions of the other cards stay valid.
TEST(Lista, RemoveDeixaOsOutrosNoLugar) {
    Lista m;
    PreencheMao(m, {-1, 1, -1, 3, -1});
    Carta C;
    bool Ok = false;
    m.removePorPosicao(C, 3, Ok);
    EXPECT_TRUE(Ok);
    EXPECT_EQ(C.getCodigo(), 3);
    EXPECT_EQ(m.getTamanho(), 1);
    EXPECT_EQ(Slots(m), (std::vector<int>{-1, 1, -1, -1, -1}));
    // A freed slot is free again for a new card.
    m.inserePorPosicao(Carta(0), 3, Ok);
    EXPECT_TRUE(Ok);
    EXPECT_EQ(Slots(m), (std::vector<int>{-1, 1, -1, 0, -1}));
}

TEST(Lista, RecusasNaoMudamNadaNemACartaDeSaida) {
    struct Caso {
        const char* nome;
        std::vector<int> slots;
        int pos;
    };
    const Caso casos[] = {
        {"free slot", {1, -1, -1, -1, 0}, 2},           {"empty hand", {-1, -1, -1, -1, -1}, 0},
        {"below range", {1, 2, 3, 0, 1}, -1},           {"above range", {1, 2, 3, 0, 1}, 5},
        {"far above range", {1, -1, -1, -1, -1}, 1000},
    };
    // The card going in holds 2 and Ok is true, so both an overwritten card and an Ok left alone
    // would be seen. The size is compared too, since it could change while the slots stay equal.
    for (const Caso& caso : casos) {
        Lista m;
        PreencheMao(m, caso.slots);
        const int tamanho = m.getTamanho();
        Carta C(2);
        bool Ok = true;
        m.removePorPosicao(C, caso.pos, Ok);
        EXPECT_FALSE(Ok) << caso.nome;
        EXPECT_EQ(C.getCodigo(), 2) << caso.nome;
        EXPECT_EQ(Slots(m), caso.slots) << caso.nome;
        EXPECT_EQ(m.getTamanho(), tamanho) << caso.nome;
    }
}

TEST(Lista, PosicaoForaDaMaoEhRecusadaNaInsercao) {
    for (int pos : {-1, 5, -1000, 1000}) {
        Lista m;
        bool Ok = true;
        m.inserePorPosicao(Carta(1), pos, Ok);
        EXPECT_FALSE(Ok) << pos;
        EXPECT_TRUE(m.vazia()) << pos;
        // A position outside the hand counts as free, so a true answer here doesn't mean that an
        // insertion there will succeed.
        EXPECT_TRUE(m.getLivre(pos)) << pos;
    }
}
