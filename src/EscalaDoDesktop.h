// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

// The run's scale follows the desktop's while the game runs, as GTK's programs beside it do:
// where the desktop said since last asked that its settings changed (Plataforma::AjustesMudaram),
// the scale is worked out again by the rules and the fit of the start (Escala::Escolhe, on the
// monitor of the game's first window), unless --escala holds it. Where it comes out another,
// the pictures follow it to its density (Recursos::MudouDeDensidade) and every open window takes
// it (ReescalaAsJanelas). True then, for every loop to draw its window again: its texts lay
// themselves out again at the new scale as they are drawn, its pictures are drawn from the new
// density's, and clicks go through each window's new view. Where the scale stays but the system
// itself gave a window another size (Plataforma::SistemaRedimensionou), that window takes the
// run's scale's again (DevolveOTamanhoDasJanelas), and it is true as well.
bool SegueAEscalaDoDesktop();

// The run's scale by the start's rules (Escala::Escolhe): `daOpcao` (--escala) where given, else
// the desktop's, fitted to the monitor of the game's first window, or, before any is open, to
// the one the menu opens on (MonitorDeInicio).
double EscalaDaRodada(std::optional<double> daOpcao);
