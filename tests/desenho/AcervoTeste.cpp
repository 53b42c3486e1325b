// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The pictures kept for the run and the thread that reads them ahead (src/Acervo.h), the screens
// that find them ready (Recursos::Preparacao), and SFML's messages on the way out, which the
// thread keeps for the screens (src/Recados.h). These are the tests tools/testar.sh also runs
// under ThreadSanitizer.

#include "Aberturas.h"
#include "PastaPropria.h"
#include "Pixels.h"

#include "Acervo.h"
#include "Escala.h"
#include "Janela.h"
#include "Jogo.h"
#include "Menu.h"
#include "MudarCartas.h"
#include "Paginas.h"
#include "Plataforma.h"
#include "Recados.h"
#include "Recursos.h"
#include "Telas.h"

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
using Recursos::Acervo;
using Estado = Recursos::FiguraGuardada::Estado;

const std::thread::id ThreadPrincipal = std::this_thread::get_id();

// A reader that notes which thread read what and in what order, and holds back the pictures it
// is told to until they are let go. Each picture it reads is one pixel.
class Leitor {
  public:
    Acervo::Leitura leitura() {
        return [this](const std::string& caminho, unsigned) { return le(caminho); };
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
    std::vector<std::string> ordem() {
        const std::lock_guard<std::mutex> t(trava);
        return lidas;
    }
    std::set<std::string> falhamNaThread; // these throw, but on the main thread

  private:
    Recursos::FiguraLida le(const std::string& caminho) {
        std::unique_lock<std::mutex> t(trava);
        quem[caminho] = std::this_thread::get_id();
        lidas.push_back(caminho);
        mudou.notify_all();
        mudou.wait(t, [&] { return presos.count(caminho) == 0; });
        if (falhamNaThread.count(caminho) > 0 && std::this_thread::get_id() != ThreadPrincipal) {
            throw std::runtime_error("sem memória");
        }
        Recursos::FiguraLida f;
        Sfml::Preenche(*f.imagem, {1, 1}, sf::Color::White);
        f.lida = true;
        f.assinatura.arquivo = caminho; // no such file: the same signature every time
        return f;
    }

    std::mutex trava;
    std::condition_variable mudou;
    std::set<std::string> presos;
    std::map<std::string, std::thread::id> quem;
    std::vector<std::string> lidas;
};

// Waits until `caminho` is in `estado`.
void EsperaEstado(const Acervo& acervo, const std::string& caminho, Estado estado) {
    while (acervo.estado(caminho, 1) != estado) {
        std::this_thread::yield();
    }
}
} // namespace

TEST(Leitor, LeNaOrdemCadaUmaUmaVezEOQueNaoComecouLeQuemPede) {
    Leitor leitor;
    leitor.segura("a");
    Acervo acervo(leitor.leitura());
    acervo.leAdiante({"a", "b"}, {"c", "d"}, 1);
    leitor.esperaComecar("a");
    // "b" waits behind "a", held on the thread: whoever asks first reads it.
    EXPECT_EQ(acervo.textura("b", 1, false).getSize(), sf::Vector2u(1, 1));
    EXPECT_EQ(leitor.quemLeu("b"), ThreadPrincipal);
    leitor.solta("a");
    EXPECT_EQ(acervo.textura("a", 1, false).getSize(), sf::Vector2u(1, 1)); // waits for the thread
    EXPECT_NE(leitor.quemLeu("a"), ThreadPrincipal);
    acervo.textura("a", 1, true);
    // The rest waits for continua(): "c" has not been started, so it is read here.
    acervo.textura("c", 1, false);
    EXPECT_EQ(leitor.quemLeu("c"), ThreadPrincipal);
    acervo.continua();
    acervo.textura("d", 1, false);
    EXPECT_EQ(leitor.ordem().size(), 4u) << "each read once";
}

