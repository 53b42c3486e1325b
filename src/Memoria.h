// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How freed memory goes back to the system, where the C library lets a program say so. CMake
// builds MemoriaGlibc.cpp on Linux and MemoriaPadrao.cpp elsewhere.
namespace Memoria {

// From here on, every thread allocates from one pool, so the space of a picture decoded on the
// thread that reads ahead, freed once its texture is made, is used again by the next picture,
// texture or window. glibc otherwise gives that thread a pool of its own, whose freed space
// nobody else uses: 169 MB at most at 2x instead of 157 (147 before pictures were read ahead).
// Handing big blocks straight back to the system kept less (153 MB), but every picture and
// every new window then touched fresh pages the system had to supply again: the menu took a
// fifth longer to show at 2x. Elsewhere it does nothing.
void UmSoLugarParaTodos();

} // namespace Memoria
