// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures read ahead on a thread of their own (src/Preparo.h), the screens that find them
// ready (Recursos::Preparacao), and SFML's messages on the way out, which the thread keeps for
// the screens (src/Recados.h). These are the tests tools/testar.sh also runs under
// ThreadSanitizer.

#include "Aberturas.h"
#include "PastaPropria.h"
#include "Pixels.h"

#include "Escala.h"
#include "Janela.h"
#include "Jogo.h"
#include "Menu.h"
#include "MudarCartas.h"
#include "Paginas.h"
#include "Plataforma.h"
#include "Preparo.h"
#include "Recados.h"
#include "Recursos.h"

#include <SFML/System/Err.hpp>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {
namespace fs = std::filesystem;

// A reader that notes which thread read what, and holds back the pictures it is told to until
// they are let go.
class Leitor {
  public:
    Preparo::Leitura leitura() {
        return [this](const std::string& caminho) { return le(caminho); };
    }
    void segura(const std::string& caminho) {
        const std::lock_guard<std::mutex> t(trava);
        presos.insert(caminho);
    }
    void solta(const std::string& caminho) {
        {
            const std::lock_guard<std::mutex> t(trava);
            presos.erase(caminho);
        }
        mudou.notify_all();
    }
    // Waits until the reading of `caminho` has begun.
    void esperaComecar(const std::string& caminho) {
        std::unique_lock<std::mutex> t(trava);
        mudou.wait(t, [&] { return quem.count(caminho) > 0; });
    }
    std::thread::id quemLeu(const std::string& caminho) {
        const std::lock_guard<std::mutex> t(trava);
        return quem.at(caminho);
    }
    std::size_t lidas() {
        const std::lock_guard<std::mutex> t(trava);
        return quem.size();
    }
    std::set<std::string> falham; // these throw

  private:
    Recursos::FiguraLida le(const std::string& caminho) {
        std::unique_lock<std::mutex> t(trava);
        quem[caminho] = std::this_thread::get_id();
        mudou.notify_all();
        mudou.wait(t, [&] { return presos.count(caminho) == 0; });
        if (falham.count(caminho) > 0) {
            throw std::runtime_error("sem memória");
        }
        Recursos::FiguraLida f;
        f.lida = true;
        f.assinatura.arquivo = caminho;
        return f;
    }

    std::mutex trava;
    std::condition_variable mudou;
    std::set<std::string> presos;
    std::map<std::string, std::thread::id> quem;
};

const std::thread::id EstaThread = std::this_thread::get_id();
} // namespace

TEST(Preparo, LeNaOrdemCadaUmaUmaVezEOQueNaoComecouLeQuemPede) {
    Leitor leitor;
    leitor.segura("a");
    Preparo preparo({"a", "b"}, {"c", "d"}, leitor.leitura());
    leitor.esperaComecar("a");
    // "b" waits behind "a", held on the thread: whoever asks first reads it.
    const std::optional<Preparo::Pronta> b = preparo.toma("b");
    ASSERT_TRUE(b);
    EXPECT_EQ(b->lida.assinatura.arquivo, "b");
    EXPECT_EQ(leitor.quemLeu("b"), EstaThread);
    leitor.solta("a");
    const std::optional<Preparo::Pronta> a = preparo.toma("a"); // waits for the thread
    ASSERT_TRUE(a);
    EXPECT_NE(leitor.quemLeu("a"), EstaThread);
    EXPECT_FALSE(preparo.toma("a")) << "taken once";
    EXPECT_FALSE(preparo.toma("z")) << "not on the list";
    // The rest waits for continua(): "c" has not been started, so it is read here.
    ASSERT_TRUE(preparo.toma("c"));
    EXPECT_EQ(leitor.quemLeu("c"), EstaThread);
    preparo.continua();
    ASSERT_TRUE(preparo.toma("d"));
    EXPECT_EQ(leitor.lidas(), 4u);
}

