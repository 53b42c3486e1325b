// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Pictures too large for any use are refused before they are decoded, and a picture that can't
// be had for want of memory is only a picture not shown.
#include "Alocacoes.h"
#include "Decodificacao.h"
#include "PastaPropria.h"
#include "Sfml.h"
#include "TamanhoDaFigura.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Err.hpp>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;
using Recursos::Decodifica;
using Recursos::FiguraLida;
using Recursos::LadoMaximoDeFigura;

namespace {
// What SFML's error stream, and the game's lines on it, get while one lives.
class ErrosOuvidos {
  public:
    ErrosOuvidos() : antes(sf::err().rdbuf(texto.rdbuf())) {}
    ~ErrosOuvidos() { sf::err().rdbuf(antes); }
    std::string lidos() const { return texto.str(); }

  private:
    std::stringstream texto;
    std::streambuf* antes;
};

class Figuras : public ::testing::Test {
  protected:
    // A plain picture of that size, saved in the format its name says.
    std::string salva(const std::string& nome, unsigned largura, unsigned altura) const {
        sf::Image imagem;
        Sfml::Preenche(imagem, {largura, altura}, sf::Color(200, 40, 40));
        const std::string caminho = (pasta.caminho() / nome).string();
        EXPECT_TRUE(imagem.saveToFile(caminho)) << caminho;
        return caminho;
    }

    const PastaPropria pasta{"quirindal-figuras"};
};

// A PNG's signature, its header chunk stating a size, and an empty first data chunk (where
// newer readers of the header stop): no pixels at all, so only the header can tell its size,
// and decoding it would fail.
std::string SoCabecalhoPng(unsigned largura, unsigned altura) {
    std::string png = "\x89PNG\r\n\x1a\n";
    const auto numero = [&](unsigned n) {
        for (int i = 3; i >= 0; --i) {
            png.push_back(static_cast<char>((n >> (8 * i)) & 0xff));
        }
    };
    numero(13);
    png += "IHDR";
    numero(largura);
    numero(altura);
    png += std::string("\x08\x02\x00\x00\x00", 5); // 8-bit RGB
    numero(0);                                     // CRC, which readers of the header skip
    numero(0);
    png += "IDAT";
    numero(0);
    return png;
}
} // namespace

TEST_F(Figuras, GrandesDemaisRecusadasPeloCabecalho) {
    const unsigned L = LadoMaximoDeFigura;
    const struct {
        const char* caso;
        const char* nome; // its 1x name
        sf::Vector2u umX;
        sf::Vector2u emDobro; // its 2x version's size; none if 0
        unsigned densidade;
        sf::Vector2u lida; // the picture held; 0x0: refused
    } casos[] = {
        {"1x no limite", "a.png", {L, 1}, {}, 1, {L, 1}},
        {"1x, largura um além", "b.png", {L + 1, 1}, {}, 1, {}},
        {"1x, altura um além (bmp)", "c.bmp", {1, L + 1}, {}, 1, {}},
        {"1x, jpg além", "d.jpg", {L + 1, 8}, {}, 1, {}},
        {"1x, tga no limite", "e.tga", {L, 2}, {}, 1, {L, 2}},
        {"dobrada no limite", "f.png", {L / 2, 1}, {}, 2, {L, 2}},
        {"dobrada, um além", "g.png", {L / 2 + 1, 1}, {}, 2, {}},
        {"versão 2x no limite", "h.png", {L / 2, 1}, {L, 1}, 2, {L, 1}},
        {"versão 2x além", "i.png", {L / 2, 1}, {L + 1, 2}, 2, {}},
    };
    for (const auto& c : casos) {
        const std::string umX = salva(c.nome, c.umX.x, c.umX.y);
        std::string lido = umX;
        if (c.emDobro.x > 0) {
            const fs::path p(c.nome);
            lido =
                salva(p.stem().string() + "@2x" + p.extension().string(), c.emDobro.x, c.emDobro.y);
        }
        ASSERT_TRUE(TamanhoDaFigura(lido).has_value()) << c.caso;
        const ErrosOuvidos erros;
        const FiguraLida f = Decodifica(umX, c.densidade);
        const bool recusada = c.lida.x == 0;
        EXPECT_EQ(f.lida, !recusada) << c.caso;
        EXPECT_EQ(f.imagem->getSize(), c.lida) << c.caso;
        if (recusada) {
            // One line naming the file and the size its header states.
            const sf::Vector2u declarado = c.emDobro.x > 0 ? c.emDobro : c.umX;
            const std::string tamanho =
                "(" + std::to_string(declarado.x) + "x" + std::to_string(declarado.y) + " pixels)";
            EXPECT_NE(erros.lidos().find("\"" + lido + "\" " + tamanho), std::string::npos)
                << c.caso << ": " << erros.lidos();
            const std::string texto = erros.lidos();
            EXPECT_EQ(std::count(texto.begin(), texto.end(), '\n'), 1) << c.caso << ": " << texto;
        } else {
            EXPECT_EQ(erros.lidos(), "") << c.caso;
        }
    }
}

TEST_F(Figuras, EnormeRecusadaSemDecodificar) {
    // 16000x16000 would take 1 GB decoded; the file holds only its header, so any attempt to
    // decode it would be SFML's failure to read it, not the game's refusal.
    const std::string caminho = (pasta.caminho() / "enorme.png").string();
    std::ofstream(caminho, std::ios::binary) << SoCabecalhoPng(16000, 16000);
    for (const unsigned densidade : {1u, 2u}) {
        const ErrosOuvidos erros;
        EXPECT_FALSE(Decodifica(caminho, densidade).lida);
        EXPECT_NE(erros.lidos().find("\"" + caminho + "\" (16000x16000 pixels)"), std::string::npos)
            << erros.lidos();
        EXPECT_EQ(erros.lidos().find("Failed"), std::string::npos) << erros.lidos();
    }
}

TEST_F(Figuras, SemMemoriaParaDobrarNaoMostrada) {
    // Decoded it fits; doubled, 2048x2048 pixels of 4 bytes don't.
    const std::string caminho = salva("grande.png", 1024, 1024);
    const ErrosOuvidos erros;
    FiguraLida f;
    {
        const SemBlocosMaioresQue semMemoria(8u << 20);
        EXPECT_NO_THROW(f = Decodifica(caminho, 2));
    }
    EXPECT_FALSE(f.lida);
    EXPECT_NE(erros.lidos().find("\"" + caminho + "\" (1024x1024 pixels)"), std::string::npos)
        << erros.lidos();
    EXPECT_NE(erros.lidos().find("falta memória"), std::string::npos) << erros.lidos();
    // With the memory back, the same picture is read and doubled.
    EXPECT_EQ(Decodifica(caminho, 2).imagem->getSize(), sf::Vector2u(2048, 2048));
}
