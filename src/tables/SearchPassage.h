// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "tables/SearchIndex.h"

// The line a search result shows of its text: about 150 characters around the first hit, cut
// between words, «…» where the text goes on, every run of spaces and line breaks one space.
namespace SearchPassage {

struct Cut {
    QString passage;
    QList<SearchSpan> marks; // the hits within the passage, in its own positions
};

// `hits` are in the text's positions, in order and apart. With none, the passage is the
// text's beginning.
Cut around(const QString &text, const QList<SearchSpan> &hits);

} // namespace SearchPassage
