// Asks a window to close the way a window manager's close button does: a WM_PROTOCOLS
// message carrying WM_DELETE_WINDOW. Unlike killing the X client, the program sees a normal
// "Closed" event and runs its own shutdown.
#include <X11/Xlib.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: %s ID_DA_JANELA (decimal ou 0x hexadecimal)\n", argv[0]);
        return 2;
    }
    char* fim = nullptr;
    errno = 0;
    const unsigned long id = std::strtoul(argv[1], &fim, 0);
    if (errno != 0 || fim == argv[1] || *fim != '\0' || id == 0) {
        std::fprintf(stderr, "id de janela invalido: %s\n", argv[1]);
        return 2;
    }
    Display* tela = XOpenDisplay(nullptr);
    if (tela == nullptr) {
        std::fprintf(stderr, "sem conexao com o servidor X\n");
        return 1;
    }
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = static_cast<Window>(id);
    ev.xclient.message_type = XInternAtom(tela, "WM_PROTOCOLS", False);
    ev.xclient.format = 32;
    ev.xclient.data.l[0] = static_cast<long>(XInternAtom(tela, "WM_DELETE_WINDOW", False));
    ev.xclient.data.l[1] = CurrentTime;
    const Status ok = XSendEvent(tela, static_cast<Window>(id), False, NoEventMask, &ev);
    // XSync rather than XFlush: a bad id then shows up as an error before we exit.
    XSync(tela, False);
    XCloseDisplay(tela);
    return ok ? 0 : 1;
}
