// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Recursos.h"

#include "Escala.h"
#include "Preparo.h"
#include "Recados.h"
#include "Sfml.h"
#include "TamanhoDaFigura.h"

#include <SFML/Graphics/Image.hpp>
#include <SFML/System/Err.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <map>
#include <new>
#include <ostream>
#include <set>
#include <system_error>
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

// One line on stderr (through SFML's stream, so a picture read ahead keeps it for the screen
// that shows it, as it keeps SFML's own) about a picture the game won't show: why, and the
// largest side it could have had where that is why. Short of memory the line may be lost,
// never the stream: it is left good for what SFML says next.
void NaoMostrada(const std::string& arquivo, sf::Vector2u tamanho, const char* porque,
                 unsigned limite = 0) {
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

// The one place a picture file is decoded, at `ampliacao` times its own size once held (2: it is
// doubled): from the file, or from its contents read before (`conteudo`). Refused before any pixel
// is decoded when its header states a side over LadoMaximoDeFigura once held; a failure to
// allocate while decoding or doubling it means only that it can't be shown. Either way it reads as
// a file that can't be read: false, `imagem` empty.
bool DecodificaArquivo(sf::Image& imagem, const std::string& arquivo, unsigned ampliacao,
                       const std::vector<char>* conteudo = nullptr) {
    const std::optional<sf::Vector2u> declarado =
        conteudo != nullptr ? TamanhoDaFigura(*conteudo) : TamanhoDaFigura(arquivo);
    const unsigned limite = LadoMaximoDeFigura / ampliacao;
    if (declarado && (declarado->x > limite || declarado->y > limite)) {
        NaoMostrada(arquivo, *declarado, "grande demais", limite);
        return false;
    }
    try {
        if (!(conteudo != nullptr ? Sfml::Carrega(imagem, *conteudo)
                                  : Sfml::Carrega(imagem, arquivo))) {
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

// The picture held at its density from the file its signature names: the 1x file or the 2x
// version as they are, else the 1x file doubled; from the contents read before, where given.
bool DecodificaAssinada(FiguraLida& f, const std::string& caminho,
                        const std::vector<char>* conteudo) {
    const bool doArquivo = f.densidade == 1 || f.assinatura.arquivo != caminho;
    return DecodificaArquivo(f.imagem, f.assinatura.arquivo, doArquivo ? 1 : 2, conteudo) &&
           f.imagem.getSize().x > 0 && f.imagem.getSize().y > 0;
}

// Past this a file is decoded ahead even where pictures wait as their contents: the game's own
// are a few hundred kilobytes, and a file this large would hold nearly what its picture does.
constexpr std::uintmax_t MaiorConteudoGuardado = 16u << 20;

// The picture's file read whole, to be decoded later without the file; decoded now where it
// can't be read so (missing, changed while read, too large to keep), SFML saying why it fails.
FiguraLida LeConteudo(const std::string& caminho, unsigned densidade) {
    FiguraLida f;
    f.densidade = densidade;
    f.assinatura = AssinaturaDe(caminho, densidade);
    if (f.assinatura.existe && f.assinatura.tamanho > 0 &&
        f.assinatura.tamanho <= MaiorConteudoGuardado) {
        std::ifstream arquivo(f.assinatura.arquivo, std::ios::binary);
        std::vector<char> conteudo(static_cast<std::size_t>(f.assinatura.tamanho));
        if (arquivo.read(conteudo.data(), static_cast<std::streamsize>(conteudo.size())) &&
            arquivo.peek() == std::ifstream::traits_type::eof()) {
            f.conteudo = std::move(conteudo);
            return f;
        }
    }
    return Decodifica(caminho, densidade);
}

// The picture from its file's contents read before. Where they don't decode, the file is read
// as if nothing had been read ahead, so SFML says why in its own words, naming the file: what it
// says of contents in memory names none.
FiguraLida DecodificaConteudo(const std::string& caminho, const FiguraLida& lida) {
    FiguraLida f;
    f.densidade = lida.densidade;
    f.assinatura = lida.assinatura;
    std::string semNome;
    {
        const Recados::Retidos retidos(semNome);
        f.lida = DecodificaAssinada(f, caminho, &lida.conteudo);
    }
    return f.lida ? f : Decodifica(caminho, f.densidade);
}

// At density 1 a screen's pictures decode in a fraction of the time its window takes to open, so
// those of the screens other than the menu wait read ahead as their files' contents, a tenth of
// their decoded size or less, and are decoded while their screen's window opens (Abertura). At
// density 2 they take several times as long as the window, and are read ahead decoded.
bool DecodificaNaAbertura(unsigned densidade) { return densidade == 1; }

// A sprite of a picture held at the run's density, shrunk back to the picture's 1x size.
sf::Sprite NoTamanhoUmX(sf::Sprite figura) {
    const float reducao = 1.f / static_cast<float>(Densidade());
    figura.setScale(sf::Vector2f(reducao, reducao));
    return figura;
}

// A picture kept for the run, at one density.
struct Guardada {
    sf::Texture textura;
    Assinatura assinatura; // of the file it was read from
    std::string recados;   // SFML's messages from reading it ahead, for the first screen to show it
    bool feita = false;    // read, or tried
    std::vector<char> conteudo; // not yet: the file's contents, read ahead, to decode
};

// The file's contents a kept picture waits with, taken out to be decoded (empty if none).
FiguraLida TiraConteudo(Guardada& g, unsigned densidade) {
    FiguraLida lida;
    lida.densidade = densidade;
    lida.assinatura = g.assinatura;
    lida.conteudo = std::exchange(g.conteudo, {});
    return lida;
}

// Contents read and not decoded: the kept picture waits with them, for its screen.
void GuardaConteudo(Guardada& g, FiguraLida& lida) {
    g.assinatura = lida.assinatura;
    g.conteudo = std::exchange(lida.conteudo, {});
}

// A thread reading pictures, and the density it reads them at.
struct EmLeitura {
    Preparo* preparo = nullptr;
    unsigned densidade = 1;
};

// What this room keeps, in one place: every picture and font kept for the run (the pictures per
// density too: a test may draw at more than one scale in one run), the read-ahead while a
// Preparacao lives and the decoding of every Abertura living (the screen opening, and the one
// the menu may hold for the button under the pointer), each set and cleared by it.
struct Acervo {
    std::map<std::pair<std::string, unsigned>, Guardada> texturas;
    std::map<std::pair<std::string, unsigned>, sf::Image> pixels;
    std::map<std::string, sf::Font> fontes;
    EmLeitura preparacao;
    std::vector<EmLeitura> aberturas;
};
Acervo& OAcervo() {
    static Acervo acervo;
    return acervo;
}

// The texture of a picture read; false when it can't be made, out of memory included.
bool CriaTextura(sf::Texture& textura, const FiguraLida& lida) {
    try {
        return textura.loadFromImage(lida.imagem);
    } catch (const std::bad_alloc&) {
        NaoMostrada(lida.assinatura.arquivo, lida.imagem.getSize(), "falta memória");
        return false;
    }
}

// The kept picture's texture, made of what was read; empty where nothing could be, as a
// picture that can't be read shows nothing.
void FazTextura(Guardada& g, const FiguraLida& lida) {
    if (!lida.lida || !CriaTextura(g.textura, lida)) {
        g.textura = sf::Texture();
    }
    g.textura.setSmooth(true);
    g.assinatura = lida.assinatura;
    g.feita = true;
}

// What a thread read of the picture, if it did and its file is still the same.
std::optional<Preparo::Pronta> TomaDe(const EmLeitura& leitura, const std::string& caminho,
                                      unsigned densidade) {
    if (leitura.preparo == nullptr || leitura.densidade != densidade) {
        return std::nullopt;
    }
    std::optional<Preparo::Pronta> pronta = leitura.preparo->toma(caminho);
    if (pronta && pronta->lida.assinatura != AssinaturaDe(caminho, densidade)) {
        return std::nullopt;
    }
    return pronta;
}

// The picture as it was read ahead if it was and its file is still the same (decoded now if only
// its contents were read), else read now.
void LeDoPreparoOuDoArquivo(Guardada& g, const std::string& caminho, unsigned densidade) {
    if (!g.conteudo.empty()) {
        const FiguraLida lida = TiraConteudo(g, densidade);
        if (lida.assinatura == AssinaturaDe(caminho, densidade)) {
            FazTextura(g, DecodificaConteudo(caminho, lida));
            return;
        }
    }
    const auto tomaDe = [&](const EmLeitura& leitura) {
        std::optional<Preparo::Pronta> pronta = TomaDe(leitura, caminho, densidade);
        if (pronta) {
            g.recados = std::move(pronta->recados);
            FazTextura(g, pronta->lida.conteudo.empty()
                              ? pronta->lida
                              : DecodificaConteudo(caminho, pronta->lida));
        }
        return pronta.has_value();
    };
    const Acervo& acervo = OAcervo();
    if (std::none_of(acervo.aberturas.begin(), acervo.aberturas.end(), tomaDe) &&
        !tomaDe(acervo.preparacao)) {
        FazTextura(g, Decodifica(caminho, densidade));
    }
}

// What SFML said about a picture read ahead, now that a screen shows it.
void Relata(std::string& recados) {
    if (!recados.empty()) {
        sf::err() << recados << std::flush;
        recados.clear();
    }
}
} // namespace

unsigned Densidade() { return Escala::Atual() > 1.0 ? 2 : 1; }

Assinatura AssinaturaDe(const std::string& caminho, unsigned densidade) {
    Assinatura a;
    a.arquivo = densidade > 1 ? VersaoEmDobro(caminho).value_or(caminho) : caminho;
    std::error_code erro;
    const fs::file_time_type quando = fs::last_write_time(a.arquivo, erro);
    if (erro) {
        return a;
    }
    const std::uintmax_t tamanho = fs::file_size(a.arquivo, erro);
    if (erro) {
        return a;
    }
    a.existe = true;
    a.quando = static_cast<std::int64_t>(quando.time_since_epoch().count());
    a.tamanho = tamanho;
    return a;
}

FiguraLida Decodifica(const std::string& caminho, unsigned densidade) {
    FiguraLida f;
    f.densidade = densidade;
    f.assinatura = AssinaturaDe(caminho, densidade);
    f.lida = DecodificaAssinada(f, caminho, nullptr);
    return f;
}

namespace {
// Smoothing only blurs where the scale makes the picture's pixels and the screen's differ.
bool SuaveNaEscala(bool suave) { return suave || Escala::Atual() != Densidade(); }
} // namespace

bool CarregaFigura(sf::Texture& textura, const std::string& caminho, bool suave) {
    const FiguraLida lida = Decodifica(caminho, Densidade());
    const bool feita = lida.lida && CriaTextura(textura, lida);
    textura.setSmooth(SuaveNaEscala(suave));
    return feita;
}

sf::Texture CopiaNitida(const std::string& caminho) {
    const sf::Texture& guardada = Textura(caminho);
    sf::Texture copia;
    try {
        copia = guardada; // SFML copies through memory
    } catch (const std::bad_alloc&) {
        NaoMostrada(caminho, guardada.getSize(), "falta memória");
    }
    copia.setSmooth(SuaveNaEscala(false));
    return copia;
}

const sf::Texture& Textura(const std::string& caminho) {
    const unsigned densidade = Densidade();
    Guardada& g = OAcervo().texturas[{caminho, densidade}];
    if (!g.feita) {
        LeDoPreparoOuDoArquivo(g, caminho, densidade);
    }
    Relata(g.recados);
    return g.textura;
}

const sf::Texture& TexturaConferida(const std::string& caminho) {
    const unsigned densidade = Densidade();
    Guardada& g = OAcervo().texturas[{caminho, densidade}];
    if (g.feita && g.assinatura != AssinaturaDe(caminho, densidade)) {
        g.feita = false; // changed on disk since: read again
        g.recados.clear();
    }
    return Textura(caminho);
}

const sf::Image& Pixels(const std::string& caminho) {
    const unsigned densidade = Densidade();
    auto [it, novo] = OAcervo().pixels.try_emplace({caminho, densidade});
    if (novo) {
        const std::optional<std::string> dobro =
            densidade > 1 ? VersaoEmDobro(caminho) : std::nullopt;
        if (!dobro || !DecodificaArquivo(it->second, *dobro, 1)) {
            DecodificaArquivo(it->second, caminho, 1);
        }
    }
    return it->second;
}

const sf::Font& Fonte(const std::string& caminho) {
    auto [it, novo] = OAcervo().fontes.try_emplace(caminho);
    if (novo) {
        Sfml::Carrega(it->second, caminho);
    }
    return it->second;
}

Preparacao::Preparacao(std::vector<std::string> jaAgora, std::vector<std::string> depois) {
    const unsigned densidade = Densidade();
    std::set<std::string> soOConteudo;
    if (DecodificaNaAbertura(densidade)) {
        soOConteudo.insert(depois.begin(), depois.end());
    }
    preparo = std::make_unique<Preparo>(
        std::move(jaAgora), std::move(depois),
        [densidade, soOConteudo = std::move(soOConteudo)](const std::string& c) {
            return soOConteudo.count(c) > 0 ? LeConteudo(c, densidade) : Decodifica(c, densidade);
        });
    OAcervo().preparacao = {preparo.get(), densidade};
}

Preparacao::~Preparacao() {
    if (OAcervo().preparacao.preparo == preparo.get()) {
        OAcervo().preparacao = {};
    }
}

Abertura::Abertura(const std::vector<std::string>& figuras) {
    Acervo& acervo = OAcervo();
    const unsigned densidade = Densidade();
    auto lidas = std::make_shared<std::map<std::string, FiguraLida>>();
    std::vector<std::string> nomes;
    for (const std::string& caminho : figuras) {
        const auto achada = acervo.texturas.find({caminho, densidade});
        if (achada == acervo.texturas.end() || achada->second.feita ||
            achada->second.conteudo.empty() || lidas->count(caminho) > 0) {
            continue;
        }
        (*lidas)[caminho] = TiraConteudo(achada->second, densidade);
        nomes.push_back(caminho);
    }
    if (nomes.empty()) {
        return;
    }
    conteudos = lidas;
    // The screen takes each picture as it is made, waiting for it: no loop is told.
    preparo = std::make_unique<Preparo>(
        std::move(nomes), std::vector<std::string>(),
        [lidas](const std::string& c) { return DecodificaConteudo(c, lidas->at(c)); },
        Preparo::Aviso::Nenhum);
    acervo.aberturas.push_back({preparo.get(), densidade});
}

Abertura::~Abertura() {
    if (!preparo) {
        return;
    }
    Acervo& acervo = OAcervo();
    acervo.aberturas.erase(
        std::remove_if(acervo.aberturas.begin(), acervo.aberturas.end(),
                       [&](const EmLeitura& a) { return a.preparo == preparo.get(); }),
        acervo.aberturas.end());
    preparo.reset();
    // What the screen didn't take waits as it did, for the next opening.
    for (auto& [caminho, lida] : *conteudos) {
        Guardada& g = acervo.texturas[{caminho, lida.densidade}];
        if (!g.feita && g.conteudo.empty()) {
            GuardaConteudo(g, lida);
        }
    }
}

bool PreparacaoTerminada() {
    const Preparo* preparo = OAcervo().preparacao.preparo;
    return preparo == nullptr || preparo->vazio();
}

void EsqueceFiguras() { OAcervo().texturas.clear(); }

bool GuardaUmaPreparada() {
    Acervo& acervo = OAcervo();
    const EmLeitura& leitura = acervo.preparacao;
    if (leitura.preparo == nullptr) {
        return false;
    }
    leitura.preparo->continua();
    std::optional<std::pair<std::string, Preparo::Pronta>> pronta = leitura.preparo->tomaPronta();
    if (!pronta) {
        return false;
    }
    auto& [caminho, preparada] = *pronta;
    Guardada& g = acervo.texturas[{caminho, leitura.densidade}];
    if (!g.feita && preparada.lida.assinatura == AssinaturaDe(caminho, leitura.densidade)) {
        g.recados = std::move(preparada.recados);
        if (!preparada.lida.conteudo.empty()) {
            GuardaConteudo(g, preparada.lida); // decoded as its screen opens
        } else {
            // What making its texture has to say waits for the screen too.
            const Recados::Retidos retidos(g.recados);
            FazTextura(g, preparada.lida);
        }
    }
    return true;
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
