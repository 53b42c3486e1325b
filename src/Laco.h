// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Evento.h"
#include "Ritmo.h"

#include <SFML/Graphics/RenderWindow.hpp>

#include <deque>
#include <functional>

// What a screen gives the shared window loop: how it handles one event, what it does once
// all pending events are handled, and how it draws one frame.
class Tela {
  public:
    virtual ~Tela() = default;
    // True when what the window shows may have changed.
    virtual bool trataEvento(const Evento& evento, sf::RenderWindow& janela) = 0;
    // Runs once per pass, after the pending events; true when it changed what is shown.
    virtual bool fimDoQuadro() { return false; }
    // Draws a whole frame; the loop displays it.
    virtual void desenha(sf::RenderTarget& janela) = 0;
    // True while a blocked loop must wake for a picture read ahead that is ready (the menu
    // makes their textures). Any other loop leaves it waiting, as the read-ahead does while a
    // screen runs: woken for it, that loop would find nothing to do, and wake again at once.
    virtual bool querFigurasLidas() const { return false; }
};

// The loop every window runs. A pass takes every pending event, then the screen's
// end-of-frame step, then draws and displays a frame, but only when something may have
// changed: the first pass, an event the screen acted on, a focus gain, the pointer coming in,
// the window uncovered (where the platform says so: SFML has no expose event), or else the
// periodic redraw (an uncovered window must come back).
// Between passes it blocks until something happens, where the platform can wait for the
// window's events (Plataforma::EsperaPossivel, asked when the loop starts, for its window and
// every outer one): an event for one of the game's windows, a picture read ahead that is ready
// (for the screen that takes them), or the periodic redraw, if any. Elsewhere it sleeps, briefly
// just after input and longer at rest. Either way a window left alone costs next to nothing (Ritmo
// says how long, and when the periodic redraw is due).
//
// Loops nest: a screen opened from an event of another window runs its own loop inside
// that event. Meanwhile the outer windows' events are taken, so the desktop sees them
// alive, and kept; each outer loop handles them in order once the inner screen returns.
//
// Each pass first lets the run's scale follow the desktop's (SegueAEscalaDoDesktop): where it
// changed, every window has asked for its new size, and each is drawn again as the window system
// says it has it (its Redimensionada event), the outer ones too, whose loops don't pass
// meanwhile: drawn before, a frame could land in the old size.
class Laco {
  public:
    Laco(sf::RenderWindow& janela, Tela& tela, Relogio& relogio = RelogioDoSistema::doPrograma());
    ~Laco();
    Laco(const Laco&) = delete;
    Laco& operator=(const Laco&) = delete;

    // One pass; true when it displayed a frame.
    bool passo();
    // Passes until the window is closed, resting between them.
    void roda();
    // Whether it blocks between passes until something happens (else it naps).
    bool bloqueia() const { return ritmo.bloqueia(); }

    // An event to handle before the window's own pending ones: kept from an outer window
    // while an inner screen ran, or made up by a test.
    void guarda(const Evento& evento);
    std::size_t guardados() const { return pendentes.size(); }

    // Frames displayed so far.
    unsigned long quadros() const { return mostrados; }
    // Called with each finished frame just before it is displayed (tests read it back).
    void aoTerminarQuadro(std::function<void(sf::RenderWindow&)> f) { antesDeMostrar = f; }

  private:
    bool proximoEvento(Evento& evento);
    void recolheEventosDasJanelasDeFora();
    void descansa();
    void mostra(sf::Time agora);

    sf::RenderWindow& janela;
    Tela& tela;
    Relogio& relogio;
    Ritmo ritmo;
    std::deque<Evento> pendentes;
    bool precisaDesenhar = true;
    unsigned long mostrados = 0;
    std::function<void(sf::RenderWindow&)> antesDeMostrar;
};

// Runs a screen in its window until the window is closed.
void RodaTela(sf::RenderWindow& janela, Tela& tela);
