// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pixels.h"

#include "Janela.h"
#include "Menu.h"
#include "Paginas.h"

namespace {
// Draws the menu and the two reading pages into a real window, copies the result back as an image
// and compares chosen pixels with the known solid colours of the test pictures. Input is tested
// without a window loop: hand-built events go straight to the screens' handlers, and the tests
// then look at the window's open state and at the handlers' results. The menu tests share a
// fixture that opens an 800 x 600 window anew for each test, while the page tests open their own.
// Drawing must come before the capture, which reads what the window holds at that moment.
class MenuNaJanela : public testing::Test {
  protected:
    MenuNaJanela() { AbreJanela(janela, 800, 600, "Menu de Opções"); }

    JanelaDeTela janela;
    EstadoMenu estado;
};

// Top row of each button. With plates 50 rows tall the first covers y 95..144, and the next starts
// at 195, leaving 50 rows of background between them.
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
        // Counting near-black pixels shows that a label is there without tying the test to exact
        // glyph shapes. The tolerance of 30 lets in darker edge pixels of smoothed text.
        EXPECT_GT(ContaCor(imagem, {300, static_cast<int>(topo), 250, 50}, sf::Color::Black, 30),
                  50)
            << "label of the button at y = " << topo;
    }
    EXPECT_GT(ContaCor(imagem, {40, 70, 200, 40}, sf::Color::Yellow, 30), 50) << "the title";
}

TEST_F(MenuNaJanela, CliquesForaDosBotoesNaoFazemNada) {
    // Points just outside the clickable boxes: x 299 and 551 at the sides, y 94 above the first
    // button, 146 and 194 between the first two, 546 below the last.
    const Evento eventos[] = {CliqueEm(299, 120), CliqueEm(551, 120), CliqueEm(400, 146),
                              CliqueEm(400, 194), CliqueEm(400, 94), CliqueEm(400, 546),
                              CliqueEm(10, 10),
                              // Other buttons never act, not even on "Sair".
                              Mexida(400, 520)};
    for (const Evento& e : eventos) {
        TrataEventoMenu(e, janela, estado);
        // Stops at the first event that closes the window, so the message names the one
        // responsible.
        ASSERT_TRUE(janela.isOpen()) << "click at " << e.posicao.x << ", " << e.posicao.y;
    }
    EXPECT_EQ(estado.c1, 1);
    EXPECT_EQ(estado.c2, 2);
}

TEST_F(MenuNaJanela, SairFechaNasBordasIncluidas) {
    // Two opposite corners and the centre. The clickable box includes x 550 and y 545, one pixel
    // beyond the drawn plate, which ends at 549 and 544.
    for (auto [x, y] : {std::pair{300, 495}, {550, 545}, {425, 520}}) {
        // The previous click closed the window, so each point needs it open again.
        AbreJanela(janela, 800, 600, "Menu de Opções");
        TrataEventoMenu(CliqueEm(x, y), janela, estado);
        EXPECT_FALSE(janela.isOpen()) << "Sair at " << x << ", " << y;
    }
}

TEST_F(MenuNaJanela, ControleDeFecharFecha) {
    TrataEventoMenu(Fechar(), janela, estado);
    EXPECT_FALSE(janela.isOpen());
}

// --- Tutorial and about screens --------------------------------------------------------------

namespace {
// One frame of a reading page, read back.
template <class Cena> sf::Image Pagina(unsigned largura, unsigned altura, const char* titulo) {
    JanelaDeTela janela;
    AbreJanela(janela, largura, altura, titulo);
    const Cena cena;
    cena.desenha(janela);
    return Captura(janela);
}

int Linhas(const char* texto) {
    // Counts line breaks plus one: "a\nb" gives 2 and an empty text gives 1. A break at the very
    // end would count as one more line.
    int n = 1;
    for (const char* c = texto; *c != '\0'; ++c) {
        n += *c == '\n';
    }
    return n;
}
} // namespace

TEST(Leitura, TextosComSuasLinhas) {
    EXPECT_EQ(Linhas(TextoTutorial), 10);
    EXPECT_EQ(Linhas(TextoSobre), 22);
    const std::string sobre = TextoSobre;
    // find gives the first occurrence, so this also fails if the name appears any earlier.
    EXPECT_EQ(sobre.find("Quirindal"), 65u) << "the name stands after 65 spaces";
    EXPECT_NE(sobre.find("SFML"), std::string::npos);
    EXPECT_NE(sobre.find("   3.4 As imagens são nossas e livres, sob a licença CC BY-SA 4.0.\n"),
              std::string::npos)
        << "the credits give the pictures' own licence";
    EXPECT_NE(sobre.back(), '\n');
}

