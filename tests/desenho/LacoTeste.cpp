// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Aberturas.h"
#include "Baralhos.h"
#include "Pixels.h"

#include "Escala.h"
#include "Figuras.h"
#include "Janela.h"
#include "Jogo.h"
#include "Laco.h"
#include "Menu.h"
#include "MudarCartas.h"
#include "Paginas.h"

#include "PedidoDeFechar.h"
#include "Plataforma.h"
#include "PlataformaX11.h"
#include "Recursos.h"
#include "RelogioFalso.h"
#include "Sfml.h"

#include <SFML/Window/Context.hpp>

#include <GL/glx.h>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <ostream>
#include <thread>
#include <utility>
#include <vector>

namespace {
const sf::Color Tipo1(250, 120, 0), Tipo2(0, 200, 120), Tipo3(120, 0, 220);

// Runs a screen's loop and closes its window after a while by the loop's clock, as a player
// leaving it alone; `noMeio` runs once, at the pass where `quando` has come.
class Deixada : public Tela {
  public:
    Deixada(Tela& tela, sf::RenderWindow& janela, const Relogio& relogio, sf::Time por)
        : tela(tela), janela(janela), relogio(relogio), fim(relogio.agora() + por) {}
    bool trataEvento(const Evento& e, sf::RenderWindow& j) override {
        return tela.trataEvento(e, j);
    }
    bool fimDoQuadro() override {
        if (noMeio && relogio.agora() >= quando) {
            std::exchange(noMeio, nullptr)();
        }
        if (relogio.agora() >= fim) {
            janela.close();
        }
        return tela.fimDoQuadro();
    }
    void desenha(sf::RenderTarget& j) override {
        quadros.push_back(relogio.agora());
        tela.desenha(j);
    }
    bool querFigurasLidas() const override { return figuras || tela.querFigurasLidas(); }
    void noMomento(sf::Time t, std::function<void()> f) {
        quando = t;
        noMeio = std::move(f);
    }

    std::vector<sf::Time> quadros; // when each frame was drawn
    bool figuras = false;          // wakes for pictures read ahead, as the menu does

  private:
    Tela& tela;
    sf::RenderWindow& janela;
    const Relogio& relogio;
    sf::Time fim;
    sf::Time quando;
    std::function<void()> noMeio;
};

// Sends the menu window a close request over a connection of our own.
void PedeParaFechar(const sf::Window& janela) {
    Display* conexao = XOpenDisplay(nullptr);
    ASSERT_NE(conexao, nullptr);
    PedeParaFechar(conexao, Sfml::Alca(janela));
    XCloseDisplay(conexao);
}

// Passes until the windows have nothing more to say (mapping, first exposures), settled on
// that and not on a quiet moment, which a slow machine has before a late event. A round trip on
// SFML's connection (where the windows were made) has the server handle every request made so
// far and send what they stirred up; one on ours then has that read. A wait that finds
// nothing at once after them finds nothing left.
void Assenta(std::initializer_list<Laco*> lacos) {
    const sf::Context contexto; // current on SFML's connection
    Display* sfml = glXGetCurrentDisplay();
    ASSERT_NE(sfml, nullptr);
    for (int vez = 0; vez < 1000; ++vez) {
        for (Laco* laco : lacos) {
            laco->passo();
        }
        XSync(sfml, False);
        XSync(Plataforma::X11::Conexao(), False);
        if (Plataforma::Espera(sf::Time::Zero) == Plataforma::Despertar::Prazo) {
            return;
        }
    }
    ADD_FAILURE() << "the windows never settled";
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

    JanelaDeTela janela;
    const sf::Texture c1 = TexturaSolida(101, 137, Tipo1);
    const sf::Texture c2 = TexturaSolida(101, 137, Tipo2);
    const sf::Texture c3 = TexturaSolida(101, 137, Tipo3);
    TelaDoJogo tela{c1, c2, c3};
};
} // namespace

