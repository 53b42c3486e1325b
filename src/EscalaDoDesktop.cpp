// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "EscalaDoDesktop.h"

#include "Escala.h"
#include "Janela.h"
#include "Plataforma.h"
#include "Recursos.h"
#include "Telas.h"

#include <optional>

bool SegueAEscalaDoDesktop() {
    // Asked whether the scale is held or not, so a change heard is taken, not left for later.
    if (!Plataforma::AjustesMudaram() || Escala::Segura()) {
        return false;
    }
    const Tamanho maior = Telas::Maior();
    const double nova =
        Escala::Escolhe(std::nullopt, Plataforma::EscalaDoSistema(), MonitorDaPrimeiraJanela().util,
                        {maior.largura, maior.altura});
    const double antes = Escala::Atual();
    if (nova == antes) {
        return false; // another setting changed (a theme, say): nothing to draw again
    }
    Escala::Define(nova);
    Recursos::MudouDeDensidade(Recursos::DensidadeDe(antes), FigurasDasTelasAbertas());
    ReescalaAsJanelas();
    return true;
}
