// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Janela.h"

#include <gtest/gtest.h>

#include <limits>

using Plataforma::Moldura;
using Plataforma::Monitor;

// Checks where a window is placed and which monitor is chosen for it. Monitors are picked by the
// pointer, by the share of a window they hold or as the primary one; the placing then centres the
// window on the monitor or over the menu and moves it so that its frame stays inside the usable
// area. The expected place is the corner of the frame, not of the window's contents. Tables of
// cases cover panels, negative coordinates, windows larger than the screen and values at the
// limits of int.
TEST(LugarDaJanela, CentradaEInteiraNaAreaUtil) {
    // The frame's widths are left, right, top and bottom; the title bar makes the third the
    // largest.
    const Moldura openbox{1, 1, 20, 1};
    const Moldura windows{8, 8, 31, 8};
    const struct {
        const char* caso;
        Monitor monitor;
        sf::Vector2u tamanho;
        Moldura moldura;
        sf::Vector2i lugar;
    } casos[] = {
        {"menu, 1920x1080",
         {{0, 0, 1920, 1080}, {0, 0, 1920, 1080}},
         {800, 600},
         openbox,
         {560, 240}},
        {"sem moldura, 1280x1024", {{0, 0, 1280, 1024}, {}}, {900, 550}, {}, {190, 237}},
        {"painel em cima: já cabe",
         {{0, 0, 1920, 1080}, {0, 32, 1920, 1048}},
         {900, 550},
         openbox,
         {510, 265}},
        {"barra de tarefas: sobe o mínimo",
         {{0, 0, 1366, 768}, {0, 0, 1366, 728}},
         {754, 665},
         windows,
         {306, 24}},
        {"primário à direita",
         {{1920, 0, 1920, 1080}, {1920, 0, 1920, 1080}},
         {800, 600},
         openbox,
         {2480, 240}},
        {"maior que a tela: canto na tela",
         {{0, 0, 1024, 600}, {0, 0, 1024, 600}},
         {754, 665},
         openbox,
         {135, 0}},
        {"mais larga que a tela",
         {{0, 0, 640, 480}, {0, 0, 640, 480}},
         {800, 600},
         openbox,
         {0, 0}},
        {"área útil deslocada",
         {{0, 0, 1024, 600}, {48, 24, 976, 576}},
         {754, 665},
         openbox,
         {135, 24}},
    };
    for (const auto& c : casos) {
        const std::optional<sf::Vector2i> lugar = LugarDaJanela(c.monitor, c.tamanho, c.moldura);
        // Stops the test here on an empty result, since the next lines dereference it.
        ASSERT_TRUE(lugar.has_value()) << c.caso;
        EXPECT_EQ(lugar->x, c.lugar.x) << c.caso;
        EXPECT_EQ(lugar->y, c.lugar.y) << c.caso;
    }
}

// A monitor with no size gives no place at all instead of a corner at 0, 0, which would be a valid
// position.
TEST(LugarDaJanela, MonitorDesconhecidoDeixaOndeAbriu) {
    EXPECT_FALSE(LugarDaJanela({}, {800, 600}, {}).has_value());
}

namespace {
using Plataforma::Retangulo;

// The usable area equals the whole monitor, so cases that need a panel or a task bar write the
// monitor out in full.
Monitor Tela(int x, int y, int largura, int altura, bool principal = false) {
    return {{x, y, largura, altura}, {x, y, largura, altura}, principal};
}

// Which of `monitores` a rule picked, by index; -1 for none.
int Indice(const std::vector<Monitor>& monitores, const Monitor* m) {
    // The subtraction is valid only if the pointer goes into this same vector, so the rule must be
    // given the very list passed here, not a copy.
    return m == nullptr ? -1 : static_cast<int>(m - monitores.data());
}

// Two 1920x1080 monitors side by side, the left one primary, and the whole screen that a bare
// X server keeps listed beside monitors added to it.
const std::vector<Monitor> DoisLadoALado{Tela(0, 0, 1920, 1080, true), Tela(1920, 0, 1920, 1080),
                                         Tela(0, 0, 3840, 1080)};
// The same two monitors, as a desktop lists them.
const std::vector<Monitor> DoisMonitores{Tela(0, 0, 1920, 1080, true), Tela(1920, 0, 1920, 1080)};
// Windows: a 2560x1440 monitor left of the 1920x1080 primary, the task bar at the bottom.
const std::vector<Monitor> WindowsAEsquerda{
    {{0, 0, 1920, 1080}, {0, 0, 1920, 1040}, true},
    {{-2560, -360, 2560, 1440}, {-2560, -360, 2560, 1400}, false}};
} // namespace

