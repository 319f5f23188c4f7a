// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// What the window remembers from one run to the next: its zoom, the page in front and what was
// picked on the card, pair and triad pages. It is read from the settings file at start and
// written there when the window closes, the one file the program writes. A value the file does
// not hold, or holds out of range, is left at its default: the first start's.
struct Session {
    int zoomPercent = 100;
    int page = 0;
    int card = 0;       // 0: none
    int pairFirst = 0;  // 0: none
    int pairSecond = 0; // 0: none
    int triad = -1;     // -1: none

    // $XDG_CONFIG_HOME/torival/torival.conf (~/.config when the variable is unset).
    static QString defaultFile();
    // The default session when the file does not exist or cannot be read.
    static Session load(const QString &file);
    // Writes the file, making its folder if need be; a file that cannot be written is let be.
    void save(const QString &file) const;

    bool operator==(const Session &) const = default;
};
