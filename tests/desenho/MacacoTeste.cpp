// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Tens of thousands of random events on the game and on the card selection, with the rules'
// invariants checked after every one. Seeded from the clock, or from QUIRINDAL_SEMENTE to
// replay a failure; the seed is printed when a check fails.
#include "Baralhos.h"
#include "Pixels.h"

#include "Janela.h"
#include "Jogo.h"
#include "MudarCartas.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>

namespace {
// Spent by each of the two tests. At about one close request in a thousand events, it leaves room
// for some thirty closes, enough to run through many games or visits.
constexpr int EventosPorTela = 30000;

// Text that is not a number gives 0, which is still a seed that repeats. The caller prints the
// value after the cast, so what is printed is what was used.
unsigned Semente() {
    if (const char* s = std::getenv("QUIRINDAL_SEMENTE")) {
        return static_cast<unsigned>(std::strtoul(s, nullptr, 10));
    }
    return static_cast<unsigned>(std::chrono::steady_clock::now().time_since_epoch().count());
}

// Random events, weighted towards the places where something happens and their edges.
class Macaco {
  public:
    // Both edge lists must have at least one entry, since `coordenada` draws an index up to size -
    // 1.
    Macaco(unsigned semente, std::vector<int> xs, std::vector<int> ys, int largura, int altura)
        : gerador(semente), xs(std::move(xs)), ys(std::move(ys)), largura(largura), altura(altura) {
    }

    // One draw out of 1000 picks the kind: 0 closes, 1 to 39 give a window event, 40 to 159 a
    // pointer event anywhere, and 160 to 999, 84% of them, an event aimed by `coordenada`.
    Evento proximo() {
        const int tipo = sorteia(0, 999);
        if (tipo < 1) {
            return Fechar();
        }
        if (tipo < 40) {
            const TipoDeEvento outros[] = {TipoDeEvento::Voltou, TipoDeEvento::Entrou,
                                           TipoDeEvento::Outro};
            return DeTipo(outros[sorteia(0, 2)]);
        }
        if (tipo < 160) {
            // Both ends of the range can come up, so x may equal the width, one past the last
            // pixel.
            const int x = sorteia(0, largura), y = sorteia(0, altura);
            return sorteia(0, 1) == 0 ? Movida(x, y) : Mexida(x, y);
        }
        // Two clicks in three with the left button, the others with another.
        const int x = coordenada(xs, largura), y = coordenada(ys, altura);
        return sorteia(0, 2) < 2 ? CliqueEm(x, y) : Mexida(x, y);
    }

    int sorteia(int de, int ate) { return std::uniform_int_distribution<int>(de, ate)(gerador); }

  private:
    // Half the time a box edge or a step beside it, otherwise anywhere in the window.
    int coordenada(const std::vector<int>& bordas, int limite) {
        // An edge at 100 gives 99, 100 or 101, so a box compared with the wrong sign is hit from
        // both sides. An edge listed twice, as 500 is for the game, comes up twice as often.
        if (sorteia(0, 1) == 0) {
            return bordas[static_cast<std::size_t>(
                       sorteia(0, static_cast<int>(bordas.size()) - 1))] +
                   sorteia(-1, 1);
        }
        return sorteia(0, limite);
    }

    std::mt19937 gerador;
    std::vector<int> xs, ys;
    int largura, altura;
};

int CartasEmJogo(const EstadoJogo& j) { return j.Baralho.getTamanho() + j.Mao.getTamanho(); }

// Counts code 0 in deck and hand together, as the joker may be in either. Empty slots hold
// negative codes and never count.
int Coringas(const EstadoJogo& j) {
    const std::vector<int> baralho = Codigos(j.Baralho), mao = Slots(j.Mao);
    return static_cast<int>(std::count(baralho.begin(), baralho.end(), 0) +
                            std::count(mao.begin(), mao.end(), 0));
}

// The hand keeps its size apart from its slots, so the two could drift. An ASSERT here returns
// from this function only; callers need ASSERT_NO_FATAL_FAILURE to stop the test.
void EsperaMaoCoerente(const Lista& m) {
    const std::vector<int> slots = Slots(m);
    const auto ocupados = std::count_if(slots.begin(), slots.end(), [](int c) { return c >= 0; });
    ASSERT_EQ(m.getTamanho(), ocupados);
}
} // namespace

