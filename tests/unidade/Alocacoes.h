// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>

// Number of blocks allocated with operator new and not yet deleted, counted by the test binary.
std::ptrdiff_t BlocosVivos();

// While one lives, a block larger than `bytes` can't be had from operator new: it throws
// std::bad_alloc, as a machine short of memory does.
class SemBlocosMaioresQue {
  public:
    explicit SemBlocosMaioresQue(std::size_t bytes);
    ~SemBlocosMaioresQue();
    SemBlocosMaioresQue(const SemBlocosMaioresQue&) = delete;
    SemBlocosMaioresQue& operator=(const SemBlocosMaioresQue&) = delete;

  private:
    std::size_t antes;
};
