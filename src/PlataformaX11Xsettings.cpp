// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "PlataformaX11Xsettings.h"

namespace Plataforma::X11::Xsettings {

namespace {
enum Tipo : std::uint8_t { Inteiro = 0, Texto = 1, Cor = 2 };

// Reads the property front to back; any read past its end leaves it failed.
class Leitor {
  public:
    Leitor(const unsigned char* dados, std::size_t tamanho, bool doMaisAlto)
        : dados(dados), tamanho(tamanho), doMaisAlto(doMaisAlto) {}

    bool falhou() const { return !bom; }

    void pula(std::size_t n) {
        if (!cabe(n)) {
            return;
        }
        pos += n;
    }
    std::uint8_t byte() {
        if (!cabe(1)) {
            return 0;
        }
        return dados[pos++];
    }
    // Builds the number from its most significant byte down, whichever order the data uses. With
    // the least significant first, bytes 34 12 (hex) are read from the back, giving 0x1234. The
    // result holds four bytes at most.
    std::uint32_t numero(std::size_t bytes) {
        if (!cabe(bytes)) {
            return 0;
        }
        std::uint32_t n = 0;
        for (std::size_t i = 0; i < bytes; ++i) {
            const std::uint32_t b = dados[pos + (doMaisAlto ? i : bytes - 1 - i)];
            n = (n << 8) | b;
        }
        pos += bytes;
        return n;
    }
    // `n` bytes of text, then the padding to a multiple of four.
    std::string texto(std::size_t n) {
        if (!cabe(n)) {
            return {};
        }
        std::string t(reinterpret_cast<const char*>(dados + pos), n);
        pos += n;
        // The outer % 4 turns a padding of 4 into 0: a length of 5 skips 3 bytes, a length of 8
        // none.
        pula((4 - n % 4) % 4);
        return t;
    }

  private:
    bool cabe(std::size_t n) {
        // pos never passes tamanho, so the subtraction can't wrap, whereas pos + n could. Once bom
        // is false it stays false, so callers may make several reads and check once.
        bom = bom && n <= tamanho - pos;
        return bom;
    }

    const unsigned char* dados;
    std::size_t tamanho;
    bool doMaisAlto;
    std::size_t pos = 0;
    bool bom = true;
};

// The setting's value, where it is greater than 0.
std::optional<std::int32_t> Positivo(const Inteiros& ajustes, const char* nome) {
    const auto achado = ajustes.find(nome);
    if (achado == ajustes.end() || achado->second <= 0) {
        return std::nullopt;
    }
    return achado->second;
}
} // namespace

std::optional<Inteiros> Le(const unsigned char* dados, std::size_t tamanho) {
    // Twelve bytes are the header: the byte order and three bytes skipped with it, the serial, and
    // the count.
    if (dados == nullptr || tamanho < 12) {
        return std::nullopt;
    }
    // Byte order: 0 least significant byte first, 1 most significant first (X's LSB/MSBFirst).
    if (dados[0] > 1) {
        return std::nullopt;
    }
    Leitor leitor(dados, tamanho, dados[0] == 1);
    leitor.pula(4);
    leitor.numero(4); // the manager's serial
    const std::uint32_t quantos = leitor.numero(4);
    Inteiros inteiros;
    // The count comes from the data, so a failed read also ends the loop; a huge count can't
    // outlast the bytes.
    for (std::uint32_t i = 0; i < quantos && !leitor.falhou(); ++i) {
        const std::uint8_t tipo = leitor.byte();
        leitor.pula(1);
        const std::string nome = leitor.texto(leitor.numero(2));
        leitor.numero(4); // when it last changed
        switch (tipo) {
        case Inteiro: {
            const auto valor = static_cast<std::int32_t>(leitor.numero(4));
            // A failed read returns 0, which must not be stored as a value. If a name repeats, the
            // later value replaces the earlier.
            if (!leitor.falhou()) {
                inteiros[nome] = valor;
            }
            break;
        }
        case Texto:
            // Text and colours are not kept, but must be stepped over exactly for the next setting
            // to be read from its start.
            leitor.texto(leitor.numero(4));
            break;
        case Cor:
            leitor.pula(8);
            break;
        // An unknown type has no known length, so the settings after it can't be located.
        default:
            return std::nullopt;
        }
    }
    // All or nothing: integers read before the cut are dropped too.
    if (leitor.falhou()) {
        return std::nullopt;
    }
    return inteiros;
}

std::optional<double> EscalaComoGtk(const Inteiros& ajustes) {
    const std::optional<std::int32_t> fator = Positivo(ajustes, "Gdk/WindowScalingFactor");
    const std::optional<std::int32_t> semEscala = Positivo(ajustes, "Gdk/UnscaledDPI");
    const std::optional<std::int32_t> xft = Positivo(ajustes, "Xft/DPI");
    if (!fator && !semEscala && !xft) {
        return std::nullopt;
    }
    // Unscaled DPI wins because Xft/DPI may already include the window factor: with factor 2,
    // 98304 unscaled gives 96 and a scale of 2, where an Xft value of 192 would give 4. Xft/DPI
    // alone at 147456 gives 144, so 1.5.
    const double dpi = semEscala ? *semEscala / 1024.0 : xft ? *xft / 1024.0 : 96.0;
    return fator.value_or(1) * dpi / 96.0;
}

} // namespace Plataforma::X11::Xsettings
