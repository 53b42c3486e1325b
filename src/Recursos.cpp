// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Recursos.h"

#include "Acervo.h"
#include "Escala.h"
#include "Sfml.h"

#include <map>
#include <new>
#include <optional>
#include <utility>

namespace Recursos {

namespace {
Acervo& OAcervo() {
    static Acervo acervo(Decodifica);
    return acervo;
}

// What the live Preparacao reads ahead, to read it again at another density.
struct Leitura {
    std::vector<std::string> jaAgora, depois;
};
// Holds a value only while a Preparacao lives; MudouDeDensidade tests it to know whether there is
// reading ahead to start again.
std::optional<Leitura>& LeituraAtual() {
    static std::optional<Leitura> leitura;
    return leitura;
}

// A followed copy's picture, and whether it was made crisp (CopiaNitida) or smooth.
struct Origem {
    std::string caminho; // none yet: nothing to copy again
    bool nitida = true;
};
// Keyed by the texture's address, and MudouDeDensidade writes through that pointer: a followed
// texture must stay where it is, alive, for as long as its CopiasSeguidas.
std::map<sf::Texture*, Origem>& Seguidas() {
    static std::map<sf::Texture*, Origem> seguidas;
    return seguidas;
}

// Smoothing only blurs where the scale makes the picture's pixels and the screen's differ.
bool SuaveNaEscala(bool suave) { return suave || Escala::Atual() != Densidade(); }

// A sprite of a picture held at the run's density, shrunk back to the picture's 1x size.
sf::Sprite NoTamanhoUmX(sf::Sprite figura) {
    // At density 2 a picture 200 texture pixels wide is scaled by 0.5 and shows 100 wide; at
    // density 1 the scale is 1.
    const float reducao = 1.f / static_cast<float>(Densidade());
    figura.setScale(sf::Vector2f(reducao, reducao));
    return figura;
}
} // namespace

// Only two densities exist: 1.0 and below give 1, while 1.25, 2.0 and 3.0 all give 2.
unsigned DensidadeDe(double escala) { return escala > 1.0 ? 2 : 1; }
unsigned Densidade() { return DensidadeDe(Escala::Atual()); }

bool CarregaFigura(sf::Texture& textura, const std::string& caminho, bool suave) {
    // Smoothing is set whether or not the texture could be made; only the returned value tells the
    // caller of a failure.
    const bool feita = CriaTextura(textura, Decodifica(caminho, Densidade()));
    textura.setSmooth(SuaveNaEscala(suave));
    return feita;
}

const sf::Texture& Textura(const std::string& caminho) {
    return OAcervo().textura(caminho, Densidade(), false);
}

const sf::Texture& TexturaConferida(const std::string& caminho) {
    return OAcervo().textura(caminho, Densidade(), true);
}

sf::Texture CopiaNitida(const std::string& caminho) {
    const sf::Texture& guardada = Textura(caminho);
    sf::Texture copia;
    // A copy that runs out of memory is reported and the function goes on, so the caller gets a
    // texture without the picture instead of an exception.
    try {
        copia = guardada; // SFML copies through memory
    } catch (const std::bad_alloc&) {
        NaoMostrada(caminho, guardada.getSize(), "falta memória");
    }
    // The kept texture has smoothing on, so the copy's is set anew: off at scale 2 (density 2), on
    // at 1.5, where the density is 2 as well but the scale isn't.
    copia.setSmooth(SuaveNaEscala(false));
    return copia;
}

const sf::Image& Pixels(const std::string& caminho) {
    static std::map<std::pair<std::string, unsigned>, sf::Image> pixels;
    const unsigned densidade = Densidade();
    // The entry is made before decoding and stays if decoding fails, so a bad file is tried once
    // per density and then returned as it was left. References handed out stay valid as the map
    // grows.
    auto [it, novo] = pixels.try_emplace({caminho, densidade});
    if (novo) {
        const std::optional<std::string> dobro =
            densidade > 1 ? VersaoEmDobro(caminho) : std::nullopt;
        // The 1x file serves both where there is no 2x version and where that one fails to decode.
        if (!dobro || !DecodificaComoEsta(it->second, *dobro)) {
            DecodificaComoEsta(it->second, caminho);
        }
    }
    return it->second;
}

Preparacao::Preparacao(std::vector<std::string> jaAgora, std::vector<std::string> depois) {
    // The lists are copied here before the next line moves them away.
    LeituraAtual() = Leitura{jaAgora, depois};
    OAcervo().leAdiante(std::move(jaAgora), std::move(depois), Densidade());
}

Preparacao::~Preparacao() {
    OAcervo().paraDeLer();
    LeituraAtual().reset();
}

void ProximaTela(const std::vector<std::string>& figuras) { OAcervo().proxima(figuras); }

bool GuardaUmaPreparada() { return OAcervo().fazUmaTextura(); }

bool PreparacaoTerminada() { return OAcervo().terminou(); }

void EsqueceFiguras() { OAcervo().esquece(); }

FiguraDaCena::FiguraDaCena(std::string caminhoDela, Arquivo arquivo)
    : caminho(std::move(caminhoDela)) {
    // Asked only for the check of the file; the reference isn't kept, as draw asks for the picture
    // each time.
    if (arquivo == Arquivo::Conferido) {
        TexturaConferida(caminho);
    }
}

FiguraDaCena::FiguraDaCena(std::string caminhoDela, const sf::IntRect& recorteDela, Arquivo arquivo)
    : FiguraDaCena(std::move(caminhoDela), arquivo) {
    recorte = recorteDela;
}

void FiguraDaCena::draw(sf::RenderTarget& alvo, sf::RenderStates estados) const {
    // Looked up at each draw, never stored: a change of density lets go of the texture drawn
    // before.
    const sf::Texture& textura = Textura(caminho);
    sf::Sprite figura = recorte ? Figura(textura, *recorte) : Figura(textura);
    figura.setPosition(posicao);
    alvo.draw(figura, estados);
}

CopiasSeguidas::CopiasSeguidas(std::initializer_list<sf::Texture*> texturas) : seguidas(texturas) {
    for (sf::Texture* t : seguidas) {
        // With no path yet, the texture is passed over by MudouDeDensidade until Copia or
        // SegueCopia names its picture.
        Seguidas()[t] = Origem();
    }
}

CopiasSeguidas::~CopiasSeguidas() {
    for (sf::Texture* t : seguidas) {
        Seguidas().erase(t);
    }
}

void Copia(sf::Texture& textura, const std::string& caminho) {
    textura = CopiaNitida(caminho);
    // A texture nobody follows gets its copy all the same, but no entry is added for it.
    if (const auto seguida = Seguidas().find(&textura); seguida != Seguidas().end()) {
        seguida->second = {caminho, true};
    }
}

void SegueCopia(sf::Texture& textura, const std::string& caminho) {
    if (const auto seguida = Seguidas().find(&textura); seguida != Seguidas().end()) {
        seguida->second = {caminho, false};
    }
}

// Call it once Escala::Atual() gives the new scale, since the new density is worked out from it;
// going from 1.25 to 3, both at density 2, returns early.
void MudouDeDensidade(unsigned antes, const std::vector<std::string>& primeiro) {
    const unsigned densidade = Densidade();
    if (antes == densidade) {
        return;
    }
    for (auto& [textura, origem] : Seguidas()) {
        if (origem.caminho.empty()) {
            continue;
        }
        if (origem.nitida) {
            *textura = CopiaNitida(origem.caminho);
        } else {
            *textura = Textura(origem.caminho); // smoothing on, as kept
        }
    }
    if (const std::optional<Leitura>& leitura = LeituraAtual()) {
        // `primeiro` goes into a copy of the list, leaving the stored one as Preparacao gave it,
        // so repeated changes don't pile up earlier screens' pictures.
        std::vector<std::string> jaAgora = primeiro;
        jaAgora.insert(jaAgora.end(), leitura->jaAgora.begin(), leitura->jaAgora.end());
        OAcervo().leAdiante(std::move(jaAgora), leitura->depois, densidade);
    }
    OAcervo().esqueceOutrasDensidades(densidade);
}

sf::Sprite Figura(const sf::Texture& textura) { return NoTamanhoUmX(sf::Sprite(textura)); }

// `recorte` is turned into texture pixels first: at density 2, a part at (10, 20) of 30 by 40 is
// taken at (20, 40) as 60 by 80, then shown at half size, 30 by 40 again.
sf::Sprite Figura(const sf::Texture& textura, const sf::IntRect& recorte) {
    return NoTamanhoUmX(
        sf::Sprite(textura, Sfml::Multiplica(recorte, static_cast<int>(Densidade()))));
}

} // namespace Recursos
