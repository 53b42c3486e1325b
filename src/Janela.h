// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Plataforma.h"
#include "Telas.h"

#include <SFML/Graphics/RenderWindow.hpp>
#include <SFML/Graphics/View.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

// The view by which a target of `pixels` device pixels shows a screen's own 1x coordinates at
// `escala`.
sf::View VistaEmUmX(sf::Vector2u pixels, double escala);
// A device pixel of the target as a point of what its view shows: the screen's own 1x
// coordinates in a game window. Clicks go through it, so they land where drawing put things.
sf::Vector2f EmUmX(const sf::RenderTarget& alvo, sf::Vector2f pixel);

// A screen's window: fixed size, 32 bits per pixel, its title, a title bar with a close
// control (on X11 managers Close alone shows neither) and the game's icon, shown right where it
// belongs from the start: the first one centred on the monitor the run starts on, each later one
// centred over the last window of the game still open (the menu, wherever the player moved it),
// on the monitor holding most of that one, and wholly on it (LugarDaJanela). At the run's scale
// it opens that many times larger, and its view keeps the screen's own 1x coordinates.
class JanelaDeTela : public sf::RenderWindow {
  public:
    JanelaDeTela();
    ~JanelaDeTela() override;
    JanelaDeTela(const JanelaDeTela&) = delete;
    JanelaDeTela& operator=(const JanelaDeTela&) = delete;

    // Opens (or opens again) the window, `largura` x `altura` 1x pixels. False, with one line
    // to the player saying so (Plataforma::DizAoJogador), when OpenGL gives it no context: the
    // window is then closed, never shown. `figuras`: the pictures its screen shows, read first
    // when the scale changes.
    bool abre(unsigned largura, unsigned altura, const char* tituloUtf8,
              std::vector<std::string> figuras = {});

    // Where the window stands, for the next one to be placed over: its monitor, and its frame's
    // corner with its drawing area's size. Nothing when that can't be told.
    struct Destino {
        Plataforma::Monitor monitor;
        Plataforma::Retangulo sobre;
    };

    // Takes the run's scale as it is now: its device size, its view, its icon, and a place
    // centred over `sobre` (the window it opened over, as that now stands), or over where it
    // stands itself, wholly on the monitor's usable area. Where it stands after.
    std::optional<Destino> reescala(const std::optional<Destino>& sobre);
    // Whether its drawing area is its size at the run's scale, as far as the system says.
    bool noTamanhoDaEscala() const;
    const std::vector<std::string>& figurasDaTela() const { return figuras; }

  private:
    sf::Vector2u tamanhoNaEscala() const;
    // Closes what was made of a window that got no context, and says so; a box saying it goes
    // where the window would have.
    bool naoAbriu(const char* tituloUtf8, const Plataforma::Lugar& lugar);

    // The window the platform made for SFML to draw in, where it makes one.
    std::unique_ptr<Plataforma::JanelaNativa> nativa;
    unsigned largura = 0, altura = 0; // in 1x pixels
    std::vector<std::string> figuras;
};

// Every open window of the game at the run's scale as it is now (JanelaDeTela::reescala), the
// first one where it stands, each later one over the one before it.
void ReescalaAsJanelas();
// Every open window of the game whose drawing area isn't its size at the run's scale (the system
// sized it) at that size again, centred over where it stands. Whether there was any.
bool DevolveOTamanhoDasJanelas();
// The pictures of every screen whose window is open, the frontmost's first.
std::vector<std::string> FigurasDasTelasAbertas();
// The monitor holding most of the first open window of the game; where none is open, the one
// the run started on.
Plataforma::Monitor MonitorDaPrimeiraJanela();

inline bool AbreJanela(JanelaDeTela& janela, unsigned largura, unsigned altura,
                       const char* tituloUtf8) {
    return janela.abre(largura, altura, tituloUtf8);
}

// A screen's window, at its size and with its title; its pictures not read yet are read next,
// while the window opens.
bool AbreJanela(JanelaDeTela& janela, const Ficha& tela);

// Where windows open. A window's place is where the top-left corner of its frame goes; a
// window is centred over a rectangle when its frame's corner lies half its size up and left of
// the rectangle's centre, as the first window is centred on its monitor and each screen over the
// menu.

// The monitor marked primary, else the first; null when there is none.
const Plataforma::Monitor* MonitorPrincipal(const std::vector<Plataforma::Monitor>& monitores);
// Of the monitors holding the point, the smallest (a mirrored output, or a monitor spanning the
// whole screen beside the real ones, holds it too); null when none does.
const Plataforma::Monitor* MonitorDoPonto(const std::vector<Plataforma::Monitor>& monitores,
                                          sf::Vector2i ponto);
// The monitor holding most of the rectangle, among equals the smallest; the primary when none
// holds any of it.
const Plataforma::Monitor* MonitorDoRetangulo(const std::vector<Plataforma::Monitor>& monitores,
                                              const Plataforma::Retangulo& retangulo);

// The monitor the run's first window opens on: the one under the pointer, where the player
// just started the game, else the primary. Asked once, so the scale is fitted to the monitor
// the menu opens on.
Plataforma::Monitor MonitorDeInicio();

// The window centred over `sobre`, then moved the least it takes for the frame to lie in the
// monitor's usable area; a window too big for that area keeps its top-left corner and title
// bar on it. Nothing when the monitor is unknown: the window stays where it opened.
std::optional<sf::Vector2i> LugarDaJanela(const Plataforma::Monitor& monitor,
                                          const Plataforma::Retangulo& sobre, sf::Vector2u tamanho,
                                          const Plataforma::Moldura& moldura);
// Centred on the monitor itself, as Windows and SFML 2.6 place a window.
std::optional<sf::Vector2i> LugarDaJanela(const Plataforma::Monitor& monitor, sf::Vector2u tamanho,
                                          const Plataforma::Moldura& moldura);
// Where the run's first window would go, were it `tamanho` pixels with its frame: centred on
// MonitorDeInicio. What the game says as it ends without its menu is shown there.
std::optional<sf::Vector2i> LugarDeInicio(sf::Vector2u tamanho);

// The button picture's size; every button's click box covers it.
constexpr float BotaoLargura = 250.f;
constexpr float BotaoAltura = 50.f;

// Click boxes include both bounds.
inline bool Entre(float valor, float de, float ate) { return valor >= de && valor <= ate; }
