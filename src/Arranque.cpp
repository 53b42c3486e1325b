// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Arranque.h"

#include <algorithm>
#include <cctype>

namespace Arranque {

namespace {
// Long enough for any display name or folder a player sets; a value past it is cut.
constexpr std::size_t MaisLongoMostrado = 200;

// Starts with a space, so callers put it straight after a word; with no display it is empty and
// the sentence closes up around it.
std::string NaTela(const Achados& a) {
    return a.display ? " DISPLAY=\"" + Mostravel(*a.display) + "\"" : std::string();
}

// What the player can do about a failed context, where what the game sees tells the likely
// cause: the environment sending Mesa where this display can't follow (the software driver is
// looked for in LIBGL_DRIVERS_PATH too, and chosen by GALLIUM_DRIVER), or, with Mesa, a
// hardware driver that won't serve, where its software drawing needs none.
std::string Dica(const Achados& a) {
    // The first match wins, so the order counts: a variable that is set is blamed before any
    // general advice. With LIBGL_ALWAYS_INDIRECT and GALLIUM_DRIVER both set, only the first is
    // named.
    if (a.indireto) {
        return ": LIBGL_ALWAYS_INDIRECT pede OpenGL indireto, que os servidores X recusam por "
               "padrão; rode o jogo sem ela.";
    }
    if (a.pastaDeDrivers) {
        return ": LIBGL_DRIVERS_PATH=\"" + Mostravel(*a.pastaDeDrivers) +
               "\" pode não ter o driver desta tela; rode o jogo sem ela.";
    }
    if (a.pilotoGallium) {
        return ": GALLIUM_DRIVER=\"" + Mostravel(*a.pilotoGallium) +
               "\" pede um driver que pode não servir aqui; rode o jogo sem ela.";
    }
    // Offered only while software drawing is off; a player who already has it on would be told to
    // do what was done.
    if (a.clienteMesa && !a.software) {
        return ": experimente desenhar por software, com LIBGL_ALWAYS_SOFTWARE=1.";
    }
    if (a.sistema != Sistema::X11) {
        return ": instale ou atualize o driver de vídeo.";
    }
    return ".";
}

std::string SemTela(const Achados& a) {
    if (a.sistema != Sistema::X11) {
        return "Quirindal: não há tela onde abrir as janelas.";
    }
    // An unset DISPLAY and one that leads nowhere need different advice, so they are told apart
    // here; past this test NaTela always has a value to show.
    if (!a.display) {
        return "Quirindal: não há tela onde abrir as janelas: a variável DISPLAY não está "
               "definida. Rode o jogo numa sessão gráfica (por ssh, conecte com ssh -X).";
    }
    return "Quirindal: não foi possível abrir a tela" + NaTela(a) +
           ": confira se o servidor X está rodando e se DISPLAY aponta para ele.";
}
} // namespace

// Every failed step gives status 1 and a line that opens with `precisa`, except SemTela, which
// words its own. Pronto returns a default Veredito: status 0 and no line.
Veredito Julga(const Achados& a) {
    const std::string precisa = "Quirindal: o jogo precisa de OpenGL, e ";
    switch (a.etapa) {
    case Etapa::Pronto:
        return {};
    case Etapa::SemTela:
        return {1, SemTela(a)};
    case Etapa::SemGlx:
        return {1, precisa + "o servidor X da tela" + NaTela(a) +
                       " não oferece a extensão GLX: habilite a GLX no servidor, ou jogue "
                       "numa sessão que a ofereça."};
    case Etapa::SemBiblioteca:
        return {1, precisa + "nenhuma biblioteca OpenGL atende a tela" + NaTela(a) +
                       ": instale o driver de vídeo (no Debian, o pacote libglx-mesa0)."};
    case Etapa::SemVisual:
        return {1, precisa + "a tela" + NaTela(a) +
                       " não tem um modo de cores em que ele desenhe (8 bits por cor, buffer "
                       "duplo)" +
                       Dica(a)};
    case Etapa::SemContexto:
        // The words " na tela" go in only together with the display's name, so without one the
        // sentence doesn't speak of a screen it can't name.
        return {1, precisa + "não foi possível criar um contexto OpenGL" +
                       (a.display ? " na tela" + NaTela(a) : std::string()) + Dica(a)};
    case Etapa::SemAtivar:
        return {1, precisa + "o contexto OpenGL criado" +
                       (a.display ? " na tela" + NaTela(a) : std::string()) +
                       " não pôde ser ativado" + Dica(a)};
    case Etapa::SemVersao:
        return {1, precisa + "o contexto OpenGL" +
                       (a.display ? " da tela" + NaTela(a) : std::string()) +
                       " não informa a sua versão" + Dica(a)};
    }
    // Each Etapa returns inside the switch, which has no default, so compilers that check enum
    // switches can warn when a new step is left out.
    return {};
}

bool Ligada(const char* valor) {
    if (valor == nullptr) {
        return false;
    }
    std::string v(valor);
    // Lower case first, so "TRUE" and "Yes" match below. The lambda takes unsigned char because
    // std::tolower is undefined for negative values other than EOF.
    std::transform(v.begin(), v.end(), v.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return v == "1" || v == "true" || v == "yes" || v == "y";
}

std::string Mostravel(const std::string& valor) {
    // Cut by bytes, before the filter. A UTF-8 character split here does no harm, as each byte of
    // it left becomes '?' below.
    std::string mostrado = valor.substr(0, MaisLongoMostrado);
    for (char& c : mostrado) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte >= 0x7f || c == '"') {
            c = '?';
        }
    }
    // The ellipsis is added after the loop, which would have turned its own bytes into '?'. A
    // value of exactly 200 bytes comes back without it; one of 201 loses its last byte and gains
    // it.
    return valor.size() > MaisLongoMostrado ? mostrado + "…" : mostrado;
}

// The title is shown as given, not through Mostravel, which would turn its accents into '?'.
std::string SemContextoNaJanela(const std::string& tituloUtf8) {
    return "Quirindal: a janela \"" + tituloUtf8 +
           "\" não foi aberta: o OpenGL não lhe deu um contexto para desenhar.";
}

} // namespace Arranque
