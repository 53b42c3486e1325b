#include "Pixels.h"

#include "Janela.h"
#include "Menu.h"

namespace {
class MenuNaJanela : public testing::Test {
  protected:
    MenuNaJanela() { AbreJanela(janela, 800, 600, "Menu de Opções"); }

    sf::RenderWindow janela;
    EstadoMenu estado;
};

constexpr unsigned TopoBotoes[] = {95, 195, 295, 395, 495};
} // namespace

TEST_F(MenuNaJanela, FundoBotoesRotulosETitulo) {
    const CenaMenu cena;
    cena.desenha(janela);
    const sf::Image imagem = Captura(janela);
    EXPECT_TRUE(CorEm(imagem, 10, 10, Cores::FundoMenu));
    EXPECT_TRUE(CorEm(imagem, 799, 599, Cores::FundoMenu));
    for (unsigned topo : TopoBotoes) {
        // The plate spans x 300..549 and 50 rows; a label in black lies on it.
        EXPECT_TRUE(CorEm(imagem, 300, topo, Cores::Botao));
        EXPECT_TRUE(CorEm(imagem, 549, topo + 49, Cores::Botao));
        EXPECT_TRUE(CorEm(imagem, 299, topo + 25, Cores::FundoMenu));
        EXPECT_TRUE(CorEm(imagem, 550, topo + 25, Cores::FundoMenu));
        EXPECT_TRUE(CorEm(imagem, 400, topo + 50, Cores::FundoMenu));
        EXPECT_GT(ContaCor(imagem, {300, static_cast<int>(topo), 250, 50}, sf::Color::Black, 30),
                  50)
            << "label of the button at y = " << topo;
    }
    EXPECT_GT(ContaCor(imagem, {40, 70, 200, 40}, sf::Color::Yellow, 30), 50) << "the title";
}

TEST_F(MenuNaJanela, CliquesForaDosBotoesNaoFazemNada) {
    const sf::Event eventos[] = {
        CliqueEm(299, 120), CliqueEm(551, 120), CliqueEm(400, 146), CliqueEm(400, 194),
        CliqueEm(400, 94), CliqueEm(400, 546), CliqueEm(10, 10),
        // Right and middle buttons never act, not even on "Sair".
        CliqueEm(400, 520, sf::Mouse::Right), CliqueEm(400, 520, sf::Mouse::Middle)};
    for (const sf::Event& e : eventos) {
        TrataEventoMenu(e, janela, estado);
        ASSERT_TRUE(janela.isOpen()) << "click at " << e.mouseButton.x << ", " << e.mouseButton.y;
    }
    EXPECT_EQ(estado.c1, 1);
    EXPECT_EQ(estado.c2, 2);
}

TEST_F(MenuNaJanela, SairFechaNasBordasIncluidas) {
    for (auto [x, y] : {std::pair{300, 495}, {550, 545}, {425, 520}}) {
        AbreJanela(janela, 800, 600, "Menu de Opções");
        TrataEventoMenu(CliqueEm(x, y), janela, estado);
        EXPECT_FALSE(janela.isOpen()) << "Sair at " << x << ", " << y;
    }
}

TEST_F(MenuNaJanela, ControleDeFecharFecha) {
    TrataEventoMenu(Fechar(), janela, estado);
    EXPECT_FALSE(janela.isOpen());
}
