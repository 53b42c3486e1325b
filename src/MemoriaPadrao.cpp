// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Memoria.h"

namespace Memoria {

// The system's own allocator decides.
void UmSoLugarParaTodos() {}

} // namespace Memoria
