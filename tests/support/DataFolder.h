// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "support/TextFolder.h"

class QImage;

// A throw-away folder laid out like the program's own, with its pictures as well as its texts.
class DataFolder : public TextFolder {
public:
    using TextFolder::TextFolder;

    // info.txt, list.txt, and for every card a picture in its own colour and a description.
    void fillComplete() const;

    // The card whose picture (from fillComplete) a box shows: 0 for none, -1 for another.
    static int cardIn(const QImage &picture);
};
