// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pixels.h"

#include "Janela.h"
#include "MudarCartas.h"

#include <optional>
#include <tuple>
#include <vector>

namespace {
// Where picture n is drawn, and a click point well inside its box.
sf::Vector2i CantoDaFigura(int n) {
    const int colunas[] = {24, 175, 326, 477, 628};
    return {colunas[(n - 1) % 5], n <= 5 ? 200 : 500};
}
Evento CliqueNaFigura(int n) {
    const sf::Vector2i c = CantoDaFigura(n);
    return CliqueEm(c.x + 50, c.y + 68);
}

// One visit to the screen with the menu's pictures and records, driven frame by frame.
class EscolhaNaJanela : public testing::Test {
  protected:
    EscolhaNaJanela() {
        AbreJanela(janela, 754, 665, "Mudar Cartas");
        Recarrega();
    }

    // The menu's own pictures, as it loads them at start.
    void Recarrega() {
        EXPECT_TRUE(TexC1.loadFromFile("Imagens/Carta1.png"));
        EXPECT_TRUE(TexC2.loadFromFile("Imagens/Carta2.png"));
        EXPECT_TRUE(TexC3.loadFromFile("Imagens/Carta3.png"));
    }

    EstadoMudarCartas& Abre() {
        estado.emplace(TexC1, TexC2, TexC3, c1, c2);
        return *estado;
    }

    // One frame: all its events, then the end-of-frame step.
    void Quadro(const std::vector<Evento>& eventos) {
        for (const Evento& e : eventos) {
            TrataEventoMudarCartas(e, janela, *estado);
        }
        estado->liberaAposOQuadro();
    }

    // One click per frame.
    void Escolhe(std::initializer_list<int> figuras) {
        for (int n : figuras) {
            Quadro({CliqueNaFigura(n)});
        }
    }

    std::vector<int> Figuras() const { return {FiguraDa(TexC1), FiguraDa(TexC2), FiguraDa(TexC3)}; }

    sf::Image Desenho() {
        const CenaMudarCartas cena;
        janela.clear(sf::Color::Black);
        cena.desenha(janela, *estado);
        return Captura(janela);
    }

    // The colour shown in the middle of each gallery place.
    std::vector<sf::Color> Galeria(const sf::Image& imagem) {
        std::vector<sf::Color> cores;
        for (int n = 1; n <= NumeroDeFiguras; ++n) {
            const sf::Vector2i c = CantoDaFigura(n);
            cores.push_back(Sfml::Pixel(imagem, static_cast<unsigned>(c.x + 50),
                                        static_cast<unsigned>(c.y + 68)));
        }
        return cores;
    }

    JanelaDeTela janela;
    sf::Texture TexC1, TexC2, TexC3;
    int c1 = 1, c2 = 2;
    std::optional<EstadoMudarCartas> estado;
};

// Expects picture n face up for each n in faceUp and the card back elsewhere.
void EsperaGaleria(const std::vector<sf::Color>& galeria, const std::vector<bool>& deCostas) {
    for (int n = 1; n <= NumeroDeFiguras; ++n) {
        const sf::Color esperada = deCostas[n - 1] ? Cores::Verso : Cores::Figuras[n - 1];
        EXPECT_TRUE(Perto(galeria[n - 1], esperada))
            << "picture " << n << " shows " << Descreve(galeria[n - 1]) << ", expected "
            << Descreve(esperada);
    }
}
} // namespace

