// SPDX-FileCopyrightText: 2026 The Quirindal developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// What an XSETTINGS manager (the settings daemon of GNOME, Xfce and other desktops) publishes,
// read as GTK reads it. No Xlib here: the bytes are the manager's _XSETTINGS_SETTINGS property.
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace Plataforma::X11::Xsettings {

// The settings whose value is an integer, by name.
using Inteiros = std::map<std::string, std::int32_t>;

// The integer settings in the property's bytes; nothing when they are malformed (cut short, a
// byte order or a type the protocol doesn't have).
std::optional<Inteiros> Le(const unsigned char* dados, std::size_t tamanho);

// The scale GTK draws at (1 = 96 dpi): the window scale Gdk/WindowScalingFactor (1 if not stated)
// times the text DPI ÷ 96, the text DPI being Gdk/UnscaledDPI where it is given, else Xft/DPI,
// else 96, both in 1024ths of a dot per inch. GNOME at 200 % states a factor of 2 and Xft/DPI 192,
// with the unscaled 96 beside it; Xfce's "Window Scaling 2x" a factor of 2 and Xft/DPI 96.
// A factor or a DPI of 0 or below counts as not stated. Nothing when none of the three is.
std::optional<double> EscalaComoGtk(const Inteiros& ajustes);

} // namespace Plataforma::X11::Xsettings
