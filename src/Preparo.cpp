// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Preparo.h"

#include "Plataforma.h"
#include "Recados.h"

#include <algorithm>
#include <iterator>
#include <system_error>

// Reads a list of paths ahead on one thread and hands each result over once. A path goes from
// fila, or from resto after continua(), through emCurso to prontas, where toma() or tomaPronta()
// collects it; toma() may also pull an unread path out and read it itself. The two threads share
// these under trava and announce changes through mudou. With avisa set, the aviso is up while
// prontas holds something.
Preparo::Preparo(std::vector<std::string> jaAgora, std::vector<std::string> depois, Leitura leitura,
                 Aviso aviso)
    : le(std::move(leitura)), avisa(aviso == Aviso::Levanta),
      fila(std::make_move_iterator(jaAgora.begin()), std::make_move_iterator(jaAgora.end())),
      resto(std::make_move_iterator(depois.begin()), std::make_move_iterator(depois.end())) {
    // Before the thread exists: from here on nobody else writes to sf::err() unseen.
    Recados::Desvia();
    try {
        fio = std::thread(&Preparo::trabalha, this);
    } catch (const std::system_error&) {
        // No lock is needed without a second thread. The paths stay in fila and resto, where
        // toma() finds them.
        terminou = true; // no thread: each picture is read when it is asked for
    }
}

// A reading under way isn't cut short, so the join may last as long as one call of le. With the
// thread gone, prontas can be looked at without the lock.
Preparo::~Preparo() {
    para();
    if (fio.joinable()) {
        fio.join();
    }
    if (avisa && !prontas.empty()) {
        Plataforma::BaixaAviso(); // nobody will take them now
    }
}

void Preparo::continua() {
    {
        const std::lock_guard<std::mutex> travado(trava);
        continuar = true;
    }
    mudou.notify_all();
}

void Preparo::para() {
    {
        const std::lock_guard<std::mutex> travado(trava);
        parar = true;
    }
    mudou.notify_all();
}

// True doesn't mean all was collected: prontas may still hold results, which is what vazio() adds
// to the test.
bool Preparo::acabou() const {
    const std::lock_guard<std::mutex> travado(trava);
    return terminou;
}

bool Preparo::vazio() const {
    const std::lock_guard<std::mutex> travado(trava);
    return terminou && prontas.empty();
}

void Preparo::trabalha() {
    for (;;) {
        std::string caminho;
        {
            std::unique_lock<std::mutex> travado(trava);
            // fila is read without a pause, but resto only one result at a time: with three paths
            // there, the thread reads one, then sleeps until prontas is empty again. An empty
            // resto also ends the wait, so that the thread can finish.
            mudou.wait(travado, [&] {
                return parar || !fila.empty() || resto.empty() || (continuar && prontas.empty());
            });
            if (parar || (fila.empty() && resto.empty())) {
                terminou = true;
                break;
            }
            std::deque<std::string>& de = fila.empty() ? resto : fila;
            caminho = std::move(de.front());
            de.pop_front();
            // Set under the same lock as the pop, so toma() can't find the path missing from
            // everywhere. A copy, because caminho is moved into prontas later.
            emCurso = caminho;
        }
        std::optional<Pronta> lida;
        try {
            Pronta pronta;
            {
                // The inner block ends retidos before pronta, whose recados it was given, is moved
                // from.
                const Recados::Retidos retidos(pronta.recados);
                pronta.lida = le(caminho);
            }
            lida = std::move(pronta);
        } catch (...) {
            // Out of memory, say: left to be read when a screen asks for it.
        }
        {
            const std::lock_guard<std::mutex> travado(trava);
            if (lida) {
                // The window loop, blocked, wakes to take it.
                if (avisa && prontas.empty()) {
                    Plataforma::LevantaAviso();
                }
                prontas.emplace_back(std::move(caminho), std::move(*lida));
            }
            // Cleared after a failed reading too, or a toma() waiting for this path would sleep
            // on.
            emCurso.reset();
        }
        mudou.notify_all();
    }
    mudou.notify_all();
}

std::optional<Preparo::Pronta> Preparo::toma(const std::string& caminho) {
    std::unique_lock<std::mutex> travado(trava);
    for (;;) {
        const auto pronta = std::find_if(prontas.begin(), prontas.end(),
                                         [&](const auto& p) { return p.first == caminho; });
        if (pronta != prontas.end()) {
            Pronta tomada = std::move(pronta->second);
            prontas.erase(pronta);
            if (avisa && prontas.empty()) {
                Plataforma::BaixaAviso();
            }
            travado.unlock();
            mudou.notify_all(); // the thread may go on
            return tomada;
        }
        for (std::deque<std::string>* naoLidas : {&fila, &resto}) {
            const auto achada = std::find(naoLidas->begin(), naoLidas->end(), caminho);
            if (achada != naoLidas->end()) {
                // Not started: read here, at once, while the thread goes on with the others.
                naoLidas->erase(achada);
                // Unlocked first, so a slow reading holds nobody up. It also means le can run here
                // and on the thread at the same time.
                travado.unlock();
                Pronta aqui;
                aqui.lida = le(caminho);
                return aqui;
            }
        }
        // Neither ready, queued nor being read: the path was never listed, was already taken, or
        // its reading threw.
        if (emCurso != caminho) {
            return std::nullopt;
        }
        // Any change wakes this, one about another path included, so the search starts over from
        // prontas.
        mudou.wait(travado);
    }
}

// Never waits or reads: it gives the result that has been ready longest, or nothing.
std::optional<std::pair<std::string, Preparo::Pronta>> Preparo::tomaPronta() {
    std::optional<std::pair<std::string, Pronta>> primeira;
    {
        const std::lock_guard<std::mutex> travado(trava);
        if (prontas.empty()) {
            return std::nullopt;
        }
        primeira = std::move(prontas.front());
        prontas.pop_front();
        if (avisa && prontas.empty()) {
            Plataforma::BaixaAviso();
        }
    }
    mudou.notify_all(); // the thread may go on
    return primeira;
}
