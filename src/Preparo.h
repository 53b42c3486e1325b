// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "FiguraLida.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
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
// What SFML says about a picture while the thread reads it is kept with the picture
// (Pronta::recados, through Recados::Retidos), to be said when a screen first shows it, as it
// was when the screen read the file itself. Where no thread can be started, nothing is read
// ahead and every picture is read when asked.
//
// While a picture read waits to be taken, the platform's aviso is raised
// (Plataforma::LevantaAviso), so the window loop, blocked between passes, wakes for it; unless
// nobody's loop takes them (a screen opening takes its pictures as it is made, waiting for each).
class Preparo {
  public:
    using Leitura = std::function<Recursos::FiguraLida(const std::string& caminho)>;

    struct Pronta {
        Recursos::FiguraLida lida;
        std::string recados; // what SFML wrote about it on the thread
    };

    enum class Aviso { Levanta, Nenhum };

    // Reads the pictures with `le`, in order, on a thread of its own: `jaAgora` at once,
    // `depois` after continua().
    Preparo(std::vector<std::string> jaAgora, std::vector<std::string> depois, Leitura le,
            Aviso aviso = Aviso::Levanta);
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
    const bool avisa;
    mutable std::mutex trava;
    std::condition_variable mudou;
    std::deque<std::string> fila;                       // not started yet, to read at once
    std::deque<std::string> resto;                      // not started yet, to read after continua()
    std::optional<std::string> emCurso;                 // being read on the thread
    std::deque<std::pair<std::string, Pronta>> prontas; // read, not taken
    bool continuar = false;
    bool parar = false;
    bool terminou = false;
    std::thread fio;
};
