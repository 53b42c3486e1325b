// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's folder on Windows, and the desktop as Windows describes it: the scale, the
// monitors, the pointer, where a window lies and its frame; our UTF-8 as Windows' UTF-16.
#include "PlataformaWindows.h"

#include "PlataformaWindowsDpi.h"

#include <string>
#include <vector>

namespace Plataforma {

using namespace Win32;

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

const char* AjudaDosArquivos() {
    return "O jogo lê as figuras em Imagens\\ e as fontes em Fontes\\ na pasta de trabalho\n"
           "ou, se não estiverem lá, na pasta de quirindal.exe; por isso um atalho ou um\n"
           "terminal em qualquer pasta funcionam.\n"
           "\n"
           "Mais sobre o jogo e as licenças: LEIAME.txt, ao lado de quirindal.exe.\n";
}

const char* AjudaDaEscala() {
    return "(a do Windows para o monitor em que está o menu, em Configurações > Sistema >\n"
           "Tela: 150% é 1.5).\n";
}

namespace Win32 {

namespace {
// shcore.dll, loaded for as long as this lives (the game doesn't link it: Windows 8.1 and later
// have it, and nothing else of the game loads it); a function of it looked up by name, null
// where this Windows has none.
class Shcore {
  public:
    Shcore() : modulo(LoadLibraryW(L"shcore.dll")) {}
    ~Shcore() {
        if (modulo != nullptr) {
            FreeLibrary(modulo);
        }
    }
    Shcore(const Shcore&) = delete;
    Shcore& operator=(const Shcore&) = delete;

    template <typename Funcao> Funcao funcao(const char* nome) const {
        return modulo == nullptr ? nullptr
                                 : reinterpret_cast<Funcao>(
                                       reinterpret_cast<void*>(GetProcAddress(modulo, nome)));
    }

  private:
    const HMODULE modulo;
};

// Per monitor, version 2, where Windows has it (10 1703 and later): the frame and the message
// boxes follow the monitor too. Else per monitor as 8.1 has it, else the system's DPI. Where one
// is refused (Windows keeps the first a process declared) the next is tried, harmlessly.
void DeclaraCiencia() {
    using PoeContexto = BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT);
    if (const auto poe = DoSistema<PoeContexto>(L"user32.dll", "SetProcessDpiAwarenessContext");
        poe != nullptr && poe(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)) {
        return;
    }
    using PoeCiencia = HRESULT(WINAPI*)(int);
    constexpr int PorMonitor = 2; // PROCESS_PER_MONITOR_DPI_AWARE
    const Shcore shcore;
    if (const auto poe = shcore.funcao<PoeCiencia>("SetProcessDpiAwareness");
        poe != nullptr && poe(PorMonitor) == S_OK) {
        return;
    }
    SetProcessDPIAware();
}

// Whether the process is per monitor now, whoever declared it: this, or Wine 8, which starts
// every program so and refuses version 2 as unknown.
bool EstaPorMonitor() {
    using PedeContexto = DPI_AWARENESS_CONTEXT(WINAPI*)();
    using PedeCiencia = DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT);
    const auto contexto = DoSistema<PedeContexto>(L"user32.dll", "GetThreadDpiAwarenessContext");
    const auto ciencia =
        DoSistema<PedeCiencia>(L"user32.dll", "GetAwarenessFromDpiAwarenessContext");
    if (contexto != nullptr && ciencia != nullptr) {
        return ciencia(contexto()) == DPI_AWARENESS_PER_MONITOR_AWARE;
    }
    // Windows 8.1 to 10 1511
    using PedeCienciaDoProcesso = HRESULT(WINAPI*)(HANDLE, int*);
    const Shcore shcore;
    const auto pede = shcore.funcao<PedeCienciaDoProcesso>("GetProcessDpiAwareness");
    int ciente = 0;
    return pede != nullptr && pede(nullptr, &ciente) == S_OK && ciente == 2;
}
} // namespace

bool CienteDoDpi() {
    static const bool porMonitor = [] {
        DeclaraCiencia();
        return EstaPorMonitor();
    }();
    return porMonitor;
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
} // namespace Win32

namespace {
// The DPI of the monitor under the pointer, else the primary's: where the menu opens
// (MonitorDeInicio). Windows 8.1 and later; nothing before, or where it won't say.
std::optional<unsigned> DpiDoMonitorDeInicio() {
    POINT ponteiro{};
    if (!GetCursorPos(&ponteiro)) {
        ponteiro = {};
    }
    const HMONITOR monitor = MonitorFromPoint(ponteiro, MONITOR_DEFAULTTOPRIMARY);
    using PedeDpi = HRESULT(WINAPI*)(HMONITOR, int, UINT*, UINT*);
    constexpr int DpiEfetivo = 0; // MDT_EFFECTIVE_DPI: the scale set in Settings
    const Win32::Shcore shcore;
    const auto pede = shcore.funcao<PedeDpi>("GetDpiForMonitor");
    UINT x = 0, y = 0;
    const bool dito = pede != nullptr && pede(monitor, DpiEfetivo, &x, &y) == S_OK;
    return dito ? std::optional<unsigned>(x) : std::nullopt;
}

// The system's DPI, which Windows fixes at sign-in.
std::optional<unsigned> DpiDoSistema() {
    using PedeDpi = UINT(WINAPI*)();
    if (const auto pede = DoSistema<PedeDpi>(L"user32.dll", "GetDpiForSystem")) {
        return pede();
    }
    const HDC desktop = GetDC(nullptr); // before Windows 10
    if (desktop == nullptr) {
        return std::nullopt;
    }
    const int dpi = GetDeviceCaps(desktop, LOGPIXELSX);
    ReleaseDC(nullptr, desktop);
    return dpi > 0 ? std::optional<unsigned>(static_cast<unsigned>(dpi)) : std::nullopt;
}
} // namespace

// The DPI Windows last gave the menu's window, once it gave any (it moved to another monitor, or
// its monitor's scale was changed in Settings); at start, the monitor's the menu opens on.
std::optional<double> EscalaDoSistema() {
    const bool porMonitor = CienteDoDpi();
    const Estado* estado = Atual();
    std::optional<unsigned> dpi = estado != nullptr ? estado->dpiDado : std::nullopt;
    if (!dpi && porMonitor) {
        dpi = DpiDoMonitorDeInicio();
    }
    if (!dpi) {
        dpi = DpiDoSistema();
    }
    if (!dpi) {
        return std::nullopt;
    }
    const std::optional<double> escala = EscalaDoDpi(*dpi);
    return escala ? escala : std::optional<double>(0.0); // stated, but not a scale
}

namespace {
Retangulo DoRect(const RECT& r) { return DasBordas(r.left, r.top, r.right, r.bottom); }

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
