// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The platform set up for the whole test program, as the game's main() sets it up for its run.
// gtest_main leaves no place in main() for it: it lives from before main() to the program's end,
// so every test, and whatever a test leaves for the program's exit, finds it.
#include "Plataforma.h"

namespace {
const Plataforma::Sessao plataforma;
} // namespace