TEST_F(LacoDoJogo, JanelaEmRepousoAcordaPoucoEQuaseNaoDesenha) {
    // The game's own window, whose events the platform waits for and of which X11 says when it
    // is uncovered, and one SFML made itself, of which nobody says either: that one naps and
    // draws every few seconds, so an uncovered window comes back soon; the other blocks until
    // something happens and draws only its first frame.
    sf::RenderWindow daSfml;
    Sfml::CriaJanela(daSfml, {900, 550}, "Quirindal!", sf::Style::Titlebar | sf::Style::Close);
    ASSERT_TRUE(Plataforma::AvisaExposicao(Sfml::Alca(janela)));
    ASSERT_FALSE(Plataforma::AvisaExposicao(Sfml::Alca(daSfml)));
    ASSERT_TRUE(Plataforma::EsperaPossivel(Sfml::Alca(janela)));
    ASSERT_FALSE(Plataforma::EsperaPossivel(Sfml::Alca(daSfml)));
    const struct {
        const char* qual;
        sf::RenderWindow& janela;
        bool periodica;
    } casos[] = {{"the game's window", janela, false}, {"SFML's window", daSfml, true}};
    for (const auto& c : casos) {
        RelogioFalso relogio;
        const sf::Time inicio = relogio.agora();
        Deixada deixada(tela, c.janela, relogio, sf::seconds(60.f));
        Laco laco(c.janela, deixada, relogio);
        EXPECT_EQ(laco.bloqueia(), !c.periodica) << c.qual;
        laco.roda();
        if (!c.periodica) {
            // The made-up wait lets a second pass each time: nothing came, nothing is drawn.
            EXPECT_TRUE(relogio.sonos.empty()) << c.qual << ": no naps at all";
            ASSERT_FALSE(relogio.esperas.empty()) << c.qual;
            for (const auto& e : relogio.esperas) {
                EXPECT_FALSE(e.limite) << c.qual << ": nothing is due, ever";
            }
            ASSERT_FALSE(deixada.quadros.empty()) << c.qual;
            EXPECT_EQ(deixada.quadros.front(), inicio) << c.qual;
            EXPECT_EQ(std::count_if(deixada.quadros.begin(), deixada.quadros.end(),
                                    [&](sf::Time t) { return t > inicio + sf::seconds(1.f); }),
                      0)
                << c.qual << ": left alone, it draws nothing more";
            continue;
        }
        EXPECT_TRUE(relogio.esperas.empty()) << c.qual << ": it naps, never blocks";

        ASSERT_FALSE(deixada.quadros.empty()) << c.qual;
        EXPECT_EQ(deixada.quadros.front(), inicio) << c.qual << ": the first frame at once";
        if (c.periodica) {
            std::vector<sf::Time> intervalos;
            for (std::size_t i = 1; i < deixada.quadros.size(); ++i) {
                intervalos.push_back(deixada.quadros[i] - deixada.quadros[i - 1]);
            }
            ASSERT_FALSE(intervalos.empty()) << c.qual;
            EXPECT_GE(*std::min_element(intervalos.begin(), intervalos.end()), sf::seconds(1.f));
            EXPECT_LE(*std::max_element(intervalos.begin(), intervalos.end()), sf::seconds(5.f));
        } else {
            // The mapped window's first Expose may come a pass late: count from a second on.
            const auto depois =
                std::count_if(deixada.quadros.begin(), deixada.quadros.end(),
                              [&](sf::Time t) { return t > inicio + sf::seconds(1.f); });
            EXPECT_EQ(depois, 0) << c.qual << ": left alone, it draws nothing more";
        }
        // Once settled, at most 30 wake-ups a second, none longer than a click may wait.
        const auto sonos =
            relogio.sonosEntre(inicio + sf::seconds(1.f), inicio + sf::seconds(60.f));
        EXPECT_LE(sonos.size(), 30u * 59u) << c.qual;
        const auto maisLongo =
            std::max_element(sonos.begin(), sonos.end(),
                             [](const auto& a, const auto& b) { return a.duracao < b.duracao; });
        ASSERT_NE(maisLongo, sonos.end()) << c.qual;
        EXPECT_LE(maisLongo->duracao, sf::milliseconds(50)) << c.qual;
    }
}

