// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

// Whether the game can draw where it was started, decided before any window is made. The
// platform room tries the display and OpenGL (Plataforma::ProvaOpenGl) and says what it found;
// Julga turns that into the one line a player reads and the program's status. Pure, so a table
// of cases tests every message without a display.
namespace Arranque {

// The first step that failed, in the order they are tried.
enum class Etapa {
    Pronto,        // a context was made current and stated its version: the game can draw
    SemTela,       // no connection to the window system
    SemGlx,        // the X server offers no GLX extension
    SemBiblioteca, // no GL library (GLVND's vendor) to serve the display
    SemVisual,     // no double-buffered 8-bit RGB mode OpenGL can draw to (Windows)
    SemContexto,   // no OpenGL context could be made (X11: SFML's first, not made current)
    SemAtivar,     // a context was made but couldn't be made current (Windows)
    SemVersao,     // a current context that states no GL_VERSION
};

// The window system tried: the platform says, as the hints differ.
enum class Sistema { X11, Windows };

struct Achados {
    explicit Achados(Sistema sistema) : sistema(sistema) {}

    Sistema sistema;
    Etapa etapa = Etapa::Pronto;
    // X11: DISPLAY as set (nothing when unset or empty). Elsewhere there is none.
    std::optional<std::string> display;
    // What the environment asks of Mesa's GL library, as set.
    bool indireto = false;                     // LIBGL_ALWAYS_INDIRECT
    bool software = false;                     // LIBGL_ALWAYS_SOFTWARE
    std::optional<std::string> pastaDeDrivers; // LIBGL_DRIVERS_PATH
    std::optional<std::string> pilotoGallium;  // GALLIUM_DRIVER
    // The GL library in use is Mesa's (GLX's client vendor string says so): its switches apply.
    bool clienteMesa = false;
};

struct Veredito {
    int status = 0;    // 0: go on; 1: the game can't run here
    std::string linha; // what to tell the player, without a line break; empty with status 0
};

Veredito Julga(const Achados& achados);

// Whether Mesa reads an environment switch as set ("1", "true", "yes", "y", in any case).
bool Ligada(const char* valor);

// A value from the environment as it may be shown on a terminal: control characters and bytes
// past ASCII become '?', and a long one is cut.
std::string Mostravel(const std::string& valor);

// Why a screen's window won't open, naming its title: the window got no OpenGL context.
std::string SemContextoNaJanela(const std::string& tituloUtf8);

} // namespace Arranque
