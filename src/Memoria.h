// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How freed memory goes back to the system, where the C library lets a program say so. CMake
// builds MemoriaGlibc.cpp on Linux and MemoriaPadrao.cpp elsewhere.
namespace Memoria {

// From here on, blocks up to 16 MiB (a picture at 2x is about 8 MB) come from the heap, where
// a freed one is used again, and free space at the heap's top goes back to the system at once.
// glibc otherwise moves both bounds as blocks are freed, keeping up to 64 MiB free at the top:
// the pictures decoded ahead, each freed once its texture is made, then stayed in the process
// as free space nobody used again (20 to 30 MB more at 2x). Handing every block of 128 KiB or
// more straight back instead kept the least memory, but every picture and every new window
// then touched fresh pages the system had to supply again: the menu took a fifth longer to show
// at 2x. Elsewhere it does nothing.
void DevolveOQueSobra();

} // namespace Memoria
