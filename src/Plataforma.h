// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SFML/Window/WindowHandle.hpp>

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

// A rectangle of the desktop, in its pixels; empty when nobody could say.
struct Retangulo {
    int x = 0, y = 0;
    int largura = 0, altura = 0;

    bool vazio() const { return largura <= 0 || altura <= 0; }
};

// The monitor the game's windows open on: the primary one where the system names one, else the
// whole screen. `util` leaves out the panels and task bars that windows should not go under.
struct Monitor {
    Retangulo inteiro;
    Retangulo util;
};
Monitor MonitorPrincipal();

// How far the frame the desktop draws around a window (title bar and borders) reaches out
// on each side; zero where there is no frame, or the desktop doesn't say.
struct Moldura {
    int esquerda = 0, direita = 0, topo = 0, base = 0;
};
Moldura MolduraDe(sf::WindowHandle janela);

} // namespace Plataforma

// The game reads Imagens/ and Fontes/ from the working folder. When Imagens/ isn't there but
// lies beside the program (an unzipped game started from a shortcut or another folder), the
// program's folder becomes the working folder. Anything else is left as it is.
void ProcuraPastaDeDados();
