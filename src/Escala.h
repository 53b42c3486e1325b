// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Plataforma.h"

#include <SFML/System/Vector2.hpp>

#include <optional>
#include <string>

// The scale the whole run draws at: every screen is written in its own 1x pixels, and its
// window opens at that size times the scale (HiDPI). It is decided at start, and again whenever
// the desktop's own changes (unless --escala holds it); the seams every screen shares apply it
// (opening and resizing a window, laying out a text, the picture cache, turning window events
// into the game's), never a screen.
namespace Escala {

constexpr double Minima = 1.0;
constexpr double Maxima = 4.0;
// Scales come in quarters, so every 1x pixel lands on a whole number of device pixels at least
// every four.
constexpr double Passo = 0.25;

// A plain decimal number, with a point or a comma ("1.5", "1,5", "2"); nothing for anything
// else (signs, exponents, spaces, "inf").
std::optional<double> Numero(const std::string& texto);

// --escala's value: a number from 1 to 4, to the nearest quarter; nothing otherwise.
std::optional<double> DaOpcao(const std::string& texto);

// What the desktop states (1 = 96 dpi) as a scale: to the nearest quarter; not a number, 0 or
// below counts as 1, below 1 as 1, above 4 as 4.
double DoSistema(double declarada);

// The value of resource `nome` ("Xft.dpi") in the X resources text, as xrdb -query shows it.
std::optional<std::string> Recurso(const std::string& recursos, const std::string& nome);

// The largest scale, from `pedida` down in quarters but never below 1, at which a window of
// `maior` 1x pixels, with room for a title bar, fits in `area`. An unknown area fits anything.
double QueCabe(double pedida, const Plataforma::Retangulo& area, sf::Vector2u maior);

// The run's scale from, the first that applies: the command line, the desktop, 1; made to fit
// the usable area of the monitor (`maior`: the widest and the tallest of the game's windows).
double Escolhe(std::optional<double> daOpcao, std::optional<double> doSistema,
               const Plataforma::Retangulo& area, sf::Vector2u maior);

// The run's scale (1 until set).
double Atual();
void Define(double escala);
// Whether the command line chose it, so the desktop's changes don't move it.
bool Segura();
void Segura(bool segura);

// A 1x length in device pixels, rounded to the nearest, halves down: a window never shows a
// sliver past its picture.
unsigned EmPixels(unsigned tamanho, double escala = Atual());

} // namespace Escala
