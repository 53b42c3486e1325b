// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Frame cost of every screen against the floor of its window, in-process.
//
// For each screen (menu, game table, selection gallery, tutorial, about) a window of that
// screen's size shows the screen in a known state. A screen frame is a pass of the loop that
// draws: tela.fimDoQuadro(), tela.desenha(window) and window.display(); the floor is the same
// window cleared, the screen's background picture drawn as the screen draws it, and displayed.
// Frames are drawn back to back, so no idle wait is counted. Screen and floor frames alternate in
// short batches (a frame or two) for a few seconds, so bursts of load from other processes fall on
// both alike; the figure is the ratio of their means in this run (the ratio of their medians is
// printed beside it as a check).
//
// Then, per screen:
// - where the frame goes: the screen's layers drawn cumulatively (each row adds one layer to
//   the row above, mirroring the screen's own drawing), every row timed as a whole frame in
//   the same interleaved rounds; the differences show which layer costs what.
// - what-if rows, for screens with a cheaper way to draw the same picture: that way timed
//   beside the real frame and the floor, and its pixels compared with the real frame's.
//
// At a scale above 1 (--escala) every window opens as the game opens it at that scale: its size
// times the scale, a view in 1x coordinates, texts made at the scaled size and pictures held at
// 2x density. The floor is then the same scaled window drawing the same 2x background.
//
// Run from the repository folder (the game's real pictures and fonts) under an X server large
// enough for the scaled windows; tools/medir.sh does both. Options: --escala F (the run's scale,
// default 1), --ms N (time per screen and table, default 3000), --lote-ms N (batch length,
// default 4), --tsv FILE (the screens' figures, for a summary).
#include "Escala.h"
#include "Figuras.h"
#include "Janela.h"
#include "Jogo.h"
#include "Menu.h"
#include "MudarCartas.h"
#include "NodeDuplo.h"
#include "Paginas.h"
#include "Plataforma.h"
#include "Recursos.h"
#include "Sfml.h"
#include "Texto.h"

#include <SFML/OpenGL.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {
using Relogio = std::chrono::steady_clock;

// Draws one or more of a frame's layers, without displaying it.
using Passo = std::function<void(sf::RenderTarget&)>;
// A whole frame, displayed.
using Quadro = std::function<void(sf::RenderWindow&)>;

struct Camada {
    std::string nome;
    Passo passo;
};

struct Caso {
    std::string nome;
    unsigned largura = 0, altura = 0;
    double alvo = 2.0; // at most this many floors (at 1x; AlvoEscalado above it)
    std::unique_ptr<Tela> tela;
    // The screen's layers in drawing order; the first two (clear, background) are the floor.
    std::vector<Camada> camadas;
    // The same picture drawn another way: what a change in the screen's drawing would save.
    std::vector<Camada> variantes;
};

// Above 1x every screen, the table too, is held to this many floors.
constexpr double AlvoEscalado = 1.8;

double orcamentoMs = 3000.0;
double loteMs = 4.0;