TEST(Preparo, ORestoVemUmDeCadaVezQuandoOAnteriorETomado) {
    Leitor leitor;
    Preparo preparo({}, {"x", "y", "z"}, leitor.leitura());
    preparo.continua();
    leitor.esperaComecar("x");
    // "x" waits untaken, so the thread has not gone on to "y": asked for, it is read here.
    ASSERT_TRUE(preparo.toma("y"));
    EXPECT_EQ(leitor.quemLeu("y"), EstaThread);
    // Taking "x" lets the thread go on to "z".
    std::optional<std::pair<std::string, Preparo::Pronta>> x;
    while (!(x = preparo.tomaPronta())) {
        std::this_thread::yield();
    }
    EXPECT_EQ(x->first, "x");
    leitor.esperaComecar("z");
    EXPECT_TRUE(preparo.toma("z"));
    EXPECT_NE(leitor.quemLeu("z"), EstaThread);
    while (!preparo.acabou()) {
        std::this_thread::yield();
    }
    EXPECT_TRUE(preparo.vazio());
}

TEST(Preparo, ParadoTerminaAFiguraEmCursoENaoComecaOutra) {
    Leitor leitor;
    leitor.segura("a");
    auto preparo = std::make_unique<Preparo>(std::vector<std::string>{"a", "b", "c"},
                                             std::vector<std::string>{"d"}, leitor.leitura());
    leitor.esperaComecar("a");
    preparo->para();
    leitor.solta("a");
    while (!preparo->acabou()) {
        std::this_thread::yield();
    }
    EXPECT_EQ(leitor.lidas(), 1u);
    // What the thread left is still read when asked for.
    ASSERT_TRUE(preparo->toma("c"));
    EXPECT_EQ(leitor.quemLeu("c"), EstaThread);
    preparo.reset();
    EXPECT_EQ(leitor.lidas(), 2u);
}

TEST(Preparo, FimAntesDeTerminarEsperaSoAFiguraEmCurso) {
    // As when "Sair" is clicked while pictures are still being read.
    Leitor leitor;
    leitor.segura("a");
    std::thread quemSolta;
    {
        Preparo preparo({"a", "b"}, {"c"}, leitor.leitura());
        leitor.esperaComecar("a");
        quemSolta = std::thread([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            leitor.solta("a");
        });
    } // para() and join: returns once "a" is read
    quemSolta.join();
    EXPECT_EQ(leitor.lidas(), 1u);
}

TEST(Preparo, FalhaNaThreadFicaParaQuemPede) {
    Leitor leitor;
    leitor.falham = {"a"};
    Preparo preparo({"a"}, {}, leitor.leitura());
    leitor.esperaComecar("a");
    while (!preparo.acabou()) {
        std::this_thread::yield();
    }
    EXPECT_FALSE(preparo.toma("a")) << "nothing kept: the screen reads it itself";
}

namespace {
// What SFML's error stream says, into a string while it lives.
class ErrosDoSfml {
  public:
    ErrosDoSfml() : antes(Recados::TrocaSaida(texto.rdbuf())) {}
    ~ErrosDoSfml() { Recados::TrocaSaida(antes); }
    // How many of SFML's messages name the file: SFML 2 quotes it, SFML 3 gives it on a line
    // of its own (and the absolute path on the next, which isn't counted).
    int vezes(const std::string& arquivo) const {
        int n = 0;
        for (const std::string& marca : {'"' + arquivo + '"', "Provided path: " + arquivo + "\n"}) {
            const std::string t = texto.str();
            for (auto p = t.find(marca); p != std::string::npos; p = t.find(marca, p + 1)) {
                ++n;
            }
        }
        return n;
    }
    // How many times `marca` was written.
    int ocorrencias(const std::string& marca) const {
        int n = 0;
        const std::string t = texto.str();
        for (auto p = t.find(marca); p != std::string::npos; p = t.find(marca, p + 1)) {
            ++n;
        }
        return n;
    }

