// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

struct Reading;

// A reading written out as plain text, as the page shows it and the clipboard gets it: the
// title on the first line; each section after an empty line, its heading (when it has one)
// on a line of its own above its lines. An empty reading is an empty text.
class PlainText {
public:
    static QString of(const Reading &reading);
};
