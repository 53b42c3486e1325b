// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <streambuf>
#include <string>

// SFML says why something failed on its error stream, sf::err(). From the first window or the
// first picture read ahead on (Desvia), to the program's end, that stream's buffer is ours:
//  - what goes out is said once per screen: SFML reports some failures (a texture it can't
//    make, a context it can't activate) on every frame, which at rest or while drawing would
//    fill the terminal, the session's log or the journal. Each message (SFML ends each with a
//    flush) goes out the first time the screen open now says it; at most MensagensPorTela
//    different ones, then one line that the rest is left out. The window seam says when a
//    screen opens (NovaTela);
//  - what a thread writes while a Retidos lives on it is kept in the Retidos' string instead:
//    the thread reading pictures ahead keeps what SFML says about a picture, to be said when a
//    screen first shows it, as it was when the screen read the file itself.
// SFML documents replacing that buffer; it doesn't say the stream may be written from two
// threads. Each thread's text goes to its own place here, so all they share is the
// std::ostream's formatting state, which libstdc++ only reads, or sets back to what it was, for a
// plain string, as for std::cerr written from many threads. Checked with SFML 2.5.1, 2.6.2 and
// 3.1.0 on GCC 12 and 14 (tests/desenho/AcervoTeste.cpp, run under ThreadSanitizer).
// SFML may write there up to the program's exit (a texture let go at the end): when the run
// ends, sf::err() gets its own buffer back, and what comes later goes straight out.
namespace Recados {

constexpr std::size_t MensagensPorTela = 20;

// Puts the diversion in place, once: on the main thread, before any other thread writes to
// sf::err().
void Desvia();

// A screen opens: each of SFML's messages may be said once more. Puts the diversion in place.
void NovaTela();

// While one lives, SFML's messages written on this thread are kept in `destino` instead of said,
// once the diversion is in place. They nest.
class Retidos {
  public:
    explicit Retidos(std::string& destino);
    ~Retidos();
    Retidos(const Retidos&) = delete;
    Retidos& operator=(const Retidos&) = delete;

  private:
    std::string* antes;
};

// For tests: where what is said goes (sf::err()'s own buffer unless a test says otherwise);
// returns where it went before. Puts the diversion in place.
std::streambuf* TrocaSaida(std::streambuf* saida);

} // namespace Recados
