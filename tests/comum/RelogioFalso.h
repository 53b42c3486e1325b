// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Ritmo.h"

#include <functional>
#include <optional>
#include <vector>

// A clock that stands still until the loop sleeps, then jumps by the sleep: seconds of a
// window's life pass in a moment, and every nap is kept with the time it began. A wait for
// something to happen never blocks either: it jumps to its limit, or, with none, by `semLimite`
// (something happened then), and calls `aoAguardar`, where a test makes that something.
class RelogioFalso : public Relogio {
  public:
    struct Sono {
        sf::Time inicio, duracao;
    };
    struct Espera {
        sf::Time inicio;
        std::optional<sf::Time> limite;
        bool comAviso;
    };

    sf::Time agora() const override { return tempo; }
    void dorme(sf::Time quanto) override {
        sonos.push_back({tempo, quanto});
        tempo += quanto;
    }
    void aguarda(std::optional<sf::Time> limite, bool comAviso) override {
        esperas.push_back({tempo, limite, comAviso});
        tempo += limite ? *limite : semLimite;
        if (aoAguardar) {
            aoAguardar();
        }
    }
    void avanca(sf::Time quanto) { tempo += quanto; }

    // The naps begun in [de, ate).
    std::vector<Sono> sonosEntre(sf::Time de, sf::Time ate) const {
        std::vector<Sono> r;
        for (const Sono& s : sonos) {
            if (s.inicio >= de && s.inicio < ate) {
                r.push_back(s);
            }
        }
        return r;
    }

    std::vector<Sono> sonos;
    std::vector<Espera> esperas;
    sf::Time semLimite = sf::seconds(1.f);
    std::function<void()> aoAguardar;

  private:
    sf::Time tempo = sf::seconds(100.f); // far from zero, as a real clock would be
};
