// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SFML/Graphics/Image.hpp>

#include <cstdint>
#include <string>
#include <vector>

// A picture decoded into memory and not yet a texture: what the resources decode (Recursos.h),
// the read-ahead hands over from its thread (Preparo.h), and the cache checks against the file
// before it makes the texture. Plain data, so both rooms use it without knowing each other.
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

// A picture decoded into memory, not yet a texture; or only its file's contents, read to be
// decoded later, without the file.
struct FiguraLida {
    sf::Image imagem;
    bool lida = false; // decoded
    unsigned densidade = 1;
    Assinatura assinatura;      // taken before the file was read
    std::vector<char> conteudo; // the file's bytes, where it is not decoded yet
};

} // namespace Recursos
