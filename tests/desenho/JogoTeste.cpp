// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Baralhos.h"
#include "Pixels.h"

#include "Janela.h"
#include "Jogo.h"

#include <cstdlib>

namespace {
// Plays the game through made-up events and checks both the resulting state and the pixels of the
// frame drawn from it. The fixture holds the window, three flat card textures and one EstadoJogo.
// A test fills the deck and hand, sends clicks through TrataEventoJogo, then looks at the state or
// at a frame from Quadro; the drawing tests call the drawing functions directly. The type colours
// differ so that one pixel tells which card was drawn there.
const sf::Color Tipo1(250, 120, 0), Tipo2(0, 200, 120), Tipo3(120, 0, 220);

class JogoNaJanela : public testing::Test {
  protected:
    JogoNaJanela() { AbreJanela(janela, 900, 550, "Quirindal!"); }

    // Draws the state as it stands, without handling events, so a test can look at the frame a
    // click left behind.
    sf::Image Quadro(EstadoJogo& jogo) {
        const CenaJogo cena;
        cena.desenha(janela, jogo, c1, c2, c3);
        return Captura(janela);
    }

    // Adds to what is already there instead of replacing it, so call it once on a fresh jogo. A -1
    // in mao leaves that slot free. contador is the move count to start from: at 5, the next move
    // also brings a random card.
    void Prepara(const std::vector<int>& baralho, const std::vector<int>& mao, int contador = 1) {
        Preenche(jogo.Baralho, baralho);
        PreencheMao(jogo.Mao, mao);
        jogo.aumentaBaralho = contador;
    }

    // The deck drawn alone on black, read back.
    sf::Image DesenhaBaralho(const std::vector<int>& cartas) {
        Preenche(jogo.Baralho, cartas);
        janela.clear(sf::Color::Black);
        ImprimeBaralho(c1, c2, c3, janela, jogo.Baralho);
        return Captura(janela);
    }

    void Clica(int x, int y) { TrataEventoJogo(CliqueEm(x, y), janela, jogo); }

    JanelaDeTela janela;
    // At 101 by 137, a card drawn at (695, 100) covers columns 695 to 795 and rows 100 to 236; the
    // points sampled below follow from this.
    const sf::Texture c1 = TexturaSolida(101, 137, Tipo1);
    const sf::Texture c2 = TexturaSolida(101, 137, Tipo2);
    const sf::Texture c3 = TexturaSolida(101, 137, Tipo3);
    // Starts with an empty deck, which counts as a finished game, so a test must fill it or call
    // comeca() before playing moves.
    EstadoJogo jogo;
};

// Cycles through padrao until there are n codes: {1, 2, 3} with n = 26 ends in 1, 2. padrao must
// not be empty unless n is 0.
std::vector<int> Repete(std::vector<int> padrao, std::size_t n) {
    std::vector<int> v;
    while (v.size() < n) {
        v.push_back(padrao[v.size() % padrao.size()]);
    }
    return v;
}
} // namespace

// --- Table drawing ---------------------------------------------------------------------------

TEST_F(JogoNaJanela, BaralhoEmFileiraComACabecaPorCima) {
    const sf::Image imagem = DesenhaBaralho({1, 2, 3});
    // 1 at 695 whole, then the right-hand strips of 2 (at 722) and 3 (at 749).
    EXPECT_TRUE(CorEm(imagem, 694, 168, sf::Color::Black));
    EXPECT_TRUE(CorEm(imagem, 695, 100, Tipo1));
    EXPECT_TRUE(CorEm(imagem, 795, 236, Tipo1));
    // Column 796 is the first past the head card. Each later card shows only the 27 columns that
    // the one before it leaves uncovered.
    EXPECT_TRUE(CorEm(imagem, 796, 168, Tipo2));
    EXPECT_TRUE(CorEm(imagem, 822, 168, Tipo2));
    EXPECT_TRUE(CorEm(imagem, 823, 168, Tipo3));
    EXPECT_TRUE(CorEm(imagem, 849, 168, Tipo3));
    EXPECT_TRUE(CorEm(imagem, 850, 168, sf::Color::Black));
    EXPECT_TRUE(CorEm(imagem, 760, 237, sf::Color::Black));
    // Drawing must leave the deck's order and links as they were, as the same deck goes on being
    // played.
    EXPECT_EQ(Codigos(jogo.Baralho), (std::vector<int>{1, 2, 3}));
    EsperaAnelConsistente(jogo.Baralho);
}

