// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Janela.h"

#include "Arranque.h"
#include "Escala.h"
#include "Icone.h"
#include "PrimeiroContexto.h"
#include "Recados.h"
#include "Recursos.h"
#include "Sfml.h"
#include "Texto.h"

#include <algorithm>
#include <limits>

namespace {
using Plataforma::Monitor;
using Plataforma::Retangulo;

// Placing works in a wider type than the rectangles and sizes it is given, so no monitor, frame
// or size a system states can overflow it; a place past what an int holds stops at its bound.
using Largo = long long;

int NoInt(Largo v) {
    return static_cast<int>(
        std::clamp<Largo>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

Largo Fim(int de, int tamanho) { return static_cast<Largo>(de) + tamanho; }

// a / 2 rounded down, negative halves too: a window's corner, centred over a rectangle smaller
// than itself, lands where it lands centred on its monitor.
Largo MetadeParaBaixo(Largo a) { return a >= 0 ? a / 2 : -((1 - a) / 2); }

// Centred over [sobreDe, sobreDe + sobreTamanho), then inside `util` where it fits, and never
// above or left of it.
int Eixo(int sobreDe, int sobreTamanho, int utilDe, int utilTamanho, Largo tamanho,
         Largo comMoldura) {
    const Largo centrado = sobreDe + MetadeParaBaixo(sobreTamanho - tamanho);
    return NoInt(
        std::max<Largo>(utilDe, std::min(centrado, Fim(utilDe, utilTamanho) - comMoldura)));
}

Largo Area(const Retangulo& r) { return r.vazio() ? 0 : static_cast<Largo>(r.largura) * r.altura; }

Largo AreaEmComum(const Retangulo& a, const Retangulo& b) {
    const Largo largura = std::min(Fim(a.x, a.largura), Fim(b.x, b.largura)) - std::max(a.x, b.x);
    const Largo altura = std::min(Fim(a.y, a.altura), Fim(b.y, b.altura)) - std::max(a.y, b.y);
    return largura > 0 && altura > 0 ? largura * altura : 0;
}

bool Contem(const Retangulo& r, sf::Vector2i p) {
    return p.x >= r.x && p.x < Fim(r.x, r.largura) && p.y >= r.y && p.y < Fim(r.y, r.altura);
}

// The game's windows, in the order they were opened; a new one opens over the last still open.
std::vector<JanelaDeTela*>& Abertas() {
    static std::vector<JanelaDeTela*> janelas;
    return janelas;
}

// Where a new window goes: the monitor, and the rectangle it is centred over.
using Destino = JanelaDeTela::Destino;

// Over `dona` as it stands now: its frame's corner and its drawing area's size, the rectangle
// it was itself placed by, on the monitor holding most of its frame.
std::optional<Destino> SobreAJanela(const sf::Window& dona) {
    const sf::WindowHandle alca = Sfml::Alca(dona);
    const Retangulo area = Plataforma::AreaDaJanela(alca);
    if (area.vazio()) {
        return std::nullopt;
    }
    const Plataforma::Moldura m = Plataforma::MolduraDe(alca);
    const Retangulo quadro{NoInt(static_cast<Largo>(area.x) - m.esquerda),
                           NoInt(static_cast<Largo>(area.y) - m.topo),
                           NoInt(static_cast<Largo>(area.largura) + m.esquerda + m.direita),
                           NoInt(static_cast<Largo>(area.altura) + m.topo + m.base)};
    const std::vector<Monitor> monitores = Plataforma::Monitores();
    const Monitor* monitor = MonitorDoRetangulo(monitores, quadro);
    if (monitor == nullptr) {
        return std::nullopt;
    }
    return Destino{*monitor, {quadro.x, quadro.y, area.largura, area.altura}};
}

Destino DestinoDe(const JanelaDeTela& nova) {
    const std::vector<JanelaDeTela*>& abertas = Abertas();
    for (auto j = abertas.rbegin(); j != abertas.rend(); ++j) {
        if (*j != &nova && (*j)->isOpen()) {
            if (const std::optional<Destino> sobre = SobreAJanela(**j)) {
                return *sobre;
            }
            break;
        }
    }
    const Monitor monitor = MonitorDeInicio();
    return {monitor, monitor.inteiro};
}
} // namespace

const Monitor* MonitorPrincipal(const std::vector<Monitor>& monitores) {
    for (const Monitor& m : monitores) {
        if (m.principal) {
            return &m;
        }
    }
    return monitores.empty() ? nullptr : &monitores.front();
}

const Monitor* MonitorDoPonto(const std::vector<Monitor>& monitores, sf::Vector2i ponto) {
    const Monitor* achado = nullptr;
    for (const Monitor& m : monitores) {
        if (Contem(m.inteiro, ponto) &&
            (achado == nullptr || Area(m.inteiro) < Area(achado->inteiro))) {
            achado = &m;
        }
    }
    return achado;
}

const Monitor* MonitorDoRetangulo(const std::vector<Monitor>& monitores,
                                  const Retangulo& retangulo) {
    const Monitor* achado = nullptr;
    Largo maisEmComum = 0;
    for (const Monitor& m : monitores) {
        const Largo emComum = AreaEmComum(m.inteiro, retangulo);
        if (emComum > maisEmComum || (emComum == maisEmComum && achado != nullptr &&
                                      Area(m.inteiro) < Area(achado->inteiro))) {
            achado = &m;
            maisEmComum = emComum;
        }
    }
    return achado != nullptr ? achado : MonitorPrincipal(monitores);
}

Monitor MonitorDeInicio() {
    static const Monitor monitor = [] {
        const std::vector<Monitor> monitores = Plataforma::Monitores();
        const std::optional<sf::Vector2i> ponteiro = Plataforma::Ponteiro();
        const Monitor* m = ponteiro ? MonitorDoPonto(monitores, *ponteiro) : nullptr;
        if (m == nullptr) {
            m = MonitorPrincipal(monitores);
        }
        return m != nullptr ? *m : Monitor{};
    }();
    return monitor;
}

std::optional<sf::Vector2i> LugarDaJanela(const Monitor& monitor, const Retangulo& sobre,
                                          sf::Vector2u tamanho,
                                          const Plataforma::Moldura& moldura) {
    if (monitor.inteiro.vazio()) {
        return std::nullopt;
    }
    const Retangulo util = monitor.util.vazio() ? monitor.inteiro : monitor.util;
    const Largo largura = tamanho.x, altura = tamanho.y;
    return sf::Vector2i(Eixo(sobre.x, sobre.largura, util.x, util.largura, largura,
                             static_cast<Largo>(moldura.esquerda) + largura + moldura.direita),
                        Eixo(sobre.y, sobre.altura, util.y, util.altura, altura,
                             static_cast<Largo>(moldura.topo) + altura + moldura.base));
}

std::optional<sf::Vector2i> LugarDaJanela(const Monitor& monitor, sf::Vector2u tamanho,
                                          const Plataforma::Moldura& moldura) {
    return LugarDaJanela(monitor, monitor.inteiro, tamanho, moldura);
}

std::optional<sf::Vector2i> LugarDeInicio(sf::Vector2u tamanho) {
    return LugarDaJanela(MonitorDeInicio(), tamanho, {});
}

sf::Vector2f EmUmX(const sf::RenderTarget& alvo, sf::Vector2f pixel) {
    // The view's own rectangle over the target's pixels, undone: views here are never rotated
    // and fill their window. In double, multiplied before dividing, so a device pixel on a whole
    // 1x point lands on it exactly (600 at 2x is 300, never 299.99997), as dividing by the
    // scale did.
    const sf::View& vista = alvo.getView();
    const sf::Vector2f tamanho = vista.getSize();
    const sf::Vector2f canto = vista.getCenter() - tamanho / 2.f;
    const sf::Vector2u pixels = alvo.getSize();
    const auto eixo = [](float de, float p, float vista, unsigned pixels) {
        return static_cast<float>(de + static_cast<double>(p) * vista / pixels);
    };
    return {eixo(canto.x, pixel.x, tamanho.x, pixels.x),
            eixo(canto.y, pixel.y, tamanho.y, pixels.y)};
}

sf::View VistaEmUmX(sf::Vector2u pixels, double escala) {
    // Exactly the scale in both directions, so drawing and clicks agree to the pixel; where
    // the size was rounded, the last device pixel holds a fraction of a 1x one.
    return sf::View(
        sf::FloatRect(sf::Vector2f(0.f, 0.f), sf::Vector2f(static_cast<float>(pixels.x / escala),
                                                           static_cast<float>(pixels.y / escala))));
}

JanelaDeTela::JanelaDeTela() { Abertas().push_back(this); }

JanelaDeTela::~JanelaDeTela() {
    close(); // SFML lets go of the window before it goes away
    std::vector<JanelaDeTela*>& abertas = Abertas();
    abertas.erase(std::remove(abertas.begin(), abertas.end(), this), abertas.end());
}

bool JanelaDeTela::abre(unsigned larguraUmX, unsigned alturaUmX, const char* tituloUtf8,
                        std::vector<std::string> figurasDela) {
    close();
    nativa.reset();
    Recados::NovaTela();
    largura = larguraUmX;
    altura = alturaUmX;
    figuras = std::move(figurasDela);
    // Last among the windows opened, as it is opened last.
    std::vector<JanelaDeTela*>& abertas = Abertas();
    abertas.erase(std::remove(abertas.begin(), abertas.end(), this), abertas.end());
    const Destino destino = DestinoDe(*this);
    abertas.push_back(this);
    const double escala = Escala::Atual();
    const sf::Vector2u tamanho = tamanhoNaEscala();
    const Plataforma::Lugar lugarDaCaixa = [&destino](sf::Vector2u caixa) {
        return LugarDaJanela(destino.monitor, destino.sobre, caixa, {});
    };
    nativa = Plataforma::CriaJanelaNativa(tamanho, tituloUtf8);
    // The start's context has served to find SFML's connection and visual; this window keeps
    // that connection open from here on (an sf::Window is an OpenGL resource of SFML's), and
    // its context takes the first one's place in memory.
    PrimeiroContexto::Solta();
    if (nativa) {
        // Placed before it is shown.
        if (const auto lugar =
                LugarDaJanela(destino.monitor, destino.sobre, tamanho, nativa->moldura())) {
            nativa->poeEm(*lugar);
        }
        create(nativa->alca());
        if (!setActive(true)) {
            return naoAbriu(tituloUtf8, lugarDaCaixa);
        }
        if (nativa->desenhadaPeloSfml()) {
            setVisible(true); // SFML shows a window it takes over, but doesn't say it does
        } else {
            close(); // a window of SFML's own, placed by setPosition, will do
            nativa.reset();
        }
    }
    if (!nativa) {
        Sfml::CriaJanela(*this, tamanho, Utf8(tituloUtf8), sf::Style::Titlebar | sf::Style::Close);
        if (!setActive(true)) {
            return naoAbriu(tituloUtf8, lugarDaCaixa); // SFML has shown it: gone at once
        }
        if (const auto lugar = LugarDaJanela(destino.monitor, destino.sobre, getSize(),
                                             Plataforma::MolduraDe(Sfml::Alca(*this)))) {
            setPosition(*lugar);
        }
    }
    setView(VistaEmUmX(tamanho, escala));
    PoeIcone(*this);
    return true;
}

bool AbreJanela(JanelaDeTela& janela, const Ficha& tela) {
    Recursos::ProximaTela(tela.figuras);
    return janela.abre(tela.tamanho.largura, tela.tamanho.altura, tela.titulo, tela.figuras);
}

sf::Vector2u JanelaDeTela::tamanhoNaEscala() const {
    const double escala = Escala::Atual();
    return {Escala::EmPixels(largura, escala), Escala::EmPixels(altura, escala)};
}

bool JanelaDeTela::noTamanhoDaEscala() const {
    const Retangulo area = Plataforma::AreaDaJanela(Sfml::Alca(*this));
    const sf::Vector2u tamanho = tamanhoNaEscala();
    return area.vazio() || (static_cast<unsigned>(area.largura) == tamanho.x &&
                            static_cast<unsigned>(area.altura) == tamanho.y);
}

std::optional<Destino> JanelaDeTela::reescala(const std::optional<Destino>& sobre) {
    const std::optional<Destino> onde = sobre ? sobre : SobreAJanela(*this);
    const double escala = Escala::Atual();
    const sf::Vector2u tamanho = tamanhoNaEscala();
    const sf::WindowHandle alca = Sfml::Alca(*this);
    const std::optional<sf::Vector2i> lugar =
        onde ? LugarDaJanela(onde->monitor, onde->sobre, tamanho, Plataforma::MolduraDe(alca))
             : std::nullopt;
    if (nativa) {
        nativa->mudaTamanho(tamanho);
    }
    setSize(tamanho);
    if (lugar) {
        nativa ? nativa->poeEm(*lugar) : setPosition(*lugar);
    }
    setView(VistaEmUmX(tamanho, escala));
    PoeIcone(*this);
    if (!lugar) {
        return std::nullopt;
    }
    // As it will stand once the window system has done it: what it says now may be older.
    return Destino{onde->monitor,
                   {lugar->x, lugar->y, static_cast<int>(tamanho.x), static_cast<int>(tamanho.y)}};
}

void ReescalaAsJanelas() {
    std::optional<Destino> ondeFicou;
    for (JanelaDeTela* janela : Abertas()) {
        if (janela->isOpen()) {
            ondeFicou = janela->reescala(ondeFicou);
        }
    }
}

bool DevolveOTamanhoDasJanelas() {
    bool alguma = false;
    for (JanelaDeTela* janela : Abertas()) {
        if (janela->isOpen() && !janela->noTamanhoDaEscala()) {
            janela->reescala(std::nullopt);
            alguma = true;
        }
    }
    return alguma;
}

std::vector<std::string> FigurasDasTelasAbertas() {
    std::vector<std::string> figuras;
    const std::vector<JanelaDeTela*>& abertas = Abertas();
    for (auto j = abertas.rbegin(); j != abertas.rend(); ++j) {
        if ((*j)->isOpen()) {
            const std::vector<std::string>& daTela = (*j)->figurasDaTela();
            figuras.insert(figuras.end(), daTela.begin(), daTela.end());
        }
    }
    return figuras;
}

Monitor MonitorDaPrimeiraJanela() {
    for (const JanelaDeTela* janela : Abertas()) {
        if (janela->isOpen()) {
            if (const std::optional<Destino> onde = SobreAJanela(*janela)) {
                return onde->monitor;
            }
            break;
        }
    }
    return MonitorDeInicio();
}

bool JanelaDeTela::naoAbriu(const char* tituloUtf8, const Plataforma::Lugar& lugar) {
    close();
    nativa.reset();
    Plataforma::DizAoJogador("", Arranque::SemContextoNaJanela(tituloUtf8) + "\n", lugar);
    return false;
}
