// SPDX-FileCopyrightText: 2027 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The run's scale following the desktop's while windows are open: Xft.dpi changed in the root
// window's X resources, as `xrdb -merge` changes it, heard on the game's own connection, and
// what the seams do then: windows at their new size and place, texts and pictures drawn at the
// new scale, the outer window drawn again while a screen runs over it, the game's state kept.
#include "Pixels.h"

#include "Escala.h"
#include "EscalaDoDesktop.h"
#include "Janela.h"
#include "Jogo.h"
#include "Laco.h"
#include "Menu.h"
#include "Paginas.h"
#include "Plataforma.h"
#include "PlataformaX11.h"
#include "Recursos.h"
#include "Sfml.h"
#include "Telas.h"

#include <SFML/System/Clock.hpp>

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {
// The root window's X resources, set over a connection of the test's own.
void PoeRecursos(const std::string& texto) {
    Display* outro = XOpenDisplay(nullptr);
    ASSERT_NE(outro, nullptr);
    XChangeProperty(outro, DefaultRootWindow(outro), XA_RESOURCE_MANAGER, XA_STRING, 8,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(texto.data()),
                    static_cast<int>(texto.size()));
    XSync(outro, False);
    XCloseDisplay(outro);
}

// Until the game's connection has heard that the desktop's settings changed (not taken: the
// next SegueAEscalaDoDesktop takes it).
void EsperaOuvir() {
    sf::Clock espera;
    while (espera.getElapsedTime() < sf::seconds(10)) {
        Plataforma::X11::Escuta();
        if (Plataforma::X11::Atual()->ajustesMudaram) {
            return;
        }
        Plataforma::Espera(sf::milliseconds(50));
    }
    ADD_FAILURE() << "the change of the X resources was never heard";
}

// Where the window lies on the screen, as the X server has it.
Plataforma::Retangulo NaTela(const sf::Window& janela) {
    XSync(Plataforma::X11::Conexao(), False);
    return Plataforma::AreaDaJanela(Sfml::Alca(janela));
}

bool DentroDaTela(const Plataforma::Retangulo& r) {
    return r.x >= 0 && r.y >= 0 && r.x + r.largura <= 1280 && r.y + r.altura <= 1024;
}

sf::Vector2u EmPixels(const Ficha& tela) {
    return {Escala::EmPixels(tela.tamanho.largura), Escala::EmPixels(tela.tamanho.altura)};
}

unsigned Em(unsigned umX) { return static_cast<unsigned>(umX * Escala::Atual()); }

// The deck's codes, head first; the deck itself is walked with its own operations.
std::vector<int> Codigos(Fila& baralho) {
    std::vector<int> codigos;
    for (int i = 0; i < baralho.getTamanho(); ++i) {
        Carta c;
        bool ok = false;
        baralho.remove(c, ok);
        codigos.push_back(c.getCodigo());
        baralho.insere(c, ok);
    }
    return codigos;
}

// Each test starts at 1x with nothing kept, and leaves it so.
class Reescala : public testing::Test {
  protected:
    Reescala() {
        Escala::Define(1.0);
        Escala::Segura(false);
        Recursos::EsqueceFiguras();
        PoeRecursos("Xft.dpi:\t96\n");
        EsperaOuvir();
        Plataforma::AjustesMudaram();
    }
    ~Reescala() override {
        Escala::Define(1.0);
        Escala::Segura(false);
        Recursos::EsqueceFiguras();
    }
};
} // namespace

