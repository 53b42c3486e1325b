// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Laco.h"

#include "Sfml.h"

#include <SFML/System/Sleep.hpp>

#include <algorithm>
#include <vector>

namespace {
// The loops running now, outermost first. One thread only, so a plain list will do.
std::vector<Laco*> lacosAtivos;

bool PodeMudarAJanela(const Evento& evento) { return evento.tipo == TipoDeEvento::Voltou; }
} // namespace

const sf::Time Laco::Repintura = sf::seconds(1.f);

Laco::Laco(sf::RenderWindow& j, Tela& t) : janela(j), tela(t) { lacosAtivos.push_back(this); }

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
    return Sfml::ProximoEvento(janela, evento);
}

void Laco::recolheEventosDasJanelasDeFora() {
    for (Laco* fora : lacosAtivos) {
        if (fora == this) {
            break;
        }
        Evento evento;
        while (fora->janela.isOpen() && Sfml::ProximoEvento(fora->janela, evento)) {
            fora->guarda(evento);
        }
    }
}

bool Laco::passo() {
    recolheEventosDasJanelasDeFora();
    Evento evento;
    while (proximoEvento(evento)) {
        if (tela.trataEvento(evento, janela) || PodeMudarAJanela(evento)) {
            precisaDesenhar = true;
        }
    }
    if (!janela.isOpen()) {
        return false;
    }
    if (tela.fimDoQuadro()) {
        precisaDesenhar = true;
    }
    if (!precisaDesenhar && desdeOUltimoQuadro.getElapsedTime() < Repintura) {
        return false;
    }
    tela.desenha(janela);
    if (antesDeMostrar) {
        antesDeMostrar(janela);
    }
    janela.display();
    ++mostrados;
    precisaDesenhar = false;
    desdeOUltimoQuadro.restart();
    return true;
}

void Laco::roda() {
    while (janela.isOpen()) {
        if (!passo() && janela.isOpen()) {
            sf::sleep(sf::milliseconds(SonoMs));
        }
    }
}

void RodaTela(sf::RenderWindow& janela, Tela& tela) {
    Laco laco(janela, tela);
    laco.roda();
}
