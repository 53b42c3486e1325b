// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Pixels.h"

#include "Janela.h"
#include "Lista.h"

namespace {
// Draws single cards in a real window and reads the pixels back to see which picture came out and
// where. The fixture opens a 900 by 550 window and loads the three card pictures; each test clears
// to black, draws, captures, and compares colours at chosen points.
class CartaNaJanela : public testing::Test {
  protected:
    CartaNaJanela() {
        AbreJanela(janela, 900, 550, "teste");
        // The paths are relative, so the tests must run from the folder that holds Imagens.
        // EXPECT, because ASSERT can't return from a constructor.
        EXPECT_TRUE(c1.loadFromFile("Imagens/Carta1.png"));
        EXPECT_TRUE(c2.loadFromFile("Imagens/Carta2.png"));
        EXPECT_TRUE(c3.loadFromFile("Imagens/Carta3.png"));
    }

    sf::Image Desenha(const Carta& carta, float x, float y) {
        janela.clear(sf::Color::Black);
        carta.imprimeCarta(c1, c2, c3, janela, x, y);
        return Captura(janela);
    }

    JanelaDeTela janela;
    sf::Texture c1, c2, c3;
};
} // namespace

// Codes outside 0 to 3 must fall back to the card's back.
TEST_F(CartaNaJanela, CadaCodigoMostraSuaFigura) {
    const std::pair<int, sf::Color> casos[] = {
        {0, Cores::Coringa}, {1, Cores::Carta1}, {2, Cores::Carta2},  {3, Cores::Carta3},
        {-1, Cores::Verso},  {4, Cores::Verso},  {100, Cores::Verso},
    };
    for (const auto& [codigo, cor] : casos) {
        const sf::Image imagem = Desenha(Carta(codigo), 100, 100);
        EXPECT_TRUE(CorEm(imagem, 150, 168, cor)) << "code " << codigo;
    }
}

// With three empty textures passed in, the joker can only come from a picture of its own.
TEST_F(CartaNaJanela, CoringaNaoDependeDasFigurasDosTipos) {
    const sf::Texture vazia;
    janela.clear(sf::Color::Black);
    Carta(0).imprimeCarta(vazia, vazia, vazia, janela, 100, 100);
    EXPECT_TRUE(CorEm(Captura(janela), 150, 168, Cores::Coringa));
}

TEST_F(CartaNaJanela, CobreOTamanhoDaPropriaFiguraNaPosicaoDada) {
    const sf::Texture pequena = TexturaSolida(60, 80, sf::Color(10, 200, 200));
    janela.clear(sf::Color::Black);
    Carta(2).imprimeCarta(c1, pequena, c3, janela, 749, 100);
    const sf::Image imagem = Captura(janela);
    // 60 by 80 from (749, 100) fills columns 749 to 808 and rows 100 to 179. The exact count rules
    // out scaling, and the four black points lie just outside each edge.
    EXPECT_EQ(ContaCor(imagem, {0, 0, 900, 550}, sf::Color(10, 200, 200)), 60 * 80);
    EXPECT_TRUE(CorEm(imagem, 749, 100, sf::Color(10, 200, 200)));
    EXPECT_TRUE(CorEm(imagem, 808, 179, sf::Color(10, 200, 200)));
    for (auto [x, y] : {std::pair{748u, 100u}, {749u, 99u}, {809u, 100u}, {749u, 180u}}) {
        EXPECT_TRUE(CorEm(imagem, x, y, sf::Color::Black));
    }
}

TEST_F(CartaNaJanela, SlotLivreMostraOVerso) {
    Lista mao;
    bool Ok = false;
    mao.inserePorPosicao(Carta(0), 1, Ok);
    mao.inserePorPosicao(Carta(3), 3, Ok);
    Carta tirada;
    mao.removePorPosicao(tirada, 3, Ok); // leaves a stored joker code behind in slot 3
    // Slot 0 was never filled and slot 3 was emptied: the free mark must win over whatever code is
    // stored.
    const std::pair<int, sf::Color> casos[] = {
        {0, Cores::Verso}, {1, Cores::Coringa}, {3, Cores::Verso}};
    for (const auto& [slot, cor] : casos) {
        janela.clear(sf::Color::Black);
        mao.imprimeElemento(slot, c1, c2, c3, janela, 200, 200);
        EXPECT_TRUE(CorEm(Captura(janela), 250, 268, cor)) << "slot " << slot;
    }
}
