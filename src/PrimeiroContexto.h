// SPDX-FileCopyrightText: 2027 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Arranque.h"

// SFML's first OpenGL context of the run, made before any window and judged by SFML's own
// answer: made current (setActive), and stating its GL_VERSION. Where it can't, SFML neither
// throws nor ends the program (checked on SFML 2.5.1, 2.6.2 and 3.1.0 by tests/e2e/test_inicio.py,
// once the platform has seen that the display and its GLX library are there, without which
// SFML aborts or crashes): it writes why on sf::err(), which is kept off the terminal here, as
// the game's one line says it, and leaves the context inactive.
//
// A context that works is kept until the first window is made (Solta): SFML closes its X
// connection when its last OpenGL resource goes, and opens another for the next, on which Mesa
// would set its driver up again.
namespace PrimeiroContexto {

// Pronto, SemContexto (not made current) or SemVersao.
Arranque::Etapa Prova();

// The kept context goes (nothing where none is kept). The window seam calls it once a window
// object (itself an OpenGL resource of SFML's) has found SFML's connection and visual with it;
// the platform's Sessao at its end.
void Solta();

} // namespace PrimeiroContexto
