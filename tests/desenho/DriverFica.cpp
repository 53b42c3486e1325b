// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Mesa's drivers are unloaded at exit; what their globals still held then looks like a leak
// to LeakSanitizer, with no name to tell it apart from ours. Kept loaded, it is reachable.
#include <dlfcn.h>

#include <initializer_list>

namespace {
struct DriverFica {
    DriverFica() {
        for (const char* biblioteca :
             {"libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"}) {
            dlopen(biblioteca, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
        }
    }
} fica;
} // namespace

// Mesa 25's GLX library (Debian 13) also drops blocks it allocates itself while SFML 2.6 makes
// its first context, before any frame of ours. Told apart by the library that allocated them,
// as in the valgrind suppressions (tests/valgrind/quirindal.supp).
extern "C" const char* __lsan_default_suppressions() { return "leak:libGLX_mesa.so\n"; }
