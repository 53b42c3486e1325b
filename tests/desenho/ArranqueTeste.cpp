// SPDX-FileCopyrightText: 2027 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The probe's connection, which SFML takes instead of opening one of its own. Each test needs
// a program run in which SFML has opened nothing yet, as ctest runs them.
#include "Pixels.h"

#include "Arranque.h"
#include "Janela.h"
#include "Plataforma.h"
#include "PlataformaX11.h"

#include <SFML/Window/Context.hpp>

#include <GL/glx.h>

#include <gtest/gtest.h>

namespace {
// A window of the game drawing on whatever connection SFML has: it shows what it drew.
void JanelaDesenha() {
    JanelaDeTela janela;
    ASSERT_TRUE(AbreJanela(janela, 200, 100, "Prova"));
    janela.clear(Cores::Mesa);
    EXPECT_TRUE(CorEm(Captura(janela), 100, 50, Cores::Mesa));
}
} // namespace

TEST(Arranque, ConexaoDaProvaServeAoSfml) {
    ASSERT_EQ(Plataforma::ProvaOpenGl().etapa, Arranque::Etapa::Pronto);
    ASSERT_TRUE(Plataforma::X11::HaGuardada());
    const sf::Context contexto; // SFML's first need of the X server
    EXPECT_FALSE(Plataforma::X11::HaGuardada()) << "o SFML abriu outra conexão";
    EXPECT_NE(glXGetCurrentDisplay(), nullptr);
    JanelaDesenha(); // on that connection, which the context keeps open
}

// Where SFML has its connection already, the probe's is closed as soon as a window is made.
TEST(Arranque, ConexaoDaProvaFechaSeNinguemPega) {
    const sf::Context antes;
    ASSERT_EQ(Plataforma::ProvaOpenGl().etapa, Arranque::Etapa::Pronto);
    ASSERT_TRUE(Plataforma::X11::HaGuardada());
    JanelaDesenha();
    EXPECT_FALSE(Plataforma::X11::HaGuardada());
}
