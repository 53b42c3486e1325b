// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Plataforma.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <mutex>
#include <string>
#include <vector>

namespace Plataforma {

std::filesystem::path PastaDoPrograma() {
    std::wstring nome(MAX_PATH, L'\0');
    for (;;) {
        const DWORD tamanho =
            GetModuleFileNameW(nullptr, nome.data(), static_cast<DWORD>(nome.size()));
        if (tamanho == 0) {
            return {};
        }
        if (tamanho < nome.size()) {
            nome.resize(tamanho);
            return std::filesystem::path(nome).parent_path();
        }
        nome.resize(nome.size() * 2); // cut short: try a longer buffer
    }
}

namespace {
bool TemSaida(DWORD qual) {
    const HANDLE h = GetStdHandle(qual);
    return h != nullptr && h != INVALID_HANDLE_VALUE;
}
} // namespace

void LigaTerminal() {
    // Output already redirected (a pipe, a file) stays where it goes.
    if (TemSaida(STD_OUTPUT_HANDLE) && TemSaida(STD_ERROR_HANDLE)) {
        return;
    }
    if (!AttachConsole(ATTACH_PARENT_PROCESS)) {
        return; // started from Explorer: nobody to read it
    }
    if (!TemSaida(STD_OUTPUT_HANDLE)) {
        std::freopen("CONOUT$", "w", stdout);
    }
    if (!TemSaida(STD_ERROR_HANDLE)) {
        std::freopen("CONOUT$", "w", stderr);
    }
    SetConsoleOutputCP(CP_UTF8); // our texts are UTF-8
}

const char* AjudaDosArquivos() {
    return "O jogo lê as figuras em Imagens\\ e as fontes em Fontes\\ na pasta de trabalho\n"
           "ou, se não estiverem lá, na pasta de quirindal.exe; por isso um atalho ou um\n"
           "terminal em qualquer pasta funcionam.\n"
           "\n"
           "Mais sobre o jogo e as licenças: LEIAME.txt, ao lado de quirindal.exe.\n";
}

const char* AjudaDaEscala() {
    return "(a do Windows, em Configurações > Sistema > Tela: 150% é 1.5).\n";
}

namespace {
// As SFML does on opening a window, but before anything is measured: until then Windows
// answers 96 dpi and a screen of fewer pixels, whatever the setting.
void CienteDoDpi() { SetProcessDPIAware(); }
} // namespace

std::optional<double> EscalaDoSistema() {
    CienteDoDpi();
    using PedeDpi = UINT(WINAPI*)();
    const auto dpiDoSistema = reinterpret_cast<PedeDpi>(reinterpret_cast<void*>(
        GetProcAddress(GetModuleHandleW(L"user32.dll"), "GetDpiForSystem")));
    if (dpiDoSistema != nullptr) {
        return dpiDoSistema() / 96.0;
    }
    const HDC desktop = GetDC(nullptr); // before Windows 10
    if (desktop == nullptr) {
        return std::nullopt;
    }
    const int dpi = GetDeviceCaps(desktop, LOGPIXELSX);
    ReleaseDC(nullptr, desktop);
    return dpi / 96.0;
}

namespace {
// Empty when its sides don't make sense; in a wider type, so no edge Windows states overflows.
Retangulo DoRect(const RECT& r) {
    const long long largura = static_cast<long long>(r.right) - r.left;
    const long long altura = static_cast<long long>(r.bottom) - r.top;
    constexpr long long maior = std::numeric_limits<int>::max();
    if (largura <= 0 || altura <= 0 || largura > maior || altura > maior) {
        return {};
    }
    return {r.left, r.top, static_cast<int>(largura), static_cast<int>(altura)};
}
} // namespace

namespace {
BOOL CALLBACK JuntaMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM lista) {
    MONITORINFO info{};
    info.cbSize = sizeof info;
    if (GetMonitorInfoW(monitor, &info) && !DoRect(info.rcMonitor).vazio()) {
        reinterpret_cast<std::vector<Monitor>*>(lista)->push_back(
            {DoRect(info.rcMonitor), DoRect(info.rcWork),
             (info.dwFlags & MONITORINFOF_PRIMARY) != 0});
    }
    return TRUE;
}
} // namespace

std::vector<Monitor> Monitores() {
    CienteDoDpi();
    std::vector<Monitor> monitores;
    EnumDisplayMonitors(nullptr, nullptr, &JuntaMonitor, reinterpret_cast<LPARAM>(&monitores));
    return monitores;
}

std::optional<sf::Vector2i> Ponteiro() {
    CienteDoDpi();
    POINT p{};
    if (!GetCursorPos(&p)) {
        return std::nullopt;
    }
    return sf::Vector2i(p.x, p.y);
}

Retangulo AreaDaJanela(sf::WindowHandle janela) {
    RECT dentro{};
    POINT origem{0, 0};
    if (!GetClientRect(janela, &dentro) || !ClientToScreen(janela, &origem)) {
        return {};
    }
    return {origem.x, origem.y, dentro.right, dentro.bottom};
}

namespace {
// What SFML asks of Windows for a window with a title bar and a close control.
constexpr DWORD EstiloDasJanelas = WS_CAPTION | WS_MINIMIZEBOX | WS_SYSMENU;
constexpr wchar_t ClasseDasJanelas[] = L"Quirindal";

bool RegistraClasse() {
    static const bool registrada = [] {
        WNDCLASSW classe{};
        classe.lpfnWndProc = DefWindowProcW; // SFML puts its own in when it takes a window over
        classe.hInstance = GetModuleHandleW(nullptr);
        classe.hCursor = LoadCursorA(nullptr, IDC_ARROW);
        classe.lpszClassName = ClasseDasJanelas;
        return RegisterClassW(&classe) != 0;
    }();
    return registrada;
}

std::wstring Largo(const std::string& utf8) {
    const int n = MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, nullptr, 0);
    std::wstring largo(n > 0 ? static_cast<std::size_t>(n) : 1, L'\0');
    if (n > 0) {
        MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, largo.data(), n);
    }
    largo.pop_back(); // the terminating zero
    return largo;
}

