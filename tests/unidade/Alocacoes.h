// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

// Number of blocks allocated with operator new and not yet deleted, counted by the test binary.
std::ptrdiff_t BlocosVivos();
