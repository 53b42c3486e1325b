// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The window loop's wait on X11 (Plataforma::Espera): poll() on SFML's connections, where the
// game's windows were made, on ours, which hears their exposures and ends, and on the aviso's
// eventfd, after what Xlib has already read from the sockets.
#include "PlataformaX11.h"

#include "PlataformaEspera.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <set>
#include <vector>

namespace Plataforma {

using namespace X11;

namespace {
// Whether Xlib already holds an event for one of the game's live windows on `d` (read from the
// socket, so poll() would not see it). Events for windows that are gone are not counted: SFML
// will never take them.
bool TemEventoDeJanelaViva(Display* d, const std::map<Window, Ouvidos>& vivas) {
    struct Procura {
        const std::map<Window, Ouvidos>* vivas;
        bool achou;
    } procura{&vivas, false};
    const auto olha = [](Display*, XEvent* e, XPointer p) -> Bool {
        Procura* procura = reinterpret_cast<Procura*>(p);
        procura->achou = procura->achou || procura->vivas->count(e->xany.window) > 0;
        return False; // every event stays where it is
    };
    XEvent nenhum;
    XCheckIfEvent(d, &nenhum, olha, reinterpret_cast<XPointer>(&procura));
    return procura.achou;
}

// Waits in a row that found an event for a live window already in Xlib's queue
// (Estado::vezesNaFila). SFML takes every event of its windows when the loop asks it for them
// (its XCheckIfEvent matches the window alone: SFML 2.5.1, checked by LacoTeste's waits and the
// end-to-end tests), so one found there is gone by the next wait. Were one to stay, the waits
// would nap instead of spinning.
constexpr int MaximoNaFila = 50;
constexpr int SonoNaFilaMs = 40;
} // namespace

bool EsperaPossivel(sf::WindowHandle alca) {
    const Estado* estado = Atual();
    if (estado == nullptr) {
        return false;
    }
    const auto janela = estado->vigiadas.find(static_cast<Window>(alca));
    return janela != estado->vigiadas.end() && janela->second.sfml != nullptr &&
           estado->descritorDoAviso >= 0;
}

Despertar Espera(std::optional<sf::Time> limite, bool comAviso) {
    Estado* estado = Atual();
    if (estado == nullptr) {
        return Despertar::Prazo; // nothing to wait on: never called so (EsperaPossivel)
    }
    // poll() skips a negative descriptor.
    std::vector<pollfd> vigias{{comAviso ? estado->descritorDoAviso : -1, POLLIN, 0}};
    std::set<Display*> daSfml;
    for (const auto& [janela, ouvidos] : estado->vigiadas) {
        if (ouvidos.sfml != nullptr) {
            daSfml.insert(ouvidos.sfml);
        }
    }
    bool naFila = false;
    for (Display* d : daSfml) {
        // What was read from the socket already (by Mesa on the same connection, say) is in
        // Xlib's queue, where poll() can't see it. Sent first: our requests are answered.
        XEventsQueued(d, QueuedAfterFlush);
        naFila = naFila || TemEventoDeJanelaViva(d, estado->vigiadas);
        vigias.push_back({ConnectionNumber(d), POLLIN, 0});
    }
    estado->vezesNaFila = naFila ? estado->vezesNaFila + 1 : 0;
    if (naFila && estado->vezesNaFila <= MaximoNaFila) {
        return Despertar::Evento;
    }
    if (Display* nossa = Conexao()) {
        if (Escuta() || estado->ajustesMudaram) {
            return Despertar::Evento; // an exposure, an end, the desktop's settings: for the loop
        }
        vigias.push_back({ConnectionNumber(nossa), POLLIN, 0});
    }
    int ms = MilissegundosDoPrazo(limite).value_or(-1);
    if (naFila) {
        ms = ms < 0 ? SonoNaFilaMs : std::min(ms, SonoNaFilaMs);
    }
    int prontos;
    do {
        prontos = poll(vigias.data(), vigias.size(), ms);
    } while (prontos < 0 && errno == EINTR);
    if (prontos <= 0) {
        return naFila ? Despertar::Evento : Despertar::Prazo;
    }
    return (vigias.front().revents & POLLIN) != 0 ? Despertar::Aviso : Despertar::Evento;
}

} // namespace Plataforma
