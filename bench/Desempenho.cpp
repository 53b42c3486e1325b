// Frame costs of the game table, run from the repository folder under an X server
// (tools/medir.sh). Compare the figures of one run with each other, not across machines.
#include "Jogo.h"
#include "Menu.h"
#include "Recursos.h"

#include <benchmark/benchmark.h>

namespace {
struct Texturas {
    sf::Texture c1, c2, c3;
    Texturas() {
        c1.loadFromFile("Imagens/Carta1.png");
        c2.loadFromFile("Imagens/Carta2.png");
        c3.loadFromFile("Imagens/Carta3.png");
    }
};

void Preenche(Fila& f, int n) {
    bool Ok = false;
    for (int i = 0; i < n; ++i) {
        f.insere(Carta(i % 3 + 1), Ok);
    }
}

// A whole game frame as the game window shows it: background, deck of n cards, hand, buttons,
// texts, then display.
void QuadroDoJogo(benchmark::State& estado) {
    sf::RenderWindow alvo(sf::VideoMode(900, 550, 32), "bench", sf::Style::Titlebar);
    const Texturas t;
    EstadoJogo jogo;
    Preenche(jogo.Baralho, static_cast<int>(estado.range(0)));
    bool Ok = false;
    jogo.Mao.inserePorPosicao(Carta(0), 4, Ok);
    const CenaJogo cena;
    for (auto _ : estado) {
        cena.desenha(alvo, jogo, t.c1, t.c2, t.c3);
        alvo.display();
    }
}
BENCHMARK(QuadroDoJogo)->Arg(18)->Arg(28)->Unit(benchmark::kMicrosecond);

// The deck's walk alone: every card taken from the tail and put back, as each frame does.
void PercursoDoBaralho(benchmark::State& estado) {
    Fila baralho;
    Preenche(baralho, static_cast<int>(estado.range(0)));
    for (auto _ : estado) {
        Fila aux;
        Carta c;
        bool Ok = false;
        while (!baralho.vazia()) {
            baralho.eliminaUltimo(c, Ok);
            aux.insere(c, Ok);
        }
        while (!aux.vazia()) {
            aux.eliminaUltimo(c, Ok);
            baralho.insere(c, Ok);
        }
        benchmark::DoNotOptimize(baralho.getTamanho());
    }
}
BENCHMARK(PercursoDoBaralho)->Arg(18)->Arg(28)->Unit(benchmark::kMicrosecond);

// What one frame would pay to read the joker, the back and the button from disk, against
// the kept pictures it uses.
void FiguraLidaDoDisco(benchmark::State& estado) {
    for (auto _ : estado) {
        for (const char* f :
             {"Imagens/CartaJ.png", "Imagens/CartaTras.png", "Imagens/BotaoMolde.png"}) {
            sf::Texture t;
            t.loadFromFile(f);
            benchmark::DoNotOptimize(t.getSize());
        }
    }
}
BENCHMARK(FiguraLidaDoDisco)->Unit(benchmark::kMicrosecond);

void FiguraGuardada(benchmark::State& estado) {
    for (auto _ : estado) {
        for (const char* f :
             {"Imagens/CartaJ.png", "Imagens/CartaTras.png", "Imagens/BotaoMolde.png"}) {
            benchmark::DoNotOptimize(Recursos::Textura(f).getSize());
        }
    }
}
BENCHMARK(FiguraGuardada)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
