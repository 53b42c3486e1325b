// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Acervo.h"

#include "Plataforma.h"
#include "Recados.h"

#include <SFML/System/Err.hpp>

#include <algorithm>
#include <iterator>
#include <ostream>
#include <system_error>

namespace Recursos {

Acervo::Acervo(Leitura le) : leitura(std::move(le)) {}

Acervo::~Acervo() { paraDeLer(); }

FiguraGuardada& Acervo::guardada(const std::string& caminho, unsigned densidade) {
    return figuras[{caminho, densidade}];
}

bool Acervo::decodificada(const std::pair<const Chave, FiguraGuardada>& f) {
    return f.second.estado() == FiguraGuardada::Estado::Decodificada;
}

bool Acervo::algumaDecodificada() const {
    return std::any_of(figuras.begin(), figuras.end(), decodificada);
}

// Raised exactly while the reader is at work and something it read waits for the main thread.
void Acervo::acertaAviso() {
    const bool levantar = comLeitor && algumaDecodificada();
    if (levantar != avisoLevantado) {
        avisoLevantado = levantar;
        levantar ? Plataforma::LevantaAviso() : Plataforma::BaixaAviso();
    }
}

void Acervo::fazTextura(std::unique_lock<std::mutex>& travado, FiguraGuardada& g, FiguraLida lida) {
    travado.unlock();
    sf::Texture feita;
    if (!CriaTextura(feita, lida)) {
        feita = sf::Texture(); // nothing to show: the picture couldn't be had
    }
    feita.setSmooth(true);
    travado.lock();
    g.ficaCom(feita, lida.assinatura);
    acertaAviso();
    mudou.notify_all();
}

const sf::Texture& Acervo::textura(const std::string& caminho, unsigned densidade, bool conferida) {
    std::unique_lock<std::mutex> travado(trava);
    FiguraGuardada& g = guardada(caminho, densidade);
    using Estado = FiguraGuardada::Estado;
    for (;;) {
        switch (g.estado()) {
        case Estado::Textura:
            if (conferida && g.assinatura() != AssinaturaDe(caminho, densidade)) {
                g.esquece(); // changed on disk since: read again
                continue;
            }
            if (std::string recados = g.tiraRecados(); !recados.empty()) {
                sf::err() << recados << std::flush; // now that a screen shows it
            }
            return g.textura();
        case Estado::EmCurso:
            mudou.wait(travado);
            continue;
        case Estado::Decodificada: {
            FiguraLida lida;
            g.tira(lida);
            if (lida.assinatura != AssinaturaDe(caminho, densidade)) {
                // Changed since it was read ahead: what it said then no longer holds.
                g.tiraRecados();
                travado.unlock();
                lida = leitura(caminho, densidade);
                travado.lock();
            }
            fazTextura(travado, g, std::move(lida));
            continue;
        }
        case Estado::NaoLida: {
            g.comeca();
            travado.unlock();
            FiguraLida lida = leitura(caminho, densidade);
            travado.lock();
            fazTextura(travado, g, std::move(lida));
            continue;
        }
        }
    }
}

void Acervo::leAdiante(std::vector<std::string> primeiras, std::vector<std::string> resto,
                       unsigned densidade) {
    paraDeLer();
    // Before the thread exists: from here on nobody else writes to sf::err() unseen.
    Recados::Desvia();
    const std::lock_guard<std::mutex> travado(trava);
    jaAgora.assign(std::make_move_iterator(primeiras.begin()),
                   std::make_move_iterator(primeiras.end()));
    depois.assign(std::make_move_iterator(resto.begin()), std::make_move_iterator(resto.end()));
    densidadeDaLeitura = densidade;
    for (const std::deque<std::string>* lista : {&jaAgora, &depois}) {
        for (const std::string& caminho : *lista) {
            guardada(caminho, densidade);
        }
    }
    continuar = parar = false;
    try {
        leitor = std::thread(&Acervo::le, this);
        comLeitor = lendo = true;
    } catch (const std::system_error&) {
        // No thread: each picture is read when it is asked for.
    }
}

void Acervo::paraDeLer() {
    {
        const std::lock_guard<std::mutex> travado(trava);
        parar = true;
    }
    mudou.notify_all();
    if (leitor.joinable()) {
        leitor.join();
    }
    const std::lock_guard<std::mutex> travado(trava);
    jaAgora.clear();
    depois.clear();
    comLeitor = false;
    acertaAviso(); // nobody's loop takes them now: made when asked for
}

void Acervo::continua() {
    {
        const std::lock_guard<std::mutex> travado(trava);
        continuar = true;
    }
    mudou.notify_all();
}

void Acervo::proxima(const std::vector<std::string>& caminhos) {
    {
        const std::lock_guard<std::mutex> travado(trava);
        for (auto c = caminhos.rbegin(); c != caminhos.rend(); ++c) {
            for (std::deque<std::string>* lista : {&jaAgora, &depois}) {
                lista->erase(std::remove(lista->begin(), lista->end(), *c), lista->end());
            }
            jaAgora.push_front(*c);
            guardada(*c, densidadeDaLeitura);
        }
    }
    mudou.notify_all();
}

void Acervo::le() {
    std::unique_lock<std::mutex> travado(trava);
    for (;;) {
        mudou.wait(travado, [&] {
            return parar || !jaAgora.empty() || depois.empty() ||
                   (continuar && !algumaDecodificada());
        });
        if (parar || (jaAgora.empty() && depois.empty())) {
            break;
        }
        std::deque<std::string>& de = jaAgora.empty() ? depois : jaAgora;
        const std::string caminho = std::move(de.front());
        de.pop_front();
        // Found, not made: the main thread made its place when it queued it.
        const auto achada = figuras.find({caminho, densidadeDaLeitura});
        if (achada == figuras.end() || !achada->second.comeca()) {
            continue; // asked for already, or read
        }
        FiguraGuardada& g = achada->second;
        travado.unlock();
        std::string recados;
        FiguraLida lida;
        bool leu = true;
        try {
            const Recados::Retidos retidos(recados);
            lida = leitura(caminho, densidadeDaLeitura);
        } catch (...) {
            leu = false; // out of memory, say: left to be read when a screen asks for it
        }
        travado.lock();
        if (leu) {
            g.leu(std::move(lida), std::move(recados));
        } else {
            g.desiste();
        }
        acertaAviso(); // the window loop, blocked, wakes to make its texture
        mudou.notify_all();
    }
    lendo = false;
    mudou.notify_all();
}

bool Acervo::fazUmaTextura() {
    std::unique_lock<std::mutex> travado(trava);
    continuar = true; // the main thread has room: the rest may follow
    mudou.notify_all();
    const auto pronta = std::find_if(figuras.begin(), figuras.end(), decodificada);
    if (pronta == figuras.end()) {
        return false;
    }
    FiguraGuardada& g = pronta->second;
    FiguraLida lida;
    g.tira(lida);
    if (lida.assinatura != AssinaturaDe(pronta->first.first, pronta->first.second)) {
        g.tiraRecados();
        g.desiste(); // changed since: read when a screen asks for it
        acertaAviso();
        mudou.notify_all();
        return true;
    }
    // What making its texture has to say waits for the screen too.
    std::string recados;
    {
        const Recados::Retidos retidos(recados);
        fazTextura(travado, g, std::move(lida));
    }
    g.juntaRecados(recados);
    return true;
}

bool Acervo::terminou() const {
    const std::lock_guard<std::mutex> travado(trava);
    return !lendo && !algumaDecodificada();
}

FiguraGuardada::Estado Acervo::estado(const std::string& caminho, unsigned densidade) const {
    const std::lock_guard<std::mutex> travado(trava);
    const auto g = figuras.find({caminho, densidade});
    return g != figuras.end() ? g->second.estado() : FiguraGuardada::Estado::NaoLida;
}

void Acervo::esquece() {
    paraDeLer();
    const std::lock_guard<std::mutex> travado(trava);
    for (auto& [chave, g] : figuras) {
        g.esquece();
    }
}

void Acervo::esqueceOutrasDensidades(unsigned mantida) {
    const std::lock_guard<std::mutex> travado(trava);
    for (auto& [chave, g] : figuras) {
        if (chave.second != mantida) {
            g.esquece();
        }
    }
    acertaAviso();
}

} // namespace Recursos