// The head card's x is 776 - 27 * n, so the last card stays at 749 whatever the size: 695 for 3
// cards, 290 for 18, and 20 for 28.
TEST_F(JogoNaJanela, BaralhoDe28ComecaEmX20EFicaComoEstava) {
    const std::vector<int> cartas = Repete({1, 2, 3, 0}, 28);
    const sf::Image imagem = DesenhaBaralho(cartas);
    EXPECT_TRUE(CorEm(imagem, 19, 168, sf::Color::Black));
    EXPECT_TRUE(CorEm(imagem, 20, 168, Tipo1));
    EXPECT_TRUE(CorEm(imagem, 120, 168, Tipo1));
    EXPECT_EQ(Codigos(jogo.Baralho), cartas);
    EsperaAnelConsistente(jogo.Baralho);
}

TEST_F(JogoNaJanela, BaralhoVazioNaoDesenhaNada) {
    EXPECT_EQ(ContaCor(DesenhaBaralho({}), {0, 0, 900, 550}, sf::Color::Black), 900 * 550);
    EXPECT_TRUE(jogo.Baralho.vazia());
}

TEST_F(JogoNaJanela, MaoNasCincoPosicoes) {
    PreencheMao(jogo.Mao, {-1, 2, -1, 3, 0});
    janela.clear(sf::Color::Black);
    ImprimeMao(c1, c2, c3, janela, jogo.Mao);
    const sf::Image imagem = Captura(janela);
    // Slots are 149 pixels apart, from x = 100, with their tops at y = 300.
    const std::pair<unsigned, sf::Color> slots[] = {{100, Cores::Verso},
                                                    {249, Tipo2},
                                                    {398, Cores::Verso},
                                                    {547, Tipo3},
                                                    {696, Cores::Coringa}};
    for (const auto& [x, cor] : slots) {
        EXPECT_TRUE(CorEm(imagem, x - 1, 368, sf::Color::Black)) << "left of the slot at " << x;
        EXPECT_TRUE(CorEm(imagem, x + 50, 368, cor)) << "slot at " << x;
        // The flat textures keep their colour right into the corner, while the back and the joker
        // have a border there.
        EXPECT_TRUE(CorEm(imagem, x + 100, 436, cor == Tipo2 || cor == Tipo3 ? cor : Cores::Borda))
            << "bottom right corner of the slot at " << x;
        EXPECT_TRUE(CorEm(imagem, x + 101, 368, sf::Color::Black)) << "right of the slot at " << x;
    }
}

TEST_F(JogoNaJanela, ResultadoNasSuasCores) {
    struct Caso {
        std::size_t cartas;
        sf::Color palavra, ausente;
    };
    // Only an empty deck gives the blue word; 27 and 28 cards both give the red one. The other
    // colour must be missing from the whole window.
    for (const Caso& caso :
         {Caso{0, sf::Color::Blue, sf::Color::Red}, Caso{27, sf::Color::Red, sf::Color::Blue},
          Caso{28, sf::Color::Red, sf::Color::Blue}}) {
        Fila baralho;
        Preenche(baralho, Repete({1, 2}, caso.cartas));
        janela.clear(sf::Color::White);
        ImprimeResultado(janela, baralho);
        const sf::Image imagem = Captura(janela);
        EXPECT_GT(ContaCor(imagem, {360, 100, 300, 150}, sf::Color::Black), 200) << "Você";
        EXPECT_GT(ContaCor(imagem, {260, 250, 640, 300}, caso.palavra), 1000) << caso.cartas;
        EXPECT_EQ(ContaCor(imagem, {0, 0, 900, 550}, caso.ausente), 0) << caso.cartas;
    }
}