TEST(Macaco, JogoGuardaSuasRegrasSobCliquesAoAcaso) {
    const unsigned semente = Semente();
    SCOPED_TRACE("QUIRINDAL_SEMENTE=" + std::to_string(semente));
    const sf::Texture c1 = TexturaSolida(101, 137, sf::Color::Red);
    const sf::Texture c2 = TexturaSolida(101, 137, sf::Color::Green);
    const sf::Texture c3 = TexturaSolida(101, 137, sf::Color::Blue);
    Macaco macaco(semente, {100, 201, 249, 350, 399, 500, 549, 650, 698, 799, 150, 400, 500, 750},
                  {300, 437, 480, 530}, 900, 550);
    JanelaDeTela janela;
    int jogos = 0, trincas = 0, vitorias = 0, derrotas = 0;

    // Each game deals from the seed plus the number of games before it: deals differ, yet the one
    // printed seed brings them all back. The joker starts in the hand's last slot.
    auto novoJogo = [&](EstadoJogo& jogo) {
        AbreJanela(janela, 900, 550, "Quirindal!");
        CriaBaralhoComSemente(jogo.Baralho, CartasIniciais, semente + static_cast<unsigned>(jogos));
        bool Ok = false;
        jogo.Mao.inserePorPosicao(jogo.Coringa, Lista::Capacidade - 1, Ok);
        ++jogos;
    };
    auto jogo = std::make_unique<EstadoJogo>();
    novoJogo(*jogo);
    // "Sair" mostly spared, or games would end long before they are won or lost.
    auto proximo = [&] {
        // A left click inside the button's box is kept one time in twenty, otherwise drawn again.
        // Discarded events are not counted in the test's total.
        Evento e = macaco.proximo();
        while (e.tipo == TipoDeEvento::CliqueEsquerdo && e.posicao.x >= 500 && e.posicao.x <= 750 &&
               e.posicao.y >= 480 && e.posicao.y <= 530 && macaco.sorteia(0, 19) != 0) {
            e = macaco.proximo();
        }
        return e;
    };
    for (int i = 0; i < EventosPorTela; ++i) {
        const Evento e = proximo();
        // Both are read before the event, which may change the cards and end the game itself; the
        // move that ends a game is still allowed to change them.
        const int antes = CartasEmJogo(*jogo);
        const bool acabado = jogo->acabou();
        TrataEventoJogo(e, janela, *jogo);
        ASSERT_NO_FATAL_FAILURE(EsperaAnelConsistente(jogo->Baralho)) << "event " << i;
        ASSERT_NO_FATAL_FAILURE(EsperaMaoCoerente(jogo->Mao)) << "event " << i;
        ASSERT_LE(Coringas(*jogo), 1) << "event " << i;
        // A match alone gives -3, a match with a card joining gives -2, and a card joining alone
        // gives +1.
        const int saldo = CartasEmJogo(*jogo) - antes;
        if (acabado) {
            ASSERT_EQ(saldo, 0) << "a finished game takes no moves, event " << i;
        }
        // Cards leave only three at a time through a match; one random card may join.
        ASSERT_TRUE(saldo == 0 || saldo == 1 || saldo == -3 || saldo == -2)
            << "event " << i << " changed the cards in play by " << saldo;
        if (saldo < 0) {
            ASSERT_TRUE(jogo->contRem) << "event " << i;
            ++trincas;
        }
        // An empty deck counts as won and one over the limit as lost; a game left by closing the
        // window adds to neither. The next pass reads `antes` from the new game, so the fresh deal
        // does not show up as a change.
        if (!janela.isOpen()) {
            vitorias += jogo->Baralho.vazia();
            derrotas += jogo->Baralho.getTamanho() > LimiteBaralho;
            jogo = std::make_unique<EstadoJogo>();
            novoJogo(*jogo);
        }
    }
    std::printf("%d events, %d games (%d won, %d lost), %d matches\n", EventosPorTela, jogos,
                vitorias, derrotas, trincas);
    EXPECT_GT(trincas, 0) << "the monkey never made a match: the events miss the hand";
}

