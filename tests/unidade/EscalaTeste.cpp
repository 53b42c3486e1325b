// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Escala.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {
// Checks how a display scale is read, rounded and limited, and how window sizes become pixels at
// that scale. A number comes from text, from the option or from the desktop's stated value, is
// brought to a quarter step between 1 and 4, and then goes down until the largest window fits the
// usable area. The cases are tables of inputs and expected results that share no state, so their
// order doesn't matter.
const sf::Vector2u Maior(900, 665); // the table's width, the gallery's height
const Plataforma::Retangulo Tela4k{0, 0, 3840, 2160};
} // namespace

TEST(Escala, NumerosDaLinhaDeComando) {
    const struct {
        const char* texto;
        bool numero;
        double valor;
    } casos[] = {{"2", true, 2},         {"1.5", true, 1.5},  {"1,5", true, 1.5},
                 {"01.250", true, 1.25}, {".5", true, 0.5},   {"3.", true, 3},
                 {"", false, 0},         {".", false, 0},     {"-1", false, 0},
                 {"+2", false, 0},       {"1e0", false, 0},   {"inf", false, 0},
                 {"nan", false, 0},      {" 2", false, 0},    {"2 ", false, 0},
                 {"1.2.3", false, 0},    {"1,5,0", false, 0}, {"0x2", false, 0}};
    for (const auto& c : casos) {
        const std::optional<double> n = Escala::Numero(c.texto);
        EXPECT_EQ(n.has_value(), c.numero) << '"' << c.texto << '"';
        // A wrong presence is already reported above; this guard keeps an empty optional from
        // being dereferenced.
        if (n && c.numero) {
            EXPECT_DOUBLE_EQ(*n, c.valor) << c.texto;
        }
    }
}

TEST(Escala, OpcaoSoDeUmAQuatro) {
    for (const char* fora : {"0", "0.5", "0.99", "4.01", "5", "-2", "grande", ""}) {
        EXPECT_FALSE(Escala::DaOpcao(fora).has_value()) << fora;
    }
    EXPECT_EQ(Escala::DaOpcao("1"), 1.0);
    // Rounding is to the nearest quarter: 1.37 x 4 = 5.48 gives 5, so 1.25, while 1.38 x 4 = 5.52
    // gives 6, so 1.5.
    EXPECT_EQ(Escala::DaOpcao("1.37"), 1.25);
    EXPECT_EQ(Escala::DaOpcao("1.38"), 1.5);
    EXPECT_EQ(Escala::DaOpcao("4"), 4.0);
}

// Unlike the option, which is refused outside 1 to 4, the desktop's value is clamped: 0.75, zero,
// negatives and NaN give 1, and 6 gives 4. 110/96 is about 1.146 and rounds to 1.25.
TEST(Escala, DoSistemaArredondadaELimitada) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        double declarada;
        double escala;
    } casos[] = {{1.0, 1.0},         {144 / 96.0, 1.5}, {192 / 96.0, 2.0}, {120 / 96.0, 1.25},
                 {110 / 96.0, 1.25}, {100 / 96.0, 1.0}, {0.75, 1.0},       {0.0, 1.0},
                 {-2.0, 1.0},        {nan, 1.0},        {4.0, 4.0},        {6.0, 4.0},
                 {1e300, 4.0}};
    for (const auto& c : casos) {
        EXPECT_EQ(Escala::DoSistema(c.declarada), c.escala) << c.declarada;
    }
}

