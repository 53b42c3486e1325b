// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How freed memory goes back to the system, where the C library lets a program say so. CMake
// builds MemoriaGlibc.cpp on Linux and MemoriaPadrao.cpp elsewhere.
namespace Memoria {

// From here on, every thread allocates from one pool, so the space of a picture decoded on the
// thread that reads ahead, freed once its texture is made, is used again by the next picture,
// texture or window. glibc otherwise gives that thread a pool of its own, whose freed space
// nobody else uses, and the peak grows by what it decoded. Handing big blocks straight back to
// the system would keep the peak lower still, but every picture and every new window would then
// touch fresh pages the system must supply again, and the first frames come later (the figures
// are in the README's "Speed" and bench/medir.py's report). Elsewhere it does nothing.
void UmSoLugarParaTodos();

} // namespace Memoria
