// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// How freed memory goes back to the system, where the C library lets a program say so. CMake
// builds MemoriaGlibc.cpp on Linux and MemoriaPadrao.cpp elsewhere.
namespace Memoria {

// From here on, a block of 128 KiB or more goes back to the system as soon as it is freed.
// glibc otherwise raises that bound to the largest block freed so far (up to 32 MiB), and the
// pictures decoded ahead, each freed once its texture is made, stay in the process as free
// space nobody uses again: about 20 MB at 2x. Elsewhere it does nothing.
void BlocosGrandesVoltamAoSistema();

} // namespace Memoria
