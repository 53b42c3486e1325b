// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlataformaX11Xsettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

using namespace Plataforma::X11::Xsettings;

namespace {
// An _XSETTINGS_SETTINGS property, written as a settings manager writes it.
class Propriedade {
  public:
    // Writes the 12-byte header: the byte order and three unused bytes, the serial, then the count
    // at bytes 8 to 11. The order has to be known before the first number is written.
    explicit Propriedade(bool doMaisAlto = false) : doMaisAlto(doMaisAlto) {
        bytes = {static_cast<unsigned char>(doMaisAlto ? 1 : 0), 0, 0, 0};
        numero(7, 4); // serial
        numero(0, 4); // how many, counted below
    }
    // Returns the object itself so that settings can be chained. On a temporary, the result must
    // be copied within the same expression, as the tests do; a reference kept from it would
    // dangle.
    Propriedade& inteiro(const std::string& nome, std::int32_t valor) {
        cabecalho(0, nome);
        // A negative value goes out as two's complement: -5 becomes 4294967291, and the reader has
        // to turn it back.
        numero(static_cast<std::uint32_t>(valor), 4);
        return *this;
    }
    Propriedade& texto(const std::string& nome, const std::string& valor) {
        cabecalho(1, nome);
        // The length leaves out the padding: "Adwaita" is written as 7 and followed by one zero
        // byte.
        numero(static_cast<std::uint32_t>(valor.size()), 4);
        comPreenchimento(valor);
        return *this;
    }
    Propriedade& cor(const std::string& nome) {
        cabecalho(2, nome);
        // A colour has a fixed size of eight bytes and no length field. A reader that skips too
        // few takes 0xff for the next setting's type.
        bytes.insert(bytes.end(), 8, 0xff);
        return *this;
    }
    std::vector<unsigned char> bytes;

  private:
    void numero(std::uint32_t n, int tamanho) {
        for (int i = 0; i < tamanho; ++i) {
            // For 7 in four bytes, lowest first shifts by 0, 8, 16, 24 and gives 7, 0, 0, 0;
            // highest first gives 0, 0, 0, 7.
            const int deslocamento = 8 * (doMaisAlto ? tamanho - 1 - i : i);
            bytes.push_back(static_cast<unsigned char>(n >> deslocamento));
        }
    }
    void comPreenchimento(const std::string& s) {
        bytes.insert(bytes.end(), s.begin(), s.end());
        // Pads to a multiple of four. The outer remainder matters when the size already is one: 4
        // - 0 would add four zeros where none belong.
        bytes.insert(bytes.end(), (4 - s.size() % 4) % 4, 0);
    }
    // Begins each setting, and rewrites the count in the header in place, so the count is right
    // after every call.
    void cabecalho(unsigned char tipo, const std::string& nome) {
        ++quantos;
        for (int i = 0; i < 4; ++i) {
            bytes[8 + i] = static_cast<unsigned char>(quantos >> (8 * (doMaisAlto ? 3 - i : i)));
        }
        bytes.push_back(tipo);
        bytes.push_back(0);
        numero(static_cast<std::uint32_t>(nome.size()), 2);
        comPreenchimento(nome);
        numero(3, 4); // last changed at serial 3
    }
    // One order for the whole property, header and settings alike.
    bool doMaisAlto;
    std::uint32_t quantos = 0;
};

std::optional<Inteiros> Le(const std::vector<unsigned char>& bytes) {
    // The full name is needed: inside this namespace the helper hides the library's function of
    // the same name.
    return Plataforma::X11::Xsettings::Le(bytes.data(), bytes.size());
}

// Xft/DPI is kept in 1024ths of a dot per inch, so 96 is stored as 98304.
constexpr std::int32_t Dpi(int pontos) { return pontos * 1024; }
} // namespace

TEST(Xsettings, LeOsInteirosEmQualquerOrdemDeBytes) {
    for (const bool doMaisAlto : {false, true}) {
        // The text and the colour stand before integers on purpose: they're left out of the
        // result, but must be stepped over by their exact size for the next integer to be found.
        const Propriedade p = Propriedade(doMaisAlto)
                                  .texto("Net/ThemeName", "Adwaita")
                                  .inteiro("Gdk/WindowScalingFactor", 2)
                                  .cor("Gtk/Cor")
                                  .inteiro("Xft/DPI", Dpi(96))
                                  .inteiro("Negativo", -5);
        const std::optional<Inteiros> lidos = Le(p.bytes);
        ASSERT_TRUE(lidos.has_value()) << doMaisAlto;
        EXPECT_EQ(
            *lidos,
            (Inteiros{{"Gdk/WindowScalingFactor", 2}, {"Xft/DPI", Dpi(96)}, {"Negativo", -5}}))
            << doMaisAlto;
    }
    // A header with no settings is valid and gives an empty map, which is not the same as no
    // value.
    EXPECT_EQ(Le(Propriedade().bytes), Inteiros{});
}