// The rest goes one at a time, each once the one before became a texture; meanwhile the aviso
// stands raised, for the menu's loop to wake and make it.
TEST(Leitor, ORestoVemUmDeCadaVezQuandoOAnteriorViraTextura) {
    Leitor leitor;
    Acervo acervo(leitor.leitura());
    acervo.leAdiante({}, {"x", "y", "z"}, 1);
    acervo.continua();
    EsperaEstado(acervo, "x", Estado::Decodificada);
    EXPECT_EQ(Plataforma::Espera(sf::Time::Zero), Plataforma::Despertar::Aviso);
    // "x" waits for its texture, so the thread has not gone on to "y": asked for, it is read here.
    acervo.textura("y", 1, false);
    EXPECT_EQ(leitor.quemLeu("y"), ThreadPrincipal);
    leitor.segura("z");
    ASSERT_TRUE(acervo.fazUmaTextura());
    EXPECT_EQ(acervo.estado("x", 1), Estado::Textura);
    EXPECT_NE(Plataforma::Espera(sf::Time::Zero), Plataforma::Despertar::Aviso);
    // Its texture made lets the thread go on to "z".
    leitor.esperaComecar("z");
    leitor.solta("z");
    EsperaEstado(acervo, "z", Estado::Decodificada);
    EXPECT_NE(leitor.quemLeu("z"), ThreadPrincipal);
    EXPECT_FALSE(acervo.terminou()) << "z waits for its texture";
    ASSERT_TRUE(acervo.fazUmaTextura());
    EXPECT_FALSE(acervo.fazUmaTextura());
    while (!acervo.terminou()) {
        std::this_thread::yield();
    }
    EXPECT_EQ(leitor.ordem(), (std::vector<std::string>{"x", "y", "z"}));
}

// A screen opening: its pictures go before the rest, at once, in its order.
TEST(Leitor, ATelaQueAbreVemPrimeiro) {
    Leitor leitor;
    leitor.segura("a");
    Acervo acervo(leitor.leitura());
    acervo.leAdiante({"a"}, {"b", "c", "d"}, 1);
    leitor.esperaComecar("a");
    acervo.proxima({"d", "c"});
    leitor.solta("a");
    EsperaEstado(acervo, "c", Estado::Decodificada);
    EXPECT_EQ(leitor.ordem(), (std::vector<std::string>{"a", "d", "c"}));
    EXPECT_NE(leitor.quemLeu("c"), ThreadPrincipal);
    EXPECT_EQ(acervo.estado("b", 1), Estado::NaoLida) << "the rest waits for continua()";
}

// As when "Sair" is clicked while pictures are still being read: the thread finishes the picture
// at hand and starts no other, and whatever it read or left is still had when asked for.
TEST(Leitor, ParadoTerminaAFiguraEmCursoENaoComecaOutra) {
    Leitor leitor;
    leitor.segura("a");
    Acervo acervo(leitor.leitura());
    acervo.leAdiante({"a", "b", "c"}, {"d"}, 1);
    leitor.esperaComecar("a");
    std::thread quemSolta([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        leitor.solta("a");
    });
    acervo.paraDeLer(); // returns once "a" is read
    quemSolta.join();
    EXPECT_EQ(leitor.ordem(), std::vector<std::string>{"a"});
    EXPECT_EQ(acervo.estado("a", 1), Estado::Decodificada);
    EXPECT_NE(Plataforma::Espera(sf::Time::Zero), Plataforma::Despertar::Aviso)
        << "no loop takes it now";
    acervo.textura("c", 1, false);
    EXPECT_EQ(leitor.quemLeu("c"), ThreadPrincipal);
    acervo.textura("a", 1, false);
    EXPECT_EQ(leitor.ordem(), (std::vector<std::string>{"a", "c"}));
}