TEST_F(JogoNaJanela, PrimeiroQuadro) {
    jogo.comeca();
    // ASSERT, because the head card's place below depends on this count: 776 - 27 * 18 = 290.
    ASSERT_EQ(jogo.Baralho.getTamanho(), 18);
    const sf::Image imagem = Quadro(jogo);
    EXPECT_TRUE(CorEm(imagem, 289, 168, Cores::Mesa));
    // Any card will do here, so the check is only that the table is covered.
    EXPECT_FALSE(Perto(Sfml::Pixel(imagem, 290 + 50, 168), Cores::Mesa)) << "head card at x = 290";
    for (unsigned x : {100u, 249u, 398u, 547u}) {
        EXPECT_TRUE(CorEm(imagem, x + 50, 368, Cores::Verso));
    }
    EXPECT_TRUE(CorEm(imagem, 696 + 50, 368, Cores::Coringa));
    EXPECT_TRUE(CorEm(imagem, 151, 481, Cores::Botao));
    EXPECT_TRUE(CorEm(imagem, 501, 481, Cores::Botao));
    // No label and no result yet.
    EXPECT_EQ(ContaCor(imagem, {0, 0, 900, 550}, sf::Color::Red), 0);
    EXPECT_EQ(ContaCor(imagem, {0, 0, 900, 550}, sf::Color::Green), 0);
    EXPECT_EQ(ContaCor(imagem, {0, 0, 900, 550}, sf::Color::Blue), 0);
}

// --- One event at a time ---------------------------------------------------------------------

TEST_F(JogoNaJanela, QuintoMovimentoAdicionaUmaCarta) {
    Prepara({1, 2, 3}, {1, -1, -1, -1, 0}, 5);
    Clica(150, 370);
    EXPECT_EQ(jogo.Baralho.getTamanho(), 5);
    // The played 1 goes to the tail, at index 3, and the random card comes after it, at index 4.
    EXPECT_EQ(Codigos(jogo.Baralho)[3], 1);
    EXPECT_TRUE(jogo.contAdd);
    EXPECT_FALSE(jogo.contRem);
    // The count starts over at 1 once the fifth move has brought its card.
    EXPECT_EQ(jogo.aumentaBaralho, 1);
    const sf::Image imagem = Quadro(jogo);
    EXPECT_GT(ContaCor(imagem, {680, 250, 220, 50}, sf::Color::Red), 30) << "Adicionou";
    EXPECT_EQ(ContaCor(imagem, {0, 0, 900, 550}, sf::Color::Green), 0);
}

TEST_F(JogoNaJanela, CincoMovimentosEntreCartasAleatorias) {
    // A fixed seed makes cards taken from std::rand the same on each run.
    std::srand(3);
    Prepara({1, 2, 3, 1, 2, 3, 1, 2, 3, 1}, {-1, -1, -1, -1, 0});
    for (int movimento = 1; movimento <= 10; ++movimento) {
        const int antes = jogo.Baralho.getTamanho();
        if (movimento % 2 == 1) {
            Clica(275, 505); // buy into slot 0
        } else {
            Clica(150, 370); // play it back
        }
        const bool quinto = movimento % 5 == 0;
        EXPECT_EQ(jogo.contAdd, quinto) << "move " << movimento;
        EXPECT_FALSE(jogo.contRem) << "only three cards leaving is a removal, move " << movimento;
        // quinto counts as 1 when true: move 5 is a purchase, -1 + 1 = 0, and move 10 plays a
        // card, 1 + 1 = 2.
        EXPECT_EQ(jogo.Baralho.getTamanho(), antes + (movimento % 2 == 1 ? -1 : 1) + quinto)
            << "move " << movimento;
    }
}

