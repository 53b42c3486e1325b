// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the Windows build makes of the DPI Windows states and of WM_DPICHANGED: pure, run here;
// the messages themselves reach it under Wine (tests/e2e/test_windows_wine.py).
#include "Escala.h"
#include "PlataformaWindowsDpi.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>

using namespace Plataforma::Win32;
using Plataforma::Retangulo;

namespace {
bool Igual(const Retangulo& a, const Retangulo& b) {
    return a.x == b.x && a.y == b.y && a.largura == b.largura && a.altura == b.altura;
}
} // namespace

// Windows' scales in Settings, and custom ones, as the run's scale (Escala::DoSistema's quarters
// and bounds); a DPI that makes no sense isn't a scale at all.
TEST(DpiDoWindows, EscalaEmQuartos) {
    const struct {
        unsigned dpi;
        std::optional<double> escala;
    } casos[] = {{96, 1.0},   {120, 1.25}, {144, 1.5}, {168, 1.75}, {192, 2.0},
                 {240, 2.5},  {288, 3.0},  {384, 4.0}, {480, 4.0},  {106, 1.0},
                 {115, 1.25}, {72, 1.0},   {0, {}},    {961, {}},   {65535, {}}};
    for (const auto& c : casos) {
        const std::optional<double> declarada = EscalaDoDpi(c.dpi);
        ASSERT_EQ(declarada.has_value(), c.escala.has_value()) << c.dpi;
        if (declarada) {
            EXPECT_EQ(Escala::DoSistema(*declarada), *c.escala) << c.dpi;
        }
    }
}

TEST(DpiDoWindows, RetanguloPelasBordas) {
    constexpr long long maior = std::numeric_limits<int>::max();
    constexpr long long menor = std::numeric_limits<int>::min();
    const struct {
        long long esquerda, topo, direita, base;
        Retangulo esperado; // empty: makes no sense
    } casos[] = {
        {100, 50, 1316, 988, {100, 50, 1216, 938}},
        {-1920, -200, -100, 900, {-1920, -200, 1820, 1100}}, // a monitor left of the primary
        {10, 10, 10, 20, {}},                                // no width
        {10, 20, 30, 5, {}},                                 // upside down
        {menor, 0, maior, 10, {}},                           // wider than an int holds
        {menor - 1, 0, 0, 10, {}},                           // left edge past an int
    };
    for (const auto& c : casos) {
        const Retangulo r = DasBordas(c.esquerda, c.topo, c.direita, c.base);
        EXPECT_TRUE(c.esperado.vazio() ? r.vazio() : Igual(r, c.esperado))
            << c.esquerda << ',' << c.topo << ',' << c.direita << ',' << c.base << " deu " << r.x
            << ',' << r.y << ' ' << r.largura << 'x' << r.altura;
    }
}

// The first window's message sets the run's DPI and places it where Windows suggests, unless the
// platform was moving it itself (which then sizes it); a later window's keeps its drawing area;
// a DPI that makes no sense is no message, a rectangle that makes none no suggestion.
TEST(DpiDoWindows, RespostaAMensagem) {
    const Retangulo sugerido{200, 100, 1216, 938};
    const Retangulo vazio{};
    enum Faz { Nada, Poe, Mantem };
    const struct {
        bool primeira, pelaPlataforma;
        unsigned dpi;
        Retangulo sugerido;
        std::optional<unsigned> dpiDaVez;
        Faz faz;
    } casos[] = {
        {true, false, 144, sugerido, 144, Poe}, {true, false, 96, sugerido, 96, Poe},
        {true, true, 144, sugerido, 144, Nada}, {false, false, 144, sugerido, {}, Mantem},
        {false, true, 144, sugerido, {}, Nada}, {true, false, 0, sugerido, {}, Nada},
        {false, false, 0, sugerido, {}, Nada},  {true, false, 5000, sugerido, {}, Nada},
        {true, false, 120, vazio, 120, Mantem},
    };
    for (const auto& c : casos) {
        const RespostaAoDpi r = RespondeAoDpi(c.primeira, c.pelaPlataforma, c.dpi, c.sugerido);
        const auto caso = ::testing::Message() << "primeira " << c.primeira << " pela plataforma "
                                               << c.pelaPlataforma << " dpi " << c.dpi;
        EXPECT_EQ(r.dpi, c.dpiDaVez) << caso;
        EXPECT_EQ(r.mantemAArea, c.faz == Mantem) << caso;
        ASSERT_EQ(r.lugar.has_value(), c.faz == Poe) << caso;
        if (r.lugar) {
            EXPECT_TRUE(Igual(*r.lugar, c.sugerido)) << caso;
        }
    }
}
