// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Aberturas.h"
#include "Baralhos.h"
#include "Pixels.h"

#include "Janela.h"
#include "Jogo.h"
#include "Laco.h"
#include "Menu.h"
#include "MudarCartas.h"
#include "Paginas.h"

#include "PedidoDeFechar.h"
#include "Sfml.h"

#include <functional>
#include <memory>

namespace {
const sf::Color Tipo1(250, 120, 0), Tipo2(0, 200, 120), Tipo3(120, 0, 220);

// Runs a screen's loop and closes its window after a while, as a player leaving it alone.
class Deixada : public Tela {
  public:
    Deixada(Tela& tela, sf::RenderWindow& janela, sf::Time por)
        : tela(tela), janela(janela), por(por) {}
    bool trataEvento(const Evento& e, sf::RenderWindow& j) override {
        return tela.trataEvento(e, j);
    }
    bool fimDoQuadro() override {
        if (relogio.getElapsedTime() >= por) {
            janela.close();
        }
        return tela.fimDoQuadro();
    }
    void desenha(sf::RenderTarget& j) override { tela.desenha(j); }

  private:
    Tela& tela;
    sf::RenderWindow& janela;
    sf::Time por;
    sf::Clock relogio;
};

// Sends the menu window a close request over a connection of our own.
void PedeParaFechar(const sf::Window& janela) {
    Display* tela = XOpenDisplay(nullptr);
    ASSERT_NE(tela, nullptr);
    PedeParaFechar(tela, Sfml::Alca(janela));
    XCloseDisplay(tela);
}

class LacoDoJogo : public testing::Test {
  protected:
    LacoDoJogo() {
        AbreJanela(janela, 900, 550, "Quirindal!");
        // A known table instead of the random deal.
        while (!tela.jogo.Baralho.vazia()) {
            Carta c;
            bool Ok = false;
            tela.jogo.Baralho.remove(c, Ok);
        }
        Preenche(tela.jogo.Baralho, {2, 1, 3, 1, 2});
    }

    sf::RenderWindow janela;
    const sf::Texture c1 = TexturaSolida(101, 137, Tipo1);
    const sf::Texture c2 = TexturaSolida(101, 137, Tipo2);
    const sf::Texture c3 = TexturaSolida(101, 137, Tipo3);
    TelaDoJogo tela{c1, c2, c3};
};
} // namespace

TEST_F(LacoDoJogo, JanelaEmRepousoQuaseNaoDesenha) {
    Deixada deixada(tela, janela, sf::seconds(2.5f));
    Laco laco(janela, deixada);
    laco.roda();
    // One first frame and one a second after: a loop that redrew on every pass would have
    // shown hundreds in this time.
    EXPECT_GE(laco.quadros(), 2u);
    EXPECT_LE(laco.quadros(), 6u);
}

TEST_F(LacoDoJogo, CliqueQueMudaAMesaFazUmQuadroNovo) {
    Laco laco(janela, tela);
    sf::Image ultimo;
    laco.aoTerminarQuadro([&](sf::RenderWindow& j) { ultimo = Captura(j); });

    EXPECT_TRUE(laco.passo()) << "the first frame comes at once";
    EXPECT_TRUE(CorEm(ultimo, 150, 368, Cores::Verso)) << "slot 0 starts free";
    EXPECT_FALSE(laco.passo()) << "nothing changed";
    laco.guarda(Mexida(400, 300));
    laco.guarda(DeTipo(TipoDeEvento::Outro));
    EXPECT_FALSE(laco.passo()) << "events the table ignores draw nothing";

    laco.guarda(CliqueEm(250, 500)); // "Comprar": the head card goes to slot 0
    EXPECT_TRUE(laco.passo());
    EXPECT_TRUE(CorEm(ultimo, 150, 368, Tipo2));
    EXPECT_EQ(laco.quadros(), 2u);

    laco.guarda(DeTipo(TipoDeEvento::Voltou));
    EXPECT_TRUE(laco.passo()) << "a window brought back to the front is drawn again";
}

TEST(Laco, EventosDoMenuSaoGuardadosEnquantoOutraTelaRoda) {
    sf::RenderWindow menu, tutorial;
    AbreJanela(menu, 800, 600, "Menu de Opções");
    TelaDoMenu telaMenu;
    Laco lacoMenu(menu, telaMenu);
    lacoMenu.passo();
    {
        AbreJanela(tutorial, 800, 600, "Tutorial");
        TelaDeLeitura<CenaTutorial> telaTutorial;
        Laco lacoTutorial(tutorial, telaTutorial);
        PedeParaFechar(menu);
        // Half a second of the inner loop at least, and until the request has arrived.
        sf::Clock espera;
        while ((lacoMenu.guardados() == 0 || espera.getElapsedTime() < sf::seconds(0.5f)) &&
               espera.getElapsedTime() < sf::seconds(10)) {
            lacoTutorial.passo();
            sf::sleep(sf::milliseconds(10));
        }
        EXPECT_GE(lacoMenu.guardados(), 1u) << "the inner loop takes the menu's events";
        EXPECT_TRUE(menu.isOpen()) << "and keeps them for the menu to handle";
        tutorial.close();
    }
    lacoMenu.passo();
    EXPECT_FALSE(menu.isOpen()) << "the kept close request is handled when the menu runs again";
    EXPECT_EQ(lacoMenu.guardados(), 0u);
}