TEST_F(EscolhaNaJanela, PrimeiraAberturaMostraAsFigurasDoSegundoETerceiroDeCostas) {
    Abre();
    const sf::Image imagem = Desenho();
    EsperaGaleria(Galeria(imagem),
                  {false, true, true, false, false, false, false, false, false, false});
    EXPECT_TRUE(CorEm(imagem, 5, 100, Cores::FundoEscolha));
    EXPECT_TRUE(CorEm(imagem, 750, 660, Cores::FundoEscolha));
    // Each picture whole at its own place: the white border at its corners, background beside.
    for (int n : {1, 5, 6, 10}) {
        const sf::Vector2i c = CantoDaFigura(n);
        const auto x = static_cast<unsigned>(c.x), y = static_cast<unsigned>(c.y);
        EXPECT_TRUE(CorEm(imagem, x, y, Cores::Borda)) << "picture " << n;
        EXPECT_TRUE(CorEm(imagem, x + 100, y + 136, Cores::Borda)) << "picture " << n;
        EXPECT_TRUE(CorEm(imagem, x - 1, y + 68, Cores::FundoEscolha)) << "picture " << n;
        EXPECT_TRUE(CorEm(imagem, x + 101, y + 68, Cores::FundoEscolha)) << "picture " << n;
    }
    // The red prompt: one line of text at the top.
    EXPECT_GT(ContaCor(imagem, {50, 0, 300, 30}, sf::Color::Red, 40), 100);
    EXPECT_EQ(ContaCor(imagem, {0, 32, 754, 30}, sf::Color::Red, 40), 0);
    EXPECT_EQ(estado->CartaMod, 0);
}

TEST_F(EscolhaNaJanela, BordasDasCaixasAoPrimeiroClique) {
    struct Caso {
        int x, y;
        int figura;           // picked for the first card, 0 for none
        bool esquerdo = true; // false: another button
    };
    const Caso casos[] = {
        {24, 260, 0},        {25, 260, 1},  {125, 260, 1}, {126, 260, 0}, {150, 260, 0},
        {75, 199, 0},        {75, 200, 1},  {75, 337, 1},  {75, 338, 0},  {75, 420, 0},
        {75, 499, 0},        {75, 500, 6},  {75, 637, 6},  {75, 638, 0},  {176, 560, 0},
        {177, 560, 7},       {277, 560, 7}, {328, 560, 8}, {428, 560, 8}, {480, 260, 4},
        {580, 260, 4},       {630, 260, 0}, {631, 260, 5}, {731, 640, 0}, {731, 637, 10},
        {732, 637, 0},       {226, 260, 0}, // picture 2, shown as the card back
        {377, 260, 0},                      // picture 3, likewise
        {75, 260, 0, false},
    };
    for (const Caso& caso : casos) {
        Recarrega();
        c1 = 1;
        c2 = 2;
        Abre();
        Quadro({caso.esquerdo ? CliqueEm(caso.x, caso.y) : Mexida(caso.x, caso.y)});
        const int escolhas = caso.figura == 0 ? 0 : 1;
        EXPECT_EQ(estado->CartaMod, escolhas) << "click at " << caso.x << ", " << caso.y;
        EXPECT_EQ(Figuras(), (std::vector<int>{caso.figura == 0 ? 1 : caso.figura, 2, 3}))
            << "click at " << caso.x << ", " << caso.y;
        if (caso.figura != 0) {
            EXPECT_EQ(estado->pode[caso.figura - 1], -1);
        }
    }
}

TEST_F(EscolhaNaJanela, TresEscolhasTrocamAsTexturasEmOrdem) {
    Abre();
    Quadro({Mexida(75, 260)});
    EXPECT_EQ(estado->CartaMod, 0) << "other input does nothing";

    Escolhe({4});
    EXPECT_EQ(Figuras(), (std::vector<int>{4, 2, 3}));
    EXPECT_TRUE(TexC1.isSmooth()) << "a picked picture is shown smoothed";
    // The picture the second kind showed is free from the next frame on.
    EsperaGaleria(Galeria(Desenho()),
                  {false, false, true, true, false, false, false, false, false, false});

    Escolhe({2});
    EXPECT_EQ(Figuras(), (std::vector<int>{4, 2, 3}));
    EXPECT_EQ(estado->CartaMod, 2);
    Escolhe({3});
    EXPECT_EQ(estado->CartaMod, 3);

    // After three picks the gallery keeps the backs and every click is ignored.
    Escolhe({5, 1, 10});
    EXPECT_EQ(estado->CartaMod, 3);
    EXPECT_EQ(Figuras(), (std::vector<int>{4, 2, 3}));
    const sf::Image imagem = Desenho();
    EsperaGaleria(Galeria(imagem),
                  {false, true, true, true, false, false, false, false, false, false});
    // The closing message takes two lines.
    EXPECT_GT(ContaCor(imagem, {50, 0, 400, 27}, sf::Color::Red, 40), 100);
    EXPECT_GT(ContaCor(imagem, {50, 27, 400, 27}, sf::Color::Red, 40), 100);
}

