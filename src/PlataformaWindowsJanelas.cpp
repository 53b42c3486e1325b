// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's own windows on Windows: made hidden where they belong, then handed to SFML (see
// JanelaNativa in Plataforma.h), and what their class hears that SFML doesn't: a new DPI. What
// the game hears of them otherwise is PlataformaWindowsEscuta.cpp's.
#include "PlataformaWindows.h"

#include "PlataformaWindowsDpi.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Plataforma {

using namespace Win32;

namespace {
// What SFML asks of Windows for a window with a title bar and a close control.
constexpr DWORD EstiloDasJanelas = WS_CAPTION | WS_MINIMIZEBOX | WS_SYSMENU;
constexpr wchar_t ClasseDasJanelas[] = L"Quirindal";

// While it lives, the platform itself moves or sizes a window: a new DPI Windows gives the window
// then comes with its own scaling of a size already right, not to be taken.
class PelaPlataforma {
  public:
    PelaPlataforma() : estado(Atual()), antes(estado != nullptr && estado->movendo) {
        if (estado != nullptr) {
            estado->movendo = true;
        }
    }
    ~PelaPlataforma() {
        if (estado != nullptr) {
            estado->movendo = antes;
        }
    }
    PelaPlataforma(const PelaPlataforma&) = delete;
    PelaPlataforma& operator=(const PelaPlataforma&) = delete;