TEST(Leitura, TutorialFundoFiguraETextoBranco) {
    const sf::Image imagem = Pagina<CenaTutorial>(800, 600, "Tutorial");
    // These five points pin the picture to x 200..599 with its last row at y 249: columns 199 and
    // 600 already show the background.
    EXPECT_TRUE(CorEm(imagem, 100, 100, Cores::FundoTutorial));
    EXPECT_TRUE(CorEm(imagem, 199, 100, Cores::FundoTutorial));
    EXPECT_TRUE(CorEm(imagem, 200, 0, Cores::FiguraTutorial));
    EXPECT_TRUE(CorEm(imagem, 599, 249, Cores::FiguraTutorial));
    EXPECT_TRUE(CorEm(imagem, 600, 100, Cores::FundoTutorial));
    // Ten lines of white text from y = 250 down; none above it, left of the picture.
    EXPECT_EQ(ContaCor(imagem, {0, 0, 200, 250}, sf::Color::White, 60), 0);
    EXPECT_GT(ContaCor(imagem, {5, 250, 795, 30}, sf::Color::White, 60), 200);
    EXPECT_GT(ContaCor(imagem, {5, 450, 795, 50}, sf::Color::White, 60), 100);
    EXPECT_EQ(ContaCor(imagem, {0, 520, 800, 80}, sf::Color::White, 60), 0);
}

TEST(Leitura, SobreFundoETextoPreto) {
    const sf::Image imagem = Pagina<CenaSobre>(600, 375, "Sobre o Jogo");
    EXPECT_TRUE(CorEm(imagem, 595, 200, Cores::FundoSobre));
    // First line: the name alone, pushed right by its spaces.
    EXPECT_EQ(ContaCor(imagem, {0, 0, 250, 17}, sf::Color::Black, 80), 0);
    EXPECT_GT(ContaCor(imagem, {250, 0, 120, 17}, sf::Color::Black, 80), 30);
    // The text runs down to the window's bottom edge.
    EXPECT_GT(ContaCor(imagem, {5, 20, 300, 40}, sf::Color::Black, 80), 100);
    EXPECT_GT(ContaCor(imagem, {5, 340, 300, 35}, sf::Color::Black, 80), 100);
}

// The first frame, drawn straight, and the page composed after it and copied each frame show
// exactly what drawing it does.
template <class Cena> void EsperaMesmaPagina(unsigned largura, unsigned altura) {
    // The reference comes from drawing the scene directly, in a window of its own that is closed
    // before the other one opens.
    const sf::Image direta = Pagina<Cena>(largura, altura, "direta");
    JanelaDeTela janela;
    AbreJanela(janela, largura, altura, "composta");
    TelaDeLeitura<Cena> tela;
    for (int quadro = 0; quadro < 3; ++quadro) {
        // A colour foreign to both pages: any pixel the page fails to cover stays magenta and
        // counts as different.
        janela.clear(sf::Color::Magenta);
        tela.desenha(janela);
        // Runs between drawing and capture, so the comparison would also catch composing that
        // disturbs the window.
        EXPECT_FALSE(tela.fimDoQuadro()) << "composing changes nothing shown";
        const sf::Image copiada = Captura(janela);
        // Must hold before the loops, which read both images at the same coordinates.
        ASSERT_EQ(copiada.getSize(), direta.getSize());
        int diferentes = 0;
        for (unsigned y = 0; y < altura; ++y) {
            for (unsigned x = 0; x < largura; ++x) {
                // Adds 1 for each unequal pixel. The comparison is exact, with no tolerance, since
                // both images come from the same scene.
                diferentes += Sfml::Pixel(copiada, x, y) != Sfml::Pixel(direta, x, y);
            }
        }
        EXPECT_EQ(diferentes, 0) << "frame " << quadro;
    }
}

TEST(Leitura, PaginaCompostaIgualADesenhada) {
    EsperaMesmaPagina<CenaTutorial>(800, 600);
    EsperaMesmaPagina<CenaSobre>(600, 375);
}

TEST(Leitura, SoOFecharAge) {
    JanelaDeTela janela;
    AbreJanela(janela, 600, 375, "Sobre o Jogo");
    // A click, other input and a return event must each give false and leave the window open;
    // closing gives true.
    for (const Evento& e : {CliqueEm(10, 10), Mexida(300, 200), DeTipo(TipoDeEvento::Voltou)}) {
        EXPECT_FALSE(TrataEventoLeitura(e, janela));
        EXPECT_TRUE(janela.isOpen());
    }
    EXPECT_TRUE(TrataEventoLeitura(Fechar(), janela));
    EXPECT_FALSE(janela.isOpen());
}
