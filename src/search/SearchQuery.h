// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What a user types into the search, read as the terms a text must hold. A word stands for
// all its forms; words in «…», "…" or „…“ are a phrase, those words side by side in exactly
// those forms; a hyphenated word («из-за», «по-новому») is a phrase of its parts. Punctuation
// elsewhere is passed over. Only a query's beginning is searched, up to its bounds: a paste of
// a whole text is read as the question its first words ask.
namespace SearchQuery {

// The most of a query that is searched, in words and in characters. A reader types a few words,
// or quotes a phrase to find the text it comes from; the longest sentence of all the shipped
// texts has 43 words and 291 characters, so a whole sentence fits with room to spare. Each
// word is one more pass over the index's words for its forms, so a paste of thousands would
// hold the window for seconds; these bounds keep the dearest query a fraction of the half
// second a keystroke may take.
constexpr int kMaxWords = 50;
constexpr qsizetype kMaxCharacters = 400;

// What of a query is searched: its beginning up to the bounds, cut after a whole word.
struct Bound {
    qsizetype length = 0; // the characters searched: all of them, or up to the last word kept
    int words = 0;        // the words kept
    bool cut = false;     // a word was left out
};
Bound bound(QStringView query);

struct Term {
    QStringList words;   // folded (SearchWords::fold), in order; one for a plain word
    bool phrase = false; // the words side by side, each in exactly the form typed
};

// The terms of the query's part within its bound.
QList<Term> parse(const QString &query);

} // namespace SearchQuery
