// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Evento.h"

#include <SFML/System/Clock.hpp>
#include <SFML/System/Time.hpp>

#include <optional>

// When the window loop sleeps and when it draws a frame nobody asked for.
//
// Where the platform can wait for the window's events (Plataforma::EsperaPossivel), the loop
// blocks between passes until something happens, and wakes at no set time unless a frame is
// due (the periodic redraw below, where it applies): no naps at all, and a click is read as
// soon as it comes. Elsewhere it naps, as follows.
//
// Right after the player's input another click tends to follow, so for a moment (Animado) the
// loop only naps (SonoCurto) and reads a press within a millisecond or two. Left alone, it
// sleeps longer (SonoLongo): a quarter of the wake-ups of a plain SFML loop that sleeps 10 ms,
// and still a click is read well within 50 ms, sooner than a player can tell.
//
// A window uncovered on a desktop without a compositor shows nothing until it draws again. It
// does when it gains focus or the pointer enters it (the player is coming back to it), at once
// when the platform says it was uncovered, and, where the platform can't say (SFML reports no
// expose event), at the latest every Repintura while at rest: longer for a window of more pixels
// a frame (a higher scale), as each of its frames costs that much more.
class Ritmo {
  public:
    static const sf::Time Animado;
    static const sf::Time SonoCurto;
    static const sf::Time SonoLongo;
    static const sf::Time Repintura;

    // A loop that starts at `agora`: a new window follows the player's click or the program's
    // start, so it begins lively. `pixelsPorPixel`: the window's device pixels per 1x pixel
    // (the scale squared), by which its frames cost more and its periodic redraw comes later.
    // `exposicaoAvisada`: the platform says when the window was uncovered, so no periodic
    // redraw at all.
    // `bloqueia`: the loop blocks until something happens instead of napping.
    explicit Ritmo(sf::Time agora, float pixelsPorPixel = 1.f, bool exposicaoAvisada = false,
                   bool bloqueia = false);

    // The loop took this event at `agora`.
    void viu(const Evento& evento, sf::Time agora);
    // The window's device pixels per 1x pixel changed (a change of scale).
    void mudouAEscala(float pixelsPorPixel);
    // A frame was displayed at `agora`.
    void mostrou(sf::Time agora);

    // Whether the loop blocks until something happens (else it naps).
    bool bloqueia() const { return bloqueando; }
    // Blocking: how long it may block after a pass at `agora` that displayed nothing, at most;
    // none when nothing is due.
    std::optional<sf::Time> prazo(sf::Time agora) const;
    // Napping: how long to sleep after a pass at `agora` that displayed nothing.
    sf::Time sono(sf::Time agora) const;
    // True when a frame is due at `agora` although nothing changed.
    bool repinturaVencida(sf::Time agora) const;

    // True when the event may mean the window's picture is gone and must be drawn again.
    static bool podeTerApagado(const Evento& evento);

  private:
    static sf::Time RepinturaDe(float pixelsPorPixel, bool exposicaoAvisada);

    sf::Time ultimaEntrada;
    sf::Time ultimoQuadro;
    bool exposicaoAvisada;
    sf::Time repintura; // zero: never
    bool bloqueando;
};

// The time the loop runs by, its way of sleeping, and of waiting for something to happen; tests
// give the loop a made-up one.
class Relogio {
  public:
    virtual ~Relogio() = default;
    virtual sf::Time agora() const = 0;
    virtual void dorme(sf::Time quanto) = 0;
    // Until an event for a window of the game, the read-ahead's aviso (with `comAviso`), or
    // `limite` (none: no limit), whichever comes first (Plataforma::Espera).
    virtual void aguarda(std::optional<sf::Time> limite, bool comAviso) = 0;
};

// The real one: time since it was made, and SFML's sleep (which on Windows asks the system for
// millisecond timer resolution, so short naps stay short there too).
class RelogioDoSistema : public Relogio {
  public:
    sf::Time agora() const override { return desdeOInicio.getElapsedTime(); }
    void dorme(sf::Time quanto) override;
    void aguarda(std::optional<sf::Time> limite, bool comAviso) override;

    // The one every loop uses unless told otherwise.
    static RelogioDoSistema& doPrograma();

  private:
    sf::Clock desdeOInicio;
};
