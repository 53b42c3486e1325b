// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Google Benchmark cases around the game table's frame, run from the repository folder under
// an X server (tools/medir.sh): the deck walk every table frame makes, and what reading three
// pictures from disk would cost a frame against the kept pictures it uses. The frame costs of
// the screens themselves are in Quadros.cpp. Compare the figures of one run with each other.
#include "Figuras.h"
#include "Fila.h"
#include "Recursos.h"
#include "Sfml.h"

#include <SFML/Window/Context.hpp>

#include <benchmark/benchmark.h>

#include <string>

namespace {
void Preenche(Fila& f, int n) {
    bool Ok = false;
    for (int i = 0; i < n; ++i) {
        f.insere(Carta(i % 3 + 1), Ok);
    }
}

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
// the kept pictures it uses. An OpenGL context is active, as a window's is while the game
// draws; without one SFML would make one for every texture and time that instead.
void FiguraLidaDoDisco(benchmark::State& estado) {
    const sf::Context contexto;
    for (auto _ : estado) {
        for (const std::string& f : {Figuras::Coringa, Figuras::Verso, Figuras::Botao}) {
            sf::Texture t;
            Sfml::Carrega(t, f);
            benchmark::DoNotOptimize(t.getSize());
        }
    }
}
BENCHMARK(FiguraLidaDoDisco)->Unit(benchmark::kMicrosecond);

void FiguraGuardada(benchmark::State& estado) {
    const sf::Context contexto;
    for (auto _ : estado) {
        for (const std::string& f : {Figuras::Coringa, Figuras::Verso, Figuras::Botao}) {
            benchmark::DoNotOptimize(Recursos::Textura(f).getSize());
        }
    }
}
BENCHMARK(FiguraGuardada)->Unit(benchmark::kMicrosecond);
} // namespace

BENCHMARK_MAIN();
