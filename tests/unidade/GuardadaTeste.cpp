// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// A kept picture's four states, and every change between them: each call from each state.
#include "Acervo.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace {
// A texture as the kept picture handles one, without OpenGL: SFML makes its context for any
// texture, even an empty one.
struct TexturaFalsa {
    int numero = 0;
    void swap(TexturaFalsa& outra) { std::swap(numero, outra.numero); }
};
using FiguraGuardada = Recursos::GuardadaDe<TexturaFalsa>;
using Estado = FiguraGuardada::Estado;

Recursos::FiguraLida Lida(const std::string& arquivo) {
    Recursos::FiguraLida f;
    f.lida = true;
    f.assinatura.arquivo = arquivo;
    f.assinatura.existe = true;
    return f;
}

// A picture brought to `estado` the way the cache brings it there.
FiguraGuardada Em(Estado estado) {
    FiguraGuardada g;
    if (estado == Estado::NaoLida) {
        return g;
    }
    g.comeca();
    if (estado == Estado::Decodificada) {
        g.leu(Lida("a.png"), "lendo a.png\n");
    } else if (estado == Estado::Textura) {
        TexturaFalsa feita{7};
        g.ficaCom(feita, Lida("a.png").assinatura);
    }
    return g;
}

enum class Chamada { Comeca, Leu, Desiste, Tira, FicaCom, Esquece };

bool Chama(FiguraGuardada& g, Chamada chamada) {
    Recursos::FiguraLida tirada;
    TexturaFalsa feita{8};
    switch (chamada) {
    case Chamada::Comeca:
        return g.comeca();
    case Chamada::Leu:
        return g.leu(Lida("b.png"), "");
    case Chamada::Desiste:
        return g.desiste();
    case Chamada::Tira:
        return g.tira(tirada);
    case Chamada::FicaCom:
        return g.ficaCom(feita, Lida("b.png").assinatura);
    case Chamada::Esquece:
        return g.esquece();
    }
    return false;
}
} // namespace

TEST(FiguraGuardada, CadaChamadaSoDoEstadoQueDeixa) {
    struct Caso {
        Estado de;
        Chamada chamada;
        bool muda;
        Estado para; // where it was, when nothing changes
    };
    const Caso casos[] = {
        {Estado::NaoLida, Chamada::Comeca, true, Estado::EmCurso},
        {Estado::NaoLida, Chamada::Leu, false, Estado::NaoLida},
        {Estado::NaoLida, Chamada::Desiste, false, Estado::NaoLida},
        {Estado::NaoLida, Chamada::Tira, false, Estado::NaoLida},
        {Estado::NaoLida, Chamada::FicaCom, false, Estado::NaoLida},
        {Estado::NaoLida, Chamada::Esquece, false, Estado::NaoLida},
        // Someone reads it: nobody else may start it, and only its outcome moves it on.
        {Estado::EmCurso, Chamada::Comeca, false, Estado::EmCurso},
        {Estado::EmCurso, Chamada::Leu, true, Estado::Decodificada},
        {Estado::EmCurso, Chamada::Desiste, true, Estado::NaoLida},
        {Estado::EmCurso, Chamada::Tira, false, Estado::EmCurso},
        {Estado::EmCurso, Chamada::FicaCom, true, Estado::Textura},
        {Estado::EmCurso, Chamada::Esquece, false, Estado::EmCurso},
        // Read ahead: its pixels are taken to make the texture of, or it is dropped.
        {Estado::Decodificada, Chamada::Comeca, false, Estado::Decodificada},
        {Estado::Decodificada, Chamada::Leu, false, Estado::Decodificada},
        {Estado::Decodificada, Chamada::Desiste, false, Estado::Decodificada},
        {Estado::Decodificada, Chamada::Tira, true, Estado::EmCurso},
        {Estado::Decodificada, Chamada::FicaCom, false, Estado::Decodificada},
        {Estado::Decodificada, Chamada::Esquece, true, Estado::NaoLida},
        // A texture stays one until its file changes or the cache is dropped.
        {Estado::Textura, Chamada::Comeca, false, Estado::Textura},
        {Estado::Textura, Chamada::Leu, false, Estado::Textura},
        {Estado::Textura, Chamada::Desiste, false, Estado::Textura},
        {Estado::Textura, Chamada::Tira, false, Estado::Textura},
        {Estado::Textura, Chamada::FicaCom, false, Estado::Textura},
        {Estado::Textura, Chamada::Esquece, true, Estado::NaoLida},
    };
    for (const Caso& c : casos) {
        FiguraGuardada g = Em(c.de);
        ASSERT_EQ(g.estado(), c.de);
        EXPECT_EQ(Chama(g, c.chamada), c.muda)
            << static_cast<int>(c.de) << " " << static_cast<int>(c.chamada);
        EXPECT_EQ(g.estado(), c.para)
            << static_cast<int>(c.de) << " " << static_cast<int>(c.chamada);
    }
}

// What each state holds goes with it: the picture read, to whoever takes it; what SFML said
// reading it, once; nothing of it once dropped.
TEST(FiguraGuardada, OQueCadaEstadoGuardaVaiComEle) {
    FiguraGuardada g = Em(Estado::Decodificada);
    Recursos::FiguraLida tirada;
    ASSERT_TRUE(g.tira(tirada));
    EXPECT_EQ(tirada.assinatura.arquivo, "a.png");
    EXPECT_TRUE(tirada.lida);
    TexturaFalsa feita{9};
    ASSERT_TRUE(g.ficaCom(feita, tirada.assinatura));
    EXPECT_EQ(g.textura().numero, 9);
    EXPECT_EQ(feita.numero, 0) << "taken over, not copied";
    EXPECT_EQ(g.assinatura().arquivo, "a.png");
    EXPECT_EQ(g.tiraRecados(), "lendo a.png\n");
    EXPECT_EQ(g.tiraRecados(), "") << "said once";

    ASSERT_TRUE(g.esquece());
    EXPECT_EQ(g.textura().numero, 0);
    FiguraGuardada lidaEEsquecida = Em(Estado::Decodificada);
    ASSERT_TRUE(lidaEEsquecida.esquece());
    EXPECT_EQ(lidaEEsquecida.tiraRecados(), "");
    ASSERT_TRUE(lidaEEsquecida.comeca());
    Recursos::FiguraLida nada;
    EXPECT_FALSE(lidaEEsquecida.tira(nada)) << "nothing of the old reading left";
}
