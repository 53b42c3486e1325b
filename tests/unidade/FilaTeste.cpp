// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Alocacoes.h"
#include "Baralhos.h"

#include <type_traits>

// Exercises the queue of cards that is the deck: cards enter at the tail and leave from the head,
// the tail can also be taken off, and three matching cards at the tail are removed together. After
// changes the tests compare the codes from head to tail and check that the ring of nodes is still
// consistent. The queue owns its nodes, so copying is ruled out at compile time and a last test
// counts live memory blocks.
static_assert(!std::is_copy_constructible_v<Fila>, "a copy would share and free the nodes twice");
static_assert(!std::is_copy_assignable_v<Fila>);

TEST(Carta, SemCodigoMostraOVerso) { EXPECT_EQ(Carta().getCodigo(), -1); }

TEST(Carta, ComparaPeloCodigo) {
    EXPECT_EQ(Carta(2), Carta(2));
    EXPECT_NE(Carta(2), Carta(0));
}

TEST(Fila, InsereERemoveNaOrdemDeChegada) {
    Fila f;
    // The ring must hold for an empty queue too, before the first insertion and again after the
    // last removal.
    EsperaAnelConsistente(f);
    bool Ok = false;
    for (int c : {1, 2, 3, 0}) {
        f.insere(Carta(c), Ok);
        EXPECT_TRUE(Ok);
        EsperaAnelConsistente(f);
    }
    EXPECT_EQ(Codigos(f), (std::vector<int>{1, 2, 3, 0}));
    for (int esperado : {1, 2, 3, 0}) {
        Carta C;
        f.remove(C, Ok);
        EXPECT_TRUE(Ok);
        EXPECT_EQ(C.getCodigo(), esperado);
        EsperaAnelConsistente(f);
    }
    EXPECT_TRUE(f.vazia());
}

TEST(Fila, RemoveDeDuasDeixaUmaQueEPrimeiraEUltima) {
    Fila f;
    Preenche(f, {1, 2});
    Carta C;
    bool Ok = false;
    f.remove(C, Ok);
    EXPECT_EQ(C.getCodigo(), 1);
    ASSERT_EQ(f.getTamanho(), 1);
    // With a single node, head and tail must be the same node, not two nodes with equal cards.
    EXPECT_EQ(f.getPrimeiro(), f.getUltimo());
    EXPECT_EQ(f.getPrimeiro()->getInfo().getCodigo(), 2);
}

TEST(Fila, EliminaUltimoTiraACaudaEMantemAOrdem) {
    struct Caso {
        std::vector<int> antes;
        int tirada;
        std::vector<int> depois;
    };
    // The last deck holds another 2 before the final one, so taking off the first card with that
    // code instead of the tail would change the expected order.
    const Caso casos[] = {
        {{2}, 2, {}},
        {{1, 2}, 2, {1}},
        {{1, 2, 3}, 3, {1, 2}},
        {{3, 0, 1, 1, 2, 3, 2}, 2, {3, 0, 1, 1, 2, 3}},
    };
    for (const Caso& caso : casos) {
        Fila f;
        Preenche(f, caso.antes);
        Carta C;
        bool Ok = false;
        f.eliminaUltimo(C, Ok);
        EXPECT_TRUE(Ok);
        EXPECT_EQ(C.getCodigo(), caso.tirada);
        EXPECT_EQ(Codigos(f), caso.depois);
        EsperaAnelConsistente(f);
    }
}

TEST(Fila, RetirarDeFilaVaziaFalhaSemMudarNada) {
    Fila f;
    // The card starts as 3 and Ok as true, so a failed call must clear Ok and leave the card as it
    // was.
    Carta C(3);
    bool Ok = true;
    f.remove(C, Ok);
    EXPECT_FALSE(Ok);
    EXPECT_EQ(C.getCodigo(), 3);
    // The failed removal left Ok false; it is set again so that the next call has to clear it
    // itself.
    Ok = true;
    f.eliminaUltimo(C, Ok);
    EXPECT_FALSE(Ok);
    EXPECT_EQ(C.getCodigo(), 3);
    EsperaAnelConsistente(f);
}

