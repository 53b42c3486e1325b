// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <mutex>

namespace Plataforma {

// The aviso (LevantaAviso and BaixaAviso, Plataforma.h): counted, each raise matched by one
// lowering once what it announced was taken, and level-triggered, so the loop never blocks with
// something waiting. The count is the same on every system; each platform keeps only its
// primitive, which stands raised exactly while the count is above zero: it is raised when the
// count leaves zero and lowered when the count comes back to it, under the count's lock, so no
// thread sees one without the other.
class Aviso {
  public:
    // A platform's primitive: what its wait watches (X11: an eventfd; Windows: an event object).
    class Sinal {
      public:
        virtual void levanta() = 0;
        virtual void baixa() = 0;

      protected:
        ~Sinal() = default;
    };

    explicit Aviso(Sinal& sinal) : sinal(sinal) {}
    Aviso(const Aviso&) = delete;
    Aviso& operator=(const Aviso&) = delete;

    // From any thread: +1 raises it once more, -1 takes one back; never below zero.
    void muda(int quanto);

  private:
    Sinal& sinal;
    std::mutex trava;
    int contagem = 0;
};

// The live Sessao's aviso, which LevantaAviso and BaixaAviso change; null without a Sessao.
// Each platform's state holds it (PlataformaX11Estado.cpp, PlataformaWindowsEstado.cpp).
Aviso* AvisoDaSessao();

} // namespace Plataforma
