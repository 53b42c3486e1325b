// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "NodeDuplo.h"

// Keeps one card and two links the node doesn't own; each setter changes this node alone, so
// callers must keep neighbours matched.
NodeDuplo::NodeDuplo(Carta C) : info(C) {}

void NodeDuplo::setInfo(Carta C) { info = C; }
Carta NodeDuplo::getInfo() const { return info; }
void NodeDuplo::setDir(NodeDuplo* D) { Dir = D; }
NodeDuplo* NodeDuplo::getDir() const { return Dir; }
void NodeDuplo::setEsq(NodeDuplo* E) { Esq = E; }
NodeDuplo* NodeDuplo::getEsq() const { return Esq; }