double Ms(Relogio::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

Quadro Mostrado(Passo p) {
    return [p](sf::RenderWindow& j) {
        p(j);
        j.display();
    };
}

// Layers 0..n-1 one after the other.
Passo Ate(const std::vector<Camada>& camadas, std::size_t n) {
    std::vector<Passo> passos;
    for (std::size_t i = 0; i < n && i < camadas.size(); ++i) {
        passos.push_back(camadas[i].passo);
    }
    return [passos](sf::RenderTarget& j) {
        for (const Passo& p : passos) {
            p(j);
        }
    };
}

// Milliseconds taken by n frames.
double Tempo(sf::RenderWindow& janela, const Quadro& q, int n) {
    const auto t0 = Relogio::now();
    for (int i = 0; i < n; ++i) {
        q(janela);
    }
    return Ms(Relogio::now() - t0);
}

struct Resultado {
    double ms = 0;      // mean per frame
    double mediana = 0; // median of the batches' per-frame times
};

double Mediana(std::vector<double> v) {
    if (v.empty()) {
        return 0;
    }
    std::sort(v.begin(), v.end());
    const std::size_t m = v.size() / 2;
    return v.size() % 2 ? v[m] : (v[m - 1] + v[m]) / 2;
}

// Measures every frame kind in the same rounds for about orcamentoMs in all: each round draws
// one short batch of each kind, the order turning round by round so none always comes first.
std::vector<Resultado> Intercala(sf::RenderWindow& janela, const std::vector<Quadro>& quadros) {
    const std::size_t k = quadros.size();
    std::vector<int> lote(k);
    for (std::size_t i = 0; i < k; ++i) {
        Tempo(janela, quadros[i], 3); // the driver settles what it builds lazily
        const double ms = Tempo(janela, quadros[i], 5) / 5;
        lote[i] = std::max(1, static_cast<int>(loteMs / std::max(ms, 0.01)));
    }
    std::vector<double> total(k, 0.0);
    std::vector<long> feitos(k, 0);
    std::vector<std::vector<double>> porLote(k);
    const auto inicio = Relogio::now();
    for (std::size_t rodada = 0; rodada < 10 || Ms(Relogio::now() - inicio) < orcamentoMs;
         ++rodada) {
        for (std::size_t j = 0; j < k; ++j) {
            const std::size_t i = (j + rodada) % k;
            const double ms = Tempo(janela, quadros[i], lote[i]);
            total[i] += ms;
            feitos[i] += lote[i];
            porLote[i].push_back(ms / lote[i]);
        }
    }
    std::vector<Resultado> r(k);
    for (std::size_t i = 0; i < k; ++i) {
        r[i].ms = total[i] / static_cast<double>(feitos[i]);
        r[i].mediana = Mediana(porLote[i]);
    }
    return r;
}

// What a drawing leaves in the window, read back before display.
sf::Image Captura(sf::RenderWindow& janela, const Passo& p) {
    p(janela);
    sf::Texture t;
    Sfml::Dimensiona(t, janela.getSize());
    t.update(janela);
    janela.display();
    return t.copyToImage();
}

// Pixels whose colour differs by more than 2 in some channel.
long Diferentes(const sf::Image& a, const sf::Image& b) {
    const sf::Vector2u s = a.getSize();
    if (s != b.getSize()) {
        return -1;
    }
    long n = 0;
    const std::uint8_t* pa = a.getPixelsPtr();
    const std::uint8_t* pb = b.getPixelsPtr();
    for (std::size_t i = 0; i < std::size_t{s.x} * s.y; ++i) {
        for (std::size_t c = 0; c < 3; ++c) {
            if (std::abs(int{pa[4 * i + c]} - int{pb[4 * i + c]}) > 2) {
                ++n;
                break;
            }
        }
    }
    return n;
}

Passo Limpa() {
    return [](sf::RenderTarget& j) { j.clear(sf::Color::Black); };
}

template <class D> Passo Desenha(std::shared_ptr<const D> d) {
    return [d](sf::RenderTarget& j) { j.draw(*d); };
}

template <class D> Passo DesenhaTodos(std::shared_ptr<const std::vector<D>> ds) {
    return [ds](sf::RenderTarget& j) {
        for (const D& d : *ds) {
            j.draw(d);
        }
    };
}

std::shared_ptr<const sf::Sprite> Figura(const sf::Texture& t, sf::IntRect r) {
    return std::make_shared<const sf::Sprite>(Recursos::Figura(t, r));
}

// A screen's own background picture, read once as the screen reads it (at the run's density),
// drawn through the window-sized rectangle.
Passo Fundo(const std::string& arquivo, int largura, int altura, bool suave) {
    auto t = std::make_shared<sf::Texture>();
    Recursos::CarregaFigura(*t, arquivo, suave);
    return [t, largura, altura](sf::RenderTarget& j) {
        j.draw(Recursos::Figura(*t, sf::IntRect({0, 0}, {largura, altura})));
    };
}

// The window-sized picture of some layers, drawn once at the window's pixels and 1x view:
// the frame then copies it whole.
std::shared_ptr<const sf::RenderTexture> Guardada(unsigned largura, unsigned altura,
                                                  const Passo& p) {
    auto rt = std::make_shared<sf::RenderTexture>();
    Sfml::Dimensiona(*rt, {Escala::EmPixels(largura), Escala::EmPixels(altura)});
    rt->setView(VistaEmUmX(rt->getSize(), Escala::Atual()));
    p(*rt);
    rt->display();
    return rt;
}

Passo CopiaGuardada(std::shared_ptr<const sf::RenderTexture> rt) {
    return [rt](sf::RenderTarget& j) {
        // Pixel for pixel, as the reading pages copy theirs; opaque and covering the window:
        // no blending and no clear needed.
        const sf::View vista = j.getView();
        j.setView(j.getDefaultView());
        j.draw(sf::Sprite(rt->getTexture()), sf::BlendNone);
        j.setView(vista);
    };
}

// --- The screens, in the states of the figures ----------------------------------------------

Caso Menu() {
    Caso c;
    c.nome = "menu";
    c.largura = 800;
    c.altura = 600;
    auto menu = std::make_unique<TelaDoMenu>();
    menu->estado.carregaCartasPadrao();
    c.tela = std::move(menu);

    // Mirrors CenaMenu::desenha.
    auto botoes = std::make_shared<std::vector<sf::Sprite>>();
    for (int i = 0; i < 5; ++i) {
        sf::Sprite b =
            Recursos::Figura(Recursos::Textura(Figuras::Botao), sf::IntRect({0, 0}, {250, 50}));
        b.setPosition(sf::Vector2f(300.f, 95.f + 100.f * static_cast<float>(i)));
        botoes->push_back(b);
    }
    auto rotulos = std::make_shared<std::vector<Letreiro>>();
    const std::pair<const char*, sf::Vector2f> textos[] = {{"Jogar", {385, 100}},
                                                           {"Tutorial", {375, 200}},
                                                           {"Mudar Cartas", {335, 300}},
                                                           {"Sobre o jogo", {335, 400}},
                                                           {"Sair", {395, 500}}};
    for (const auto& [t, p] : textos) {
        rotulos->push_back(TextoFixo(Recursos::FonteTextos(), t, 30, sf::Color::Black, p.x, p.y));
    }
    c.camadas = {
        {"clear", Limpa()},
        {"background BG2.jpg",
         Desenha(Figura(Recursos::Textura(Figuras::FundoDoMenu), sf::IntRect({0, 0}, {800, 600})))},
        {"5 buttons", DesenhaTodos<sf::Sprite>(botoes)},
        {"5 button labels", DesenhaTodos<Letreiro>(rotulos)},
        {"title", Desenha(std::make_shared<const Letreiro>(TextoFixo(
                      Recursos::FonteTitulos(), "Quirindal", 30, sf::Color::Yellow, 40, 70)))},
    };
    return c;
}

void PoeNaMao(Lista& mao, std::initializer_list<std::pair<int, int>> slots) {
    bool Ok = false;
    for (const auto& [slot, codigo] : slots) {
        mao.inserePorPosicao(Carta(codigo), slot, Ok);
    }
}

// The kind pictures the menu hands to the game, read as the menu reads them.
struct CartasDoMenu {
    EstadoMenu estado;
    CartasDoMenu() { estado.carregaCartasPadrao(); }
};

const sf::Texture& TexturaDaCarta(const CartasDoMenu& cartas, int codigo) {
    switch (codigo) {
    case 0:
        return Recursos::Textura(Figuras::Coringa);
    case 1:
        return cartas.estado.TexC1;
    case 2:
        return cartas.estado.TexC2;
    case 3:
        return cartas.estado.TexC3;
    default:
        return Recursos::Textura(Figuras::Verso);
    }
}

// The deck as ImprimeBaralho lays it out, but each card under another drawn only where it
// can show: the 27 px strip left uncovered plus the width of the rounded corner of the card
// above it, through which it shows. Same picture, about a third of the pixels.
void DeckEmFaixas(const CartasDoMenu& cartas, sf::RenderTarget& janela, const Fila& baralho) {
    constexpr int Avanco = 27; // between cards, as ImprimeBaralho lays them
    constexpr int Canto = 10;  // the card pictures' corner radius
    const NodeDuplo* no = baralho.getUltimo();
    int x = 749;
    const int densidade = static_cast<int>(Recursos::Densidade());
    for (int i = 0; i < baralho.getTamanho(); ++i, no = no->getEsq(), x -= Avanco) {
        const sf::Texture& t = TexturaDaCarta(cartas, no->getInfo().getCodigo());
        const int largura = static_cast<int>(t.getSize().x) / densidade; // 1x pixels
        const int altura = static_cast<int>(t.getSize().y) / densidade;
        const bool cabeca = i == baralho.getTamanho() - 1; // drawn last, whole
        const int de = cabeca ? 0 : std::max(0, largura - Avanco - Canto);
        sf::Sprite s = Recursos::Figura(t, sf::IntRect({de, 0}, {largura - de, altura}));
        s.setPosition(sf::Vector2f(static_cast<float>(x + de), 100.f));
        janela.draw(s);
    }
}

Caso Jogo(const std::shared_ptr<const CartasDoMenu>& cartas) {
    Caso c;
    c.nome = "game (28 cards, full hand, result)";
    c.largura = 900;
    c.altura = 550;
    c.alvo = 2.5;
    const EstadoMenu& m = cartas->estado;
    auto tela = std::make_unique<TelaDoJogo>(m.TexC1, m.TexC2, m.TexC3);
    EstadoJogo& e = tela->jogo;
    bool Ok = false;
    for (int i = e.Baralho.getTamanho(); i < 28; ++i) {
        e.Baralho.insere(Carta(i % 3 + 1), Ok);
    }
    PoeNaMao(e.Mao, {{0, 1}, {1, 2}, {2, 3}, {3, 1}}); // slot 4 holds the joker already
    e.contAdd = e.contRem = true;
    EstadoJogo* const jogo = &e; // owned by c.tela, which outlives every use

    // Mirrors CenaJogo::desenha.
    auto fixos = std::make_shared<const std::vector<Letreiro>>(std::vector<Letreiro>{
        TextoFixo(Recursos::FonteTitulos(), "Baralho:", 30, sf::Color::Black, 10, 60,
                  sf::Text::Bold),
        TextoFixo(Recursos::FonteTitulos(), "Mao:", 30, sf::Color::Black, 10, 260, sf::Text::Bold),
        TextoFixo(Recursos::FonteTextos(), "Comprar", 30, sf::Color::Black, 215, 485),
        TextoFixo(Recursos::FonteTextos(), "Sair", 30, sf::Color::Black, 595, 485),
        TextoFixo(Recursos::FonteTitulos(), "Quirindal", 50, sf::Color::Yellow, 330, 0)});
    auto avisos = std::make_shared<const std::vector<Letreiro>>(std::vector<Letreiro>{
        TextoFixo(Recursos::FonteTextos(), "Adicionou", 30, sf::Color::Red, 680, 250),
        TextoFixo(Recursos::FonteTextos(), "Removeu", 30, sf::Color::Green, 530, 250)});
    const Passo fundo =
        Desenha(Figura(Recursos::Textura(Figuras::FundoDoJogo), sf::IntRect({0, 0}, {900, 550})));
    const Passo baralho = [cartas, jogo](sf::RenderTarget& j) {
        const EstadoMenu& t = cartas->estado;
        ImprimeBaralho(t.TexC1, t.TexC2, t.TexC3, j, jogo->Baralho);
    };
    const Passo mao = [cartas, jogo](sf::RenderTarget& j) {
        const EstadoMenu& t = cartas->estado;
        ImprimeMao(t.TexC1, t.TexC2, t.TexC3, j, jogo->Mao);
    };
    const Passo botoes = [](sf::RenderTarget& j) { ImprimeBotao(j); };
    const Passo resultado = [jogo](sf::RenderTarget& j) { ImprimeResultado(j, jogo->Baralho); };
    c.camadas = {
        {"clear", Limpa()},
        {"background BG4.png", fundo},
        {"deck, 28 cards", baralho},
        {"hand, 5 cards", mao},
        {"2 buttons", botoes},
        {"5 labels and title", DesenhaTodos<Letreiro>(fixos)},
        {"Adicionou, Removeu", DesenhaTodos<Letreiro>(avisos)},
        {"result (Voce Perdeu)", resultado},
    };

    // The layers that never change, drawn once when the window opens. No label overlaps a
    // card, so drawing them before the cards leaves the same picture.
    const auto fixa = Guardada(c.largura, c.altura, [=](sf::RenderTarget& j) {
        Limpa()(j);
        fundo(j);
        botoes(j);
        DesenhaTodos<Letreiro>(fixos)(j);
    });
    const Passo emFaixas = [cartas, jogo](sf::RenderTarget& j) {
        DeckEmFaixas(*cartas, j, jogo->Baralho);
    };
    const Passo resto = [=](sf::RenderTarget& j) {
        mao(j);
        DesenhaTodos<Letreiro>(avisos)(j);
        resultado(j);
    };
    c.variantes = {
        {"fixed layers kept in a RenderTexture",
         [=](sf::RenderTarget& j) {
             CopiaGuardada(fixa)(j);
             baralho(j);
             resto(j);
         }},
        {"deck cards drawn only where they show",
         [=](sf::RenderTarget& j) {
             Limpa()(j);
             fundo(j);
             emFaixas(j);
             mao(j);
             botoes(j);
             DesenhaTodos<Letreiro>(fixos)(j);
             DesenhaTodos<Letreiro>(avisos)(j);
             resultado(j);
         }},
        {"both",
         [=](sf::RenderTarget& j) {
             CopiaGuardada(fixa)(j);
             emFaixas(j);
             resto(j);
         }},
    };
    c.tela = std::move(tela);
    return c;
}

Caso Selecao() {
    Caso c;
    c.nome = "selection (after two picks)";
    c.largura = 754;
    c.altura = 665;
    // The screen's own copy of the menu's pictures and records, which its picks replace.
    auto escolha = std::make_shared<CartasDoMenu>();
    EstadoMenu& m = escolha->estado;
    auto tela = std::make_unique<TelaDeEscolha>(m.TexC1, m.TexC2, m.TexC3, m.c1, m.c2);
    // Two picks as clicks make them, each followed by the loop's end-of-pass step.
    EstadoMudarCartas& e = tela->estado;
    CliqueMudarCartas(m.TexC1, 75, 260, e.pode, e.CartaMod, e.c1, e.c2);
    e.liberaAposOQuadro();
    CliqueMudarCartas(m.TexC2, 226, 560, e.pode, e.CartaMod, e.c1, e.c2);
    e.liberaAposOQuadro();
    const EstadoMudarCartas* const estado = &e;

    // Mirrors CenaMudarCartas::desenha, which does not clear: its background covers all.
    c.camadas = {
        {"clear", Limpa()},
        {"background MudaCartasFundo.png", Fundo(Figuras::FundoDaEscolha, 754, 665, true)},
        // The layer holds escolha, whose textures and records the screen works on.
        {"gallery, 10 pictures",
         [estado, escolha](sf::RenderTarget& j) { ImprimeCartas(estado->pode, j); }},
        {"prompt", [estado](sf::RenderTarget& j) { ImprimeTex(estado->CartaMod, j); }},
    };

    // Drawn at its own size on whole pixels, a picture looks the same unsmoothed, and the
    // software renderer samples it about twice as fast. The floor keeps the smoothed one.
    const Passo liso = Fundo(Figuras::FundoDaEscolha, 754, 665, false);
    c.variantes = {
        {"background not smoothed",
         [liso, estado](sf::RenderTarget& j) {
             liso(j);
             ImprimeCartas(estado->pode, j);
             ImprimeTex(estado->CartaMod, j);
         }},
    };
    c.tela = std::move(tela);
    return c;
}

Caso Tutorial() {
    Caso c;
    c.nome = "tutorial";
    c.largura = 800;
    c.altura = 600;
    c.tela = std::make_unique<TelaDeLeitura<CenaTutorial>>();

    // Mirrors CenaTutorial::desenha.
    auto figura = std::make_shared<sf::Texture>();
    Recursos::CarregaFigura(*figura, Figuras::FiguraDoTutorial, false);
    c.camadas = {
        {"clear", Limpa()},
        {"background TutorialFundo.png", Fundo(Figuras::FundoDoTutorial, 800, 600, false)},
        {"picture Tutorial1.png",
         [figura](sf::RenderTarget& j) {
             sf::Sprite s = Recursos::Figura(*figura);
             s.setPosition(sf::Vector2f(200, 0));
             j.draw(s);
         }},
        {"rules text, 10 lines",
         Desenha(std::make_shared<const Letreiro>(
             TextoFixo(Recursos::FonteTextos(), TextoTutorial, 21, sf::Color::White, 5, 250)))},
    };
    return c;
}

Caso Sobre() {
    Caso c;
    c.nome = "about";
    c.largura = 600;
    c.altura = 375;
    c.tela = std::make_unique<TelaDeLeitura<CenaSobre>>();

    // Mirrors CenaSobre::desenha.
    c.camadas = {
        {"clear", Limpa()},
        {"background Sj.jpg", Fundo(Figuras::FundoDoSobre, 600, 375, false)},
        {"text, 22 lines", Desenha(std::make_shared<const Letreiro>(TextoFixo(
                               Recursos::FonteTextos(), TextoSobre, 15, sf::Color::Black, 5, 0)))},
    };
    return c;
}

// The window's size in device pixels.
std::string TamanhoDoCaso(const Caso& c) {
    return std::to_string(Escala::EmPixels(c.largura)) + "x" +
           std::to_string(Escala::EmPixels(c.altura));
}

void Linha() { std::printf("%s\n", std::string(104, '-').c_str()); }

const char* Veredito(bool ok) { return ok ? "ok" : "OVER"; }
} // namespace

