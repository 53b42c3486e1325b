#pragma once

#include <SFML/System/String.hpp>

#include <cstring>

// Our literals are UTF-8; SFML would read a plain char* as Latin-1 and mangle the accents.
inline sf::String Utf8(const char* texto) {
    return sf::String::fromUtf8(texto, texto + std::strlen(texto));
}