TEST_F(EscolhaNaJanela, FecharDevolveOsRegistros) {
    struct Caso {
        std::vector<int> escolhas;
        int c1, c2;
        std::vector<int> figuras;
    };
    const Caso casos[] = {
        {{}, 1, 2, {1, 2, 3}},
        {{4}, 1, 2, {4, 2, 3}},
        {{4, 7}, 6, 2, {4, 7, 3}},
        {{4, 7, 9}, 6, 8, {4, 7, 9}},
        // Slot 0 is a record like any other.
        {{5, 1, 3}, 0, 2, {5, 1, 3}},
    };
    for (const Caso& caso : casos) {
        Recarrega();
        c1 = 1;
        c2 = 2;
        Abre();
        for (int n : caso.escolhas) {
            Escolhe({n});
        }
        Quadro({Fechar()});
        EXPECT_FALSE(janela.isOpen());
        EXPECT_EQ(c1, caso.c1) << caso.escolhas.size() << " picks";
        EXPECT_EQ(c2, caso.c2) << caso.escolhas.size() << " picks";
        EXPECT_EQ(Figuras(), caso.figuras) << caso.escolhas.size() << " picks";
        AbreJanela(janela, 754, 665, "Mudar Cartas");
    }
}

TEST_F(EscolhaNaJanela, AProximaAberturaComecaDaEscolhaFeita) {
    c1 = 0; // picture 1 went to the second kind last time, picture 3 to the third
    c2 = 2;
    Abre();
    EsperaGaleria(Galeria(Desenho()),
                  {true, false, true, false, false, false, false, false, false, false});
    Escolhe({1});
    EXPECT_EQ(estado->CartaMod, 0) << "the second kind's picture is not for the first card";
}

TEST_F(EscolhaNaJanela, DoisCliquesNoMesmoQuadro) {
    Abre();
    // The second click aims at the second kind's picture, freed only when the frame ends.
    Quadro({CliqueNaFigura(1), CliqueNaFigura(2)});
    EXPECT_EQ(estado->CartaMod, 1);
    EXPECT_EQ(Figuras(), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(estado->pode[1], 2);
    Quadro({CliqueNaFigura(2)});
    EXPECT_EQ(estado->CartaMod, 2);
    EXPECT_EQ(c1, 1) << "the menu's records change only on closing";
}

TEST_F(EscolhaNaJanela, GetTexMarcaSoNumerosDeFigura) {
    int pode[NumeroDeFiguras] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
    std::ignore = GetTex(11, pode);
    std::ignore = GetTex(-1, pode);
    std::ignore = GetTex(0, pode);
    EXPECT_EQ(std::vector<int>(pode, pode + NumeroDeFiguras),
              (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}))
        << "only picture numbers mark a slot";
    EXPECT_TRUE(Perto(CorDaTextura(GetTex(-1, pode)), Cores::Verso));
    const sf::Texture t = GetTex(7, pode);
    EXPECT_EQ(pode[6], -1);
    EXPECT_TRUE(t.isSmooth());
    EXPECT_TRUE(Perto(CorDaTextura(t), Cores::Figuras[6]));
}
