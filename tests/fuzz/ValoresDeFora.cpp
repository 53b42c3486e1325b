// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer target for the bytes other programs hand the game: the XSETTINGS manager's
// property, the 32-bit items of the root window's and our windows' properties (work area,
// current desktop, frame extents, monitors), the X resources' text, and a client message to the
// root window (a new manager's MANAGER, or anything of that shape). The first byte picks which;
// the rest is the value. Built with AddressSanitizer and UBSan, so a bad read or an
// overflow ends the run; the checks below end it too, where a result breaks its promise.
#include "Escala.h"
#include "Janela.h"
#include "PlataformaX11Valores.h"
#include "PlataformaX11Xsettings.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace {
using Plataforma::Monitor;
using Plataforma::Retangulo;
namespace Valores = Plataforma::X11::Valores;
namespace Xsettings = Plataforma::X11::Xsettings;

void Exige(bool condicao) {
    if (!condicao) {
        __builtin_trap();
    }
}

// Whatever is stated, the run's scale stays from 1 to 4, whatever the area.
void ConfereEscala(std::optional<double> doSistema, const Retangulo& area) {
    const Tamanho maior = Telas::Maior();
    const double escala =
        Escala::Escolhe(std::nullopt, doSistema, area, sf::Vector2u(maior.largura, maior.altura));
    Exige(escala >= Escala::Minima && escala <= Escala::Maxima);
}

void Xsettings_(const std::uint8_t* dados, std::size_t tamanho) {
    if (const std::optional<Xsettings::Inteiros> ajustes = Xsettings::Le(dados, tamanho)) {
        ConfereEscala(Xsettings::EscalaComoGtk(*ajustes), {});
    }
}

// A rectangle that passed the checks is inside X's limits.
void ConfereRetangulo(const Retangulo& r) {
    if (!r.vazio()) {
        Exige(r.x >= Valores::CoordenadaMinima && r.x <= Valores::CoordenadaMaxima);
        Exige(r.y >= Valores::CoordenadaMinima && r.y <= Valores::CoordenadaMaxima);
        Exige(r.largura <= Valores::LadoMaximo && r.altura <= Valores::LadoMaximo);
    }
}

// Items as Xlib hands them over: 32 bits each, sign-extended into longs.
std::vector<long> Itens(const std::uint8_t* dados, std::size_t tamanho) {
    std::vector<long> itens;
    for (std::size_t i = 0; i + 4 <= tamanho; i += 4) {
        std::int32_t item;
        std::memcpy(&item, dados + i, 4);
        itens.push_back(item);
    }
    return itens;
}

// The items read as every property the game reads: the current desktop, the work areas, a
// frame, monitors; then the window placed with them as the game would.
void Propriedades(const std::uint8_t* dados, std::size_t tamanho) {
    const std::vector<long> itens = Itens(dados, tamanho);
    const std::vector<long> atual(itens.begin(), itens.begin() + (itens.empty() ? 0 : 1));
    const Retangulo area = Valores::AreaDeTrabalho(itens, atual);
    ConfereRetangulo(area);
    const Plataforma::Moldura moldura = Valores::MolduraDe(itens);
    for (int lado : {moldura.esquerda, moldura.direita, moldura.topo, moldura.base}) {
        Exige(lado >= 0 && lado <= Valores::LadoMaximo);
    }
    std::vector<Monitor> monitores;
    for (std::size_t i = 0; i + 4 <= itens.size(); i += 4) {
        const Retangulo inteiro =
            Valores::RetanguloDe(itens[i], itens[i + 1], itens[i + 2], itens[i + 3]);
        ConfereRetangulo(inteiro);
        if (!inteiro.vazio()) {
            monitores.push_back({inteiro, Valores::Intersecao(inteiro, area), (itens[i] & 1) != 0});
        }
    }
    const sf::Vector2i ponto(itens.empty() ? 0 : static_cast<int>(itens.back()),
                             itens.size() < 2 ? 0 : static_cast<int>(itens[itens.size() - 2]));
    const Monitor* doPonto = MonitorDoPonto(monitores, ponto);
    const Monitor* monitor = doPonto != nullptr ? doPonto : MonitorPrincipal(monitores);
    if (monitor == nullptr) {
        return;
    }
    const Retangulo menu = {ponto.x, ponto.y, 800, 600};
    const Monitor* doMenu = MonitorDoRetangulo(monitores, menu);
    Exige(doMenu != nullptr);
    for (const sf::Vector2u tamanho : {sf::Vector2u(900, 550), sf::Vector2u(3600, 2200)}) {
        const std::optional<sf::Vector2i> lugar = LugarDaJanela(*doMenu, menu, tamanho, moldura);
        Exige(lugar.has_value());
        // Never above or left of the usable area.
        const Retangulo util = doMenu->util.vazio() ? doMenu->inteiro : doMenu->util;
        Exige(lugar->x >= util.x && lugar->y >= util.y);
    }
    ConfereEscala(2.0, monitor->util);
}

// The X resources' text, as xrdb keeps it in RESOURCE_MANAGER.
void Recursos(const std::uint8_t* dados, std::size_t tamanho) {
    const std::string texto(reinterpret_cast<const char*>(dados), tamanho);
    if (const std::optional<std::string> dpi = Escala::Recurso(texto, "Xft.dpi")) {
        ConfereEscala(Escala::Numero(*dpi).value_or(0.0) / 96.0, {0, 0, 3840, 2160});
    }
}
// A client message to the root window: its format, the selection the game watches, then its items
// (five at most, as a client message holds). Taken as a new manager only in the one shape a
// manager announces itself in.
void Mensagem(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho == 0) {
        return;
    }
    const int formato = dados[0];
    std::vector<long> itens = Itens(dados + 1, tamanho - 1);
    if (itens.empty()) {
        return;
    }
    const long selecao = itens.front();
    itens.erase(itens.begin());
    itens.resize(std::min<std::size_t>(itens.size(), 5));
    if (Valores::AnunciaDono(formato, itens, selecao)) {
        Exige(formato == 32 && itens.size() >= 3 && itens[1] == selecao && itens[2] != 0);
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dados, std::size_t tamanho) {
    if (tamanho == 0) {
        return 0;
    }
    switch (dados[0] % 4) {
    case 0:
        Xsettings_(dados + 1, tamanho - 1);
        break;
    case 1:
        Propriedades(dados + 1, tamanho - 1);
        break;
    case 2:
        Recursos(dados + 1, tamanho - 1);
        break;
    default:
        Mensagem(dados + 1, tamanho - 1);
        break;
    }
    return 0;
}