int main(int argc, char** argv) {
    const Plataforma::Sessao plataforma; // as the game's main() sets it up
    std::string tsv;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--escala") == 0) {
            const std::optional<double> escala = Escala::DaOpcao(argv[i + 1]);
            if (!escala) {
                std::fprintf(stderr, "quadros: --escala takes a number from 1 to 4\n");
                return 2;
            }
            // Before any window, text or picture is made, as the game sets it at start.
            Escala::Define(*escala);
        } else if (std::strcmp(argv[i], "--ms") == 0) {
            orcamentoMs = std::max(100.0, std::atof(argv[i + 1]));
        } else if (std::strcmp(argv[i], "--lote-ms") == 0) {
            loteMs = std::max(0.1, std::atof(argv[i + 1]));
        } else if (std::strcmp(argv[i], "--tsv") == 0) {
            tsv = argv[i + 1];
        }
    }
    std::ofstream saida;
    if (!tsv.empty()) {
        saida.open(tsv);
    }

    const auto cartas = std::make_shared<const CartasDoMenu>();
    std::vector<Caso> casos;
    casos.push_back(Menu());
    casos.push_back(Jogo(cartas));
    casos.push_back(Selecao());
    casos.push_back(Tutorial());
    casos.push_back(Sobre());
    if (Escala::Atual() > 1.0) {
        for (Caso& c : casos) {
            c.alvo = AlvoEscalado;
        }
    }

    struct Detalhe {
        const Caso* caso;
        std::vector<Resultado> camadas;   // cumulative layers, then the real frame
        std::vector<Resultado> variantes; // real frame, floor, then the variants
        std::vector<long> diferentes;     // per variant
        long pisoDiferente = 0;           // the floor's, to show the comparison sees the screen
    };
    std::vector<Detalhe> detalhes;

    std::printf("1. FRAME COST AT SCALE %g  (in-process, frames back to back, screen and floor "
                "interleaved for %.1f s per screen)\n",
                Escala::Atual(), orcamentoMs / 1000);
    std::printf("   frame = tela.desenha + display; floor = the same window: clear + the "
                "screen's background picture + display\n");
    if (Escala::Atual() > 1.0) {
        std::printf("   windows at their 1x size x %g with a 1x view, pictures at %ux density, "
                    "texts made at the scaled size\n",
                    Escala::Atual(), Recursos::Densidade());
    }
    bool primeira = true;
    for (const Caso& c : casos) {
        JanelaDeTela janela;
        AbreJanela(janela, c.largura, c.altura, "quadros");
        if (primeira) {
            const auto* r = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
            std::printf("   OpenGL renderer: %s\n", r ? r : "?");
            Linha();
            std::printf("%-36s %-9s %9s %9s %7s %14s %8s\n", "screen", "size", "frame ms",
                        "floor ms", "ratio", "median ratio", "target");
            Linha();
            primeira = false;
        }
        Tela& tela = *c.tela;
        const Quadro real = Mostrado([&tela](sf::RenderTarget& j) {
            // A pass of the loop that draws: its end-of-pass step (where the reading pages
            // compose themselves once, after their first frame), then desenha, which takes
            // the window itself, as the loop gives it.
            tela.fimDoQuadro();
            tela.desenha(j);
        });
        const Quadro piso = Mostrado(Ate(c.camadas, 2));
        const auto r = Intercala(janela, {real, piso});
        const double razao = r[0].ms / r[1].ms;
        const double razaoMediana = r[0].mediana / r[1].mediana;
        const bool ok = razao <= c.alvo;
        std::printf("%-36s %-9s %9.3f %9.3f %6.2fx %13.2fx  <=%.1fx  %s%s\n", c.nome.c_str(),
                    TamanhoDoCaso(c).c_str(), r[0].ms, r[1].ms, razao, razaoMediana, c.alvo,
                    Veredito(ok), ok == (razaoMediana <= c.alvo) ? "" : " (median: other side)");
        std::fflush(stdout);
        if (saida) {
            saida << "quadro\t" << c.nome << '\t' << r[0].ms << '\t' << r[1].ms << '\t' << razao
                  << '\t' << razaoMediana << '\t' << c.alvo << '\t' << Veredito(ok) << '\n';
        }

        Detalhe d{&c, {}, {}, {}};
        std::vector<Quadro> acumuladas;
        for (std::size_t n = 1; n <= c.camadas.size(); ++n) {
            acumuladas.push_back(Mostrado(Ate(c.camadas, n)));
        }
        acumuladas.push_back(real);
        d.camadas = Intercala(janela, acumuladas);

        if (!c.variantes.empty()) {
            std::vector<Quadro> quadros{real, piso};
            const sf::Image daTela =
                Captura(janela, [&tela](sf::RenderTarget& j) { tela.desenha(j); });
            d.pisoDiferente = Diferentes(daTela, Captura(janela, Ate(c.camadas, 2)));
            for (const Camada& v : c.variantes) {
                quadros.push_back(Mostrado(v.passo));
                d.diferentes.push_back(Diferentes(daTela, Captura(janela, v.passo)));
            }
            d.variantes = Intercala(janela, quadros);
        }
        detalhes.push_back(std::move(d));
    }
    Linha();

    std::printf("\n1b. WHERE THE FRAME GOES  (row n = layers 1..n drawn + display, timed as a "
                "whole frame; all rows of a screen\n    interleaved; median ms per frame; "
                "'real frame' = the screen's own desenha + display)\n");
    Linha();
    std::printf("%-36s %-34s %10s %9s %10s\n", "screen", "+ layer", "ms/frame", "added ms",
                "% of real");
    Linha();
    for (const Detalhe& d : detalhes) {
        const Caso& c = *d.caso;
        const double realMs = d.camadas.back().mediana;
        double antes = 0;
        for (std::size_t i = 0; i < c.camadas.size(); ++i) {
            const double ms = d.camadas[i].mediana;
            const std::string nome =
                i == 0 ? "display + " + c.camadas[i].nome : "+ " + c.camadas[i].nome;
            std::printf("%-36s %-34s %10.3f %9.3f %9.0f%%\n", i == 0 ? c.nome.c_str() : "",
                        nome.c_str(), ms, ms - antes, 100.0 * (ms - antes) / realMs);
            antes = ms;
        }
        std::printf("%-36s %-34s %10.3f\n", "", "real frame", realMs);
        Linha();
    }

    std::printf("\n1c. WHAT-IF  (the same picture drawn another way, timed beside the real "
                "frame and the floor; 'differing px'\n    = pixels that differ from the real "
                "frame's by more than 2 in a channel)\n");
    Linha();
    std::printf("%-36s %-40s %9s %7s %8s %10s\n", "screen", "drawn as", "ms/frame", "ratio",
                "target", "differing px");
    Linha();
    for (const Detalhe& d : detalhes) {
        const Caso& c = *d.caso;
        if (c.variantes.empty()) {
            continue;
        }
        const double pisoMs = d.variantes[1].ms;
        std::printf("%-36s %-40s %9.3f %6.2fx  <=%.1fx\n", c.nome.c_str(), "today (real frame)",
                    d.variantes[0].ms, d.variantes[0].ms / pisoMs, c.alvo);
        for (std::size_t i = 0; i < c.variantes.size(); ++i) {
            const double ms = d.variantes[i + 2].ms;
            std::printf("%-36s %-40s %9.3f %6.2fx  <=%.1fx %10ld  %s\n", "",
                        c.variantes[i].nome.c_str(), ms, ms / pisoMs, c.alvo, d.diferentes[i],
                        Veredito(ms / pisoMs <= c.alvo));
        }
        std::printf("%-36s %-40s %9.3f %6.2fx %19ld\n", "", "floor (for scale)", pisoMs, 1.0,
                    d.pisoDiferente);
        Linha();
    }
    return 0;
}
