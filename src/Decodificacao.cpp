// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Decodificacao.h"

#include "Sfml.h"
#include "TamanhoDaFigura.h"

#include <SFML/System/Err.hpp>

#include <algorithm>
#include <cstdint>
#include <new>
#include <optional>
#include <ostream>
#include <vector>

namespace Recursos {

namespace {
// The picture twice as large, each new pixel interpolated from the four nearest (bilinear, the
// edges held), in premultiplied alpha so transparent borders don't darken.
sf::Image Dobrada(const sf::Image& umX) {
    const sf::Vector2u tamanho = umX.getSize();
    const sf::Vector2u novo(tamanho.x * 2, tamanho.y * 2);
    const std::uint8_t* de = umX.getPixelsPtr();
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(novo.x) * novo.y * 4);
    const auto amostra = [&](unsigned x, unsigned y, unsigned canal) {
        const std::uint8_t* p = de + (static_cast<std::size_t>(y) * tamanho.x + x) * 4;
        return canal == 3 ? p[3] : p[canal] * p[3] / 255.0;
    };
    for (unsigned y = 0; y < novo.y; ++y) {
        // Each new pixel's centre, in the 1x picture's pixels.
        const double fy = std::clamp((y + 0.5) / 2.0 - 0.5, 0.0, tamanho.y - 1.0);
        const unsigned y0 = static_cast<unsigned>(fy), y1 = std::min(y0 + 1, tamanho.y - 1);
        const double ty = fy - y0;
        for (unsigned x = 0; x < novo.x; ++x) {
            const double fx = std::clamp((x + 0.5) / 2.0 - 0.5, 0.0, tamanho.x - 1.0);
            const unsigned x0 = static_cast<unsigned>(fx), x1 = std::min(x0 + 1, tamanho.x - 1);
            const double tx = fx - x0;
            double canais[4];
            for (unsigned c = 0; c < 4; ++c) {
                const double cima = amostra(x0, y0, c) * (1 - tx) + amostra(x1, y0, c) * tx;
                const double baixo = amostra(x0, y1, c) * (1 - tx) + amostra(x1, y1, c) * tx;
                canais[c] = cima * (1 - ty) + baixo * ty;
            }
            std::uint8_t* para = &pixels[(static_cast<std::size_t>(y) * novo.x + x) * 4];
            for (unsigned c = 0; c < 3; ++c) {
                const double cor = canais[3] > 0 ? canais[c] * 255.0 / canais[3] : 0.0;
                para[c] = static_cast<std::uint8_t>(std::clamp(cor + 0.5, 0.0, 255.0));
            }
            para[3] = static_cast<std::uint8_t>(std::clamp(canais[3] + 0.5, 0.0, 255.0));
        }
    }
    sf::Image dobrada;
    Sfml::Copia(dobrada, novo, pixels.data());
    return dobrada;
}

// The one place a picture file is decoded, at `ampliacao` times its own size once held (2: it is
// doubled). Refused before any pixel is decoded when its header states a side over
// LadoMaximoDeFigura once held; a failure to allocate while decoding or doubling it means only
// that it can't be shown. Either way it reads as a file that can't be read: false, `imagem` empty.
bool DecodificaArquivo(sf::Image& imagem, const std::string& arquivo, unsigned ampliacao) {
    const std::optional<sf::Vector2u> declarado = TamanhoDaFigura(arquivo);
    const unsigned limite = LadoMaximoDeFigura / ampliacao;
    if (declarado && (declarado->x > limite || declarado->y > limite)) {
        NaoMostrada(arquivo, *declarado, "grande demais", limite);
        return false;
    }
    try {
        if (!Sfml::Carrega(imagem, arquivo)) {
            return false;
        }
        if (ampliacao == 2 && imagem.getSize().x > 0 && imagem.getSize().y > 0) {
            imagem = Dobrada(imagem);
        }
        return true;
    } catch (const std::bad_alloc&) {
        imagem = sf::Image();
        NaoMostrada(arquivo, declarado.value_or(sf::Vector2u()), "falta memória");
        return false;
    }
}
} // namespace

FiguraLida Decodifica(const std::string& caminho, unsigned densidade) {
    FiguraLida f;
    f.assinatura = AssinaturaDe(caminho, densidade);
    // The 1x file or the 2x version as they are, else the 1x file doubled.
    const bool comoEsta = densidade == 1 || f.assinatura.arquivo != caminho;
    f.lida = DecodificaArquivo(*f.imagem, f.assinatura.arquivo, comoEsta ? 1 : 2) &&
             f.imagem->getSize().x > 0 && f.imagem->getSize().y > 0;
    return f;
}

bool DecodificaComoEsta(sf::Image& imagem, const std::string& arquivo) {
    return DecodificaArquivo(imagem, arquivo, 1);
}

bool CriaTextura(sf::Texture& textura, const FiguraLida& lida) {
    if (!lida.lida || !lida.imagem) {
        return false;
    }
    try {
        return textura.loadFromImage(*lida.imagem);
    } catch (const std::bad_alloc&) {
        NaoMostrada(lida.assinatura.arquivo, lida.imagem->getSize(), "falta memória");
        return false;
    }
}

void NaoMostrada(const std::string& arquivo, sf::Vector2u tamanho, const char* porque,
                 unsigned limite) {
    // Short of memory the line may be lost, never the stream: it is left good for what SFML
    // says next.
    try {
        std::ostream& err = sf::err();
        err << "Quirindal: a figura \"" << arquivo << "\" (" << tamanho.x << "x" << tamanho.y
            << " pixels) não será mostrada: " << porque;
        if (limite > 0) {
            err << " (" << (limite < LadoMaximoDeFigura ? "nesta escala, " : "") << "no máximo "
                << limite << "x" << limite << ")";
        }
        err << std::endl;
    } catch (...) {
    }
    sf::err().clear();
}

} // namespace Recursos