TEST(Leitor, FalhaNaThreadFicaParaQuemPede) {
    Leitor leitor;
    leitor.falhamNaThread = {"a"};
    Acervo acervo(leitor.leitura());
    acervo.leAdiante({"a"}, {}, 1);
    leitor.esperaComecar("a");
    while (!acervo.terminou()) {
        std::this_thread::yield();
    }
    EXPECT_EQ(acervo.estado("a", 1), Estado::NaoLida) << "nothing kept: the screen reads it";
    EXPECT_EQ(acervo.textura("a", 1, false).getSize(), sf::Vector2u(1, 1));
    EXPECT_EQ(leitor.quemLeu("a"), ThreadPrincipal);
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
        return ocorrencias('"' + arquivo + '"') + ocorrencias("Provided path: " + arquivo + "\n");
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
        AbreJanela(janela, Telas::Menu());
        menu.emplace();
        menu->estado.carregaCartasPadrao();
        menu->desenha(janela);
        PreparaTudo();
    }
    const Recursos::Preparacao preparacao{Telas::Menu().figuras, FigurasDasTelas()};
    JanelaDeTela janela;
    std::optional<TelaDoMenu> menu;
};

// A point of a screen in 1x pixels, in the device pixels of its frame at this scale.
unsigned Em(unsigned umX, double escala) { return static_cast<unsigned>(umX * escala); }

// The first frame of a screen, its window opened as the game opens it, read back.
sf::Image PrimeiroQuadro(Tela& tela, const Ficha& ficha) {
    JanelaDeTela janela;
    AbreJanela(janela, ficha);
    tela.desenha(janela);
    return Captura(janela);
}
// The same for a screen made while its window opens, as the game makes them.
template <class Faz> sf::Image PrimeiroQuadroDe(const Ficha& ficha, Faz faz) {
    JanelaDeTela janela;
    AbreJanela(janela, ficha);
    auto tela = faz();
    tela->desenha(janela);
    return Captura(janela);
}
} // namespace

// At 1x and at 2x: once the menu has read ahead, no screen opens a file to show its first frame,
// and each shows its pictures.
// In a folder of its own: a picture given a new time between its reading ahead and its screen
// is read again, as it must be (a player's new art shows), so another run rewriting the shared
// folder's pictures, even with the same bytes, made a screen open its file here (seen under
// qemu: "Imagens/Sj.jpg at 2", the last picture read, while another run restored it).
TEST(Preparacao, TelasAbremSemLerArquivo) {
    const MesaPropria mesa;
    for (const double escala : {1.0, 2.0}) {
        const std::string caso = "at " + std::to_string(escala);
        Escala::Define(escala);
        Recursos::EsqueceFiguras();
        MenuQueLeu menu;
        EstadoMenu& e = menu.menu->estado;
        const NomesAbertos abertos;
        const sf::Image mesaDoJogo = PrimeiroQuadroDe(
            Telas::Jogo(), [&] { return std::make_unique<TelaDoJogo>(e.TexC1, e.TexC2, e.TexC3); });
        const sf::Image escolha = PrimeiroQuadroDe(Telas::Escolha(), [&] {
            return std::make_unique<TelaDeEscolha>(e.TexC1, e.TexC2, e.TexC3, e.c1, e.c2);
        });
        const sf::Image tutorial = PrimeiroQuadroDe(
            Telas::Tutorial(), [] { return std::make_unique<TelaDeLeitura<CenaTutorial>>(); });
        const sf::Image sobre = PrimeiroQuadroDe(
            Telas::Sobre(), [] { return std::make_unique<TelaDeLeitura<CenaSobre>>(); });
        for (const std::string& nome : abertos.lista()) {
            EXPECT_EQ(nome.find("Imagens/"), std::string::npos) << nome << ", " << caso;
        }
        EXPECT_TRUE(CorEm(mesaDoJogo, Em(289, escala), Em(168, escala), Cores::Mesa)) << caso;
        EXPECT_TRUE(CorEm(mesaDoJogo, Em(100 + 50, escala), Em(368, escala), Cores::Verso)) << caso;
        EXPECT_TRUE(CorEm(mesaDoJogo, Em(696 + 50, escala), Em(368, escala), Cores::Coringa))
            << caso;
        EXPECT_TRUE(CorEm(escolha, Em(5, escala), Em(100, escala), Cores::FundoEscolha)) << caso;
        EXPECT_TRUE(CorEm(tutorial, Em(100, escala), Em(100, escala), Cores::FundoTutorial))
            << caso;
        EXPECT_TRUE(CorEm(tutorial, Em(200, escala), Em(0, escala), Cores::FiguraTutorial)) << caso;
        EXPECT_TRUE(CorEm(sobre, Em(595, escala), Em(200, escala), Cores::FundoSobre)) << caso;
        // Nothing read ahead is left for the menu's loop to wake for.
        EXPECT_NE(Plataforma::Espera(sf::Time::Zero), Plataforma::Despertar::Aviso) << caso;
    }
    Recursos::EsqueceFiguras();
    Escala::Define(1.0);
}

