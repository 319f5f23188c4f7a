// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a user types into the search, read as the terms a text must hold. A word stands for
// all its forms; words in «…», "…" or „…“ are a phrase, those words side by side in exactly
// those forms; a hyphenated word («из-за», «по-новому») is a phrase of its parts. Punctuation
// elsewhere is passed over.
namespace SearchQuery {

struct Term {
    QStringList words;   // folded (SearchWords::fold), in order; one for a plain word
    bool phrase = false; // the words side by side, each in exactly the form typed
};

QList<Term> parse(const QString &query);

} // namespace SearchQuery