TEST(Macaco, EscolhaMantemTresFigurasDiferentes) {
    const unsigned semente = Semente();
    SCOPED_TRACE("QUIRINDAL_SEMENTE=" + std::to_string(semente));
    Macaco macaco(semente, {24, 25, 125, 126, 176, 177, 277, 278, 328, 428, 480, 580, 631, 731},
                  {200, 337, 500, 637}, 754, 665);
    // Declared before `estado`, so they outlive every screen built on them, and each visit starts
    // from what the last one left.
    sf::Texture TexC1, TexC2, TexC3;
    ASSERT_TRUE(TexC1.loadFromFile("Imagens/Carta1.png"));
    ASSERT_TRUE(TexC2.loadFromFile("Imagens/Carta2.png"));
    ASSERT_TRUE(TexC3.loadFromFile("Imagens/Carta3.png"));
    // Records count from 0 and pictures from 1: record 1 goes with Carta2.png in the second
    // texture, record 2 with Carta3.png in the third.
    int c1 = 1, c2 = 2;
    sf::RenderWindow janela; // never opened: the screen only closes it
    int visitas = 0, escolhas = 0;
    auto estado = std::make_unique<EstadoMudarCartas>(TexC1, TexC2, TexC3, c1, c2);

    // The inner loop advances `i`; a frame has at least one event, so it moves on unless that
    // event is a close.
    for (int i = 0; i < EventosPorTela;) {
        // One frame: a few events, then the end-of-frame step.
        const int noQuadro = macaco.sorteia(1, 3);
        bool fechou = false;
        for (int k = 0; k < noQuadro && i < EventosPorTela; ++k, ++i) {
            // One event makes one pick at most and never takes one back, so the difference is 0 or
            // 1 and can be summed as picks.
            const int antes = estado->CartaMod;
            const Evento e = macaco.proximo();
            TrataEventoMudarCartas(e, janela, *estado);
            ASSERT_GE(estado->CartaMod, antes) << "event " << i;
            ASSERT_LE(estado->CartaMod, antes + 1) << "event " << i;
            escolhas += estado->CartaMod - antes;
            if (e.tipo == TipoDeEvento::Fechar) {
                fechou = true;
                // Leaves before `i` advances, so the checks below name the closing event itself,
                // and it is not taken from the total.
                break;
            }
        }
        if (!fechou) {
            // Frees the slot for the next pick, which is why several clicks in one frame can make
            // no more than one. A closed screen skips this, as it is replaced.
            estado->liberaAposOQuadro();
            continue;
        }
        // Closed: the records and pictures the menu keeps must stay sound.
        ASSERT_TRUE(c1 >= 0 && c1 < NumeroDeFiguras && c2 >= 0 && c2 < NumeroDeFiguras && c1 != c2)
            << "records " << c1 << ", " << c2 << " after event " << i;
        const int f1 = FiguraDa(TexC1), f2 = FiguraDa(TexC2), f3 = FiguraDa(TexC3);
        ASSERT_TRUE(f1 != f2 && f1 != f3 && f2 != f3)
            << "pictures " << f1 << ", " << f2 << ", " << f3 << " after event " << i;
        // The pictures must also agree with the records, not just differ: with `c1` at 1 the
        // second texture must show picture 2.
        ASSERT_EQ(f2, c1 + 1);
        ASSERT_EQ(f3, c2 + 1);
        estado = std::make_unique<EstadoMudarCartas>(TexC1, TexC2, TexC3, c1, c2);
        ++visitas;
    }
    std::printf("%d events, %d visits, %d picks\n", EventosPorTela, visitas, escolhas);
    // About thirty closes are expected, so ten or fewer would mean the checks on closing hardly
    // ran.
    EXPECT_GT(visitas, 10);
}