  private:
    std::ostringstream texto;
    std::streambuf* antes;
};

// SFML says some failures on every frame (a texture it can't make, a context it can't
// activate): each message goes out once per screen, and no screen says more than a few.
TEST(Recados, CadaMensagemUmaVezPorTela) {
    const ErrosDoSfml erros;
    const std::string contexto = "Failed to activate the window's context\n";
    const std::string textura = "Failed to create texture, invalid size (0x0)\n";
    Recados::NovaTela();
    for (int quadro = 0; quadro < 1000; ++quadro) {
        sf::err() << "Failed to activate the window's context" << std::endl;
        sf::err() << "Failed to create texture, invalid size (" << 0 << "x" << 0 << ")"
                  << std::endl;
    }
    EXPECT_EQ(erros.ocorrencias(contexto), 1);
    EXPECT_EQ(erros.ocorrencias(textura), 1);
    // A message of two lines, written in pieces, is one message: said whole, once.
    for (int quadro = 0; quadro < 3; ++quadro) {
        sf::err() << "Failed to load image\n"
                  << "    Provided path: a.png" << std::endl;
    }
    EXPECT_EQ(erros.ocorrencias("Failed to load image\n    Provided path: a.png\n"), 1);

    Recados::NovaTela(); // the next screen may say it again
    sf::err() << "Failed to activate the window's context" << std::endl;
    EXPECT_EQ(erros.ocorrencias(contexto), 2);

    Recados::NovaTela();
    for (int i = 0; i < 1000; ++i) {
        sf::err() << "mensagem " << i << std::endl;
    }
    EXPECT_EQ(erros.ocorrencias("mensagem "), static_cast<int>(Recados::MensagensPorTela));
    EXPECT_EQ(erros.ocorrencias("omitidas"), 1);
}

// A picture file replaced for the length of a test, in a working folder of the test's own
// (the shared one and its files' times stay as they were); it must outlive what reads it.
class FiguraTrocada {
  public:
    explicit FiguraTrocada(std::string caminho) : caminho(std::move(caminho)) {}
    void solida(unsigned largura, unsigned altura, sf::Color cor) const {
        sf::Image imagem;
        Sfml::Preenche(imagem, {largura, altura}, cor);
        ASSERT_TRUE(imagem.saveToFile(caminho));
    }
    void ilegivel() const {
        std::ofstream f(caminho, std::ios::binary | std::ios::trunc);
        f << "isto não é uma figura";
    }

  private:
    const MesaPropria mesa;
    std::string caminho;
};

// Reads every picture ahead as the menu does, and waits until each is a texture.
void PreparaTudo() {
    while (Recursos::GuardaUmaPreparada() || !Recursos::PreparacaoTerminada()) {
        std::this_thread::yield();
    }
}

// The menu as TelaMenu runs it, once it has read every screen's pictures ahead.
struct MenuQueLeu {
    MenuQueLeu() {
        AbreJanela(janela, TamanhoDoMenu, "menu");
        menu.emplace();
        menu->estado.carregaCartasPadrao();
        menu->desenha(janela);
        PreparaTudo();
    }
    const Recursos::Preparacao preparacao{FigurasDoMenu(), FigurasDasTelas()};
    JanelaDeTela janela;
    std::optional<TelaDoMenu> menu;
};

// A point of a screen in 1x pixels, in the device pixels of its frame at this scale.
unsigned Em(unsigned umX, double escala) { return static_cast<unsigned>(umX * escala); }

// The first frame of a screen, read back.
sf::Image PrimeiroQuadro(Tela& tela, Tamanho tamanho) {
    JanelaDeTela janela;
    AbreJanela(janela, tamanho, "primeiro");
    tela.desenha(janela);
    return Captura(janela);
}
} // namespace

