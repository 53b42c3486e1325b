// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string>

// Which file a picture is read from, and how that file stands on disk. A picture is named by its
// 1x file ("Imagens/Carta1.png"); at density 2 it is read from its 2x version beside it
// ("Imagens/Carta1@2x.png") where there is one.
namespace Recursos {

// The file a picture is read from at a density, as it is on disk now: the same file with the
// same time and size is taken to hold the same picture.
struct Assinatura {
    std::string arquivo;     // the 1x file or its 2x version
    bool existe = false;     // false: missing or unreadable by the file system
    std::int64_t quando = 0; // last write time, in the file system's own ticks
    std::uintmax_t tamanho = 0;

    bool operator==(const Assinatura& outra) const {
        return arquivo == outra.arquivo && existe == outra.existe && quando == outra.quando &&
               tamanho == outra.tamanho;
    }
    bool operator!=(const Assinatura& outra) const { return !(*this == outra); }
};

// The file's signature now, for a picture at `caminho` (its 1x name) at a density.
Assinatura AssinaturaDe(const std::string& caminho, unsigned densidade);

// The 2x version of a picture ("Imagens/BG2.jpg": "Imagens/BG2@2x.jpg") where there is one
// for it: one whose 1x file was not changed well after it. A player who puts new art in
// Carta1.png must see it, not the game's own 2x creature.
std::optional<std::string> VersaoEmDobro(const std::string& caminho);

} // namespace Recursos
