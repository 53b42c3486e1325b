// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Ritmo.h"

#include "Plataforma.h"

#include <SFML/System/Sleep.hpp>

#include <algorithm>

// Half a second covers the pause between a hand reaching a button and pressing it, and between
// two clicks of a player who is playing.
const sf::Time Ritmo::Animado = sf::milliseconds(500);
// A press waits about half a nap before the loop reads it: about a millisecond.
const sf::Time Ritmo::SonoCurto = sf::milliseconds(2);
// 25 wake-ups a second at rest (a plain SFML loop makes 100), and a click after a long stillness
// is read within 40 ms.
const sf::Time Ritmo::SonoLongo = sf::milliseconds(40);
// A focus gain or the pointer coming in brings an uncovered window back at once; this is for
// whatever neither of them tells. A frame of the table costs as much CPU as a few hundred
// wake-ups, so it is what a window at rest mostly spends: a frame every 4 s keeps every screen
// below a plain SFML loop, and an uncovered window is back within a few seconds. That is at 1x;
// a frame of a window with four times the pixels (scale 2) costs four times as much and comes
// four times as seldom, every 16 s, so the window at rest still costs what it does at 1x.
const sf::Time Ritmo::Repintura = sf::seconds(4.f);

sf::Time Ritmo::RepinturaDe(float pixelsPorPixel, bool exposicaoAvisada) {
    return exposicaoAvisada ? sf::Time::Zero : Repintura * std::max(1.f, pixelsPorPixel);
}

Ritmo::Ritmo(sf::Time agora, float pixelsPorPixel, bool avisada, bool bloqueia)
    : ultimaEntrada(agora), ultimoQuadro(agora), exposicaoAvisada(avisada),
      repintura(RepinturaDe(pixelsPorPixel, avisada)), bloqueando(bloqueia) {}

void Ritmo::mudouAEscala(float pixelsPorPixel) {
    repintura = RepinturaDe(pixelsPorPixel, exposicaoAvisada);
}

void Ritmo::viu(const Evento& evento, sf::Time agora) {
    // A focus gain counts as input: the player has just turned to this window.
    if (evento.ehEntrada() || evento.tipo == TipoDeEvento::Voltou) {
        ultimaEntrada = agora;
    }
}

void Ritmo::mostrou(sf::Time agora) { ultimoQuadro = agora; }

std::optional<sf::Time> Ritmo::prazo(sf::Time agora) const {
    if (repintura == sf::Time::Zero) {
        return std::nullopt;
    }
    return std::max(sf::Time::Zero, ultimoQuadro + repintura - agora);
}

sf::Time Ritmo::sono(sf::Time agora) const {
    return agora - ultimaEntrada < Animado ? SonoCurto : SonoLongo;
}

bool Ritmo::repinturaVencida(sf::Time agora) const {
    return repintura != sf::Time::Zero && agora - ultimoQuadro >= repintura;
}

bool Ritmo::podeTerApagado(const Evento& evento) {
    return evento.tipo == TipoDeEvento::Voltou || evento.tipo == TipoDeEvento::Entrou ||
           evento.tipo == TipoDeEvento::Redimensionada;
}

void RelogioDoSistema::dorme(sf::Time quanto) { sf::sleep(quanto); }

void RelogioDoSistema::aguarda(std::optional<sf::Time> limite, bool comAviso) {
    Plataforma::Espera(limite, comAviso);
}

RelogioDoSistema& RelogioDoSistema::doPrograma() {
    static RelogioDoSistema relogio;
    return relogio;
}