TEST(Escala, RecursoXftDoTextoDoXrdb) {
    // Xft.dpiExtra stands before Xft.dpi so that a search by prefix alone would wrongly return 12.
    const std::string recursos = "*customization:\t-color\n"
                                 "Xft.antialias:\t1\n"
                                 "Xft.dpiExtra:\t12\n"
                                 "Xft.dpi:\t192\n"
                                 "Xft.hintstyle:\thintslight\n";
    EXPECT_EQ(Escala::Recurso(recursos, "Xft.dpi"), std::string("192"));
    EXPECT_EQ(Escala::Recurso("Xft.dpi: 144.5", "Xft.dpi"), std::string("144.5"));
    EXPECT_EQ(Escala::Recurso("Xft.dpi:\n", "Xft.dpi"), std::string(""));
    EXPECT_FALSE(Escala::Recurso("Xft.antialias:\t1\n", "Xft.dpi").has_value());
    EXPECT_FALSE(Escala::Recurso("", "Xft.dpi").has_value());
    EXPECT_FALSE(Escala::Recurso("Xft.dpi", "Xft.dpi").has_value()) << "no colon, no value";
}

// The window needs spare room beyond its own height. At 1.5 the 665 becomes 997, which is under
// 1040 but still drops to 1.25, while 1080 leaves enough. On the 4k screen 3.25 would need 2161 of
// 2160 pixels, so 4 ends at 3.
TEST(Escala, DesceAteCaberNuncaAbaixoDeUm) {
    const struct {
        const char* caso;
        double pedida;
        Plataforma::Retangulo area;
        double escala;
    } casos[] = {
        {"4k cabe 2", 2.0, Tela4k, 2.0},
        {"4k cabe 3", 3.0, Tela4k, 3.0},
        {"4k: 4 não cabe", 4.0, Tela4k, 3.0},
        {"1366x768 em 2 cai a 1", 2.0, {0, 0, 1366, 768}, 1.0},
        {"1080p com barra de tarefas: 1.5 cai a 1.25", 1.5, {0, 0, 1920, 1040}, 1.25},
        {"1080p inteiro: 1.5 cabe", 1.5, {0, 0, 1920, 1080}, 1.5},
        {"1440p com painel: 2 cai a 1.75", 2.0, {0, 0, 2560, 1400}, 1.75},
        {"tela menor que uma janela: fica 1", 1.0, {0, 0, 1024, 600}, 1.0},
        {"área desconhecida: a pedida", 2.5, {}, 2.5},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Escala::QueCabe(c.pedida, c.area, Maior), c.escala) << c.caso;
    }
}

TEST(Escala, EscolhaOpcaoDepoisSistemaDepoisUm) {
    EXPECT_EQ(Escala::Escolhe(std::nullopt, std::nullopt, Tela4k, Maior), 1.0);
    EXPECT_EQ(Escala::Escolhe(std::nullopt, 2.0, Tela4k, Maior), 2.0);
    EXPECT_EQ(Escala::Escolhe(1.5, 2.0, Tela4k, Maior), 1.5) << "the option wins";
    EXPECT_EQ(Escala::Escolhe(std::nullopt, 0.0, Tela4k, Maior), 1.0) << "not a number";
    // 3 drops by quarters: at 1.75 the height is 1163, over 1080, and at 1.5 it is 997.
    EXPECT_EQ(Escala::Escolhe(3.0, std::nullopt, {0, 0, 1920, 1080}, Maior), 1.5)
        << "the option fits the screen too";
}

// Exact halves go down, other fractions to the nearest: 754 x 1.25 = 942.5 gives 942, but 375 x
// 1.25 = 468.75 gives 469.
TEST(Escala, TamanhoEmPixelsMeiosParaBaixo) {
    const struct {
        unsigned tamanho;
        double escala;
        unsigned pixels;
    } casos[] = {{800, 1.0, 800},  {800, 2.0, 1600},  {550, 2.0, 1100}, {754, 1.25, 942},
                 {665, 1.25, 831}, {375, 1.25, 469},  {550, 1.25, 687}, {665, 1.5, 997},
                 {375, 1.75, 656}, {754, 1.75, 1319}, {600, 3.0, 1800}};
    for (const auto& c : casos) {
        EXPECT_EQ(Escala::EmPixels(c.tamanho, c.escala), c.pixels)
            << c.tamanho << " x " << c.escala;
    }
}
