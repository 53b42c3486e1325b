// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How freed memory goes back to the system, where the C library lets a program say so. CMake
// builds MemoriaGlibc.cpp on Linux and MemoriaPadrao.cpp elsewhere.
namespace Memoria {

// From here on, every thread allocates from one pool. glibc otherwise gives each new thread a
// pool of its own, whose freed space nobody else uses: the software renderer starts one thread
// per core, and the thread that reads pictures ahead frees each picture it decoded once its
// texture is made; each pool's leftovers would stay resident for the whole run. So it is called
// first thing in main(), before any thread exists. Handing big blocks straight back to the
// system would keep the peak lower still, but every picture and every new window would then
// touch fresh pages the system must supply again, and the first frames come later (the README's
// "Speed" has the figures). Elsewhere it does nothing.
void UmSoLugarParaTodos();

} // namespace Memoria
