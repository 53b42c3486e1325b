// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Escala.h"
#include "Paginas.h"
#include "Recursos.h"
#include "Texto.h"

#include <gtest/gtest.h>

// At every scale a long text lies where it lies at 1x: glyphs hinted at another size must not
// push a line past its window's edge, and the font's line spacing, rounded at each size, must
// not push the last line out of the window.
TEST(Letreiro, TextoLongoFicaOndeFicaEmUmX) {
    const struct {
        const char* nome;
        const char* texto;
        unsigned tamanho;
        sf::Vector2f posicao;
    } textos[] = {{"sobre", TextoSobre, 15, {5, 0}}, {"tutorial", TextoTutorial, 21, {5, 250}}};
    const sf::Font& fonte = Recursos::FonteTextos();
    for (const auto& t : textos) {
        const Sfml::Bordas umX = Letreiro(fonte, Utf8(t.texto), t.tamanho, sf::Color::Black,
                                          t.posicao, sf::Text::Regular, 1.0)
                                     .limites();
        ASSERT_GT(umX.direita, 300.f) << t.nome << ": the font is missing";
        for (const double escala : {1.25, 1.5, 1.75, 2.0, 2.5, 3.0, 4.0}) {
            const Sfml::Bordas b = Letreiro(fonte, Utf8(t.texto), t.tamanho, sf::Color::Black,
                                            t.posicao, sf::Text::Regular, escala)
                                       .limites();
            const float pixel = static_cast<float>(1.0 / escala);
            EXPECT_LE(b.direita, umX.direita + 0.01f) << t.nome << " at " << escala;
            EXPECT_NEAR(b.esquerda, umX.esquerda, 1.f) << t.nome << " at " << escala;
            // A glyph's top and bottom round to whole pixels at each size.
            EXPECT_NEAR(b.topo, umX.topo, 1.f + pixel) << t.nome << " at " << escala;
            EXPECT_NEAR(b.base, umX.base, 1.f + pixel) << t.nome << " at " << escala;
        }
    }
}

// A text made at the run's scale follows it: once the scale changes, it is measured (and drawn)
// as a text made at the new one, and again when it goes back.
TEST(Letreiro, SegueAEscalaDaExecucao) {
    const auto tutorial = [] {
        return Letreiro(Recursos::FonteTextos(), Utf8(TextoTutorial), 21, sf::Color::Black,
                        {5, 250});
    };
    Escala::Define(1.0);
    const Letreiro feitoEmUmX = tutorial();
    const Sfml::Bordas umX = feitoEmUmX.limites();
    for (const double escala : {1.5, 2.0, 1.0}) {
        Escala::Define(escala);
        const Sfml::Bordas b = feitoEmUmX.limites(), nova = tutorial().limites();
        EXPECT_EQ(b.esquerda, nova.esquerda) << escala;
        EXPECT_EQ(b.direita, nova.direita) << escala;
        EXPECT_EQ(b.topo, nova.topo) << escala;
        EXPECT_EQ(b.base, nova.base) << escala;
        if (escala != 1.0) {
            // Else the case could not tell a text laid out again from one left at 1x.
            EXPECT_TRUE(nova.esquerda != umX.esquerda || nova.direita != umX.direita ||
                        nova.topo != umX.topo || nova.base != umX.base)
                << escala;
        }
    }
    Escala::Define(1.0);
}