TEST_F(LacoDoJogo, JanelaDescobertaDesenhaDeNovo) {
    Laco laco(janela, tela);
    EXPECT_TRUE(laco.passo()) << "the first frame comes at once";
    Assenta({&laco}); // the Expose of the window's own mapping may still be on its way
    EXPECT_FALSE(laco.passo()) << "nothing changed";
    // What the server sends when another window moves off part of it.
    Display* conexao = XOpenDisplay(nullptr);
    ASSERT_NE(conexao, nullptr);
    XClearArea(conexao, Sfml::Alca(janela), 10, 10, 50, 50, True);
    XSync(conexao, False);
    XCloseDisplay(conexao);
    bool desenhou = false;
    for (sf::Clock espera; !desenhou && espera.getElapsedTime() < sf::seconds(5.f);) {
        desenhou = laco.passo();
        sf::sleep(sf::milliseconds(10));
    }
    EXPECT_TRUE(desenhou) << "an uncovered window draws again";
}

TEST_F(LacoDoJogo, SonoCurtoLogoAposUmCliqueELongoDepois) {
    // Where the loop naps: a window of SFML's own.
    sf::RenderWindow daSfml;
    Sfml::CriaJanela(daSfml, {900, 550}, "Quirindal!", sf::Style::Titlebar | sf::Style::Close);
    daSfml.setView(janela.getView());
    RelogioFalso relogio;
    const sf::Time inicio = relogio.agora();
    const sf::Time clique = inicio + sf::seconds(10.f);
    Deixada deixada(tela, daSfml, relogio, sf::seconds(12.f));
    Laco laco(daSfml, deixada, relogio);
    ASSERT_FALSE(laco.bloqueia());
    deixada.noMomento(clique, [&] { laco.guarda(CliqueEm(250, 500)); }); // "Comprar"
    laco.roda();

    const auto longe = [](const std::vector<RelogioFalso::Sono>& sonos) {
        std::size_t n = 0;
        for (const auto& s : sonos) {
            n += s.duracao > sf::microseconds(2500);
        }
        return n;
    };
    // The click is taken at the pass after `clique`, so the naps change one pass later.
    const auto antes = relogio.sonosEntre(inicio + sf::seconds(1.f), clique);
    const auto logoDepois =
        relogio.sonosEntre(clique + sf::milliseconds(60), clique + sf::milliseconds(400));
    const auto bemDepois = relogio.sonosEntre(clique + sf::seconds(1.f), clique + sf::seconds(2.f));
    ASSERT_FALSE(antes.empty());
    ASSERT_FALSE(logoDepois.empty());
    ASSERT_FALSE(bemDepois.empty());
    EXPECT_EQ(longe(antes), antes.size()) << "alone, the loop sleeps long";
    EXPECT_EQ(longe(logoDepois), 0u) << "after a click, a press waits 2.5 ms at most";
    EXPECT_EQ(longe(bemDepois), bemDepois.size()) << "and it sleeps long again";
    // The click changed the table: a frame right away, not at the periodic redraw.
    const auto quadroDoClique = std::find_if(deixada.quadros.begin(), deixada.quadros.end(),
                                             [&](sf::Time t) { return t >= clique; });
    ASSERT_NE(quadroDoClique, deixada.quadros.end());
    EXPECT_LE(*quadroDoClique - clique, sf::milliseconds(60));
}

