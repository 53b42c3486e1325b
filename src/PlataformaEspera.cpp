// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlataformaEspera.h"

#include <algorithm>

namespace Plataforma {

std::optional<int> MilissegundosDoPrazo(std::optional<sf::Time> limite) {
    if (!limite) {
        return std::nullopt;
    }
    constexpr long long UmDia = 24LL * 3600 * 1000;
    const long long us = std::max<long long>(0, limite->asMicroseconds());
    // Adding 999 before dividing rounds up: 1 µs gives 1 ms, 1000 µs still 1, 1001 µs gives 2. The
    // cap comes before the cast, so the result fits an int.
    return static_cast<int>(std::min<long long>((us + 999) / 1000, UmDia));
}

} // namespace Plataforma
