// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SFML/System/Time.hpp>

#include <optional>

namespace Plataforma {

// Espera's time limit (Plataforma.h) in the whole milliseconds the systems' waits take: rounded
// up, as woken a little early the loop would find nothing due and wait again; none below zero,
// none over a day. Nothing for no limit, which each system writes its own way (poll()'s -1,
// Windows' INFINITE).
std::optional<int> MilissegundosDoPrazo(std::optional<sf::Time> limite);

} // namespace Plataforma