// The joker completes the 3, 3 at the tail, so 4 + 1 - 3 leaves 2 cards. With the count at 5 the
// random card makes it 3, and both labels show in the same frame.
TEST_F(JogoNaJanela, TrincaMostraRemoveuEJuntoComAdicionouNoQuintoMovimento) {
    for (int contador : {1, 5}) {
        EstadoJogo j;
        Preenche(j.Baralho, {1, 2, 3, 3});
        PreencheMao(j.Mao, {-1, -1, -1, -1, 0});
        j.aumentaBaralho = contador;
        TrataEventoJogo(CliqueEm(750, 370), janela, j);
        EXPECT_TRUE(j.contRem) << contador;
        EXPECT_EQ(j.contAdd, contador == 5);
        EXPECT_EQ(j.Baralho.getTamanho(), contador == 5 ? 3 : 2);
        const sf::Image imagem = Quadro(j);
        EXPECT_GT(ContaCor(imagem, {530, 250, 150, 50}, sf::Color::Green), 30) << "Removeu";
        EXPECT_EQ(ContaCor(imagem, {680, 250, 220, 50}, sf::Color::Red) > 30, contador == 5);
    }
}

// A click that hits nothing still clears both labels, but is not a move: the deck and the count
// stay.
TEST_F(JogoNaJanela, CliqueNaMesaApagaOsRotulos) {
    Prepara({1, 2, 3}, {-1, -1, -1, -1, 0}, 3);
    jogo.contAdd = jogo.contRem = true;
    Clica(50, 50);
    EXPECT_FALSE(jogo.contAdd);
    EXPECT_FALSE(jogo.contRem);
    EXPECT_EQ(Codigos(jogo.Baralho), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(jogo.aumentaBaralho, 3);
}

TEST_F(JogoNaJanela, CliquesQueNaoSaoMovimentos) {
    struct Caso {
        const char* nome;
        std::vector<int> mao;
        Evento evento;
    };
    // Slot 1 is drawn from x = 249 but its click box begins at 250, so a click on 249 plays
    // nothing even with a card there.
    const Caso casos[] = {
        {"free slot", {-1, -1, -1, -1, 0}, CliqueEm(150, 370)},
        {"buy with a full hand", {1, 2, 3, 1, 0}, CliqueEm(275, 505)},
        {"left of slot 1's box", {-1, 2, -1, -1, 0}, CliqueEm(249, 350)},
        {"between the rows", {2, 2, 2, 2, 0}, CliqueEm(150, 460)},
        {"the deck row", {2, 2, 2, 2, 0}, CliqueEm(750, 150)},
        {"right button on a card", {2, -1, -1, -1, 0}, Mexida(150, 370)},
        {"right button on Sair", {2, -1, -1, -1, 0}, Mexida(625, 505)},
    };
    for (const Caso& caso : casos) {
        EstadoJogo j;
        Preenche(j.Baralho, {3, 1, 3});
        PreencheMao(j.Mao, caso.mao);
        j.aumentaBaralho = 5; // a counted move would bring a random card at once
        TrataEventoJogo(caso.evento, janela, j);
        EXPECT_EQ(Codigos(j.Baralho), (std::vector<int>{3, 1, 3})) << caso.nome;
        EXPECT_EQ(Slots(j.Mao), caso.mao) << caso.nome;
        EXPECT_EQ(j.aumentaBaralho, 5) << caso.nome;
        EXPECT_TRUE(janela.isOpen()) << caso.nome;
    }
}

TEST_F(JogoNaJanela, BordasDasCaixasDaMao) {
    struct Caso {
        int x, y, slot;
    };
    // The boxes include their edges: slot 0 still answers at x = 201 and y = 437, one past the
    // card's last column and row. The deck {3, 1} can't form a trio with a 2, so the only effects
    // are one freed slot and one counted move.
    for (const Caso& caso :
         {Caso{250, 350, 1}, Caso{100, 300, 0}, Caso{201, 437, 0}, Caso{350, 437, 1},
          Caso{400, 300, 2}, Caso{500, 350, 2}, Caso{549, 350, 3}, Caso{650, 350, 3},
          Caso{699, 350, 4}, Caso{799, 350, 4}}) {
        EstadoJogo j;
        Preenche(j.Baralho, {3, 1});
        PreencheMao(j.Mao, {2, 2, 2, 2, 2});
        TrataEventoJogo(CliqueEm(caso.x, caso.y), janela, j);
        EXPECT_TRUE(j.Mao.getLivre(caso.slot)) << caso.x << ", " << caso.y;
        EXPECT_EQ(j.Mao.getTamanho(), 4) << caso.x << ", " << caso.y;
        EXPECT_EQ(j.aumentaBaralho, 2);
    }
}

TEST_F(JogoNaJanela, SairFechaAJanelaNaHora) {
    Prepara({1, 2, 3}, {-1, -1, -1, -1, 0});
    Clica(625, 505);
    EXPECT_FALSE(janela.isOpen());
    EXPECT_EQ(Codigos(jogo.Baralho), (std::vector<int>{1, 2, 3}));
}

TEST_F(JogoNaJanela, ControleDeFecharFechaEmQualquerEstado) {
    TrataEventoJogo(Fechar(), janela, jogo);
    EXPECT_FALSE(janela.isOpen());
}

TEST_F(JogoNaJanela, QuintoMovimentoQue27DeixaTermina28EPerde) {
    // The played card makes 27 and the fifth move's random card still comes, making 28. The tail
    // 1, 2 followed by a 1 forms no trio that would shrink the deck first.
    std::vector<int> cartas = Repete({1, 2, 3}, 26);
    Prepara(cartas, {1, -1, -1, -1, 0}, 5);
    Clica(150, 370);
    EXPECT_EQ(jogo.Baralho.getTamanho(), 28);
    EXPECT_TRUE(jogo.acabou());
    const sf::Image imagem = Quadro(jogo);
    EXPECT_GT(ContaCor(imagem, {260, 250, 640, 300}, sf::Color::Red), 1000) << "Perdeu";
}

TEST_F(JogoNaJanela, QuintoMovimentoQueEsvaziaNaoAdicionaEVence) {
    // The joker joins 3, 3 and the trio leaves the deck empty. The removal comes before the fifth
    // move's card, which an empty deck no longer gets; otherwise the win would be undone.
    Prepara({3, 3}, {-1, -1, -1, -1, 0}, 5);
    Clica(750, 370);
    EXPECT_TRUE(jogo.Baralho.vazia());
    EXPECT_FALSE(jogo.contAdd);
    EXPECT_TRUE(jogo.contRem);
    const sf::Image imagem = Quadro(jogo);
    EXPECT_GT(ContaCor(imagem, {260, 250, 640, 300}, sf::Color::Blue), 1000) << "Venceu";
}

TEST_F(JogoNaJanela, ComprarAUltimaCartaVence) {
    // Slot 2 is the only free one, so the bought card must land there, and the emptied deck ends
    // the game.
    Prepara({2}, {1, 1, -1, 3, 0});
    Clica(275, 505);
    EXPECT_TRUE(jogo.acabou());
    EXPECT_EQ(Slots(jogo.Mao), (std::vector<int>{1, 1, 2, 3, 0}));
}

TEST_F(JogoNaJanela, DepoisDoFimSoOBotaoEsquerdoFechaENaoJoga) {
    // An empty deck means the game is over. The click lands on the 2 in slot 0, which would be
    // played in a running game; here it only closes the window.
    Prepara({}, {2, -1, -1, -1, 0});
    TrataEventoJogo(Mexida(150, 370), janela, jogo);
    EXPECT_TRUE(janela.isOpen());
    Clica(150, 370);
    EXPECT_FALSE(janela.isOpen());
    EXPECT_TRUE(jogo.Baralho.vazia());
    EXPECT_EQ(Slots(jogo.Mao), (std::vector<int>{2, -1, -1, -1, 0}));
}