TEST_F(LacoDoJogo, BloqueadaAcordaParaCadaCoisaQueAcontece) {
    // The made-up wait returns a second after it began, or at its limit; what "happened" is
    // made by the test then. A click is taken at the pass right after the wait that brought it,
    // with no nap in between, and the loop waits with no limit before and after.
    RelogioFalso relogio;
    const sf::Time inicio = relogio.agora();
    Deixada deixada(tela, janela, relogio, sf::seconds(20.f));
    Laco laco(janela, deixada, relogio);
    ASSERT_TRUE(laco.bloqueia());
    std::vector<sf::Time> cliques;
    relogio.aoAguardar = [&] {
        const sf::Time agora = relogio.agora();
        if (cliques.size() < 3 && agora >= inicio + sf::seconds(5.f * (cliques.size() + 1))) {
            cliques.push_back(agora);
            laco.guarda(CliqueEm(250, 500)); // "Comprar": the table changes
        }
    };
    laco.roda();

    EXPECT_TRUE(relogio.sonos.empty());
    ASSERT_EQ(cliques.size(), 3u);
    for (const sf::Time clique : cliques) {
        EXPECT_NE(std::find(deixada.quadros.begin(), deixada.quadros.end(), clique),
                  deixada.quadros.end())
            << "the click at " << clique.asSeconds() << " s is drawn at once";
    }
    for (const auto& e : relogio.esperas) {
        EXPECT_FALSE(e.limite) << "at " << e.inicio.asSeconds() << " s";
        EXPECT_FALSE(e.comAviso) << "the table takes no pictures read ahead";
    }
    // One wait a second of made-up time, one pass after each, one more after each frame.
    EXPECT_LE(relogio.esperas.size(), 20u);
}

TEST_F(LacoDoJogo, SoATelaQueTomaFigurasLidasAcordaPorElas) {
    // The menu, while it makes the textures of the pictures read ahead, wakes when one is
    // ready; any other screen would find nothing to do, and leaves it for the menu.
    for (const bool figuras : {true, false}) {
        if (!janela.isOpen()) {
            AbreJanela(janela, 900, 550, "Quirindal!"); // closed by the case before
        }
        RelogioFalso relogio;
        Deixada deixada(tela, janela, relogio, sf::seconds(5.f));
        deixada.figuras = figuras;
        Laco laco(janela, deixada, relogio);
        laco.roda();
        ASSERT_FALSE(relogio.esperas.empty());
        for (const auto& e : relogio.esperas) {
            EXPECT_EQ(e.comAviso, figuras);
        }
    }
    // The menu wakes for them while it has some to make, and for nothing once all are made.
    EXPECT_FALSE(TelaDoMenu().querFigurasLidas());
    TelaDoMenu menu;
    menu.adianta = true;
    Recursos::EsqueceFiguras();
    {
        const Recursos::Preparacao preparacao({Figuras::Botao}, {});
        EXPECT_TRUE(menu.querFigurasLidas());
        while (Recursos::GuardaUmaPreparada() || !Recursos::PreparacaoTerminada()) {
            std::this_thread::yield();
        }
        EXPECT_FALSE(menu.querFigurasLidas());
    }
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

    // A window uncovered shows nothing until it draws again: when it is brought back to the
    // front, or when the pointer comes into it.
    for (const TipoDeEvento tipo : {TipoDeEvento::Voltou, TipoDeEvento::Entrou}) {
        laco.guarda(DeTipo(tipo));
        EXPECT_TRUE(laco.passo()) << static_cast<int>(tipo);
    }
}

// The menu open and drawn, for a screen to open over it.
struct MenuAberto {
    MenuAberto() {
        AbreJanela(janela, 800, 600, "Menu de Opções");
        laco.passo();
    }
    JanelaDeTela janela;
    TelaDoMenu tela;
    Laco laco{janela, tela};
};

// A reading page opened over it, as its button opens one, with a loop of its own.
template <class Cena> struct PaginaAberta {
    explicit PaginaAberta(const Ficha& ficha) {
        AbreJanela(janela, ficha);
        laco.emplace(janela, tela);
    }
    JanelaDeTela janela;
    TelaDeLeitura<Cena> tela;
    std::optional<Laco> laco; // made once the window is open, as RodaTela does
};

