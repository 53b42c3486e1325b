// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Baralhos.h"
#include "Jogo.h"

#include <cstdlib>
#include <ctime>
#include <set>

namespace {
// Never three equal neighbours, and no kind with two separate pairs.
void EsperaDistribuicaoValida(const std::vector<int>& cartas, const std::string& onde) {
    // Slot 0 stays unused because the kinds run from 1 to 3. Both range checks come before the
    // count, so a bad card ends the helper before it can index outside the array. A failed ASSERT
    // returns from this helper only, and the calling test goes on.
    int pares[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < cartas.size(); ++i) {
        ASSERT_GE(cartas[i], 1) << onde;
        ASSERT_LE(cartas[i], 3) << onde;
        // Counts neighbouring equals, so 1, 2, 2, 3 leaves pares[2] at 1. In 2, 2, 2 the third
        // card would raise it to 2, but the check below stops there first and reports the
        // position.
        if (i >= 1 && cartas[i] == cartas[i - 1]) {
            ++pares[cartas[i]];
        }
        if (i >= 2) {
            ASSERT_FALSE(cartas[i] == cartas[i - 1] && cartas[i] == cartas[i - 2])
                << "three in a row at " << i << ", " << onde;
        }
    }
    for (int k = 1; k <= 3; ++k) {
        ASSERT_LE(pares[k], 1) << "kind " << k << " paired twice, " << onde;
    }
}
} // namespace

TEST(CriaBaralho, GarantiasEmMuitasSementes) {
    // The counts include a negative, zero and the shortest decks, where the first or second card
    // has few neighbours to compare with.
    for (int num : {-3, 0, 1, 2, 3, 18, 40}) {
        for (unsigned semente = 0; semente < 500; ++semente) {
            Fila f;
            CriaBaralhoComSemente(f, num, semente);
            const std::string onde =
                "num " + std::to_string(num) + ", seed " + std::to_string(semente);
            // A count of zero or less still deals one card: -3 and 0 both expect a size of 1.
            ASSERT_EQ(f.getTamanho(), num <= 0 ? 1 : num) << onde;
            EsperaDistribuicaoValida(Codigos(f), onde);
            EsperaAnelConsistente(f);
        }
    }
}

TEST(CriaBaralho, MesmaSementeMesmoBaralhoEVaiAposOQueJaHavia) {
    Fila a, b;
    // Two jokers are put in b beforehand. The same seed must then give 0, 0 followed by exactly
    // the cards of a, so dealing may neither clear the queue nor let its contents change the draw.
    Preenche(b, {0, 0});
    CriaBaralhoComSemente(a, 18, 7);
    CriaBaralhoComSemente(b, 18, 7);
    std::vector<int> esperado{0, 0};
    const std::vector<int> cartas = Codigos(a);
    esperado.insert(esperado.end(), cartas.begin(), cartas.end());
    EXPECT_EQ(Codigos(b), esperado);
}

TEST(CriaBaralho, DoisJogosNoMesmoSegundoTemOMesmoBaralho) {
    // The deal seeds from the clock in seconds; retry if the second turned over in between.
    for (int tentativa = 0; tentativa < 5; ++tentativa) {
        const std::time_t antes = std::time(nullptr);
        Fila a, b;
        CriaBaralho(a, 18);
        CriaBaralho(b, 18);
        // Equal readings before and after mean both deals fell in the same second. Otherwise the
        // two decks are dropped and the next round builds new ones; the first round within one
        // second decides the test.
        if (std::time(nullptr) != antes) {
            continue;
        }
        EXPECT_EQ(Codigos(a), Codigos(b));
        EXPECT_EQ(a.getTamanho(), 18);
        return;
    }
    FAIL() << "the clock kept turning over";
}

// The front of each deck list is the head, and -1 marks a free slot among the five. With deck 1, 3
// and hand 3, 2, -1, -1, 0, the 1 goes to slot 2, the deck keeps 3 and the counter goes from 1 to
// 2. A gap at slot 0 is filled before one further on.
TEST(CompraCarta, LevaACabecaParaOPrimeiroSlotLivre) {
    struct Caso {
        std::vector<int> baralho, mao;
        std::vector<int> baralhoDepois, maoDepois;
        int contDepois;
    };
    const Caso casos[] = {
        {{2, 3}, {-1, -1, -1, -1, 0}, {3}, {2, -1, -1, -1, 0}, 2},
        {{1, 3}, {3, 2, -1, -1, 0}, {3}, {3, 2, 1, -1, 0}, 2},
        {{3}, {1, 1, 2, 2, -1}, {}, {1, 1, 2, 2, 3}, 2},
        {{2}, {-1, 1, -1, 2, 0}, {}, {2, 1, -1, 2, 0}, 2},
        // full hand, empty deck: nothing changes, no move counted
        {{1, 2}, {1, 1, 2, 2, 0}, {1, 2}, {1, 1, 2, 2, 0}, 1},
        {{}, {-1, -1, -1, -1, 0}, {}, {-1, -1, -1, -1, 0}, 1},
    };
    for (const Caso& caso : casos) {
        Fila f;
        Preenche(f, caso.baralho);
        Lista m;
        PreencheMao(m, caso.mao);
        // Starting at 1 tells a counted move, 2, from an ignored one, 1, and from a counter that
        // was reset.
        int cont = 1;
        CompraCarta(f, m, cont);
        EXPECT_EQ(Codigos(f), caso.baralhoDepois);
        EXPECT_EQ(Slots(m), caso.maoDepois);
        EXPECT_EQ(cont, caso.contDepois);
    }
}

