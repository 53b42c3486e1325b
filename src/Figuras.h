// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// The game's pictures, each file named here once, by its 1x name (the 2x version lies beside it:
// Recursos::VersaoEmDobro). Which screen shows which is that screen's row in Telas.h, which the
// menu reads ahead.
namespace Figuras {

inline const std::string FundoDoMenu = "Imagens/BG2.jpg";
// The menu's and the table's.
inline const std::string Botao = "Imagens/BotaoMolde.png";
inline const std::string FundoDoJogo = "Imagens/BG4.png";
inline const std::string Coringa = "Imagens/CartaJ.png";
// The card back, on the table and in the gallery.
inline const std::string Verso = "Imagens/CartaTras.png";
inline const std::string FundoDoTutorial = "Imagens/TutorialFundo.png";
inline const std::string FiguraDoTutorial = "Imagens/Tutorial1.png";
inline const std::string FundoDaEscolha = "Imagens/MudaCartasFundo.png";
inline const std::string FundoDoSobre = "Imagens/Sj.jpg";
inline const std::string Icone = "Imagens/Icone.png";

// The creatures, numbered from 1: the gallery shows all of them, the menu starts with the first
// three as the card kinds.
constexpr int Criaturas = 10;
// The creature numbered `n` (1 to Criaturas).
inline std::string Criatura(int n) { return "Imagens/Carta" + std::to_string(n) + ".png"; }

} // namespace Figuras