TEST(Laco, EventosDoMenuSaoGuardadosEnquantoOutraTelaRoda) {
    MenuAberto menu;
    {
        PaginaAberta<CenaTutorial> tutorial(Telas::Tutorial());
        PedeParaFechar(menu.janela);
        // Half a second of the inner loop at least, and until the request has arrived.
        sf::Clock espera;
        while ((menu.laco.guardados() == 0 || espera.getElapsedTime() < sf::seconds(0.5f)) &&
               espera.getElapsedTime() < sf::seconds(10)) {
            tutorial.laco->passo();
            sf::sleep(sf::milliseconds(10));
        }
        EXPECT_GE(menu.laco.guardados(), 1u) << "the inner loop takes the menu's events";
        EXPECT_TRUE(menu.janela.isOpen()) << "and keeps them for the menu to handle";
        tutorial.janela.close();
    }
    menu.laco.passo();
    EXPECT_FALSE(menu.janela.isOpen())
        << "the kept close request is handled when the menu runs again";
    EXPECT_EQ(menu.laco.guardados(), 0u);
}

TEST(Laco, JanelaDestruidaPorOutroProgramaAcabaComoSeFechada) {
    MenuAberto menu;
    {
        PaginaAberta<CenaSobre> sobre(Telas::Sobre());
        sobre.laco->passo();
        const sf::WindowHandle alca = Sfml::Alca(sobre.janela);
        // As `xdotool windowclose` does: any client may destroy any window.
        Display* outro = XOpenDisplay(nullptr);
        ASSERT_NE(outro, nullptr);
        XDestroyWindow(outro, alca);
        XSync(outro, False);
        XCloseDisplay(outro);
        // Asking about it now fails with BadWindow, which Xlib's own handler would end the
        // program for.
        EXPECT_TRUE(Plataforma::AreaDaJanela(alca).vazio());
        const Plataforma::Moldura moldura = Plataforma::MolduraDe(alca);
        EXPECT_EQ(moldura.topo + moldura.base + moldura.esquerda + moldura.direita, 0);
        sf::Clock espera;
        while (sobre.janela.isOpen() && espera.getElapsedTime() < sf::seconds(5)) {
            sobre.laco->passo();
            sf::sleep(sf::milliseconds(10));
        }
        EXPECT_FALSE(sobre.janela.isOpen()) << "its screen ends as if its window had been closed";
    }
    menu.laco.passo();
    EXPECT_TRUE(menu.janela.isOpen()) << "the menu carries on";
    EXPECT_EQ(menu.laco.guardados(), 0u);
}

TEST(Laco, CliquesLevadosAUmXPelaMesmaVistaDoDesenho) {
    for (const double escala : {1.0, 1.25, 1.5, 1.75, 2.0, 3.0}) {
        const sf::Vector2u pixels(Escala::EmPixels(754, escala), Escala::EmPixels(665, escala));
        sf::RenderTexture alvo;
        ASSERT_TRUE(Sfml::Dimensiona(alvo, pixels));
        alvo.setView(VistaEmUmX(pixels, escala));
        for (const sf::Vector2i p :
             {sf::Vector2i(0, 0), sf::Vector2i(1, 1), sf::Vector2i(599, 190),
              sf::Vector2i(600, 191),
              sf::Vector2i(static_cast<int>(pixels.x) - 1, static_cast<int>(pixels.y) - 1)}) {
            const sf::Vector2f clique = EmUmX(alvo, sf::Vector2f(p));
            // Where drawing puts that 1x point is the pixel clicked.
            const sf::Vector2f desenho = alvo.mapPixelToCoords(p);
            EXPECT_NEAR(clique.x, desenho.x, 1e-3) << escala << " " << p.x;
            EXPECT_NEAR(clique.y, desenho.y, 1e-3) << escala << " " << p.y;
        }
        // A device pixel on a whole 1x point is that point exactly: box edges hold.
        const float k = 4.f * static_cast<float>(escala);
        EXPECT_EQ(EmUmX(alvo, {300 * k, 95 * k}), sf::Vector2f(1200, 380)) << escala;
    }
}