// At 1x and at 2x: once the menu has read ahead, no screen opens a file to show its first frame,
// and each shows its pictures; whether it is opened as the game does, its pictures decoded while
// its window opens (Recursos::Abertura, a first one dropped as by a window that didn't open), or
// made without, each picture then decoded as the screen asks for it.
// In a folder of its own: a picture given a new time between its reading ahead and its screen
// is read again, as it must be (a player's new art shows), so another run rewriting the shared
// folder's pictures, even with the same bytes, made a screen open its file here (seen under
// qemu: "Imagens/Sj.jpg at 2", the last picture read, while another run restored it).
TEST(Preparacao, TelasAbremSemLerArquivo) {
    const MesaPropria mesa;
    for (const double escala : {1.0, 2.0}) {
        for (const bool comoOJogo : {true, false}) {
            const std::string caso =
                std::string(comoOJogo ? "as the game opens it" : "made alone") + " at " +
                std::to_string(escala);
            Escala::Define(escala);
            Recursos::EsqueceFiguras();
            MenuQueLeu menu;
            EstadoMenu& e = menu.menu->estado;
            const NomesAbertos abertos;
            const auto abre = [&](const std::vector<std::string>& figuras, auto faz,
                                  Tamanho tamanho) {
                std::optional<Recursos::Abertura> abertura;
                if (comoOJogo) {
                    { const Recursos::Abertura semJanela(figuras); } // nothing took them
                    abertura.emplace(figuras);
                }
                auto tela = faz();
                return PrimeiroQuadro(*tela, tamanho);
            };
            const sf::Image mesaDoJogo = abre(
                FigurasDoJogo(),
                [&] { return std::make_unique<TelaDoJogo>(e.TexC1, e.TexC2, e.TexC3); },
                TamanhoDoJogo);
            const sf::Image escolha = abre(
                FigurasDaEscolha(),
                [&] {
                    return std::make_unique<TelaDeEscolha>(e.TexC1, e.TexC2, e.TexC3, e.c1, e.c2);
                },
                TamanhoDaEscolha);
            const sf::Image tutorial = abre(
                FigurasDoTutorial(), [] { return std::make_unique<TelaDeLeitura<CenaTutorial>>(); },
                TamanhoDoTutorial);
            const sf::Image sobre = abre(
                FigurasDoSobre(), [] { return std::make_unique<TelaDeLeitura<CenaSobre>>(); },
                TamanhoDoSobre);
            for (const std::string& nome : abertos.lista()) {
                EXPECT_EQ(nome.find("Imagens/"), std::string::npos) << nome << ", " << caso;
            }
            EXPECT_TRUE(CorEm(mesaDoJogo, Em(289, escala), Em(168, escala), Cores::Mesa)) << caso;
            EXPECT_TRUE(CorEm(mesaDoJogo, Em(100 + 50, escala), Em(368, escala), Cores::Verso))
                << caso;
            EXPECT_TRUE(CorEm(mesaDoJogo, Em(696 + 50, escala), Em(368, escala), Cores::Coringa))
                << caso;
            EXPECT_TRUE(CorEm(escolha, Em(5, escala), Em(100, escala), Cores::FundoEscolha))
                << caso;
            EXPECT_TRUE(CorEm(tutorial, Em(100, escala), Em(100, escala), Cores::FundoTutorial))
                << caso;
            EXPECT_TRUE(CorEm(tutorial, Em(200, escala), Em(0, escala), Cores::FiguraTutorial))
                << caso;
            EXPECT_TRUE(CorEm(sobre, Em(595, escala), Em(200, escala), Cores::FundoSobre)) << caso;
            // Nothing the screens' openings read is left for the menu's loop to wake for.
            EXPECT_NE(Plataforma::Espera(sf::Time::Zero), Plataforma::Despertar::Aviso) << caso;
        }
    }
    Recursos::EsqueceFiguras();
    Escala::Define(1.0);
}

// At 1x a hand on a menu button decodes that screen's pictures before the click, and moving on
// gives them back: whichever button it rested on, each screen then opens as the game opens it,
// reading no file and showing its pictures, and nothing is left for the menu's loop to wake for.
TEST(Preparacao, MenuDecodificaATelaSobOPonteiro) {
    const MesaPropria mesa;
    Recursos::EsqueceFiguras();
    {
        MenuQueLeu menu;
        const NomesAbertos abertos;
        // Over "Tutorial", between the buttons, over "Jogar", along it, and then the click.
        for (const int y : {220, 170, 120, 125}) {
            EXPECT_FALSE(menu.menu->trataEvento(Movida(400, y), menu.janela)) << y;
        }
        EstadoMenu& e = menu.menu->estado;
        sf::Image mesaDoJogo, tutorial;
        {
            const Recursos::Abertura comoOJogo(FigurasDoJogo());
            TelaDoJogo jogo(e.TexC1, e.TexC2, e.TexC3);
            mesaDoJogo = PrimeiroQuadro(jogo, TamanhoDoJogo);
        }
        {
            const Recursos::Abertura comoOJogo(FigurasDoTutorial());
            TelaDeLeitura<CenaTutorial> leitura;
            tutorial = PrimeiroQuadro(leitura, TamanhoDoTutorial);
        }
        for (const std::string& nome : abertos.lista()) {
            EXPECT_EQ(nome.find("Imagens/"), std::string::npos) << nome;
        }
        EXPECT_TRUE(CorEm(mesaDoJogo, 289, 168, Cores::Mesa));
        EXPECT_TRUE(CorEm(mesaDoJogo, 696 + 50, 368, Cores::Coringa));
        EXPECT_TRUE(CorEm(tutorial, 100, 100, Cores::FundoTutorial));
        EXPECT_TRUE(CorEm(tutorial, 200, 0, Cores::FiguraTutorial));
        EXPECT_NE(Plataforma::Espera(sf::Time::Zero), Plataforma::Despertar::Aviso);
    }
    Recursos::EsqueceFiguras();
}

