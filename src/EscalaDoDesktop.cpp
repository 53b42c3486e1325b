// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EscalaDoDesktop.h"

#include "Escala.h"
#include "Janela.h"
#include "Plataforma.h"
#include "Recursos.h"
#include "Telas.h"

#include <optional>

double EscalaDaRodada(std::optional<double> daOpcao) {
    const std::optional<double> doSistema = Plataforma::EscalaDoSistema();
    const Tamanho maior = Telas::Maior();
    return Escala::Escolhe(daOpcao, doSistema, MonitorDaPrimeiraJanela().util,
                           {maior.largura, maior.altura});
}

namespace {
// The scale worked out again; where it comes out another, taken. Whether it did.
bool MudaAEscala() {
    const double nova = EscalaDaRodada(std::nullopt);
    const double antes = Escala::Atual();
    if (nova == antes) {
        return false; // another setting changed (a theme, say): nothing to draw again
    }
    Escala::Define(nova);
    Recursos::MudouDeDensidade(Recursos::DensidadeDe(antes), FigurasDasTelasAbertas());
    ReescalaAsJanelas();
    return true;
}
} // namespace

bool SegueAEscalaDoDesktop() {
    // Both asked whether the scale is held or not, so what was heard is taken, not left for later.
    const bool mudaram = Plataforma::AjustesMudaram();
    const bool redimensionadas = Plataforma::SistemaRedimensionou();
    if (mudaram && !Escala::Segura() && MudaAEscala()) {
        return true;
    }
    // The scale stays (held, or the same on the new monitor): a window the system sized for its
    // new monitor is the run's scale's size again.
    return redimensionadas && DevolveOTamanhoDasJanelas();
}