TEST(Laco, DoisCliquesNoMesmoQuadroDaEscolha) {
    JanelaDeTela janela;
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
// The kind pictures and records as the menu has them at start.
struct Cartas {
    EstadoMenu menu;
    Cartas() { menu.carregaCartasPadrao(); }
};

struct Caso {
    const char* nome; // as googletest names the case: letters only
    unsigned largura, altura;
    std::function<std::unique_ptr<Tela>(Cartas&)> cria;
};

const Caso CasosFirmes[] = {
    {"menu", 800, 600, [](Cartas&) { return std::make_unique<TelaDoMenu>(); }},
    // 28 cards, a full hand, lost.
    {"jogo", 900, 550,
     [](Cartas& cartas) {
         auto t =
             std::make_unique<TelaDoJogo>(cartas.menu.TexC1, cartas.menu.TexC2, cartas.menu.TexC3);
         std::vector<int> cartasExtras(10, 1);
         Preenche(t->jogo.Baralho, cartasExtras);
         PreencheMao(t->jogo.Mao, {1, 2, 3, 1, 0});
         t->jogo.contAdd = t->jogo.contRem = true;
         return t;
     }},
    // The selection after two picks.
    {"escolha", 754, 665,
     [](Cartas& cartas) {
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
    {"tutorial", 800, 600, [](Cartas&) { return std::make_unique<TelaDeLeitura<CenaTutorial>>(); }},
    {"sobre", 600, 375, [](Cartas&) { return std::make_unique<TelaDeLeitura<CenaSobre>>(); }},
};

// Every screen, drawn again and again as when its window comes back, opens no file and makes
// no texture after its first frames: each picture was read once and is drawn from then on. A
// screen that reads or copies a picture as it draws does it in every frame, and one that does
// it now and then (a cache too small, a check every few frames) within a few dozen. More frames
// would show nothing more, only take minutes where the driver is slow (armhf's softpipe under
// qemu: over a second a frame); each screen is a case of its own, so they run side by side.
constexpr int QuadrosContados = 30;

// What googletest prints of a case (in ctest's names too).
void PrintTo(const Caso& caso, std::ostream* saida) { *saida << caso.nome; }

class QuadrosFirmes : public testing::TestWithParam<Caso> {};
} // namespace

TEST_P(QuadrosFirmes, NaoLeemArquivosNemCriamTexturas) {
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
    const Caso& caso = GetParam();
    JanelaDeTela janela;
    AbreJanela(janela, caso.largura, caso.altura, "firme");
    const std::unique_ptr<Tela> tela = caso.cria(cartas);
    Laco laco(janela, *tela);
    // A few frames first: the driver settles what it builds lazily.
    for (int i = 0; i < 3; ++i) {
        laco.guarda(DeTipo(TipoDeEvento::Voltou));
        laco.passo();
    }
    const Aberturas antes = Aberturas::agora();
    for (int i = 0; i < QuadrosContados; ++i) {
        laco.guarda(DeTipo(TipoDeEvento::Voltou));
        laco.passo();
    }
    const Aberturas depois = Aberturas::agora();
    EXPECT_EQ(laco.quadros(), 3u + QuadrosContados);
    EXPECT_EQ(depois.arquivos - antes.arquivos, 0);
    EXPECT_EQ(depois.texturas - antes.texturas, 0);
}

INSTANTIATE_TEST_SUITE_P(Laco, QuadrosFirmes, testing::ValuesIn(CasosFirmes),
                         [](const testing::TestParamInfo<Caso>& info) { return info.param.nome; });

// --- The platform's wait between passes ----------------------------------------------------

namespace {
// Sends the window a left press at (x, y) over a connection of our own, as the server would.
void ApertaPorFora(const sf::Window& janela, int x, int y) {
    Display* outro = XOpenDisplay(nullptr);
    ASSERT_NE(outro, nullptr);
    XEvent e{};
    e.xbutton.type = ButtonPress;
    e.xbutton.window = Sfml::Alca(janela);
    e.xbutton.root = DefaultRootWindow(outro);
    e.xbutton.button = Button1;
    e.xbutton.x = x;
    e.xbutton.y = y;
    e.xbutton.same_screen = True;
    XSendEvent(outro, Sfml::Alca(janela), False, ButtonPressMask, &e);
    XSync(outro, False);
    XCloseDisplay(outro);
}

// Every wait here has a limit, so none can block a test: the reason it ended is what counts.
const sf::Time Longo = sf::seconds(10.f);
const sf::Time Curto = sf::milliseconds(200);
} // namespace

TEST_F(LacoDoJogo, EsperaAcabaPorCadaCoisaQueAcontece) {
    using Plataforma::Despertar;
    Laco laco(janela, tela);
    Assenta({&laco});
    EXPECT_EQ(Plataforma::Espera(Curto), Despertar::Prazo) << "nothing happens";

    // A picture read ahead is waiting, until it is taken.
    Plataforma::LevantaAviso();
    EXPECT_EQ(Plataforma::Espera(Longo), Despertar::Aviso);
    EXPECT_EQ(Plataforma::Espera(Longo), Despertar::Aviso) << "until it is taken";
    EXPECT_EQ(Plataforma::Espera(Curto, false), Despertar::Prazo) << "unless not watched";
    Plataforma::LevantaAviso(); // raised twice is raised once
    Plataforma::BaixaAviso();
    EXPECT_EQ(Plataforma::Espera(Curto), Despertar::Prazo);
    Plataforma::BaixaAviso(); // and lowered twice, once
    EXPECT_EQ(Plataforma::Espera(Curto), Despertar::Prazo);

    // A press, on SFML's connection: the wait ends, and again while Xlib holds it unread.
    ApertaPorFora(janela, 250, 500);
    EXPECT_EQ(Plataforma::Espera(Longo), Despertar::Evento);
    EXPECT_EQ(Plataforma::Espera(Longo), Despertar::Evento) << "read from the socket, not taken";
    laco.passo();
    EXPECT_EQ(Plataforma::Espera(Curto), Despertar::Prazo) << "taken by the loop";

    // Uncovered: heard on our own connection.
    Display* outro = XOpenDisplay(nullptr);
    ASSERT_NE(outro, nullptr);
    XClearArea(outro, Sfml::Alca(janela), 10, 10, 50, 50, True);
    XSync(outro, False);
    XCloseDisplay(outro);
    EXPECT_EQ(Plataforma::Espera(Longo), Despertar::Evento);
    Assenta({&laco});
    EXPECT_EQ(Plataforma::Espera(Curto), Despertar::Prazo);
}

TEST_F(LacoDoJogo, EventosDeJanelaQueSeFoiNaoAcordamAEspera) {
    using Plataforma::Despertar;
    Laco laco(janela, tela);
    {
        // A screen's window that gets a press nobody reads, then goes.
        JanelaDeTela outra;
        AbreJanela(outra, Telas::Sobre());
        TelaDeLeitura<CenaSobre> sobre;
        Laco lacoDaOutra(outra, sobre);
        Assenta({&laco, &lacoDaOutra});
        EXPECT_EQ(Plataforma::Espera(Curto), Despertar::Prazo);
        ApertaPorFora(outra, 10, 10);
        EXPECT_EQ(Plataforma::Espera(Longo), Despertar::Evento);
        EXPECT_EQ(Plataforma::Espera(Longo), Despertar::Evento) << "held by Xlib, unread";
    }
    Assenta({&laco});
    EXPECT_EQ(Plataforma::Espera(Curto), Despertar::Prazo)
        << "what was left for a window that is gone is no news";
}
