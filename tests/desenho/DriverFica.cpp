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
