// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <vector>

// Counts, for the whole test program, the files opened and the GL textures created, by
// standing in front of the C library's and OpenGL's own functions and of SFML's loader of
// OpenGL functions (SFML 2.6 creates its textures through it).
struct Aberturas {
    long arquivos = 0;
    long texturas = 0;

    static Aberturas agora();
};

// While one lives, the names of the files opened are kept too (outside it only counted: a
// sanitizer opens files of its own where nothing may be allocated).
class NomesAbertos {
  public:
    NomesAbertos();
    ~NomesAbertos();
    NomesAbertos(const NomesAbertos&) = delete;
    NomesAbertos& operator=(const NomesAbertos&) = delete;
    // The names opened so far.
    std::vector<std::string> lista() const;
};