// The card goes to the tail before the match is looked for. Playing the 1 from slot 2 onto 2, 1, 1
// makes 2, 1, 1, 1; the three 1s go and 2 remains. A card that matches nothing, such as a 1 onto
// 1, 2, 3, just stays at the tail.
TEST(MaoParaBaralho, JogaNaCaudaEConfereUmaVez) {
    struct Caso {
        std::vector<int> baralho, mao;
        // Counted from 0, so 5 is the first index past a five-slot hand.
        int slot;
        std::vector<int> baralhoDepois, maoDepois;
        int contDepois;
    };
    const Caso casos[] = {
        // the joker and the two 3s leave the game
        {{1, 2, 3, 3}, {-1, -1, -1, -1, 0}, 4, {1, 2}, {-1, -1, -1, -1, -1}, 2},
        {{1, 2, 3}, {1, -1, -1, -1, 0}, 0, {1, 2, 3, 1}, {-1, -1, -1, -1, 0}, 2},
        {{2, 1, 1}, {-1, -1, 1, -1, -1}, 2, {2}, {-1, -1, -1, -1, -1}, 2},
        // the match is looked at once: the new tail of three 2s stays
        {{2, 2, 2, 3, 3}, {-1, 3, -1, -1, -1}, 1, {2, 2, 2}, {-1, -1, -1, -1, -1}, 2},
        // free slot, empty hand, slot outside the hand: no move
        {{1, 2}, {-1, -1, -1, -1, 0}, 1, {1, 2}, {-1, -1, -1, -1, 0}, 1},
        {{1, 2}, {-1, -1, -1, -1, -1}, 0, {1, 2}, {-1, -1, -1, -1, -1}, 1},
        {{1, 2}, {1, 1, 1, 1, 1}, 5, {1, 2}, {1, 1, 1, 1, 1}, 1},
    };
    for (const Caso& caso : casos) {
        Fila f;
        Preenche(f, caso.baralho);
        Lista m;
        PreencheMao(m, caso.mao);
        int cont = 1;
        MaoParaBaralho(f, m, caso.slot, cont);
        EXPECT_EQ(Codigos(f), caso.baralhoDepois);
        EXPECT_EQ(Slots(m), caso.maoDepois);
        EXPECT_EQ(cont, caso.contDepois);
        EsperaAnelConsistente(f);
    }
}

TEST(AdicionaCarta, NuncaCompletaUmParNaCauda) {
    struct Caso {
        std::vector<int> baralho;
        // The kinds that may be added to this deck. A tail of 1, 1 rules out 1, while a pair
        // further up, as in 2, 2, 1, rules out nothing. Two 0s at the tail rule out 3; a lone 0
        // before a 2 rules out nothing.
        std::set<int> possiveis;
    };
    const Caso casos[] = {
        {{3, 1, 1}, {2, 3}}, {{1, 3, 3}, {1, 2}},    {{2, 2}, {1, 3}},       {{1, 2}, {1, 2, 3}},
        {{2}, {1, 2, 3}},    {{0, 2, 0, 0}, {1, 2}}, {{3, 0, 2}, {1, 2, 3}}, {{2, 2, 1}, {1, 2, 3}},
    };
    for (const Caso& caso : casos) {
        std::set<int> vistos;
        for (unsigned semente = 0; semente < 200; ++semente) {
            // Seeding each round makes a failure repeatable.
            std::srand(semente);
            Fila f;
            Preenche(f, caso.baralho);
            AdicionaCarta(f);
            std::vector<int> cartas = Codigos(f);
            // This must hold before back() and pop_back(), which are undefined on an empty vector.
            ASSERT_EQ(cartas.size(), caso.baralho.size() + 1);
            const int nova = cartas.back();
            cartas.pop_back();
            EXPECT_EQ(cartas, caso.baralho) << "the cards already there keep their order";
            EXPECT_EQ(caso.possiveis.count(nova), 1u) << "added " << nova;
            vistos.insert(nova);
            EsperaAnelConsistente(f);
        }
        // The check inside the loop catches a forbidden kind; this one catches an allowed kind
        // that never came.
        EXPECT_EQ(vistos, caso.possiveis) << "every allowed kind turns up over 200 seeds";
    }
}

TEST(AdicionaCarta, BaralhoVazioRecebeUmaCartaQualquer) {
    for (unsigned semente = 0; semente < 20; ++semente) {
        std::srand(semente);
        Fila f;
        AdicionaCarta(f);
        // Stops the test here if no card was added, since the next lines read element 0.
        ASSERT_EQ(f.getTamanho(), 1);
        EXPECT_GE(Codigos(f)[0], 1);
        EXPECT_LE(Codigos(f)[0], 3);
        EsperaAnelConsistente(f);
    }
}