// The menu with the table open over it, mid-game: Xft.dpi 120 makes 1.25 (this screen fits
// more); both windows take their new size at once, wholly on the screen, the table centred over
// the menu; the table is drawn at the new scale with the game as it was, and the menu, whose
// loop doesn't pass meanwhile, is drawn again as its new size arrives.
TEST_F(Reescala, XftDpiNovoPoeAsJanelasAbertasNaNovaEscala) {
    JanelaDeTela menu;
    ASSERT_TRUE(AbreJanela(menu, Telas::Menu()));
    TelaDoMenu telaDoMenu;
    telaDoMenu.estado.carregaCartasPadrao();
    Laco lacoDoMenu(menu, telaDoMenu);
    lacoDoMenu.passo();
    JanelaDeTela mesa;
    ASSERT_TRUE(AbreJanela(mesa, Telas::Jogo()));
    EstadoMenu& e = telaDoMenu.estado;
    TelaDoJogo jogo(e.TexC1, e.TexC2, e.TexC3);
    Laco lacoDaMesa(mesa, jogo);
    lacoDaMesa.guarda(CliqueEm(250, 500)); // "Comprar": the head card into slot 0
    lacoDaMesa.passo();
    const std::vector<int> baralho = Codigos(jogo.jogo.Baralho);
    const Carta comprada = jogo.jogo.Mao.getListaEstatica(0);
    const unsigned quadrosDoMenu = lacoDoMenu.quadros();

    PoeRecursos("Xft.dpi:\t120\n");
    EsperaOuvir();
    sf::Image quadro;
    lacoDaMesa.aoTerminarQuadro([&](sf::RenderWindow& j) { quadro = Captura(j); });
    sf::Clock espera;
    while ((Escala::Atual() == 1.0 || lacoDoMenu.quadros() == quadrosDoMenu ||
            quadro.getSize() != EmPixels(Telas::Jogo())) &&
           espera.getElapsedTime() < sf::seconds(10)) {
        lacoDaMesa.passo();
        Plataforma::Espera(sf::milliseconds(20));
    }
    ASSERT_EQ(Escala::Atual(), 1.25);
    EXPECT_EQ(menu.getSize(), EmPixels(Telas::Menu()));
    EXPECT_EQ(mesa.getSize(), EmPixels(Telas::Jogo()));
    EXPECT_GT(lacoDoMenu.quadros(), quadrosDoMenu) << "the menu drawn again at its new size";
    const Plataforma::Retangulo m = NaTela(menu), j = NaTela(mesa);
    EXPECT_EQ(sf::Vector2u(m.largura, m.altura), EmPixels(Telas::Menu()));
    EXPECT_EQ(sf::Vector2u(j.largura, j.altura), EmPixels(Telas::Jogo()));
    EXPECT_TRUE(DentroDaTela(m) && DentroDaTela(j));
    EXPECT_NEAR(m.x + m.largura / 2, j.x + j.largura / 2, 1) << "the table over the menu";
    EXPECT_NEAR(m.y + m.altura / 2, j.y + j.altura / 2, 1);

    // The same game, drawn at 1.25: the table, the card bought in slot 0, the joker in 4.
    EXPECT_EQ(Codigos(jogo.jogo.Baralho), baralho);
    EXPECT_EQ(jogo.jogo.Mao.getListaEstatica(0), comprada);
    ASSERT_EQ(quadro.getSize(), EmPixels(Telas::Jogo()));
    EXPECT_TRUE(CorEm(quadro, Em(289), Em(168), Cores::Mesa));
    EXPECT_TRUE(CorEm(quadro, Em(696 + 50), Em(368), Cores::Coringa));
    // The menu's card copies were made again at the new density, and draw at their 1x size.
    EXPECT_EQ(e.TexC1.getSize(), sf::Vector2u(202, 274));
    // A click at the new device pixels of "Comprar" buys again.
    const int naMao = jogo.jogo.Mao.getTamanho();
    lacoDaMesa.guarda(Evento{
        TipoDeEvento::CliqueEsquerdo,
        EmUmX(mesa, sf::Vector2f(static_cast<float>(Em(250)), static_cast<float>(Em(500))))});
    lacoDaMesa.passo();
    EXPECT_EQ(jogo.jogo.Mao.getTamanho(), naMao + 1);

    // Nothing heard since: nothing more to do.
    EXPECT_FALSE(SegueAEscalaDoDesktop());
}

// A change that isn't the scale is heard and moves nothing; --escala holds the scale against
// any; a page composed at one size is composed again at the next.
TEST_F(Reescala, SoAEscalaNovaMoveAsJanelasESoSemEscalaDada) {
    JanelaDeTela janela;
    ASSERT_TRUE(AbreJanela(janela, Telas::Tutorial()));
    TelaDeLeitura<CenaTutorial> tutorial;
    Laco laco(janela, tutorial);
    laco.passo();
    laco.passo(); // composed now

    PoeRecursos("Xft.dpi:\t96\nXft.antialias:\t1\n");
    EsperaOuvir();
    EXPECT_FALSE(SegueAEscalaDoDesktop()) << "not the scale";

    Escala::Segura(true);
    PoeRecursos("Xft.dpi:\t192\n");
    EsperaOuvir();
    EXPECT_FALSE(SegueAEscalaDoDesktop()) << "held by --escala";
    EXPECT_EQ(Escala::Atual(), 1.0);

    Escala::Segura(false);
    PoeRecursos("Xft.dpi:\t144\n"); // 1.5
    EsperaOuvir();
    ASSERT_TRUE(SegueAEscalaDoDesktop());
    sf::Image quadro;
    laco.aoTerminarQuadro([&](sf::RenderWindow& j) { quadro = Captura(j); });
    sf::Clock espera;
    while (quadro.getSize() != EmPixels(Telas::Tutorial()) &&
           espera.getElapsedTime() < sf::seconds(10)) {
        laco.passo();
        Plataforma::Espera(sf::milliseconds(20));
    }
    laco.passo(); // composed again, at its new size
    laco.passo();
    ASSERT_EQ(quadro.getSize(), EmPixels(Telas::Tutorial()));
    EXPECT_TRUE(CorEm(quadro, Em(100), Em(100), Cores::FundoTutorial));
    EXPECT_TRUE(CorEm(quadro, Em(200) + 2, 2, Cores::FiguraTutorial));
}
