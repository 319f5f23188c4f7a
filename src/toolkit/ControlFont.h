// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QFont>

// Fonts and colours of the window's controls. Heights are character heights in pixels at
// 96 pixels per inch; the window's classic face is mapped to a Cyrillic sans that is
// installed with the program and fits every caption in its box.
namespace ControlFont {

inline constexpr const char *kFamily = "MS Sans Serif";
inline constexpr const char *kSubstitute = "PT Sans";

QFont font(int pixelHeight);

} // namespace ControlFont

namespace ControlColor {
inline const QColor Red{255, 0, 0};
inline const QColor Maroon{128, 0, 0};
inline const QColor WindowText{0, 0, 0};
} // namespace ControlColor
