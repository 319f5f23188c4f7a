// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPalette>

// The program's place on the desktop, set once before the window is made: its names (for
// the window manager and the desktop entry), its icon and title, the light face its
// colours are designed for whatever the desktop's theme, and Qt's own texts in Russian.
class Desktop {
public:
    // `styleGiven`: the user named a style on the command line, and Qt has already set it.
    static void prepare(bool styleGiven = false);

    // The light face of the window and the error box: the maroon and red texts are made
    // for it, and on a dark face they could not be read.
    static QPalette lightPalette();
};
