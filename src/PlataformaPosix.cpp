// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Plataforma.h"

#include <system_error>

namespace Plataforma {

std::filesystem::path PastaDoPrograma() {
    std::error_code erro;
    const std::filesystem::path programa = std::filesystem::read_symlink("/proc/self/exe", erro);
    return erro ? std::filesystem::path() : programa.parent_path();
}

void LigaTerminal() {} // stdout and stderr already are the terminal's

} // namespace Plataforma
