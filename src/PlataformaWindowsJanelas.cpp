// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's own windows on Windows: made hidden where they belong, then handed to SFML (see
// JanelaNativa in Plataforma.h). What the game hears of them is PlataformaWindowsEscuta.cpp's.
#include "PlataformaWindows.h"

#include <memory>
#include <string>

namespace Plataforma {

using namespace Win32;

namespace {
// What SFML asks of Windows for a window with a title bar and a close control.
constexpr DWORD EstiloDasJanelas = WS_CAPTION | WS_MINIMIZEBOX | WS_SYSMENU;
constexpr wchar_t ClasseDasJanelas[] = L"Quirindal";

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
    // SFML's own resize serves: it sizes the frame around the drawing area itself.
    void mudaTamanho(sf::Vector2u) override {}
    // SFML's documented way of drawing into a window it didn't make: nothing to doubt.
    bool desenhadaPeloSfml() const override { return true; }

  private:
    HWND janela;
};
} // namespace

namespace Win32 {

bool RegistraClasseDasJanelas() {
    WNDCLASSW classe{};
    classe.lpfnWndProc = DefWindowProcW; // SFML puts its own in when it takes a window over
    classe.hInstance = GetModuleHandleW(nullptr);
    classe.hCursor = LoadCursorA(nullptr, IDC_ARROW);
    classe.lpszClassName = ClasseDasJanelas;
    return RegisterClassW(&classe) != 0;
}

void DesregistraClasseDasJanelas() {
    UnregisterClassW(ClasseDasJanelas, GetModuleHandleW(nullptr));
}

} // namespace Win32

std::unique_ptr<JanelaNativa> CriaJanelaNativa(sf::Vector2u tamanho, const std::string& titulo) {
    CienteDoDpi();
    const Estado* estado = Atual();
    if (estado == nullptr || !estado->classeRegistrada) {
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

} // namespace Plataforma