TEST(Xsettings, PropriedadeMalformadaNaoDizNada) {
    const std::vector<unsigned char> boa =
        Propriedade().inteiro("Gdk/WindowScalingFactor", 2).texto("Net/ThemeName", "Azul").bytes;
    // Without this, the refusals below could pass merely because the builder wrote something
    // unreadable.
    ASSERT_TRUE(Le(boa).has_value());
    // Cut anywhere short of its end.
    for (std::size_t tamanho = 0; tamanho < boa.size(); ++tamanho) {
        // Cutting at 48 of the 80 bytes leaves the first setting whole, yet the count says two, so
        // nothing at all is returned, not a partial map.
        EXPECT_FALSE(Le({boa.begin(), boa.begin() + static_cast<long>(tamanho)}).has_value())
            << tamanho;
    }
    std::vector<unsigned char> ordem = boa;
    ordem[0] = 'l'; // not a byte order of the protocol
    EXPECT_FALSE(Le(ordem).has_value());
    std::vector<unsigned char> tipo = boa;
    // The first setting starts right after the header: its type is byte 12 and its name length
    // bytes 14 and 15.
    tipo[12] = 3; // no such type
    EXPECT_FALSE(Le(tipo).has_value());
    std::vector<unsigned char> muitos = boa;
    muitos[8] = 0xff; // says it holds more settings than it has
    EXPECT_FALSE(Le(muitos).has_value());
    std::vector<unsigned char> nomeLongo = boa;
    nomeLongo[14] = nomeLongo[15] = 0xff; // a name longer than the whole
    EXPECT_FALSE(Le(nomeLongo).has_value());
    EXPECT_FALSE(Plataforma::X11::Xsettings::Le(nullptr, 0).has_value());
}

// The scale is the factor times DPI / 96. A positive Gdk/UnscaledDPI comes before Xft/DPI, a
// missing or bad DPI counts as 96, and a factor below 1 counts as 1. For GNOME at 200 % that is 2
// * 96 / 96 = 2, where Xft/DPI would have given 4. With no usable setting there is no scale.
TEST(Xsettings, EscalaComoOGtk) {
    const std::int32_t enorme = std::numeric_limits<std::int32_t>::max();
    const struct {
        const char* caso;
        Inteiros ajustes;
        std::optional<double> escala;
    } casos[] = {
        {"Xfce, Window Scaling 2x", {{"Gdk/WindowScalingFactor", 2}, {"Xft/DPI", Dpi(96)}}, 2.0},
        {"GNOME a 200 %: o DPI sem escala, não 4",
         {{"Gdk/WindowScalingFactor", 2}, {"Gdk/UnscaledDPI", Dpi(96)}, {"Xft/DPI", Dpi(192)}},
         2.0},
        {"DPI 144, fator 1", {{"Gdk/WindowScalingFactor", 1}, {"Xft/DPI", Dpi(144)}}, 1.5},
        {"só o DPI", {{"Xft/DPI", Dpi(120)}}, 1.25},
        {"só o fator", {{"Gdk/WindowScalingFactor", 3}}, 3.0},
        {"fator 0 vale 1", {{"Gdk/WindowScalingFactor", 0}, {"Xft/DPI", Dpi(144)}}, 1.5},
        {"fator negativo vale 1", {{"Gdk/WindowScalingFactor", -2}, {"Xft/DPI", Dpi(192)}}, 2.0},
        {"DPI negativo vale 96", {{"Gdk/WindowScalingFactor", 2}, {"Xft/DPI", -1}}, 2.0},
        {"DPI sem escala zero: vale o Xft/DPI",
         {{"Gdk/UnscaledDPI", 0}, {"Xft/DPI", Dpi(144)}},
         1.5},
        {"fator enorme: quem limita é a escala",
         {{"Gdk/WindowScalingFactor", enorme}},
         static_cast<double>(enorme)},
        {"nada", {}, std::nullopt},
        {"outros ajustes só", {{"Net/DoubleClickTime", 400}}, std::nullopt},
        {"só valores ruins", {{"Gdk/WindowScalingFactor", 0}, {"Xft/DPI", -1}}, std::nullopt},
    };
    for (const auto& c : casos) {
        // Exact comparison works because 1.25, 1.5 and the whole numbers here, even the largest
        // 32-bit one, are represented exactly in a double.
        EXPECT_EQ(EscalaComoGtk(c.ajustes), c.escala) << c.caso;
    }
}
