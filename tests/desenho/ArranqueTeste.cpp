// SPDX-FileCopyrightText: 2027 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The start's check hands the first window SFML's own connection, on which its first context
// set Mesa up: whatever SFML opened before in the same program.
#include "Pixels.h"

#include "Arranque.h"
#include "Janela.h"
#include "Plataforma.h"
#include "PlataformaX11.h"

#include <GL/glx.h>
#include <X11/Xlibint.h>

#include <gtest/gtest.h>

namespace {
// Whether the connection watched was closed (Xlib tells an extension's hook as it closes).
bool fechada = false;
int AoFechar(Display*, XExtCodes*) {
    fechada = true;
    return 0;
}
void VigiaFechamento(Display* d) {
    fechada = false;
    XESetCloseDisplay(d, XAddExtension(d)->extension, &AoFechar);
}
} // namespace

TEST(Arranque, PrimeiroContextoDoSfmlServeAJanela) {
    ASSERT_EQ(Plataforma::ProvaOpenGl().etapa, Arranque::Etapa::Pronto);
    // SFML's context, current on SFML's connection, not on ours.
    Display* doSfml = glXGetCurrentDisplay();
    ASSERT_NE(doSfml, nullptr);
    EXPECT_NE(doSfml, Plataforma::X11::Conexao());
    VigiaFechamento(doSfml);
    JanelaDeTela janela;
    ASSERT_TRUE(AbreJanela(janela, 200, 100, "Prova"));
    // The game's own window (ours hears its exposures), on that connection, which the first
    // context kept open until the window's own context was made.
    EXPECT_TRUE(Plataforma::AvisaExposicao(Sfml::Alca(janela)));
    EXPECT_FALSE(fechada) << "o SFML fechou a conexão e abriu outra";
    EXPECT_EQ(glXGetCurrentDisplay(), doSfml);
    janela.clear(Cores::Mesa);
    EXPECT_TRUE(CorEm(Captura(janela), 100, 50, Cores::Mesa));
}
