// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlataformaX11Valores.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstddef>
#include <limits>
#include <string>
#include <vector>

using namespace Plataforma::X11::Valores;
using Plataforma::Moldura;
using Plataforma::Retangulo;

namespace {
// Compares the four fields and not just whether both are empty, so a case that expects {} fails if
// the result is empty but still carries a position or one side.
bool Igual(const Retangulo& a, const Retangulo& b) {
    return a.x == b.x && a.y == b.y && a.largura == b.largura && a.altura == b.altura;
}
// Written as position and size, such as "0,32 1920x1048", for the failure messages.
std::string Texto(const Retangulo& r) {
    return std::to_string(r.x) + "," + std::to_string(r.y) + " " + std::to_string(r.largura) + "x" +
           std::to_string(r.altura);
}
// Xlib hands 32-bit items over sign-extended: 4294967295 arrives as -1.
constexpr long MaiorCardinal = -1;
// A desktop number whose quadruple, in a size_t (as wide as long wherever the game is built),
// wraps around to 4, desktop 1's place: 2^62 + 1 with 64 bits, 2^30 + 1 with 32.
static_assert(sizeof(long) == sizeof(std::size_t));
// max() / 4 drops a remainder of 3 and gives 2^62 - 1 with 64 bits; adding 2 makes 2^62 + 1, which
// still fits a long. Times 4 that is 2^64 + 4, so only the 4 is left.
constexpr long VoltaAoDesktop1 = static_cast<long>(std::numeric_limits<std::size_t>::max() / 4 + 2);
} // namespace

// Positions are taken from -32768 to 32767 and sides from 1 to 32767. One number out of range
// refuses the whole rectangle, which comes back empty; nothing is clamped to the limit.
TEST(ValoresDeFora, RetanguloSoDentroDosLimitesDoX) {
    const struct {
        const char* caso;
        // Kept as long up to the call, so the range is judged before any cut to int. With a 64-bit
        // long, LONG_MIN cut to 32 bits would be 0, and that case would pass for an ordinary
        // 1920x1080 at the origin.
        long x, y, largura, altura;
        bool vale;
    } casos[] = {
        {"monitor comum", 1920, 0, 2560, 1440, true},
        {"1x1", 0, 0, 1, 1, true},
        {"lados no limite", -32768, 32767, 32767, 32767, true},
        {"largura 0", 0, 0, 0, 1080, false},
        {"altura -1", 0, 0, 1920, -1, false},
        {"largura além do limite", 0, 0, 32768, 1080, false},
        {"altura INT_MAX", 0, 0, 1920, INT_MAX, false},
        {"x além do limite", 32768, 0, 1920, 1080, false},
        {"y abaixo do limite", 0, -32769, 1920, 1080, false},
        {"tudo INT_MAX", INT_MAX, INT_MAX, INT_MAX, INT_MAX, false},
        {"LONG_MIN", LONG_MIN, 0, 1920, 1080, false},
    };
    for (const auto& c : casos) {
        const Retangulo r = RetanguloDe(c.x, c.y, c.largura, c.altura);
        EXPECT_EQ(!r.vazio(), c.vale) << c.caso;
        if (c.vale) {
            // The casts lose nothing here, since an accepted case has its four numbers within 16
            // bits.
            EXPECT_TRUE(Igual(r, {static_cast<int>(c.x), static_cast<int>(c.y),
                                  static_cast<int>(c.largura), static_cast<int>(c.altura)}))
                << c.caso << ": " << Texto(r);
        }
    }
}

