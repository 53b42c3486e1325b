// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Escala.h"

#include <cctype>
#include <cmath>

namespace Escala {

namespace {
// Works out the scale of the run and holds it for whoever draws. Text from the command line goes
// through Numero and DaOpcao, the desktop's figure through DoSistema, and Escolhe takes one of
// them and has QueCabe shrink it to the monitor. Escolhe stores nothing: its caller passes the
// result to Define, and only then do Atual and the default of EmPixels follow it. These two
// variables are the shared state, held without a lock.
double escalaAtual = 1.0;
bool segurada = false;

// Room for the frame the desktop draws around a window, at 1x: a title bar as tall as any
// desktop's (GNOME's is 37 px) and the borders. It grows with the scale, as title bars do.
constexpr double MolduraLargura = 16.0;
constexpr double MolduraAltura = 40.0;

// 1.1 is 4.4 steps and gives 1.0; 1.125 is 4.5 steps and goes up to 1.25. Quarters are exact in
// binary, so scales can be compared and stepped without drift.
double AoQuarto(double valor) { return std::round(valor / Passo) * Passo; }

// The part of texto from de to ate without the spaces and tabs around it.
std::string Aparado(const std::string& texto, std::size_t de, std::size_t ate) {
    const auto espaco = [](char c) { return c == ' ' || c == '\t'; };
    while (de < ate && espaco(texto[de])) {
        ++de;
    }
    while (ate > de && espaco(texto[ate - 1])) {
        --ate;
    }
    return texto.substr(de, ate - de);
}
} // namespace

std::optional<double> Numero(const std::string& texto) {
    double inteira = 0.0, fracao = 0.0, peso = 1.0;
    bool algarismo = false, separador = false;
    for (const char c : texto) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            algarismo = true;
            if (separador) {
                // `peso` is the worth of the current decimal place: "1,25" adds 2 x 0.1, then 5 x
                // 0.01, to 1.
                peso /= 10.0;
                fracao += (c - '0') * peso;
            } else {
                inteira = inteira * 10.0 + (c - '0');
            }
        } else if ((c == '.' || c == ',') && !separador) {
            separador = true;
        } else {
            return std::nullopt;
        }
    }
    // Refuses "" and "."; ".5" and "5." pass, as one digit on either side is enough.
    if (!algarismo) {
        return std::nullopt;
    }
    return inteira + fracao;
}

std::optional<double> DaOpcao(const std::string& texto) {
    const std::optional<double> valor = Numero(texto);
    // The range is tested before rounding, so 4.1 is refused rather than taken as 4.
    if (!valor || *valor < Minima || *valor > Maxima) {
        return std::nullopt;
    }
    return AoQuarto(*valor);
}

double DoSistema(double declarada) {
    if (!(declarada > 0.0)) { // NaN too
        return Minima;
    }
    const double escala = AoQuarto(declarada);
    // Clamped after rounding, where DaOpcao refuses: 0.8 becomes 0.75 and then 1, and infinity
    // becomes 4.
    return escala < Minima ? Minima : escala > Maxima ? Maxima : escala;
}

std::optional<std::string> Recurso(const std::string& recursos, const std::string& nome) {
    std::size_t linha = 0;
    while (linha < recursos.size()) {
        std::size_t fim = recursos.find('\n', linha);
        if (fim == std::string::npos) {
            fim = recursos.size();
        }
        const std::string texto = recursos.substr(linha, fim - linha);
        // Moved on before the line is examined, so one without a colon can't stall the loop. After
        // a last line with no newline this passes the end and stops it.
        linha = fim + 1;
        const std::size_t doisPontos = texto.find(':');
        // The whole name must match, and the first match wins. Only the first colon splits, so a
        // value may hold others.
        if (doisPontos != std::string::npos && Aparado(texto, 0, doisPontos) == nome) {
            return Aparado(texto, doisPontos + 1, texto.size());
        }
    }
    return std::nullopt;
}

double QueCabe(double pedida, const Plataforma::Retangulo& area, sf::Vector2u maior) {
    double escala = pedida;
    const auto cabe = [&](double s) {
        return (maior.x + MolduraLargura) * s <= area.largura &&
               (maior.y + MolduraAltura) * s <= area.altura;
    };
    // An 800x600 window asked at 2 in a 1280x800 area: 1.5 fits across (1224) but not down (960),
    // and 1.25 fits both (1020 by 800).
    while (escala > Minima && !area.vazio() && !cabe(escala)) {
        escala -= Passo;
    }
    return escala < Minima ? Minima : escala;
}

double Escolhe(std::optional<double> daOpcao, std::optional<double> doSistema,
               const Plataforma::Retangulo& area, sf::Vector2u maior) {
    // The option is used as it comes, already rounded by DaOpcao, while the desktop's figure is
    // rounded here. Either may still be lowered to fit.
    const double pedida = daOpcao ? *daOpcao : doSistema ? DoSistema(*doSistema) : Minima;
    return QueCabe(pedida, area, maior);
}

double Atual() { return escalaAtual; }
void Define(double escala) { escalaAtual = escala; }
bool Segura() { return segurada; }
void Segura(bool segura) { segurada = segura; }

unsigned EmPixels(unsigned tamanho, double escala) {
    // Taking off a half and rounding up sends halves down: 5 at 1.5 is 7.5 and gives 7, where
    // std::round would give 8; 7 at 1.25 is 8.75 and gives 9.
    return static_cast<unsigned>(std::ceil(tamanho * escala - 0.5));
}

} // namespace Escala
