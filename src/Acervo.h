// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Decodificacao.h"

#include <SFML/Graphics/Texture.hpp>

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// The pictures kept for the run, each in one state (FiguraGuardada), and the one thread that
// reads them ahead of need. Recursos.h is how the game asks for them.
namespace Recursos {

// A picture kept for the run, at one density, always in exactly one of four states:
//   NaoLida       nothing held: read by whoever asks first, the reader or the screen
//   EmCurso       being read (or made a texture of) by one of them: the others wait for it
//   Decodificada  read by the reader, into memory: its texture is the main thread's to make
//   Textura       its texture made, empty where the picture couldn't be had: what frames draw
// Every change is one of the calls below, each from the one state it leaves; a call from any
// other state changes nothing and says so (false). The texture's type is a parameter only so the
// changes can be tried without OpenGL (FiguraGuardada is the game's).
template <class Tex> class GuardadaDe {
  public:
    enum class Estado { NaoLida, EmCurso, Decodificada, Textura };

    Estado estado() const { return atual; }

    // NaoLida -> EmCurso: someone takes it to read.
    bool comeca() { return muda(Estado::NaoLida, Estado::EmCurso); }
    // EmCurso -> Decodificada: the reader's picture, with what SFML said reading it.
    bool leu(FiguraLida lidaAgora, std::string recadosDaLeitura) {
        if (!muda(Estado::EmCurso, Estado::Decodificada)) {
            return false;
        }
        lida = std::move(lidaAgora);
        recados = std::move(recadosDaLeitura);
        return true;
    }
    // EmCurso -> NaoLida: the reading failed (the reader ran out of memory), or what was read
    // is of a file changed since: left for whoever asks next.
    bool desiste() { return muda(Estado::EmCurso, Estado::NaoLida); }
    // Decodificada -> EmCurso: the picture read, taken out to make its texture of.
    bool tira(FiguraLida& tirada) {
        if (!muda(Estado::Decodificada, Estado::EmCurso)) {
            return false;
        }
        tirada = std::exchange(lida, FiguraLida());
        return true;
    }
    // EmCurso -> Textura: its texture (empty where it couldn't be made), taken over without a
    // copy (`nova` is left empty), and the file it is of.
    bool ficaCom(Tex& nova, const Assinatura& deArquivo) {
        if (!muda(Estado::EmCurso, Estado::Textura)) {
            return false;
        }
        feita.swap(nova);
        nova = Tex();
        doArquivo = deArquivo;
        return true;
    }
    // Decodificada or Textura -> NaoLida: its file changed since, or the cache is dropped. The
    // texture keeps its place (a sprite may still point at it), empty until made again.
    bool esquece() {
        if (atual != Estado::Decodificada && atual != Estado::Textura) {
            return false;
        }
        atual = Estado::NaoLida;
        lida = FiguraLida();
        feita = Tex();
        recados.clear();
        return true;
    }

    // With Textura: the texture, and the file it was made of.
    const Tex& textura() const { return feita; }
    const Assinatura& assinatura() const { return doArquivo; }
    // What SFML said reading or making it, to be said when a screen first shows it; once.
    std::string tiraRecados() { return std::exchange(recados, {}); }
    void juntaRecados(const std::string& mais) { recados += mais; }

  private:
    bool muda(Estado de, Estado para) {
        if (atual != de) {
            return false;
        }
        atual = para;
        return true;
    }

    Estado atual = Estado::NaoLida;
    FiguraLida lida; // with Decodificada
    Tex feita;       // with Textura (the same object for the whole run)
    Assinatura doArquivo;
    std::string recados;
};
using FiguraGuardada = GuardadaDe<sf::Texture>;

// Every picture kept, by its 1x name and density, and the reader: a thread that reads a list of
// pictures ahead of need, one after the other (decoding into memory only: textures are made on
// the main thread, where SFML wants them), and ends when its list is done or when told to stop.
// The first pictures of its list are read at once; the rest wait until the main thread says it
// has room (continua), and then go one at a time, each once the one before became a texture:
// the CPU stays with the first window while it opens, and no more than one such picture waits in
// memory. Told that a screen opens next, it reads that screen's pictures first, at once.
//
// What SFML says while the reader reads a picture is kept with the picture (through
// Recados::Retidos), to be said when a screen first shows it, as it was when the screen read the
// file itself. Where no thread can be started, nothing is read ahead.
//
// While a picture the reader read waits to become a texture, the platform's aviso is raised
// (Plataforma::LevantaAviso), so the window loop, blocked between passes, wakes to make it.
class Acervo {
  public:
    using Leitura = std::function<FiguraLida(const std::string& caminho, unsigned densidade)>;