// A monitor counts if it shares at least one pixel with the screen. "metade fora" runs from 3000
// to 4920 and keeps 840 columns on a screen 3840 wide, while one starting at 3840 is already past
// the last column, 3839.
TEST(ValoresDeFora, MonitorSoComAlgoNaTela) {
    const Retangulo tela{0, 0, 3840, 1080};
    const struct {
        const char* caso;
        long x, y, largura, altura;
        bool vale;
    } casos[] = {
        {"à direita", 1920, 0, 1920, 1080, true},
        {"metade fora", 3000, 500, 1920, 1080, true},
        {"1x1 no canto", 0, 0, 1, 1, true},
        {"inteiro fora, à direita", 3840, 0, 1920, 1080, false},
        {"inteiro fora, acima", 0, -1080, 1920, 1080, false},
        {"longe", 5000, 5000, 1920, 1080, false},
        {"largura 0", 0, 0, 0, 1080, false},
    };
    for (const auto& c : casos) {
        // Only emptiness is checked, so these cases don't settle whether a monitor partly outside
        // is cut to the screen.
        EXPECT_EQ(!MonitorDe(c.x, c.y, c.largura, c.altura, tela).vazio(), c.vale) << c.caso;
    }
}

// The areas come as one flat list, four numbers to a desktop, so desktop n starts at index 4n. A
// desktop that is missing, negative or past the end falls back to desktop 0, but a bad area gives
// no area at all.
TEST(ValoresDeFora, AreaDeTrabalhoDoDesktopAtual) {
    // Desktop 1 starts at index 4: 0, 32, 1920, 1048. The two areas differ so that a wrong choice
    // of desktop shows.
    const std::vector<long> dois{0, 0, 1920, 1040, 0, 32, 1920, 1048};
    const Retangulo primeiro{0, 0, 1920, 1040}, segundo{0, 32, 1920, 1048};
    const struct {
        const char* caso;
        // `atual` is a list too, because the current desktop may not be stated: empty then,
        // otherwise its first number is the desktop.
        std::vector<long> areas, atual;
        Retangulo esperada; // empty: none
    } casos[] = {
        {"desktop 1", dois, {1}, segundo},
        {"desktop não dito: o 0", dois, {}, primeiro},
        {"desktop 4294967295: o 0", {0, 0, 1920, 1040}, {MaiorCardinal}, primeiro},
        {"desktop -1: o 0", dois, {-1}, primeiro},
        {"desktop 2 de dois: o 0", dois, {2}, primeiro},
        {"desktop LONG_MAX: o 0", dois, {LONG_MAX}, primeiro},
        {"desktop que 4 vezes dá a volta até o 1: o 0", dois, {VoltaAoDesktop1}, primeiro},
        {"nenhuma área", {}, {0}, {}},
        {"três números", {0, 0, 1920}, {0}, {}},
        {"área INT_MAX x4", {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {0}, {}},
        {"área de tamanho 0", {0, 0, 0, 0}, {0}, {}},
        {"área com lado negativo", {0, 0, 1920, MaiorCardinal}, {0}, {}},
        {"área além do limite", {0, 0, 32768, 1040}, {0}, {}},
        {"área no limite", {-32768, -32768, 32767, 32767}, {0}, {-32768, -32768, 32767, 32767}},
    };
    for (const auto& c : casos) {
        const Retangulo r = AreaDeTrabalho(c.areas, c.atual);
        EXPECT_TRUE(Igual(r, c.esperada)) << c.caso << ": " << Texto(r);
    }
}

// The sides come in the order left, right, top, bottom. One bad side discards all four: {1, 1,
// 32768, 1} gives zeros, not a frame with only its top missing.
TEST(ValoresDeFora, MolduraSoComQuatroLadosSensatos) {
    const struct {
        const char* caso;
        std::vector<long> extensoes;
        Moldura esperada; // all zero: no frame
    } casos[] = {
        {"openbox", {1, 1, 20, 1}, {1, 1, 20, 1}},
        {"sem moldura", {0, 0, 0, 0}, {}},
        {"no limite", {32767, 0, 32767, 0}, {32767, 0, 32767, 0}},
        {"um lado além do limite", {1, 1, 32768, 1}, {}},
        {"INT_MAX x4", {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {}},
        {"um lado -1 (4294967295)", {1, MaiorCardinal, 20, 1}, {}},
        {"três lados", {1, 1, 20}, {}},
        {"nenhum", {}, {}},
        {"cinco: o quinto não conta", {1, 1, 20, 1, INT_MAX}, {1, 1, 20, 1}},
    };
    for (const auto& c : casos) {
        const Moldura m = MolduraDe(c.extensoes);
        EXPECT_EQ(m.esquerda, c.esperada.esquerda) << c.caso;
        EXPECT_EQ(m.direita, c.esperada.direita) << c.caso;
        EXPECT_EQ(m.topo, c.esperada.topo) << c.caso;
        EXPECT_EQ(m.base, c.esperada.base) << c.caso;
    }
}

// Right and bottom edges are exclusive: "encostados" has one rectangle end at 10 where the other
// begins, which leaves nothing. In "os dois enormes" the left edge is the larger, INT_MAX - 5, and
// the right edge the smaller, 2 * INT_MAX - 10, so the width is INT_MAX - 5; both edges are sums
// that an int can't hold.
TEST(ValoresDeFora, IntersecaoSemTransbordar) {
    const struct {
        const char* caso;
        Retangulo a, b, esperada;
    } casos[] = {
        {"painel em cima", {0, 0, 1920, 1080}, {0, 32, 1920, 1048}, {0, 32, 1920, 1048}},
        {"outro monitor", {1920, 0, 1920, 1080}, {0, 0, 1920, 1040}, {}},
        {"encostados", {0, 0, 10, 10}, {10, 0, 10, 10}, {}},
        {"vazio", {0, 0, 1920, 1080}, {}, {}},
        {"borda além do int", {INT_MAX, INT_MAX, INT_MAX, INT_MAX}, {0, 0, 1920, 1080}, {}},
        {"os dois enormes",
         {INT_MAX - 5, 0, INT_MAX, 10},
         {INT_MAX - 10, 0, INT_MAX, 10},
         {INT_MAX - 5, 0, INT_MAX - 5, 10}},
        {"do mínimo ao máximo", {INT_MIN, INT_MIN, INT_MAX, INT_MAX}, {0, 0, 5, 5}, {}},
    };
    for (const auto& c : casos) {
        const Retangulo r = Intersecao(c.a, c.b);
        EXPECT_TRUE(Igual(r, c.esperada)) << c.caso << ": " << Texto(r);
    }
}

// Any client may send the root window a client message of any shape: only a manager's own
// announcement of the selection watched counts as a new manager.
TEST(ValoresDeFora, SoOAnuncioDoDonoDaSelecaoContaComoNovoDono) {
    // Any number does, as long as the cases put the same one, or a different one, in the message's
    // second item.
    const long s = 0x1a2; // the selection's atom
    const struct {
        const char* caso;
        // Bits per item, as X states them: 8, 16 or 32. Only 32 is accepted, even when the numbers
        // themselves would match.
        int formato;
        // In order: a timestamp, the selection, the window of its new owner, and two more that
        // don't matter here. The window must not be 0, and "curta" stops before it, so the length
        // has to be checked before the third item is read.
        std::vector<long> itens;
        bool anuncia;
    } casos[] = {
        {"xsettingsd assume", 32, {12345, s, 0x800001, 0, 0}, true},
        {"outra seleção (a de um gerente de janelas)", 32, {12345, s + 1, 0x800001, 0, 0}, false},
        {"sem janela", 32, {12345, s, 0, 0, 0}, false},
        {"em bytes", 8, {12345, s, 0x800001, 0, 0}, false},
        {"em 16 bits", 16, {12345, s, 0x800001, 0, 0}, false},
        {"curta", 32, {12345, s}, false},
        {"vazia", 32, {}, false},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Plataforma::X11::Valores::AnunciaDono(c.formato, c.itens, s), c.anuncia)
            << c.caso;
    }
}
