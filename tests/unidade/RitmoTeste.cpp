// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ritmo.h"

#include <gtest/gtest.h>

#include <optional>

// Where the loop naps (the platform can't wait for the window's events), and the periodic redraw
// everywhere.
namespace {
// What the player must get, in the policy's terms: a press right after input is read within
// 2.5 ms; one after a long stillness within 50 ms; a window at rest wakes at most 30 times a
// second, draws at most once a second, and comes back within five if uncovered.
const sf::Time NapAnimadoMaximo = sf::microseconds(2500);
const sf::Time SonoMaximo = sf::milliseconds(50);
const sf::Time SonoEmRepousoMinimo = sf::microseconds(1000000 / 30);
const sf::Time RepinturaMinima = sf::seconds(1.f);
const sf::Time RepinturaMaxima = sf::seconds(5.f);

const sf::Time T0 = sf::seconds(100.f);

Evento De(TipoDeEvento tipo) { return {tipo, {}}; }

void EsperaRepouso(const Ritmo& r, sf::Time agora, const char* quando) {
    EXPECT_GE(r.sono(agora), SonoEmRepousoMinimo) << quando;
    EXPECT_LE(r.sono(agora), SonoMaximo) << quando;
}

// The first moment, in 10 ms steps from `de`, at which the periodic redraw is due.
sf::Time PrimeiraRepintura(const Ritmo& r, sf::Time de) {
    sf::Time t = de;
    while (!r.repinturaVencida(t) && t - de < sf::seconds(60.f)) {
        t += sf::milliseconds(10);
    }
    return t - de;
}
} // namespace

