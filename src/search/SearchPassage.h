// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "search/SearchIndex.h"

// The line a search result shows of its text: about 150 characters around the first hit, cut
// between words, «…» where the text goes on, every run of spaces and line breaks one space.
// A heading (a short line without closing punctuation, followed by a line that begins with a
// capital, as the descriptions' «Работа и деньги») runs into its paragraph as printed books
// set it, «Работа и деньги. В делах…», and a hit in prose is preferred to one in a heading.
namespace SearchPassage {

struct Cut {
    QString passage;
    QList<SearchSpan> marks; // the hits within the passage, in its own positions
    SearchSpan lead;         // the hit the passage is cut around, in the text's positions
};

// `hits` are in the text's positions, in order and apart. With none, the passage is the
// text's beginning.
Cut around(const QString &text, const QList<SearchSpan> &hits);

} // namespace SearchPassage
