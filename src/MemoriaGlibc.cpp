// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Memoria.h"

#include <malloc.h>

namespace Memoria {

// Setting the bound also stops glibc from moving it (mallopt(3)); 128 KiB is its own first value.
void BlocosGrandesVoltamAoSistema() { mallopt(M_MMAP_THRESHOLD, 128 * 1024); }

} // namespace Memoria