// A player's picture dropped in Imagens/ shows from the next opening, read ahead or not.
TEST(Preparacao, FiguraTrocadaNoDiscoApareceNaProximaAbertura) {
    Recursos::EsqueceFiguras();
    const FiguraTrocada fundo("Imagens/TutorialFundo.png");
    const sf::Color Nova(10, 200, 90), Outra(200, 90, 10);
    {
        const Recursos::Preparacao preparacao(FigurasDoMenu(), FigurasDasTelas());
        PreparaTudo();
        // Changed after it was read ahead: read again when the page opens.
        fundo.solida(800, 600, Nova);
        const Recursos::Abertura comoOJogo(FigurasDoTutorial());
        TelaDeLeitura<CenaTutorial> tutorial;
        EXPECT_TRUE(CorEm(PrimeiroQuadro(tutorial, TamanhoDoTutorial), 100, 100, Nova));
    }
    // And again between two openings (a later time and another size).
    fundo.solida(801, 601, Outra);
    TelaDeLeitura<CenaTutorial> tutorial;
    EXPECT_TRUE(CorEm(PrimeiroQuadro(tutorial, TamanhoDoTutorial), 100, 100, Outra));
    Recursos::EsqueceFiguras();
}

// A picture that can't be read is reported when a screen first shows it, once, as when the
// screen read it itself; nothing is written while it is read ahead.
TEST(Preparacao, FiguraIlegivelRelatadaQuandoATelaAMostra) {
    Recursos::EsqueceFiguras();
    const FiguraTrocada sj("Imagens/Sj.jpg");
    sj.ilegivel();
    const ErrosDoSfml erros;
    {
        const Recursos::Preparacao preparacao(FigurasDoMenu(), FigurasDasTelas());
        PreparaTudo();
        EXPECT_EQ(erros.vezes("Imagens/Sj.jpg"), 0);
        for (int abertura = 0; abertura < 2; ++abertura) {
            const Recursos::Abertura comoOJogo(FigurasDoSobre());
            TelaDeLeitura<CenaSobre> sobre;
            PrimeiroQuadro(sobre, TamanhoDoSobre);
            EXPECT_EQ(erros.vezes("Imagens/Sj.jpg"), 1) << "opening " << abertura;
        }
    }
    Recursos::EsqueceFiguras();
}

// The menu closed at once, as "Sair" clicked while pictures are still being read: the thread
// stops after the picture at hand and is waited for (a hang would show as the test's time limit,
// a race under ThreadSanitizer), the signal it raised for the loop is not left up (the next
// loop would never block), and every picture, read ahead or not, still shows when asked for.
TEST(Preparacao, MenuFechadoLogoAoAbrir) {
    Escala::Define(2.0); // each picture magnified: the thread is still at work
    for (int vez = 0; vez < 3; ++vez) {
        Recursos::EsqueceFiguras();
        {
            const Recursos::Preparacao preparacao(FigurasDoMenu(), FigurasDasTelas());
            Recursos::GuardaUmaPreparada();
        }
        EXPECT_NE(Plataforma::Espera(sf::Time::Zero), Plataforma::Despertar::Aviso) << vez;
        for (const auto& lista : {FigurasDoMenu(), FigurasDasTelas()}) {
            for (const std::string& nome : lista) {
                EXPECT_GT(Recursos::Textura(nome).getSize().x, 0u) << nome << " " << vez;
            }
        }
    }
    Recursos::EsqueceFiguras();
    Escala::Define(1.0);
}
