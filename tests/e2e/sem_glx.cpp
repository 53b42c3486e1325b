// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// LD_PRELOAD shim: GLX says no context is current, ever, as it would if SFML drew through
// something other than GLX (EGL, say). The game can't find SFML's X connection then, and must
// fall back to windows of SFML's own, placed by setPosition. SFML itself never asks this.
#include <X11/Xlib.h>

extern "C" Display* glXGetCurrentDisplay() { return nullptr; }
