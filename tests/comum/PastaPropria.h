// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>

// A folder of the test's own in the temporary directory, its name made unique by mkdtemp, so
// tests and whole runs side by side never share one; removed with the object.
class PastaPropria {
  public:
    explicit PastaPropria(const std::string& prefixo) {
        std::string modelo =
            (std::filesystem::temp_directory_path() / (prefixo + "-XXXXXX")).string();
        if (mkdtemp(modelo.data()) == nullptr) {
            throw std::runtime_error("mkdtemp falhou: " + modelo);
        }
        pasta = modelo;
    }
    ~PastaPropria() {
        std::error_code erro;
        std::filesystem::remove_all(pasta, erro);
    }
    PastaPropria(const PastaPropria&) = delete;
    PastaPropria& operator=(const PastaPropria&) = delete;

    const std::filesystem::path& caminho() const { return pasta; }

  private:
    std::filesystem::path pasta;
};

// For as long as it lives, the working folder is a copy of the current one's Imagens/ and
// Fontes/, in a folder of its own: a test that rewrites a picture leaves the shared folder, and
// its files' times, as they were for the runs after it and beside it.
class MesaPropria {
  public:
    MesaPropria() : pasta("quirindal-mesa"), antes(std::filesystem::current_path()) {
        for (const char* nome : {"Imagens", "Fontes"}) {
            std::filesystem::copy(antes / nome, pasta.caminho() / nome,
                                  std::filesystem::copy_options::recursive);
        }
        std::filesystem::current_path(pasta.caminho());
    }
    ~MesaPropria() {
        std::error_code erro;
        std::filesystem::current_path(antes, erro);
    }
    MesaPropria(const MesaPropria&) = delete;
    MesaPropria& operator=(const MesaPropria&) = delete;

  private:
    PastaPropria pasta;
    std::filesystem::path antes;
};