// A monitor holds its left and top edges but not its right and bottom ones: x = 1919 is still the
// first monitor and 1920 already the second. When several hold the point the smallest wins, so
// 3000, 500 gives the second monitor and not the 3840 wide screen.
TEST(LugarDaJanela, MonitorDoPonteiro) {
    const struct {
        const char* caso;
        const std::vector<Monitor>& monitores;
        sf::Vector2i ponto;
        int monitor;
    } casos[] = {
        {"no primário", DoisLadoALado, {100, 100}, 0},
        {"no segundo: o menor que o contém, não a tela toda", DoisLadoALado, {3000, 500}, 1},
        {"na divisa, já do segundo", DoisLadoALado, {1920, 0}, 1},
        {"último pixel do primário", DoisLadoALado, {1919, 1079}, 0},
        {"fora de todos", DoisLadoALado, {4000, 500}, -1},
        {"Windows: à esquerda do primário, coordenadas negativas", WindowsAEsquerda, {-5, 0}, 1},
        {"Windows: no primário", WindowsAEsquerda, {0, 0}, 0},
        {"Windows: acima do primário, fora", WindowsAEsquerda, {100, -10}, -1},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Indice(c.monitores, MonitorDoPonto(c.monitores, c.ponto)), c.monitor) << c.caso;
    }
}

// The monitor with the largest overlap wins, then the smallest monitor, then the first in the
// list. The 802x621 rectangle is an 800x600 window with the openbox frame. At x = 1500 it has 420
// columns on the left monitor and 382 on the right; at 1519 it has 401 on each, and the first is
// taken.
TEST(LugarDaJanela, MonitorQueTemMaisDaJanela) {
    // Two equal monitors mirrored at the origin, a third to the right.
    const std::vector<Monitor> espelhados{Tela(1920, 0, 1280, 1024), Tela(0, 0, 1920, 1080),
                                          Tela(0, 0, 1920, 1080, true)};
    const struct {
        const char* caso;
        const std::vector<Monitor>& monitores;
        Retangulo janela;
        int monitor;
    } casos[] = {
        {"inteira no segundo", DoisLadoALado, {2500, 200, 802, 621}, 1},
        {"entre os dois: a tela toda a tem inteira", DoisLadoALado, {1500, 200, 802, 621}, 2},
        {"mais no primário", DoisMonitores, {1500, 200, 802, 621}, 0},
        {"mais no segundo", DoisMonitores, {1600, 200, 802, 621}, 1},
        {"metade em cada: o primeiro dos iguais", DoisMonitores, {1519, 200, 802, 621}, 0},
        {"fora de todos: o primário", DoisLadoALado, {5000, 5000, 802, 621}, 0},
        {"iguais e espelhados: o primeiro dos menores", espelhados, {100, 100, 802, 621}, 1},
        {"Windows: passou para o da esquerda", WindowsAEsquerda, {-700, 100, 802, 621}, 1},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Indice(c.monitores, MonitorDoRetangulo(c.monitores, c.janela)), c.monitor)
            << c.caso;
    }
    // An empty list gives a null pointer, which callers must check before using the monitor.
    EXPECT_EQ(MonitorDoRetangulo({}, {0, 0, 10, 10}), nullptr);
    EXPECT_EQ(MonitorPrincipal({}), nullptr);
    EXPECT_EQ(Indice(DoisLadoALado, MonitorPrincipal(DoisLadoALado)), 0);
}

