// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <filesystem>

// What differs between the systems the game runs on; CMake picks PlataformaPosix.cpp or
// PlataformaWindows.cpp. Everything else is the same code everywhere.
namespace Plataforma {

// The folder holding the running program; empty when the system won't say.
std::filesystem::path PastaDoPrograma();

// Makes text written to stdout and stderr reach the terminal the program was started from.
// A Windows GUI program has no console of its own: it borrows its parent's, if there is one.
void LigaTerminal();

// The end of --help: where the game finds its files and where to read more, which is not
// the same for a Debian install and an unzipped Windows folder.
const char* AjudaDosArquivos();

} // namespace Plataforma

// The game reads Imagens/ and Fontes/ from the working folder. When Imagens/ isn't there but
// lies beside the program (an unzipped game started from a shortcut or another folder), the
// program's folder becomes the working folder. Anything else is left as it is.
void ProcuraPastaDeDados();
