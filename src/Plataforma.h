// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Arranque.h"

#include <SFML/System/Time.hpp>
#include <SFML/System/Vector2.hpp>
#include <SFML/Window/WindowHandle.hpp>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// What differs between the systems the game runs on, as the rest of the game sees it. Each
// system's half is in files named for it (PlataformaX11*, PlataformaWindows*), one job a file:
// cmake/Plataforma.cmake lists them all, each with its job, and builds the system's. Everything
// else is the same code on every system.
namespace Plataforma {

// The platform set up for the run while one lives, one at a time: on X11 our own connection to
// the server (and, first, the program's X error handler, which stays to the program's end),
// what it hears of the game's windows, the loop's wait and the aviso; on Windows the game's
// window class and the aviso. Made before anything below is asked (main makes one once the
// command line has said the game runs; the drawing tests one for the whole test program), and
// gone after the last: without one the platform acts as where there is no desktop (no
// connection, no windows of its own, no wait, an aviso nobody hears).
class Sessao {
  public:
    Sessao();
    ~Sessao();
    Sessao(const Sessao&) = delete;
    Sessao& operator=(const Sessao&) = delete;

    struct Estado; // each platform's own (PlataformaX11.h, PlataformaWindows.h)

  private:
    std::unique_ptr<Estado> estado;
};

// The folder holding the running program; empty when the system won't say.
std::filesystem::path PastaDoPrograma();

// Where a window of `tamanho` pixels, its frame included, goes: its top-left corner on the
// desktop; nothing leaves it where the system puts it.
using Lugar = std::function<std::optional<sf::Vector2i>(sf::Vector2u tamanho)>;

// Tells the player what the program has to say outside its windows, in whole lines: `saida` on
// stdout, `erro` (why something failed) on stderr. Where neither a terminal nor a redirected
// handle takes them (a Windows program started from Explorer or the Start menu, which has no
// console of its own and borrows its parent's only when there is one), they are shown in a
// message box titled "Quirindal" too, placed by `lugar`: `erro` with the error icon, else
// `saida` with the information icon. Returns once the player has closed it.
void DizAoJogador(const std::string& saida, const std::string& erro, const Lugar& lugar);

// The end of --help: where the game finds its files and where to read more, which is not
// the same for a Debian install and an unzipped Windows folder.
const char* AjudaDosArquivos();

// The scale the desktop asks programs to draw at, 1 being 96 dpi, as it states it: nothing
// when it states none; 0 when what it states isn't a number. Where each monitor has its own
// (Windows), that of the monitor the game's first window is on.
std::optional<double> EscalaDoSistema();
// Whether the desktop said, since this was last asked, that what EscalaDoSistema reads may have
// changed: its settings, or who keeps them. Said at most once per change heard, however many
// came meanwhile; never where the system says nothing of it (its scale is then read at start).
bool AjustesMudaram();
// Whether the system gave one of the game's windows another size itself since this was last
// asked: Windows, as a window goes to a monitor of another scale (the rectangle WM_DPICHANGED
// suggests). Its size is then the run's scale's again, where that scale stays the same. Never
// where only the game sizes its windows (X11).
bool SistemaRedimensionou();

// Where --help says the desktop's scale comes from, ending in a new line.
const char* AjudaDaEscala();

// A rectangle of the desktop, in its pixels; empty when nobody could say.
struct Retangulo {
    int x = 0, y = 0;
    int largura = 0, altura = 0;

