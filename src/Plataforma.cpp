// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Plataforma.h"

#include <system_error>

namespace fs = std::filesystem;

void ProcuraPastaDeDados() {
    std::error_code erro;
    if (fs::is_directory("Imagens", erro)) {
        return;
    }
    const fs::path pasta = Plataforma::PastaDoPrograma();
    if (!pasta.empty() && fs::is_directory(pasta / "Imagens", erro)) {
        fs::current_path(pasta, erro); // on failure the missing files are reported as usual
    }
}