TEST(Ritmo, EntradaEncurtaOSonoPorUmMomento) {
    const struct {
        TipoDeEvento tipo;
        bool acorda;
    } casos[] = {
        {TipoDeEvento::Mexeu, true},          {TipoDeEvento::Moveu, true},
        {TipoDeEvento::CliqueEsquerdo, true}, {TipoDeEvento::Entrou, true},
        {TipoDeEvento::Voltou, true},         {TipoDeEvento::Outro, false},
        {TipoDeEvento::Fechar, false},        {TipoDeEvento::Redimensionada, false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(static_cast<int>(caso.tipo));
        Ritmo r(T0);
        EXPECT_LE(r.sono(T0), NapAnimadoMaximo) << "a new window follows a click";
        const sf::Time parado = T0 + sf::seconds(10.f);
        EsperaRepouso(r, parado, "after ten seconds alone");

        r.viu(De(caso.tipo), parado);
        for (const sf::Time depois :
             {sf::Time::Zero, sf::milliseconds(100), sf::milliseconds(400)}) {
            if (caso.acorda) {
                EXPECT_LE(r.sono(parado + depois), NapAnimadoMaximo) << depois.asMilliseconds();
            } else {
                EsperaRepouso(r, parado + depois, "an event that is no input");
            }
        }
        EsperaRepouso(r, parado + sf::seconds(1.f), "a second after the event");
    }
}

TEST(Ritmo, EntradaSeguidaMantemOSonoCurto) {
    Ritmo r(T0);
    // A hand moving for two seconds, an event every 300 ms: never a long sleep meanwhile.
    sf::Time t = T0 + sf::seconds(10.f);
    for (int i = 0; i < 7; ++i, t += sf::milliseconds(300)) {
        r.viu(De(TipoDeEvento::Mexeu), t);
        EXPECT_LE(r.sono(t + sf::milliseconds(290)), NapAnimadoMaximo) << i;
    }
    EsperaRepouso(r, t + sf::seconds(1.f), "once the hand stops");
}

TEST(Ritmo, RepinturaVemDeTemposEmTemposDesdeOUltimoQuadro) {
    Ritmo r(T0);
    const sf::Time primeira = PrimeiraRepintura(r, T0);
    EXPECT_GE(primeira, RepinturaMinima);
    EXPECT_LE(primeira, RepinturaMaxima);

    // A frame shown for any reason puts the next one off by as much.
    const sf::Time quadro = T0 + primeira - sf::milliseconds(500);
    r.mostrou(quadro);
    EXPECT_FALSE(r.repinturaVencida(T0 + primeira));
    EXPECT_EQ(PrimeiraRepintura(r, quadro), primeira);

    // Input alone draws nothing: the screen decides whether it changed anything.
    r.viu(De(TipoDeEvento::CliqueEsquerdo), quadro + sf::milliseconds(10));
    EXPECT_EQ(PrimeiraRepintura(r, quadro), primeira);
}

TEST(Ritmo, RepinturaEspacadaPelosPixelsDeCadaQuadro) {
    // A frame with four times the pixels (scale 2) costs four times as much: it comes four
    // times as seldom, so a window at rest spends the same; never sooner than at 1x.
    const sf::Time umX = PrimeiraRepintura(Ritmo(T0), T0);
    const struct {
        float pixelsPorPixel;
        float vezes;
    } casos[] = {{1.f, 1.f}, {1.5625f, 1.5625f}, {4.f, 4.f}, {9.f, 9.f}, {0.25f, 1.f}};
    for (const auto& c : casos) {
        const sf::Time t = PrimeiraRepintura(Ritmo(T0, c.pixelsPorPixel), T0);
        EXPECT_NEAR(t.asSeconds(), umX.asSeconds() * c.vezes, 0.011f) << c.pixelsPorPixel;
    }
}

// A change of scale while the window is open spaces its redraw as a window opened at the new
// scale; where the platform says when it is uncovered, there is still none.
TEST(Ritmo, RepinturaSegueAEscalaNova) {
    for (const float pixelsPorPixel : {4.f, 1.f, 0.25f}) {
        Ritmo r(T0, 1.5625f);
        r.mudouAEscala(pixelsPorPixel);
        EXPECT_EQ(PrimeiraRepintura(r, T0), PrimeiraRepintura(Ritmo(T0, pixelsPorPixel), T0))
            << pixelsPorPixel;
    }
    Ritmo avisada(T0, 1.f, true);
    avisada.mudouAEscala(4.f);
    EXPECT_EQ(PrimeiraRepintura(avisada, T0), sf::seconds(60.f));
}

TEST(Ritmo, SemRepinturaQuandoAPlataformaAvisaAExposicao) {
    // The platform says when the window is uncovered: nothing to draw unasked, ever.
    const Ritmo r(T0, 4.f, true);
    EXPECT_EQ(PrimeiraRepintura(r, T0), sf::seconds(60.f));
    EsperaRepouso(r, T0 + sf::seconds(10.f), "it still sleeps as any window at rest");
}

TEST(Ritmo, FocoOuPonteiroQueEntraOuOutroTamanhoPedemQuadro) {
    const struct {
        TipoDeEvento tipo;
        bool pede;
    } casos[] = {
        {TipoDeEvento::Voltou, true},         {TipoDeEvento::Entrou, true},
        {TipoDeEvento::Redimensionada, true}, {TipoDeEvento::Mexeu, false},
        {TipoDeEvento::Moveu, false},         {TipoDeEvento::CliqueEsquerdo, false},
        {TipoDeEvento::Outro, false},         {TipoDeEvento::Fechar, false},
    };
    for (const auto& caso : casos) {
        EXPECT_EQ(Ritmo::podeTerApagado(De(caso.tipo)), caso.pede) << static_cast<int>(caso.tipo);
    }
}

TEST(Ritmo, BloqueadoEsperaSemLimiteOuAteOQuadroDevido) {
    // Where the loop blocks: no deadline while nothing is due, the time left to the periodic
    // redraw where there is one, and nothing from input (no lively period).
    const sf::Time umX = PrimeiraRepintura(Ritmo(T0), T0);
    const struct {
        const char* caso;
        float pixelsPorPixel;
        bool avisada;
        sf::Time quadro;  // the last frame, after T0
        sf::Time entrada; // the last input, after T0
        sf::Time agora;   // after T0
        std::optional<sf::Time> prazo;
    } casos[] = {
        {"exposure reported, just started", 1.f, true, {}, {}, {}, std::nullopt},
        {"exposure reported, long alone", 4.f, true, {}, {}, sf::seconds(600.f), std::nullopt},
        {"exposure reported, right after a click", 1.f, true, sf::seconds(1.f), sf::seconds(1.f),
         sf::seconds(1.f) + sf::milliseconds(1), std::nullopt},
        {"no report, just drawn", 1.f, false, sf::seconds(2.f), {}, sf::seconds(2.f), umX},
        {"no report, a second after the frame",
         1.f,
         false,
         sf::seconds(2.f),
         {},
         sf::seconds(3.f),
         umX - sf::seconds(1.f)},
        {"no report, right after a click", 1.f, false, sf::seconds(2.f), sf::seconds(2.f),
         sf::seconds(2.f) + sf::milliseconds(1), umX - sf::milliseconds(1)},
        {"no report, scale 2", 4.f, false, {}, {}, sf::seconds(1.f), umX * 4.f - sf::seconds(1.f)},
        {"no report, overdue", 1.f, false, {}, {}, umX + sf::seconds(3.f), sf::Time::Zero},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        Ritmo r(T0, c.pixelsPorPixel, c.avisada, true);
        EXPECT_TRUE(r.bloqueia());
        if (c.quadro != sf::Time::Zero) {
            r.mostrou(T0 + c.quadro);
        }
        if (c.entrada != sf::Time::Zero) {
            r.viu(De(TipoDeEvento::CliqueEsquerdo), T0 + c.entrada);
        }
        const std::optional<sf::Time> prazo = r.prazo(T0 + c.agora);
        ASSERT_EQ(prazo.has_value(), c.prazo.has_value());
        if (prazo) {
            EXPECT_EQ(*prazo, *c.prazo);
            // A loop woken at its deadline finds the frame due.
            EXPECT_TRUE(r.repinturaVencida(T0 + c.agora + *prazo));
        }
    }
    EXPECT_FALSE(Ritmo(T0).bloqueia()) << "napping unless told";
}
