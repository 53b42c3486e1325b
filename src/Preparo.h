// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FiguraLida.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <streambuf>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Pictures decoded ahead of need, one after the other on a thread of their own, while the main
// thread opens windows and waits for clicks. The thread only reads files and decodes them into
// memory (sf::Image and plain CPU work, never OpenGL: textures are made on the main thread,
// where SFML wants them), and ends when its list is done. What it read waits here until the
// main thread takes it; a picture the thread has not started yet is read by whoever asks first.
//
// The first pictures are read at once. The rest wait until the main thread says it has room
// (continua), and then go one at a time, each once the one before was taken: the CPU stays
// with the first window while it opens, and no more than one decoded picture waits in memory.
//
// SFML says why a file can't be read on its error stream, sf::err(). While a Preparo lives
// that stream's buffer is ours: what the thread writes there is kept with the picture it is
// about (Pronta::recados), to be written when a screen first shows it, as it was when the
// screen read the file itself; what the main thread writes goes straight on, unless it keeps
// it too (GuardaRecados). SFML documents replacing that buffer; it doesn't say the stream may
// be written from two threads. Each thread's text goes to its own place here, so all the two
// share is the std::ostream's formatting state, which libstdc++ only reads, or sets back to
// what it was, for a plain string, as for std::cerr written from many threads. Checked with
// SFML 2.5.1, 2.6.2 and 3.1.0 on GCC 12 and 14 (PreparoTeste, run under ThreadSanitizer).
// Where no thread can be started, nothing is read ahead and every picture is read when asked.
//
// What goes straight on is said once per screen: SFML reports some failures (a texture it can't
// make, a context it can't activate) on every frame, which at rest or while drawing would fill
// the terminal, the session's log or the journal. Each message (SFML ends each with a flush)
// goes out the first time the screen says it; at most MensagensPorTela different ones, then one
// line that the rest is left out.
//
// While a picture read waits to be taken, the platform's aviso is raised
// (Plataforma::LevantaAviso), so the window loop, blocked between passes, wakes for it.
class Preparo {
  public:
    using Leitura = std::function<Recursos::FiguraLida(const std::string& caminho)>;

    struct Pronta {
        Recursos::FiguraLida figura;
        std::string recados; // what SFML wrote about it on the thread
    };

    // Reads the pictures with `le`, in order, on a thread of its own: `jaAgora` at once,
    // `depois` after continua().
    Preparo(std::vector<std::string> jaAgora, std::vector<std::string> depois, Leitura le);
    static constexpr std::size_t MensagensPorTela = 20;
    // Asks the thread to stop (para) and waits for it: at most the picture at hand.
    ~Preparo();
    Preparo(const Preparo&) = delete;
    Preparo& operator=(const Preparo&) = delete;

    // The picture at `caminho`, once: read on the thread (waiting for it while it is being
    // read), or here and now if the thread hasn't started it. Nothing when it isn't on the
    // list, was taken already, or could not be read on the thread.
    std::optional<Pronta> toma(const std::string& caminho);
    // A picture the thread has finished and nobody took, the first finished first; never waits.
    std::optional<std::pair<std::string, Pronta>> tomaPronta();

    // The rest of the list may follow, one picture at a time.
    void continua();
    // The thread starts no other picture; the rest is read as it is asked for.
    void para();
    // The thread has ended: all read, stopped, or never started.
    bool acabou() const;
    // The thread has ended and every picture it read was taken.
    bool vazio() const;

  private:
    void trabalha();

    const Leitura le;
    mutable std::mutex trava;
    std::condition_variable mudou;
    std::deque<std::string> fila;                       // not started yet, to read at once
    std::deque<std::string> resto;                      // not started yet, to read after continua()
    std::optional<std::string> emCurso;                 // being read on the thread
    std::deque<std::pair<std::string, Pronta>> prontas; // read, not taken
    bool continuar = false;
    bool parar = false;
    bool terminou = false;
    class Desvio;
    std::unique_ptr<Desvio> desvio;
    std::streambuf* anterior = nullptr; // sf::err()'s own buffer
    std::thread fio;
};

// A screen opens: each of SFML's messages may be said once more.
void RecadosDeNovaTela();

// While one lives, SFML's messages written on this thread are kept in `destino` instead of
// written out. It takes effect while a Preparo lives (its buffer stands in sf::err()'s place).
class GuardaRecados {
  public:
    explicit GuardaRecados(std::string& destino);
    ~GuardaRecados();
    GuardaRecados(const GuardaRecados&) = delete;
    GuardaRecados& operator=(const GuardaRecados&) = delete;

  private:
    std::string* antes;
};
