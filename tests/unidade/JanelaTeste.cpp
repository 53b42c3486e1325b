// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Janela.h"

#include <gtest/gtest.h>

using Plataforma::Moldura;
using Plataforma::Monitor;

TEST(LugarDaJanela, CentradaEInteiraNaAreaUtil) {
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
        ASSERT_TRUE(lugar.has_value()) << c.caso;
        EXPECT_EQ(lugar->x, c.lugar.x) << c.caso;
        EXPECT_EQ(lugar->y, c.lugar.y) << c.caso;
    }
}

TEST(LugarDaJanela, MonitorDesconhecidoDeixaOndeAbriu) {
    EXPECT_FALSE(LugarDaJanela({}, {800, 600}, {}).has_value());
}