    explicit Acervo(Leitura le);
    ~Acervo(); // stops the reader
    Acervo(const Acervo&) = delete;
    Acervo& operator=(const Acervo&) = delete;

    // The picture's texture, made now if it isn't yet: from what the reader read (waiting for it
    // while it reads it), else read here. With `conferida`, a picture whose file changed since
    // it was read is read again first. The reference lasts the run (esquece empties it).
    const sf::Texture& textura(const std::string& caminho, unsigned densidade, bool conferida);

    // Starts the reader on these pictures, at this density: `jaAgora` at once, `depois` from
    // continua() on. One reader at a time: a reader already at work is stopped first.
    void leAdiante(std::vector<std::string> jaAgora, std::vector<std::string> depois,
                   unsigned densidade);
    // The reader starts no other picture, and is waited for: at most the picture at hand.
    void paraDeLer();
    // The rest of the list may follow, one picture at a time.
    void continua();
    // A screen is opening: these pictures (those the reader has not started) are read next.
    void proxima(const std::vector<std::string>& caminhos);
    // For a moment when the main thread is idle: makes the texture of one picture the reader
    // read (what that says waits for the screen that shows it). False when none was waiting.
    bool fazUmaTextura();
    // The reader has ended (or never started), and nothing it read waits for its texture.
    bool terminou() const;

    FiguraGuardada::Estado estado(const std::string& caminho, unsigned densidade) const;
    // Drops every picture, stopping the reader first: each is read again when next asked for.
    // No sprite of them may be drawn meanwhile.
    void esquece();
    // Drops the pictures kept at any density but `mantida` (those being read aside): the run
    // draws at that one now.
    void esqueceOutrasDensidades(unsigned mantida);

  private:
    using Chave = std::pair<std::string, unsigned>;

    void le();
    // Read by the reader, waiting for its texture.
    static bool decodificada(const std::pair<const Chave, FiguraGuardada>& f);
    bool algumaDecodificada() const;
    void acertaAviso();
    // Its place, made where there is none: on the main thread only, as a place holds an
    // sf::Texture, an OpenGL resource of SFML's. Made on the reader, the first of them raced the
    // main thread's first window to set SFML's shared context up, and crashed (SFML 3.1).
    FiguraGuardada& guardada(const std::string& caminho, unsigned densidade);
    // Makes the texture of `g`, taken as EmCurso with `lida`, and keeps it; with the lock held
    // on entry and exit, and let go meanwhile.
    void fazTextura(std::unique_lock<std::mutex>& travado, FiguraGuardada& g, FiguraLida lida);

    const Leitura leitura;
    mutable std::mutex trava;
    std::condition_variable mudou;
    std::map<Chave, FiguraGuardada> figuras;

    // The reader's list and state.
    std::deque<std::string> jaAgora, depois;
    unsigned densidadeDaLeitura = 1;
    bool continuar = false, parar = false;
    bool comLeitor = false; // started and not yet stopped
    bool lendo = false;     // its thread still at its list
    bool avisoLevantado = false;
    std::thread leitor;
};

} // namespace Recursos
