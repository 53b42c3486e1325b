// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Laco.h"

#include "Escala.h"
#include "EscalaDoDesktop.h"
#include "Janela.h"
#include "Plataforma.h"
#include "Sfml.h"

#include <algorithm>
#include <vector>

namespace {
// The loops running now, outermost first. One thread only, so a plain list will do.
std::vector<Laco*> lacosAtivos;

// The window's next event, a click's position mapped by the window's view, as drawing is.
// A window another program destroyed gets a close.
bool LeEvento(sf::RenderWindow& janela, Evento& evento) {
    if (Plataforma::FoiDestruida(Sfml::Alca(janela))) {
        evento = Evento{TipoDeEvento::Fechar, {}};
        return true;
    }
    if (!Sfml::ProximoEvento(janela, evento)) {
        return false;
    }
    evento.posicao = EmUmX(janela, evento.posicao);
    return true;
}

// A loop may block only where the platform waits for its window's events and those of every
// outer window, whose loops it takes events for meanwhile (a menu's pings, say).
bool PodeBloquear(const sf::RenderWindow& janela) {
    return Plataforma::EsperaPossivel(Sfml::Alca(janela)) &&
           std::all_of(lacosAtivos.begin(), lacosAtivos.end(),
                       [](const Laco* fora) { return fora->bloqueia(); });
}

// A frame of the window costs its device pixels per 1x pixel.
float PixelsPorPixel() { return static_cast<float>(Escala::Atual() * Escala::Atual()); }
} // namespace

Laco::Laco(sf::RenderWindow& j, Tela& t, Relogio& r)
    : janela(j), tela(t), relogio(r),
      ritmo(r.agora(), PixelsPorPixel(), Plataforma::AvisaExposicao(Sfml::Alca(j)),
            PodeBloquear(j)) {
    lacosAtivos.push_back(this);
}

Laco::~Laco() { lacosAtivos.erase(std::find(lacosAtivos.begin(), lacosAtivos.end(), this)); }

void Laco::guarda(const Evento& evento) { pendentes.push_back(evento); }

bool Laco::proximoEvento(Evento& evento) {
    // A closed window takes no more events, kept ones included.
    if (!janela.isOpen()) {
        return false;
    }
    if (!pendentes.empty()) {
        evento = pendentes.front();
        pendentes.pop_front();
        return true;
    }
    return LeEvento(janela, evento);
}

void Laco::recolheEventosDasJanelasDeFora() {
    for (Laco* fora : lacosAtivos) {
        if (fora == this) {
            break;
        }
        Evento evento;
        while (fora->janela.isOpen() && LeEvento(fora->janela, evento)) {
            if (evento.tipo == TipoDeEvento::Redimensionada) {
                // At a new scale now: drawn at its new size at once, not after this screen.
                fora->tela.desenha(fora->janela);
                fora->mostra(fora->relogio.agora());
            }
            fora->guarda(evento);
        }
    }
}

void Laco::mostra(sf::Time agora) {
    if (antesDeMostrar) {
        antesDeMostrar(janela);
    }
    janela.display();
    ++mostrados;
    precisaDesenhar = false;
    ritmo.mostrou(agora);
}

bool Laco::passo() {
    Plataforma::AtendeJanelas();
    if (SegueAEscalaDoDesktop()) {
        for (Laco* laco : lacosAtivos) {
            laco->ritmo.mudouAEscala(PixelsPorPixel());
        }
    }
    recolheEventosDasJanelasDeFora();
    Evento evento;
    while (proximoEvento(evento)) {
        ritmo.viu(evento, relogio.agora());
        if (tela.trataEvento(evento, janela) || Ritmo::podeTerApagado(evento)) {
            precisaDesenhar = true;
        }
    }
    if (!janela.isOpen()) {
        return false;
    }
    const bool exposta = Plataforma::FoiExposta(Sfml::Alca(janela));
    if (tela.fimDoQuadro() || exposta) {
        precisaDesenhar = true;
    }
    const sf::Time agora = relogio.agora();
    if (!precisaDesenhar && !ritmo.repinturaVencida(agora)) {
        return false;
    }
    tela.desenha(janela);
    mostra(agora);
    return true;
}

void Laco::descansa() {
    const sf::Time agora = relogio.agora();
    if (ritmo.bloqueia()) {
        relogio.aguarda(ritmo.prazo(agora), tela.querFigurasLidas());
    } else {
        relogio.dorme(ritmo.sono(agora));
    }
}

void Laco::roda() {
    while (janela.isOpen()) {
        if (!passo() && janela.isOpen()) {
            descansa();
        }
    }
}

void RodaTela(sf::RenderWindow& janela, Tela& tela) {
    Laco laco(janela, tela);
    laco.roda();
}