  private:
    Estado* const estado;
    const bool antes;
};

// The window's whole size around a drawing area of `tamanho`, its frame as wide as Windows draws
// it at the DPI of the monitor the window is on (Windows 10 1607 and later); before, or for a
// window not made yet, at the system's, as SFML reckons it.
SIZE ComMoldura(HWND janela, sf::Vector2u tamanho) {
    RECT fora{0, 0, static_cast<LONG>(tamanho.x), static_cast<LONG>(tamanho.y)};
    using PedeDpi = UINT(WINAPI*)(HWND);
    using Ajusta = BOOL(WINAPI*)(LPRECT, DWORD, BOOL, DWORD, UINT);
    const auto dpiDaJanela = DoSistema<PedeDpi>(L"user32.dll", "GetDpiForWindow");
    const auto ajusta = DoSistema<Ajusta>(L"user32.dll", "AdjustWindowRectExForDpi");
    const UINT dpi = janela != nullptr && dpiDaJanela != nullptr ? dpiDaJanela(janela) : 0;
    if (dpi == 0 || ajusta == nullptr || !ajusta(&fora, EstiloDasJanelas, FALSE, 0, dpi)) {
        AdjustWindowRect(&fora, EstiloDasJanelas, FALSE);
    }
    return {fora.right - fora.left, fora.bottom - fora.top};
}

// The entry of one of the game's windows; null for another, or where no Sessao lives.
Estado::JanelaDoJogo* DoJogo(HWND janela) {
    Estado* estado = Atual();
    if (estado == nullptr) {
        return nullptr;
    }
    for (Estado::JanelaDoJogo& j : estado->janelas) {
        if (j.alca == janela) {
            return &j;
        }
    }
    return nullptr;
}

// The window's drawing area at the size it is to have, in the frame of the DPI it is at now.
void AjustaOTamanho(HWND janela) {
    if (const Estado::JanelaDoJogo* j = DoJogo(janela)) {
        const PelaPlataforma pelaPlataforma;
        const SIZE fora = ComMoldura(janela, j->area);
        SetWindowPos(janela, nullptr, 0, 0, fora.cx, fora.cy,
                     SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
}

// SFML would make its window visible at once, centred on the primary monitor, and the game could
// only move it afterwards, in sight. This one is made hidden and shown where it belongs.
class JanelaNativaWindows final : public JanelaNativa {
  public:
    JanelaNativaWindows(HWND janela, sf::Vector2u tamanho) : janela(janela) {
        if (Estado* estado = Atual()) {
            estado->janelas.push_back({janela, tamanho});
        }
    }
    ~JanelaNativaWindows() override {
        if (Estado* estado = Atual()) {
            std::vector<Estado::JanelaDoJogo>& janelas = estado->janelas;
            janelas.erase(std::remove_if(janelas.begin(), janelas.end(),
                                         [this](const auto& j) { return j.alca == janela; }),
                          janelas.end());
        }
        DestroyWindow(janela); // SFML has let go of it
    }
    JanelaNativaWindows(const JanelaNativaWindows&) = delete;
    JanelaNativaWindows& operator=(const JanelaNativaWindows&) = delete;

    sf::WindowHandle alca() const override { return janela; }
    Moldura moldura() const override { return MolduraDe(janela); }
    // On a monitor of another DPI its frame is another: the drawing area keeps its size.
    void poeEm(sf::Vector2i lugar) override {
        {
            const PelaPlataforma pelaPlataforma;
            SetWindowPos(janela, nullptr, lugar.x, lugar.y, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
        }
        AjustaOTamanho(janela);
    }
    // SFML's own resize reckons the frame at the system's DPI, which the window's monitor may
    // not have: sized here too, and again as it is placed.
    void mudaTamanho(sf::Vector2u novo) override {
        if (Estado::JanelaDoJogo* j = DoJogo(janela)) {
            j->area = novo;
        }
        AjustaOTamanho(janela);
    }
    // SFML's documented way of drawing into a window it didn't make: nothing to doubt.
    bool desenhadaPeloSfml() const override { return true; }

  private:
    HWND janela;
};

// WM_DPICHANGED: the window moved to a monitor of another scale, or its monitor's was changed in
// Settings.
void MudouDeDpi(HWND janela, unsigned dpi, const RECT& sugerido) {
    Estado* estado = Atual();
    if (estado == nullptr) {
        return;
    }
    const bool primeira = !estado->janelas.empty() && estado->janelas.front().alca == janela;
    const RespostaAoDpi resposta =
        RespondeAoDpi(primeira, estado->movendo, dpi,
                      DasBordas(sugerido.left, sugerido.top, sugerido.right, sugerido.bottom));
    if (resposta.dpi) {
        estado->dpiDado = resposta.dpi;
        estado->dpiMudou = true;
    }
    if (resposta.lugar) {
        // At once, as Windows asks: a window dragged across stays under the pointer. The run's
        // scale decides its size after (SegueAEscalaDoDesktop).
        const PelaPlataforma pelaPlataforma;
        const Retangulo& r = *resposta.lugar;
        SetWindowPos(janela, nullptr, r.x, r.y, r.largura, r.altura, SWP_NOZORDER | SWP_NOACTIVATE);
        estado->redimensionada = true;
    } else if (resposta.mantemAArea) {
        AjustaOTamanho(janela);
    }
}

// The class's procedure. SFML 2.5.1, taking a window over, puts its own in and hands every
// message on to this one after reading it; WM_DPICHANGED it doesn't read. Windows of SFML's
// own (where none of ours could be made) hand it to nobody: they keep the run's scale.
LRESULT CALLBACK Procedimento(HWND janela, UINT mensagem, WPARAM w, LPARAM l) {
    if (mensagem == WM_DPICHANGED && l != 0) {
        MudouDeDpi(janela, LOWORD(w), *reinterpret_cast<const RECT*>(l));
        return 0;
    }
    return DefWindowProcW(janela, mensagem, w, l);
}
} // namespace

namespace Win32 {

bool RegistraClasseDasJanelas() {
    WNDCLASSW classe{};
    classe.lpfnWndProc = Procedimento;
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
    const SIZE fora = ComMoldura(nullptr, tamanho);
    const HWND janela =
        CreateWindowExW(0, ClasseDasJanelas, Largo(titulo).c_str(), EstiloDasJanelas, 0, 0, fora.cx,
                        fora.cy, nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
    if (janela == nullptr) {
        return nullptr;
    }
    return std::make_unique<JanelaNativaWindows>(janela, tamanho);
}

} // namespace Plataforma