// A screen opened before the menu's idle passes let the thread go on past the menu's own
// pictures (a click at once): its window opening has the thread read its pictures, and it shows
// them.
TEST(Preparacao, TelaAbertaLogoMostraSuasFiguras) {
    const MesaPropria mesa;
    Recursos::EsqueceFiguras();
    {
        const Recursos::Preparacao preparacao(Telas::Menu().figuras, FigurasDasTelas());
        const sf::Image quadro = PrimeiroQuadroDe(
            Telas::Tutorial(), [] { return std::make_unique<TelaDeLeitura<CenaTutorial>>(); });
        EXPECT_TRUE(CorEm(quadro, 100, 100, Cores::FundoTutorial));
        EXPECT_TRUE(CorEm(quadro, 200, 0, Cores::FiguraTutorial));
    }
    Recursos::EsqueceFiguras();
}

// A player's picture dropped in Imagens/ shows from the next opening, read ahead or not.
TEST(Preparacao, FiguraTrocadaNoDiscoApareceNaProximaAbertura) {
    Recursos::EsqueceFiguras();
    const FiguraTrocada fundo("Imagens/TutorialFundo.png");
    const sf::Color Nova(10, 200, 90), Outra(200, 90, 10);
    {
        const Recursos::Preparacao preparacao(Telas::Menu().figuras, FigurasDasTelas());
        PreparaTudo();
        // Changed after it was read ahead: read again when the page opens.
        fundo.solida(800, 600, Nova);
        TelaDeLeitura<CenaTutorial> tutorial;
        EXPECT_TRUE(CorEm(PrimeiroQuadro(tutorial, Telas::Tutorial()), 100, 100, Nova));
    }
    // And again between two openings (a later time and another size).
    fundo.solida(801, 601, Outra);
    TelaDeLeitura<CenaTutorial> tutorial;
    EXPECT_TRUE(CorEm(PrimeiroQuadro(tutorial, Telas::Tutorial()), 100, 100, Outra));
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
        const Recursos::Preparacao preparacao(Telas::Menu().figuras, FigurasDasTelas());
        PreparaTudo();
        EXPECT_EQ(erros.vezes("Imagens/Sj.jpg"), 0);
        for (int abertura = 0; abertura < 2; ++abertura) {
            TelaDeLeitura<CenaSobre> sobre;
            PrimeiroQuadro(sobre, Telas::Sobre());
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
            const Recursos::Preparacao preparacao(Telas::Menu().figuras, FigurasDasTelas());
            Recursos::GuardaUmaPreparada();
        }
        EXPECT_NE(Plataforma::Espera(sf::Time::Zero), Plataforma::Despertar::Aviso) << vez;
        for (const auto& lista : {Telas::Menu().figuras, FigurasDasTelas()}) {
            for (const std::string& nome : lista) {
                EXPECT_GT(Recursos::Textura(nome).getSize().x, 0u) << nome << " " << vez;
            }
        }
    }
    Recursos::EsqueceFiguras();
    Escala::Define(1.0);
}
