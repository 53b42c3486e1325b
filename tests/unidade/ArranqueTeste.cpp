// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Arranque.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace {

using Arranque::Achados;
using Arranque::Etapa;
using Arranque::Sistema;

// Runs a table of startup findings through Arranque::Julga and checks the exit status and the one
// line of text it gives back. Com and Mesa build the findings, Casos lists them with the fragments
// the line must and must not hold, and the parameterised test judges one row at a time. A last
// test checks how the text of an on/off variable is read.
struct Caso {
    const char* nome;
    Achados achados;
    int status;
    std::vector<std::string> diz;    // each must be in the line
    std::vector<std::string> naoDiz; // none may be
};

// GoogleTest finds this by argument-dependent lookup, so a failing row is shown by its name rather
// than as raw bytes.
void PrintTo(const Caso& c, std::ostream* os) { *os << c.nome; }

// An empty optional stands for DISPLAY not being set, which the "sem DISPLAY" row expects to read
// differently from ":77", set but with no server.
Achados Com(Etapa etapa, std::optional<std::string> display = ":0",
            Sistema sistema = Sistema::X11) {
    Achados a(sistema);
    a.etapa = etapa;
    a.display = std::move(display);
    return a;
}

// The Mesa flag decides whether the LIBGL_ALWAYS_SOFTWARE hint may appear: SemContexto expects it
// with the flag and forbids any "LIBGL" without it.
Achados Mesa(Etapa etapa) {
    Achados a = Com(etapa);
    a.clienteMesa = true;
    return a;
}

// A lambda run on the spot, because the later rows set one more field on their findings before
// being added.
const std::vector<Caso> Casos = [] {
    std::vector<Caso> casos = {
        {"pronto", Com(Etapa::Pronto), 0, {}, {}},
        {"sem DISPLAY",
         Com(Etapa::SemTela, std::nullopt),
         1,
         {"DISPLAY não está definida", "ssh -X"},
         {"OpenGL"}},
        {"DISPLAY sem servidor",
         Com(Etapa::SemTela, ":77"),
         1,
         {"DISPLAY=\":77\"", "servidor X"},
         {"OpenGL"}},
        {"servidor sem GLX",
         Com(Etapa::SemGlx, ":50"),
         1,
         {"OpenGL", "DISPLAY=\":50\"", "GLX", "habilite"},
         {"LIBGL"}},
        {"sem biblioteca GLX",
         Com(Etapa::SemBiblioteca, ":50"),
         1,
         {"OpenGL", "DISPLAY=\":50\"", "biblioteca", "libglx-mesa0"},
         {"LIBGL"}},
        {"sem modo de cores",
         Mesa(Etapa::SemVisual),
         1,
         {"OpenGL", "modo de cores", "LIBGL_ALWAYS_SOFTWARE=1"},
         {}},
        {"contexto com Mesa",
         Mesa(Etapa::SemContexto),
         1,
         {"OpenGL", "contexto", "DISPLAY=\":0\"", "LIBGL_ALWAYS_SOFTWARE=1"},
         {}},
        {"contexto sem Mesa", Com(Etapa::SemContexto), 1, {"OpenGL", "contexto"}, {"LIBGL"}},
        {"não ativou", Mesa(Etapa::SemAtivar), 1, {"OpenGL", "ativado"}, {}},
        {"sem versão", Mesa(Etapa::SemVersao), 1, {"OpenGL", "versão"}, {}},
    };
    Achados software = Mesa(Etapa::SemContexto);
    software.software = true; // asked already: no use asking again
    casos.push_back({"software já pedido", software, 1, {"contexto"}, {"LIBGL_ALWAYS_SOFTWARE"}});
    // With indirect rendering asked for, the advice must be to run without that variable, and not
    // to add the software one.
    Achados indireto = Mesa(Etapa::SemContexto);
    indireto.indireto = true;
    casos.push_back(
        {"indireto", indireto, 1, {"LIBGL_ALWAYS_INDIRECT", "sem ela"}, {"LIBGL_ALWAYS_SOFTWARE"}});
    Achados drivers = Mesa(Etapa::SemContexto);
    drivers.pastaDeDrivers = "/tmp/vazia";
    // Mesa looks for its software driver there too: only leaving the variable out helps.
    casos.push_back({"pasta de drivers",
                     drivers,
                     1,
                     {"LIBGL_DRIVERS_PATH=\"/tmp/vazia\"", "sem ela"},
                     {"LIBGL_ALWAYS_SOFTWARE"}});
    Achados gallium = Mesa(Etapa::SemContexto);
    gallium.pilotoGallium = "nada"; // picks the software driver too
    casos.push_back({"driver do Gallium",
                     gallium,
                     1,
                     {"GALLIUM_DRIVER=\"nada\"", "sem ela"},
                     {"LIBGL_ALWAYS_SOFTWARE"}});
    const Achados windows = Com(Etapa::SemContexto, std::nullopt, Sistema::Windows);
    casos.push_back({"Windows", windows, 1, {"contexto", "driver de vídeo"}, {"DISPLAY", "LIBGL"}});
    // Newline, escape and the quote must each come out as "?", giving "ab?cd?[2J?xxx", so the
    // value can't break the line or close its own quotes. The 300 x's force the cut that "…"
    // marks.
    Achados estranho = Com(Etapa::SemTela, std::string("ab\ncd\x1b[2J\"") + std::string(300, 'x'));
    casos.push_back({"DISPLAY com controles", estranho, 1, {"ab?cd?[2J?xxx", "…"}, {"\n", "\x1b"}});
    return casos;
}();

class Julga : public testing::TestWithParam<Caso> {};

TEST_P(Julga, UmaLinhaDoJogoEOStatus) {
    const Caso& c = GetParam();
    const Arranque::Veredito v = Arranque::Julga(c.achados);
    EXPECT_EQ(v.status, c.status);
    // Success has nothing to say, and an empty line would fail the prefix check below.
    if (c.status == 0) {
        EXPECT_EQ(v.linha, "");
        return;
    }
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(v.linha.rfind("Quirindal: ", 0), 0u) << v.linha;
    EXPECT_EQ(v.linha.find('\n'), std::string::npos) << v.linha;
    // Counted in bytes, so an accented letter in UTF-8 takes two.
    EXPECT_LT(v.linha.size(), 500u) << v.linha;
    for (const std::string& parte : c.diz) {
        EXPECT_NE(v.linha.find(parte), std::string::npos) << parte << " not in: " << v.linha;
    }
    for (const std::string& parte : c.naoDiz) {
        EXPECT_EQ(v.linha.find(parte), std::string::npos) << parte << " in: " << v.linha;
    }
}

// The prefix names this suite "Casos/Julga", which keeps it apart from the plain Julga suite
// below, as GoogleTest wants one fixture class per suite.
INSTANTIATE_TEST_SUITE_P(Casos, Julga, testing::ValuesIn(Casos));

TEST(Julga, LeAsChavesComoOMesa) {
    for (const char* ligada : {"1", "true", "TRUE", "yes", "y"}) {
        EXPECT_TRUE(Arranque::Ligada(ligada)) << ligada;
    }
    // Only the listed words switch on: other text, such as "2" or "sim", counts as off, and so
    // does null, which is what getenv gives for an unset variable.
    for (const char* desligada : {"0", "false", "no", "", "2", "sim"}) {
        EXPECT_FALSE(Arranque::Ligada(desligada)) << desligada;
    }
    EXPECT_FALSE(Arranque::Ligada(nullptr));
}

} // namespace
