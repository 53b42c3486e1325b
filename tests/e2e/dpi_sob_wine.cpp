// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game's windows and WM_DPICHANGED, in the Windows build itself: Wine never sends the
// message (its DPI is one, read as a program starts), so this sends it as Windows would, to the
// game's own windows taken over by SFML, and checks what follows through the game's seams:
// the awareness declared, the run's scale and every window's size, --escala holding it.
//
//   dpi_sob_wine.exe      (in a folder holding Imagens\ and Fontes\)
//
// On stdout, "ciencia N" (the thread's DPI awareness as Windows states it: 2 is per monitor;
// -1 where it can't be asked), "v2 0|1" (whether it is per monitor's version 2), "dpi N" (the
// DPI the run starts at), then a line for each check
// that failed; the status is the number of those. Built with MinGW beside the game, for the
// tests under Wine only: never in the zip.
#include "Escala.h"
#include "EscalaDoDesktop.h"
#include "Janela.h"
#include "Plataforma.h"
#include "Sfml.h"
#include "Telas.h"

#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cstdio>
#include <string>
#include <utility>

namespace {

int falhas = 0;

void Confere(bool certo, const std::string& oQue) {
    if (!certo) {
        ++falhas;
        std::printf("falhou: %s\n", oQue.c_str());
    }
}

template <typename Funcao> Funcao DoUser32(const char* nome) {
    return reinterpret_cast<Funcao>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"user32.dll"), nome)));
}

// The thread's DPI awareness, and whether it is per monitor's version 2.
std::pair<int, bool> Ciencia() {
    const auto contexto =
        DoUser32<DPI_AWARENESS_CONTEXT(WINAPI*)()>("GetThreadDpiAwarenessContext");
    const auto ciencia = DoUser32<DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT)>(
        "GetAwarenessFromDpiAwarenessContext");
    const auto iguais = DoUser32<BOOL(WINAPI*)(DPI_AWARENESS_CONTEXT, DPI_AWARENESS_CONTEXT)>(
        "AreDpiAwarenessContextsEqual");
    if (contexto == nullptr || ciencia == nullptr) {
        return {-1, false};
    }
    return {ciencia(contexto()),
            iguais != nullptr && iguais(contexto(), DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2)};
}

// The message as Windows sends it: the DPI, and the whole window's rectangle it suggests.
void MudaDeDpi(const sf::Window& janela, unsigned dpi, RECT sugerido) {
    SendMessageW(Sfml::Alca(janela), WM_DPICHANGED, MAKEWPARAM(dpi, dpi),
                 reinterpret_cast<LPARAM>(&sugerido));
}

std::string Tamanho(const sf::Window& janela) {
    const Plataforma::Retangulo r = Plataforma::AreaDaJanela(Sfml::Alca(janela));
    return std::to_string(r.largura) + "x" + std::to_string(r.altura);
}

void ConfereTamanho(const sf::Window& janela, const char* qual, unsigned largura, unsigned altura) {
    const std::string esperado = std::to_string(largura) + "x" + std::to_string(altura);
    const std::string tem = Tamanho(janela);
    Confere(tem == esperado, std::string(qual) + " tem " + tem + ", não " + esperado);
}

} // namespace

int main() {
    const Plataforma::Sessao plataforma;
    const auto [ciencia, v2] = Ciencia();
    std::printf("ciencia %d\nv2 %d\n", ciencia, v2 ? 1 : 0);
    const std::optional<double> doSistema = Plataforma::EscalaDoSistema();
    std::printf("dpi %d\n", doSistema ? static_cast<int>(*doSistema * 96 + 0.5) : 0);
    Escala::Define(1.0);

    JanelaDeTela menu, sobre;
    Confere(AbreJanela(menu, Telas::Menu()), "o menu não abriu");
    Confere(AbreJanela(sobre, Telas::Sobre()), "\"Sobre\" não abriu");
    Plataforma::AtendeJanelas();
    Plataforma::AjustesMudaram(); // whatever placing them said
    Plataforma::SistemaRedimensionou();

    // A later window's message leaves the run as it is, and the window too.
    MudaDeDpi(sobre, 192, {0, 0, 1300, 900});
    Confere(!SegueAEscalaDoDesktop(), "a mensagem de \"Sobre\" mudou a escala");
    ConfereTamanho(sobre, "\"Sobre\" após a sua mensagem", 600, 375);

    // The menu's: the run's scale, and every window with it.
    RECT r{};
    GetWindowRect(Sfml::Alca(menu), &r);
    const RECT sugerido{r.left + 10, r.top + 20, r.left + 10 + 1300, r.top + 20 + 1000};
    MudaDeDpi(menu, 144, sugerido);
    RECT agora{};
    GetWindowRect(Sfml::Alca(menu), &agora);
    Confere(EqualRect(&agora, &sugerido) != FALSE, "o menu não tomou o retângulo sugerido");
    Confere(SegueAEscalaDoDesktop(), "a mensagem do menu não mudou a escala");
    Confere(Escala::Atual() == 1.5, "a escala é " + std::to_string(Escala::Atual()) + ", não 1.5");
    ConfereTamanho(menu, "o menu a 1.5", 1200, 900);
    ConfereTamanho(sobre, "\"Sobre\" a 1.5", 900, 562);
    Confere(!SegueAEscalaDoDesktop(), "a mesma mudança foi ouvida duas vezes");

    // A DPI that makes no sense is no message.
    MudaDeDpi(menu, 0, sugerido);
    Confere(!SegueAEscalaDoDesktop(), "um dpi 0 mudou algo");

    // --escala holds the scale: the menu takes Windows' rectangle, then its size again.
    Escala::Segura(true);
    GetWindowRect(Sfml::Alca(menu), &r);
    MudaDeDpi(menu, 96, {r.left, r.top, r.left + 700, r.top + 500});
    Confere(SegueAEscalaDoDesktop(), "com --escala, o menu não voltou ao seu tamanho");
    Confere(Escala::Atual() == 1.5, "com --escala, a escala mudou");
    ConfereTamanho(menu, "o menu com --escala", 1200, 900);
    ConfereTamanho(sobre, "\"Sobre\" com --escala", 900, 562);
    Escala::Segura(false);

    // Back at 100 %, as after the menu went to a monitor at 100 %.
    GetWindowRect(Sfml::Alca(menu), &r);
    MudaDeDpi(menu, 96, {r.left, r.top, r.left + 816, r.top + 640});
    Confere(SegueAEscalaDoDesktop(), "a volta a 96 dpi não mudou a escala");
    Confere(Escala::Atual() == 1.0, "a escala é " + std::to_string(Escala::Atual()) + ", não 1");
    ConfereTamanho(menu, "o menu a 1", 800, 600);
    ConfereTamanho(sobre, "\"Sobre\" a 1", 600, 375);
    return falhas;
}
