// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ArquivoDaFigura.h"

#include <chrono>
#include <filesystem>
#include <system_error>

namespace Recursos {

namespace fs = std::filesystem;

// Picks the file a picture is read from and records its time and size. Above density 1,
// AssinaturaDe asks VersaoEmDobro for a 2x file and falls back to the 1x name; file system errors
// arrive in an error_code.
Assinatura AssinaturaDe(const std::string& caminho, unsigned densidade) {
    Assinatura a;
    a.arquivo = densidade > 1 ? VersaoEmDobro(caminho).value_or(caminho) : caminho;
    std::error_code erro;
    const fs::file_time_type quando = fs::last_write_time(a.arquivo, erro);
    if (erro) {
        return a;
    }
    const std::uintmax_t tamanho = fs::file_size(a.arquivo, erro);
    if (erro) {
        return a;
    }
    // Set only once both reads have worked: on a failure the result names the file but keeps zero
    // time and size.
    a.existe = true;
    a.quando = static_cast<std::int64_t>(quando.time_since_epoch().count());
    a.tamanho = tamanho;
    return a;
}

std::optional<std::string> VersaoEmDobro(const std::string& caminho) {
    const fs::path p(caminho);
    const fs::path dobro = p.parent_path() / (p.stem().string() + "@2x" + p.extension().string());
    std::error_code erro;
    const fs::file_time_type quandoDobro = fs::last_write_time(dobro, erro);
    if (erro) {
        return std::nullopt;
    }
    // A minute covers a checkout or a copy writing the two at slightly different times.
    const fs::file_time_type quandoUmX = fs::last_write_time(p, erro);
    // A 1x file written 61 seconds after the 2x one wins; at 60 the 2x stays. A missing 1x sets
    // `erro`, so the 2x is used.
    if (!erro && quandoUmX > quandoDobro + std::chrono::minutes(1)) {
        return std::nullopt;
    }
    return dobro.string();
}

} // namespace Recursos