// SFML would make its window visible at once, centred on the primary monitor, and the game could
// only move it afterwards, in sight. This one is made hidden and shown where it belongs.
class JanelaNativaWindows final : public JanelaNativa {
  public:
    explicit JanelaNativaWindows(HWND janela) : janela(janela) {}
    ~JanelaNativaWindows() override { DestroyWindow(janela); } // SFML has let go of it
    JanelaNativaWindows(const JanelaNativaWindows&) = delete;
    JanelaNativaWindows& operator=(const JanelaNativaWindows&) = delete;

    sf::WindowHandle alca() const override { return janela; }
    Moldura moldura() const override { return MolduraDe(janela); }
    void poeEm(sf::Vector2i lugar) override {
        SetWindowPos(janela, nullptr, lugar.x, lugar.y, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    // SFML's documented way of drawing into a window it didn't make: nothing to doubt.
    bool desenhadaPeloSfml() const override { return true; }

  private:
    HWND janela;
};
} // namespace

std::unique_ptr<JanelaNativa> CriaJanelaNativa(sf::Vector2u tamanho, const std::string& titulo) {
    CienteDoDpi();
    if (!RegistraClasse()) {
        return nullptr;
    }
    RECT fora{0, 0, static_cast<LONG>(tamanho.x), static_cast<LONG>(tamanho.y)};
    AdjustWindowRect(&fora, EstiloDasJanelas, FALSE);
    const HWND janela = CreateWindowExW(
        0, ClasseDasJanelas, Largo(titulo).c_str(), EstiloDasJanelas, 0, 0, fora.right - fora.left,
        fora.bottom - fora.top, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (janela == nullptr) {
        return nullptr;
    }
    return std::make_unique<JanelaNativaWindows>(janela);
}

void AtendeJanelas() {
    MSG mensagem;
    while (PeekMessageW(&mensagem, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&mensagem);
        DispatchMessageW(&mensagem); // to SFML's handler, which queues the window's events
    }
}

namespace {
// The aviso: an event reset by hand, set exactly while the count is above zero.
class Aviso {
  public:
    Aviso() : evento(CreateEventW(nullptr, TRUE, FALSE, nullptr)) {}
    ~Aviso() {
        if (evento != nullptr) {
            CloseHandle(evento);
        }
    }
    Aviso(const Aviso&) = delete;
    Aviso& operator=(const Aviso&) = delete;

    HANDLE alca() const { return evento; }

    void muda(int quanto) {
        const std::lock_guard<std::mutex> travado(trava);
        contagem = (std::max)(0, contagem + quanto);
        if (evento != nullptr) {
            contagem > 0 ? SetEvent(evento) : ResetEvent(evento);
        }
    }

  private:
    const HANDLE evento;
    std::mutex trava;
    int contagem = 0;
};

Aviso& AvisoDoFio() {
    static Aviso aviso;
    return aviso;
}
} // namespace

// Every window's messages come to the thread's one queue, which the loop waits on.
bool EsperaPossivel(sf::WindowHandle) { return AvisoDoFio().alca() != nullptr; }

Despertar Espera(std::optional<sf::Time> limite, bool comAviso) {
    DWORD ms = INFINITE;
    if (limite) {
        // Rounded up: woken a little early, the loop would find nothing due and wait again.
        const long long us = (std::max<long long>)(0, limite->asMicroseconds());
        ms = static_cast<DWORD>((std::min<long long>)((us + 999) / 1000, 24 * 3600 * 1000));
    }
    // The queue was peeked on the pass before: MWMO_INPUTAVAILABLE counts what is in it still,
    // not only what came since.
    const HANDLE aviso = AvisoDoFio().alca();
    const DWORD avisos = comAviso ? 1 : 0;
    const DWORD r = MsgWaitForMultipleObjectsEx(avisos, comAviso ? &aviso : nullptr, ms,
                                                QS_ALLINPUT, MWMO_INPUTAVAILABLE);
    if (r == WAIT_OBJECT_0 + avisos) {
        return Despertar::Evento;
    }
    switch (r) {
    case WAIT_OBJECT_0:
        return Despertar::Aviso;
    case WAIT_TIMEOUT:
        return Despertar::Prazo;
    default:
        Sleep(40); // the wait failed: a nap, as where no wait is possible
        return Despertar::Prazo;
    }
}

void LevantaAviso() { AvisoDoFio().muda(+1); }
void BaixaAviso() { AvisoDoFio().muda(-1); }

// Windows keeps every window's picture itself (the desktop composes them) and says nothing.
bool AvisaExposicao(sf::WindowHandle) { return false; }
bool FoiExposta(sf::WindowHandle) { return false; }
// Only the game's own process can destroy its windows.
bool FoiDestruida(sf::WindowHandle) { return false; }

Moldura MolduraDe(sf::WindowHandle janela) {
    RECT fora{}, dentro{};
    POINT origem{0, 0};
    if (!GetWindowRect(janela, &fora) || !GetClientRect(janela, &dentro) ||
        !ClientToScreen(janela, &origem)) {
        return {};
    }
    return {origem.x - fora.left, fora.right - (origem.x + dentro.right), origem.y - fora.top,
            fora.bottom - (origem.y + dentro.bottom)};
}

} // namespace Plataforma
