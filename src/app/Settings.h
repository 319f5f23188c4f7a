// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "pages/PageId.h"

#include <QString>

// What the window remembers from one run to the next: its zoom, the page in front and what was
// picked on the card, pair and triad pages. It is read from the settings file at start and
// written there when the window closes, the one file the program writes. A value the file does
// not hold, or holds out of range, is left at its default: the first start's. The page is kept
// by its key (`page=spread`); a file that kept it by its number, as earlier versions wrote it,
// is read in the order the pages had then, and written with the key when the window closes.
struct Settings {
    int zoomPercent = 100;
    PageId page = PageId::Introduction;
    int card = 0;       // 0: none
    int pairFirst = 0;  // 0: none
    int pairSecond = 0; // 0: none
    int triad = -1;     // -1: none

    // $XDG_CONFIG_HOME/torival/torival.conf (~/.config when the variable is unset).
    static QString defaultFile();
    // The default settings when the file does not exist or cannot be read.
    static Settings load(const QString &file);
    // Writes the file, making its folder if need be; a file that cannot be written is let be.
    void save(const QString &file) const;

    bool operator==(const Settings &) const = default;
};
