// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// What the game tells the player outside its windows, on Windows. The exe is a GUI program: it
// has no console of its own, and started from Explorer or the Start menu it has no standard
// handles either. Its lines then reach nobody, so it shows them in a message box as well.
#include "PlataformaWindows.h"

#include <cstdio>
#include <iostream>

namespace Plataforma {

using namespace Win32;

namespace {
bool TemSaida(DWORD qual) {
    const HANDLE h = GetStdHandle(qual);
    return h != nullptr && h != INVALID_HANDLE_VALUE;
}

// Whether stdout and stderr reach someone: the handles the program was given (a pipe, a file),
// else the console of the program that started it, borrowed. Once per run: a second
// AttachConsole fails, as the console is ours by then.
bool LigaTerminal() {
    static const bool ligado = [] {
        if (TemSaida(STD_OUTPUT_HANDLE) && TemSaida(STD_ERROR_HANDLE)) {
            return true;
        }
        if (!AttachConsole(ATTACH_PARENT_PROCESS)) {
            return false; // started from Explorer, or as a detached process
        }
        if (!TemSaida(STD_OUTPUT_HANDLE)) {
            std::freopen("CONOUT$", "w", stdout);
        }
        if (!TemSaida(STD_ERROR_HANDLE)) {
            std::freopen("CONOUT$", "w", stderr);
        }
        SetConsoleOutputCP(CP_UTF8); // our texts are UTF-8
        return true;
    }();
    return ligado;
}

// The message box MessageBoxW is making on this thread, and where it goes. MessageBoxW takes no
// place: Windows and Wine centre the box on the monitor of its owner, or of the active window.
// A hook on this thread's messages moves it once its dialog has handled WM_INITDIALOG, before it
// is shown. That the box is laid out by then is not documented: Wine 8.0 sizes and centres it
// there (checked by tests/e2e/test_windows_atalho.py); a system that placed it later would
// leave it where it put it.
const Lugar* lugarDaCaixa = nullptr;

LRESULT CALLBACK DepoisDaMensagem(int codigo, WPARAM w, LPARAM l) {
    const auto* mensagem = reinterpret_cast<const CWPRETSTRUCT*>(l);
    if (codigo == HC_ACTION && lugarDaCaixa != nullptr && mensagem->message == WM_INITDIALOG) {
        RECT caixa{};
        if (GetWindowRect(mensagem->hwnd, &caixa) && caixa.right > caixa.left &&
            caixa.bottom > caixa.top) {
            const sf::Vector2u tamanho(static_cast<unsigned>(caixa.right - caixa.left),
                                       static_cast<unsigned>(caixa.bottom - caixa.top));
            if (const std::optional<sf::Vector2i> lugar = (*lugarDaCaixa)(tamanho)) {
                SetWindowPos(mensagem->hwnd, nullptr, lugar->x, lugar->y, 0, 0,
                             SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
            }
        }
        lugarDaCaixa = nullptr; // the box's own dialog is the first to initialise
    }
    return CallNextHookEx(nullptr, codigo, w, l);
}

class GanchoDaCaixa {
  public:
    explicit GanchoDaCaixa(const Lugar& lugar)
        : gancho(SetWindowsHookExW(WH_CALLWNDPROCRET, DepoisDaMensagem, nullptr,
                                   GetCurrentThreadId())) {
        lugarDaCaixa = &lugar;
    }
    ~GanchoDaCaixa() {
        lugarDaCaixa = nullptr;
        if (gancho != nullptr) {
            UnhookWindowsHookEx(gancho);
        }
    }
    GanchoDaCaixa(const GanchoDaCaixa&) = delete;
    GanchoDaCaixa& operator=(const GanchoDaCaixa&) = delete;

  private:
    HHOOK gancho;
};

// The text without its last line break, which would leave an empty line in the box.
std::string SemQuebraNoFim(std::string texto) {
    while (!texto.empty() && texto.back() == '\n') {
        texto.pop_back();
    }
    return texto;
}

// Task-modal: the game's own windows, where any are open, wait for the box. Without an owner it
// has a button of its own on the task bar, and is put in front.
void MostraNaCaixa(const std::string& texto, UINT icone, const Lugar& lugar) {
    CienteDoDpi(); // the box and its place in the same pixels as the monitors
    const GanchoDaCaixa gancho(lugar);
    MessageBoxW(nullptr, Largo(SemQuebraNoFim(texto)).c_str(), L"Quirindal",
                MB_OK | icone | MB_TASKMODAL | MB_SETFOREGROUND);
}
} // namespace

void DizAoJogador(const std::string& saida, const std::string& erro, const Lugar& lugar) {
    const bool ligado = LigaTerminal();
    // Written wherever the handles go, so a box that fails to open leaves them on stderr still.
    std::cout << saida << std::flush;
    std::cerr << erro << std::flush;
    if (ligado) {
        return;
    }
    if (!erro.empty()) {
        MostraNaCaixa(erro, MB_ICONERROR, lugar);
    } else if (!saida.empty()) {
        MostraNaCaixa(saida, MB_ICONINFORMATION, lugar);
    }
}

} // namespace Plataforma
