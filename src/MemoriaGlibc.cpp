// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Memoria.h"

#include <malloc.h>

namespace Memoria {

// Setting the bound also stops glibc from moving it, and the top's bound with it (mallopt(3)),
// which stays at its own first value, 128 KiB.
void DevolveOQueSobra() { mallopt(M_MMAP_THRESHOLD, 16 * 1024 * 1024); }

} // namespace Memoria
