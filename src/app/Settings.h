// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/FilePath.h"
#include "pages/PageId.h"

// What the window remembers from one run to the next: its zoom, the page in front, what was
// picked on the card, pair and triad pages, whom the big tableau is read for, the reader's
// seed of the card of the day and what the study page asks. It is
// read from the settings file at start and written there when the window closes. The file is data
// from outside (see IniFile): a value the file does not hold, holds in another form or holds out of
// range is left at its default, the first start's, and a file that is not a regular file or is too
// large to be one of ours leaves them all so. The page is kept by its key (`page=spread`); a file
// that kept it by its number, as earlier versions wrote it, is read in the order the pages had
// then, and written with the key when the window closes.
struct Settings {
    int zoomPercent = 100;
    PageId page = PageId::Introduction;
    int card = 0;       // 0: none
    int pairFirst = 0;  // 0: none
    int pairSecond = 0; // 0: none
    int triad = -1;     // -1: none
    // Draws the card of each day (DayCard), made once when the journal page first shows a card
    // of the day and kept from then on; 0: none yet.
    quint64 daySeed = 0;
    // Whom the big tableau is read for: the querent's card, Женщина (29) or Мужчина (28).
    int tableauQuerent = 29;
    // What the study page asks and how: the topics ticked, a bit each in the order the page
    // lists them (the first two at the first start), the card whose questions alone it asks
    // (0: every card's), how many new questions a day, how many reviews a day at most, and
    // whether the reader recalls and rates instead of choosing one of four.
    int studyTopics = 0b11;
    int studyCard = 0;
    int studyNewPerDay = 10;
    int studyReviewsPerDay = 100;
    bool studyRecall = false;

    // torival/torival.conf in the XDG config folder (~/.config by default); empty when there is
    // none, with $HOME unset or relative: then nothing is read or written.
    static FilePath defaultFile();
    // The default settings when the file does not exist or cannot be read.
    static Settings load(const FilePath &file);
    // Writes the file, making its folder if need be; a file that cannot be written, and
    // anything but a regular file at its path, is let be.
    void save(const FilePath &file) const;

    bool operator==(const Settings &) const = default;
};
