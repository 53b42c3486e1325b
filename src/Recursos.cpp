// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Recursos.h"

#include "Escala.h"
#include "Sfml.h"

#include <SFML/Graphics/Image.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <map>
#include <utility>
#include <vector>

namespace Recursos {

namespace {
namespace fs = std::filesystem;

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

// A sprite of a picture held at the run's density, shrunk back to the picture's 1x size.
sf::Sprite NoTamanhoUmX(sf::Sprite figura) {
    const float reducao = 1.f / static_cast<float>(Densidade());
    figura.setScale(sf::Vector2f(reducao, reducao));
    return figura;
}

bool CarregaEmDobro(sf::Texture& textura, const std::string& caminho) {
    if (const std::optional<std::string> dobro = VersaoEmDobro(caminho)) {
        return Sfml::Carrega(textura, *dobro);
    }
    sf::Image umX;
    if (!Sfml::Carrega(umX, caminho) || umX.getSize().x == 0 || umX.getSize().y == 0) {
        return false;
    }
    return textura.loadFromImage(Dobrada(umX));
}
} // namespace

unsigned Densidade() { return Escala::Atual() > 1.0 ? 2 : 1; }

bool CarregaFigura(sf::Texture& textura, const std::string& caminho, bool suave) {
    const unsigned densidade = Densidade();
    const bool lida =
        densidade == 1 ? Sfml::Carrega(textura, caminho) : CarregaEmDobro(textura, caminho);
    textura.setSmooth(suave || Escala::Atual() != densidade);
    return lida;
}

const sf::Texture& Textura(const std::string& caminho) {
    // Kept per density too: a test may draw at more than one scale in one run.
    static std::map<std::pair<std::string, unsigned>, sf::Texture> texturas;
    auto [it, novo] = texturas.try_emplace({caminho, Densidade()});
    if (novo) {
        CarregaFigura(it->second, caminho, true);
    }
    return it->second;
}

const sf::Font& Fonte(const std::string& caminho) {
    static std::map<std::string, sf::Font> fontes;
    auto [it, novo] = fontes.try_emplace(caminho);
    if (novo) {
        Sfml::Carrega(it->second, caminho);
    }
    return it->second;
}

sf::Texture TexturaNova(const std::string& caminho, bool suave) {
    sf::Texture nova;
    CarregaFigura(nova, caminho, suave);
    return nova;
}

sf::Sprite Figura(const sf::Texture& textura) { return NoTamanhoUmX(sf::Sprite(textura)); }

sf::Sprite Figura(const sf::Texture& textura, const sf::IntRect& recorte) {
    return NoTamanhoUmX(
        sf::Sprite(textura, Sfml::Multiplica(recorte, static_cast<int>(Densidade()))));
}

std::optional<std::string> VersaoEmDobro(const std::string& caminho) {
    const fs::path p(caminho);
    const fs::path dobro = p.parent_path() / (p.stem().string() + "@2x" + p.extension().string());
    std::error_code erro;
    const fs::file_time_type quandoDobro = fs::last_write_time(dobro, erro);
    if (erro) {
        return std::nullopt;
    }
    // A minute covers a checkout or a copy writing the two at slightly different times.
    const fs::file_time_type quandoUmX = fs::last_write_time(p, erro);
    if (!erro && quandoUmX > quandoDobro + std::chrono::minutes(1)) {
        return std::nullopt;
    }
    return dobro.string();
}

const sf::Font& FonteTitulos() { return Fonte("Fontes/Morvane Solid.ttf"); }
const sf::Font& FonteTextos() { return Fonte("Fontes/arial.ttf"); }

} // namespace Recursos