    bool vazio() const { return largura <= 0 || altura <= 0; }
};

// A monitor of the desktop. `util` leaves out the panels and task bars that windows should not
// go under.
struct Monitor {
    Retangulo inteiro;
    Retangulo util;
    bool principal = false;
};
// Every monitor as the system lists them, the primary one marked; where the system names no
// primary, the whole screen comes last, marked as the primary. Empty when nobody could say.
std::vector<Monitor> Monitores();

// Where the pointer is on the desktop; nothing when it can't be told.
std::optional<sf::Vector2i> Ponteiro();

// Where a window's drawing area lies on the desktop (without its frame); empty when it can't be
// told, as when the window is gone.
Retangulo AreaDaJanela(sf::WindowHandle janela);

// How far the frame the desktop draws around a window (title bar and borders) reaches out
// on each side; zero where there is no frame, or the desktop doesn't say.
struct Moldura {
    int esquerda = 0, direita = 0, topo = 0, base = 0;
};
Moldura MolduraDe(sf::WindowHandle janela);

// A window made by the platform itself, not yet shown, for SFML to draw in. Where SFML would
// show its own window in the wrong place first (X11: SFML 2.5 below the screen, SFML 3 where
// the window manager likes), the game makes the window, puts it where it belongs, and only then
// hands it to SFML, which shows it. The window goes away with this object, which must outlive
// SFML's use of it.
class JanelaNativa {
  public:
    virtual ~JanelaNativa() = default;
    virtual sf::WindowHandle alca() const = 0;
    // The frame the window manager will draw around it, asked before it is shown.
    virtual Moldura moldura() const = 0;
    // Where the frame's top-left corner goes when the window is shown, or goes now.
    virtual void poeEm(sf::Vector2i lugar) = 0;
    // The window's new fixed size (a change of scale), said to the window system before SFML
    // resizes it: where the window can't be resized by the player, its manager would refuse.
    virtual void mudaTamanho(sf::Vector2u tamanho) = 0;
    // Once SFML has taken the window over and made its context current: whether SFML draws to
    // it the way this window was made for. False means a window of SFML's own should be used.
    virtual bool desenhadaPeloSfml() const = 0;
};

// A fixed-size window with a title bar and a close control, titled `tituloUtf8`. Null where
// SFML's own windows open in the right place (Windows) or the platform can't make one; the
// caller then lets SFML open the window and moves it.
std::unique_ptr<JanelaNativa> CriaJanelaNativa(sf::Vector2u tamanho, const std::string& tituloUtf8);

// SFML reports no expose event. For the windows it made, the platform watches for them itself
// (X11's Expose, where a window uncovered on a desktop without a compositor has lost its
// picture): AvisaExposicao says whether it does for this window, and FoiExposta whether the
// window was exposed since it was last asked.
bool AvisaExposicao(sf::WindowHandle janela);
bool FoiExposta(sf::WindowHandle janela);
// SFML reads the system's messages for the windows it made, but leaves those of a window it
// took over to the program (Windows delivers a thread's messages only to whoever asks): the
// loop calls this on every pass, so SFML hears about the game's own windows too. Nothing to do
// where the system sends every window's events to SFML anyway (X11).
void AtendeJanelas();

// The window loop's rest between passes, where the platform can block until something happens
// (X11: poll() on the connections the game's windows talk on; Windows: the thread's message
// queue). Decided for each window once it is made: false for one the platform can't wait on so
// (on X11 a window of SFML's own, whose connection the game doesn't know), whose loop naps.
bool EsperaPossivel(sf::WindowHandle janela);

// What ended a wait.
enum class Despertar { Evento, Aviso, Prazo };
// Blocks until an event for one of the game's windows waits to be read, the aviso is raised
// (with `comAviso`), or `limite` has passed (none: no limit); at once when one of them already
// holds. Only where EsperaPossivel said so for the loop's window and every outer one.
Despertar Espera(std::optional<sf::Time> limite, bool comAviso = true);

// The aviso: something another thread made is waiting for the loop (a picture read ahead).
// Level-triggered: while raised, every wait ends at once, so the loop never blocks with it
// waiting. Raised or lowered from any thread, by whoever knows whether something waits (the
// picture cache, under its lock); raising it twice is raising it once.
void LevantaAviso();
void BaixaAviso();

// Whether another program destroyed the window (X11 lets any client do it; SFML doesn't say),
// since it was last asked. The game then ends that window's screen as if it had been closed.
bool FoiDestruida(sf::WindowHandle janela);

// Tries, before any window is made, what the game needs to draw: the window system, and an
// OpenGL context made current there, stating its version (on X11 SFML's first, which is kept
// for the first window: PrimeiroContexto; on Windows one of WGL's own). What it found, step by
// step, for Arranque::Julga. SFML would abort, crash or draw nothing where these fail.
Arranque::Achados ProvaOpenGl();

} // namespace Plataforma

// The game reads Imagens/ and Fontes/ from the working folder. When Imagens/ isn't there but
// lies beside the program (an unzipped game started from a shortcut or another folder), the
// program's folder becomes the working folder. Anything else is left as it is.
void ProcuraPastaDeDados();
