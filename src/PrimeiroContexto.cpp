// SPDX-FileCopyrightText: 2027 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PrimeiroContexto.h"

#include "Recados.h"

#include <SFML/OpenGL.hpp>
#include <SFML/System/Err.hpp>
#include <SFML/Window/Context.hpp>

#include <memory>
#include <ostream>
#include <string>

namespace PrimeiroContexto {

namespace {
std::unique_ptr<sf::Context>& Guardado() {
    static std::unique_ptr<sf::Context> contexto;
    return contexto;
}

Arranque::Etapa Julga(sf::Context& contexto) {
    if (!contexto.setActive(true)) {
        return Arranque::Etapa::SemContexto;
    }
    return glGetString(GL_VERSION) != nullptr ? Arranque::Etapa::Pronto
                                              : Arranque::Etapa::SemVersao;
}
} // namespace

Arranque::Etapa Prova() {
    Solta();
    Recados::Desvia();
    std::string doSfml;
    Arranque::Etapa etapa;
    {
        // A failed context goes in here too: what SFML says as it goes is kept as well.
        const Recados::Retidos retidos(doSfml);
        auto contexto = std::make_unique<sf::Context>();
        etapa = Julga(*contexto);
        if (etapa == Arranque::Etapa::Pronto) {
            Guardado() = std::move(contexto);
        }
    }
    if (etapa == Arranque::Etapa::Pronto && !doSfml.empty()) {
        sf::err() << doSfml << std::flush; // a warning about a context that works, said as ever
    }
    return etapa;
}

void Solta() { Guardado().reset(); }

} // namespace PrimeiroContexto
