// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <SFML/Window/Window.hpp>

// Gives the window the game's icon (Figuras::Icone), for the title bar and the task bar.
// The picture is kept for the run at its density, as every picture (Recursos::Pixels); when it
// can't be read SFML says so once on stderr and every window keeps the desktop's default icon.
void PoeIcone(sf::Window& janela);
