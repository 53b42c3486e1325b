// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Alocacoes.h"

#include <cstdlib>
#include <new>

// Replaces the global allocator so tests can see whether a container gives its nodes back.
namespace {
std::ptrdiff_t vivos = 0;
std::size_t maiorBloco = static_cast<std::size_t>(-1);
} // namespace

std::ptrdiff_t BlocosVivos() { return vivos; }

SemBlocosMaioresQue::SemBlocosMaioresQue(std::size_t bytes) : antes(maiorBloco) {
    maiorBloco = bytes;
}
SemBlocosMaioresQue::~SemBlocosMaioresQue() { maiorBloco = antes; }

void* operator new(std::size_t tamanho) {
    void* p = tamanho > maiorBloco ? nullptr : std::malloc(tamanho == 0 ? 1 : tamanho);
    if (p == nullptr) {
        throw std::bad_alloc();
    }
    ++vivos;
    return p;
}

void operator delete(void* p) noexcept {
    if (p != nullptr) {
        --vivos;
        std::free(p);
    }
}

void operator delete(void* p, std::size_t) noexcept { operator delete(p); }

// The no-throw form too (GoogleTest 1.16 uses it): left to the sanitizer's allocator, its blocks
// would come back through our delete, which AddressSanitizer reports as a mismatched pair.
void* operator new(std::size_t tamanho, const std::nothrow_t&) noexcept {
    try {
        return operator new(tamanho);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

void operator delete(void* p, const std::nothrow_t&) noexcept { operator delete(p); }
