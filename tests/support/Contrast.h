// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QRgb>

// How well two colours stand apart to the eye, after the WCAG's formulas: text wants 4.5:1
// against its background, large text and frames 3:1.
namespace Contrast {

// Relative luminance, 0 for black to 1 for white.
double luminance(QRgb rgb);

// The contrast ratio of two colours, from 1 (the same) to 21 (black and white).
double ratio(QRgb a, QRgb b);

} // namespace Contrast
