// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Starts a Windows program as Explorer starts a shortcut's: no console to borrow, no standard
// handles (a pipe from the test would give the program somewhere to write). Reports the
// message box titled "Quirindal" it shows, presses its OK once the box has been up for the time
// given, so nothing waits for a player, and exits with the program's status.
//
//   como_atalho.exe MILISSEGUNDOS PROGRAMA [ARGUMENTO...]
//
// On stdout, in UTF-8, for each box as it shows: a line "caixa X Y LARGURA ALTURA" (the box's
// rectangle as Windows has it), then the text of each of its static controls that has any,
// each ending in a line break. The controls have no fixed ids: every Static child is read.
// Built with MinGW beside the game, for the tests under Wine only: never in the zip.
#define WIN32_LEAN_AND_MEAN
#include <windows.h>

#include <cwchar>
#include <string>

namespace {

constexpr DWORD Intervalo = 50;     // ms between looks for the box
constexpr int StatusDoAtalho = 120; // the helper itself failed

void Escreve(DWORD para, const std::wstring& texto) {
    const int n = WideCharToMultiByte(CP_UTF8, 0, texto.data(), static_cast<int>(texto.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string utf8(n > 0 ? static_cast<std::size_t>(n) : 0, '\0');
    if (n > 0) {
        WideCharToMultiByte(CP_UTF8, 0, texto.data(), static_cast<int>(texto.size()), utf8.data(),
                            n, nullptr, nullptr);
    }
    DWORD escritos = 0;
    WriteFile(GetStdHandle(para), utf8.data(), static_cast<DWORD>(utf8.size()), &escritos, nullptr);
}

// One argument as CommandLineToArgvW and the C runtime read it back.
std::wstring Citado(const std::wstring& argumento) {
    if (!argumento.empty() && argumento.find_first_of(L" \t\n\v\"") == std::wstring::npos) {
        return argumento;
    }
    std::wstring citado = L"\"";
    for (auto c = argumento.begin();; ++c) {
        std::size_t barras = 0;
        for (; c != argumento.end() && *c == L'\\'; ++c) {
            ++barras;
        }
        if (c == argumento.end()) {
            citado.append(barras * 2, L'\\'); // before the closing quote
            break;
        }
        citado.append(*c == L'"' ? barras * 2 + 1 : barras, L'\\');
        citado.push_back(*c);
    }
    return citado + L"\"";
}

std::wstring Texto(HWND janela) {
    std::wstring texto(static_cast<std::size_t>(GetWindowTextLengthW(janela)) + 1, L'\0');
    texto.resize(static_cast<std::size_t>(
        GetWindowTextW(janela, texto.data(), static_cast<int>(texto.size()))));
    return texto;
}

std::wstring Classe(HWND janela) {
    wchar_t nome[64] = L"";
    GetClassNameW(janela, nome, 64);
    return nome;
}

struct Busca {
    DWORD processo;
    HWND caixa = nullptr;
};

BOOL CALLBACK OlhaJanela(HWND janela, LPARAM l) {
    auto* busca = reinterpret_cast<Busca*>(l);
    DWORD processo = 0;
    GetWindowThreadProcessId(janela, &processo);
    if (processo == busca->processo && IsWindowVisible(janela) && Classe(janela) == L"#32770" &&
        Texto(janela) == L"Quirindal") {
        busca->caixa = janela;
        return FALSE;
    }
    return TRUE;
}

BOOL CALLBACK EscreveEstatico(HWND controle, LPARAM) {
    if (_wcsicmp(Classe(controle).c_str(), L"Static") == 0) {
        const std::wstring texto = Texto(controle);
        if (!texto.empty()) {
            Escreve(STD_OUTPUT_HANDLE, texto + L"\n");
        }
    }
    return TRUE;
}

void Relata(HWND caixa) {
    RECT r{};
    GetWindowRect(caixa, &r);
    Escreve(STD_OUTPUT_HANDLE, L"caixa " + std::to_wstring(r.left) + L" " + std::to_wstring(r.top) +
                                   L" " + std::to_wstring(r.right - r.left) + L" " +
                                   std::to_wstring(r.bottom - r.top) + L"\n");
    EnumChildWindows(caixa, EscreveEstatico, 0);
}

} // namespace

int wmain(int argc, wchar_t* argv[]) {
    if (argc < 3) {
        Escreve(STD_ERROR_HANDLE, L"uso: como_atalho.exe MILISSEGUNDOS PROGRAMA [ARGUMENTO...]\n");
        return StatusDoAtalho;
    }
    const DWORD prazo = static_cast<DWORD>(std::wcstoul(argv[1], nullptr, 10));
    std::wstring linha = Citado(argv[2]);
    for (int i = 3; i < argc; ++i) {
        linha += L" " + Citado(argv[i]);
    }
    FreeConsole(); // Explorer has none to lend
    STARTUPINFOW inicio{};
    inicio.cb = sizeof inicio;
    inicio.dwFlags = STARTF_USESTDHANDLES; // all three null: nothing inherited
    PROCESS_INFORMATION filho{};
    if (!CreateProcessW(nullptr, linha.data(), nullptr, nullptr, FALSE, DETACHED_PROCESS, nullptr,
                        nullptr, &inicio, &filho)) {
        Escreve(STD_ERROR_HANDLE, L"como_atalho: CreateProcessW falhou para " + linha + L"\n");
        return StatusDoAtalho;
    }
    CloseHandle(filho.hThread);
    HWND relatada = nullptr;
    DWORD vistaEm = 0;
    while (WaitForSingleObject(filho.hProcess, Intervalo) == WAIT_TIMEOUT) {
        Busca busca{filho.dwProcessId};
        EnumWindows(OlhaJanela, reinterpret_cast<LPARAM>(&busca));
        if (busca.caixa == nullptr) {
            continue;
        }
        if (busca.caixa != relatada) {
            Relata(busca.caixa);
            relatada = busca.caixa;
            vistaEm = GetTickCount();
        } else if (GetTickCount() - vistaEm >= prazo) {
            PostMessageW(busca.caixa, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED),
                         reinterpret_cast<LPARAM>(GetDlgItem(busca.caixa, IDOK)));
            vistaEm = GetTickCount(); // once more only if it is still up after as long again
        }
    }
    DWORD status = StatusDoAtalho;
    GetExitCodeProcess(filho.hProcess, &status);
    CloseHandle(filho.hProcess);
    return static_cast<int>(status);
}