// The new window shares its centre with the menu. Both have the same frame, so only their own
// sizes count: for the table, 560 + (800 - 900) / 2 = 510 and 240 + (600 - 550) / 2 = 265. Halves
// go down even when the offset is negative: 240 - 32.5 gives 207.
TEST(LugarDaJanela, CentradaSobreOMenuEInteiraNoMonitor) {
    const Moldura openbox{1, 1, 20, 1};
    const Monitor segundo = Tela(1920, 0, 1920, 1080);
    const Monitor comPainel{{1920, 0, 1920, 1080}, {1920, 0, 1920, 1040}, false};
    const struct {
        const char* caso;
        Monitor monitor;
        Retangulo menu; // its frame's corner and its own size
        sf::Vector2u tamanho;
        sf::Vector2i lugar;
    } casos[] = {
        // The menu where it opened on a 1920x1080 monitor: each screen where it opens centred.
        {"mesa sobre o menu parado",
         Tela(0, 0, 1920, 1080),
         {560, 240, 800, 600},
         {900, 550},
         {510, 265}},
        {"galeria sobre o menu parado",
         Tela(0, 0, 1920, 1080),
         {560, 240, 800, 600},
         {754, 665},
         {583, 207}},
        {"galeria, 1366x768", Tela(0, 0, 1366, 768), {283, 84, 800, 600}, {754, 665}, {306, 51}},
        {"sobre, menu movido no segundo", segundo, {2501, 200, 800, 600}, {600, 375}, {2601, 312}},
        {"mesa, menu no canto de baixo à direita: vai à esquerda o mínimo",
         segundo,
         {3030, 459, 800, 600},
         {900, 550},
         {2938, 484}},
        {"galeria, o mesmo menu: também sobe o mínimo",
         segundo,
         {3030, 459, 800, 600},
         {754, 665},
         {3053, 394}},
        {"galeria, acima do painel", comPainel, {3030, 450, 800, 600}, {754, 665}, {3053, 354}},
        {"mesa, menu no canto de cima à esquerda",
         segundo,
         {1920, 0, 800, 600},
         {900, 550},
         {1920, 25}},
    };
    for (const auto& c : casos) {
        const std::optional<sf::Vector2i> lugar =
            LugarDaJanela(c.monitor, c.menu, c.tamanho, openbox);
        ASSERT_TRUE(lugar.has_value()) << c.caso;
        EXPECT_EQ(lugar->x, c.lugar.x) << c.caso;
        EXPECT_EQ(lugar->y, c.lugar.y) << c.caso;
    }
}

// Whatever a system states, placing never overflows (UndefinedBehaviorSanitizer runs these) and
// the corner never goes above or left of the usable area.
TEST(LugarDaJanela, ValoresExtremosSemTransbordar) {
    // Sums of these values don't fit an int, so positions and sizes have to be worked out in a
    // wider type and limited before they are turned back.
    constexpr int Max = std::numeric_limits<int>::max(), Min = std::numeric_limits<int>::min();
    const Monitor comum = Tela(0, 0, 1920, 1080);
    const struct {
        const char* caso;
        Monitor monitor;
        Retangulo sobre;
        sf::Vector2u tamanho;
        Moldura moldura;
        sf::Vector2i lugar;
    } casos[] = {
        {"moldura INT_MAX", comum, comum.inteiro, {800, 600}, {Max, Max, Max, Max}, {0, 0}},
        {"janela do tamanho de um unsigned",
         comum,
         comum.inteiro,
         {std::numeric_limits<unsigned>::max(), 600},
         {},
         {0, 240}},
        {"monitor no fim do int",
         Tela(Max, Max, Max, Max),
         {Max, Max, Max, Max},
         {800, 600},
         {},
         {Max, Max}},
        {"monitor no começo do int",
         Tela(Min, Min, Max, Max),
         {Min, Min, Max, Max},
         {800, 600},
         {},
         {-1073742225, -1073742125}},
        {"menu longe, fora do int",
         comum,
         {Max, Min, Max, Max},
         {800, 600},
         {1, 1, 20, 1},
         {1118, 0}},
    };
    for (const auto& c : casos) {
        const std::optional<sf::Vector2i> lugar =
            LugarDaJanela(c.monitor, c.sobre, c.tamanho, c.moldura);
        ASSERT_TRUE(lugar.has_value()) << c.caso;
        EXPECT_EQ(lugar->x, c.lugar.x) << c.caso;
        EXPECT_EQ(lugar->y, c.lugar.y) << c.caso;
    }
    // The second monitor ends at INT_MIN + INT_MAX = -1, which is outside it, so -2, -2 is its
    // last pixel. The first one's right and bottom edges lie beyond int.
    const std::vector<Monitor> nosLimites{Tela(Max, Max, Max, Max), Tela(Min, Min, Max, Max, true)};
    EXPECT_EQ(Indice(nosLimites, MonitorDoPonto(nosLimites, {Max, Max})), 0);
    EXPECT_EQ(Indice(nosLimites, MonitorDoPonto(nosLimites, {-2, -2})), 1);
    EXPECT_EQ(Indice(nosLimites, MonitorDoRetangulo(nosLimites, {Max, Max, Max, Max})), 0);
    EXPECT_EQ(Indice(nosLimites, MonitorDoRetangulo(nosLimites, {Min, Min, Max, Max})), 1);
}