TEST(Laco, DoisCliquesNoMesmoQuadroDaEscolha) {
    sf::RenderWindow janela;
    AbreJanela(janela, 754, 665, "Mudar Cartas");
    sf::Texture TexC1, TexC2, TexC3;
    int c1 = 1, c2 = 2;
    TelaDeEscolha tela(TexC1, TexC2, TexC3, c1, c2);
    Laco laco(janela, tela);
    // Picture 1, then picture 2, whose slot is freed only when this pass ends.
    laco.guarda(CliqueEm(75, 260));
    laco.guarda(CliqueEm(226, 260));
    laco.passo();
    EXPECT_EQ(tela.estado.CartaMod, 1);
    EXPECT_EQ(TexC2.getSize().x, 0u) << "the second texture is untouched";
    laco.guarda(CliqueEm(226, 260));
    laco.passo();
    EXPECT_EQ(tela.estado.CartaMod, 2);
    EXPECT_EQ(TexC2.getSize().x, 101u);
}

// --- Nothing is read or created in a steady frame ------------------------------------------

namespace {
struct Caso {
    const char* nome;
    unsigned largura, altura;
    std::function<std::unique_ptr<Tela>()> cria;
};

// The kind pictures and records as the menu has them at start.
struct Cartas {
    EstadoMenu menu;
    Cartas() { menu.carregaCartasPadrao(); }
};
} // namespace

TEST(Laco, QuadrosFirmesNaoLeemArquivosNemCriamTexturas) {
    {
        // The counters see what they must.
        const Aberturas antes = Aberturas::agora();
        sf::Texture t;
        ASSERT_TRUE(t.loadFromFile("Imagens/Carta1.png"));
        const Aberturas depois = Aberturas::agora();
        ASSERT_GT(depois.arquivos, antes.arquivos);
        ASSERT_GT(depois.texturas, antes.texturas);
    }
    Cartas cartas;
    const Caso casos[] = {
        {"menu", 800, 600, [] { return std::make_unique<TelaDoMenu>(); }},
        {"game, 28 cards, full hand, lost", 900, 550,
         [&] {
             auto t = std::make_unique<TelaDoJogo>(cartas.menu.TexC1, cartas.menu.TexC2,
                                                   cartas.menu.TexC3);
             std::vector<int> cartasExtras(10, 1);
             Preenche(t->jogo.Baralho, cartasExtras);
             PreencheMao(t->jogo.Mao, {1, 2, 3, 1, 0});
             t->jogo.contAdd = t->jogo.contRem = true;
             return t;
         }},
        {"selection after two picks", 754, 665,
         [&] {
             auto t =
                 std::make_unique<TelaDeEscolha>(cartas.menu.TexC1, cartas.menu.TexC2,
                                                 cartas.menu.TexC3, cartas.menu.c1, cartas.menu.c2);
             int& cont = t->estado.CartaMod;
             CliqueMudarCartas(cartas.menu.TexC1, 75, 260, t->estado.pode, cont, t->estado.c1,
                               t->estado.c2);
             t->estado.liberaAposOQuadro();
             CliqueMudarCartas(cartas.menu.TexC2, 226, 560, t->estado.pode, cont, t->estado.c1,
                               t->estado.c2);
             return t;
         }},
        {"tutorial", 800, 600, [] { return std::make_unique<TelaDeLeitura<CenaTutorial>>(); }},
        {"about", 600, 375, [] { return std::make_unique<TelaDeLeitura<CenaSobre>>(); }},
    };
    for (const Caso& caso : casos) {
        sf::RenderWindow janela;
        AbreJanela(janela, caso.largura, caso.altura, "firme");
        const std::unique_ptr<Tela> tela = caso.cria();
        Laco laco(janela, *tela);
        // A few frames first: the driver settles what it builds lazily.
        for (int i = 0; i < 3; ++i) {
            laco.guarda(DeTipo(TipoDeEvento::Voltou));
            laco.passo();
        }
        const Aberturas antes = Aberturas::agora();
        for (int i = 0; i < 300; ++i) {
            laco.guarda(DeTipo(TipoDeEvento::Voltou));
            laco.passo();
        }
        const Aberturas depois = Aberturas::agora();
        EXPECT_EQ(laco.quadros(), 303u) << caso.nome;
        EXPECT_EQ(depois.arquivos - antes.arquivos, 0) << caso.nome;
        EXPECT_EQ(depois.texturas - antes.texturas, 0) << caso.nome;
    }
}
