// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Memoria.h"

#include <malloc.h>

namespace Memoria {

// Before the thread's first allocation, which is when glibc would give it a pool (mallopt(3)).
void UmSoLugarParaTodos() { mallopt(M_ARENA_MAX, 1); }

} // namespace Memoria
