// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The program's folder on Windows, and the desktop as Windows describes it: the scale, the
// monitors, the pointer, where a window lies and its frame; our UTF-8 as Windows' UTF-16.
#include "PlataformaWindows.h"

#include <limits>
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
    return "(a do Windows, em Configurações > Sistema > Tela: 150% é 1.5).\n";
}

namespace Win32 {
void CienteDoDpi() { SetProcessDPIAware(); }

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