struct CasoCauda {
    std::vector<int> antes; // head to tail
    bool combina;
    std::vector<int> depois;
};

// googletest finds this overload by argument type and prints the deck's codes instead of the raw
// bytes of the struct.
void PrintTo(const CasoCauda& caso, std::ostream* os) {
    *os << "deck";
    for (int c : caso.antes) {
        *os << ' ' << c;
    }
}

class CombinacaoNaCauda : public testing::TestWithParam<CasoCauda> {};

// The return value and the remaining deck are checked together: a match takes exactly the last
// three cards, and a refusal must leave the order and the ring untouched.
TEST_P(CombinacaoNaCauda, TiraTresQuandoCombinamSenaoDeixaIgual) {
    const CasoCauda& caso = GetParam();
    Fila f;
    Preenche(f, caso.antes);
    EXPECT_EQ(f.verificaCartas(), caso.combina);
    EXPECT_EQ(Codigos(f), caso.depois);
    EsperaAnelConsistente(f);
}

// Code 0 is the joker. One joker completes a pair, so 1 2 0 2 leaves 1, but two jokers with
// another card don't match, while three jokers do.
INSTANTIATE_TEST_SUITE_P(
    Tabela, CombinacaoNaCauda,
    testing::Values(
        // three of a kind, three jokers
        CasoCauda{{1, 2, 2, 2}, true, {1}}, CasoCauda{{3, 3, 3}, true, {}},
        CasoCauda{{0, 0, 0}, true, {}},
        // a joker anywhere among the three stands for the missing card
        CasoCauda{{1, 2, 0, 2}, true, {1}}, CasoCauda{{1, 0, 2, 2}, true, {1}},
        CasoCauda{{3, 2, 2, 0}, true, {3}},
        // two jokers and one other card
        CasoCauda{{1, 0, 0, 2}, false, {1, 0, 0, 2}}, CasoCauda{{1, 0, 2, 0}, false, {1, 0, 2, 0}},
        CasoCauda{{2, 0, 0}, false, {2, 0, 0}},
        // no match
        CasoCauda{{3, 1, 2, 3}, false, {3, 1, 2, 3}}, CasoCauda{{2, 1, 1, 2}, false, {2, 1, 1, 2}},
        CasoCauda{{2, 1, 2, 1}, false, {2, 1, 2, 1}},
        // only the tail counts, and only once
        CasoCauda{{1, 1, 1, 2}, false, {1, 1, 1, 2}}, CasoCauda{{2, 2, 1, 1, 1}, true, {2, 2}},
        // too short to look at
        CasoCauda{{}, false, {}}, CasoCauda{{2}, false, {2}}, CasoCauda{{2, 2}, false, {2, 2}}),
    [](const testing::TestParamInfo<CasoCauda>& info) {
        std::string nome = "cartas";
        for (int c : info.param.antes) {
            nome += std::to_string(c);
        }
        // Test names must be unique and hold only letters, digits and underscores. The index keeps
        // them apart even if a deck is repeated: the first is cartas1222_combinam_0.
        return nome + (info.param.combina ? "_combinam" : "_ficam") + "_" +
               std::to_string(info.index);
    });

// Covers the ways a node can go: taken from the tail, or freed with the queue when it is
// destroyed. The count is taken before the inner block and compared after it, once both
// destructors have run.
TEST(Fila, DevolveCadaNoQueCria) {
    for (int n : {0, 1, 2, 28}) {
        const auto antes = BlocosVivos();
        {
            Fila f;
            Preenche(f, std::vector<int>(static_cast<std::size_t>(n), 1));
            Fila g;
            Preenche(g, {1, 2, 2, 2, 3, 0});
            // The tail 2, 3, 0 doesn't match, so six nodes stay; taking off the last card then
            // leaves the five counted below.
            g.verificaCartas();
            Carta C;
            bool Ok = false;
            g.eliminaUltimo(C, Ok);
            EXPECT_EQ(BlocosVivos(), antes + n + 5) << "one node per card held, n = " << n;
        }
        EXPECT_EQ(BlocosVivos(), antes) << "nodes left behind by a deck of " << n;
    }
}
