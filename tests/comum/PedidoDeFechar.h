// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <X11/Xlib.h>

// What a window manager's close button sends: a WM_PROTOCOLS message carrying
// WM_DELETE_WINDOW. The program sees a normal "Closed" event, unlike a killed connection.
inline Status PedeParaFechar(Display* conexao, Window janela) {
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = janela;
    ev.xclient.message_type = XInternAtom(conexao, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(conexao, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    const Status ok = XSendEvent(conexao, janela, False, NoEventMask, &ev);
    // XSync rather than XFlush: a bad id then shows up as an error before we go on.
    XSync(conexao, False);
    return ok;
}
