// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "journal/JournalEntry.h"
#include "search/SearchIndex.h"

#include <QList>
#include <QString>

// Finds the journal's entries by the words of their question and notes and the names of their
// cards, in any word form, as the search page finds its texts and with the same index: «деньгах»
// finds a question about «деньги», «собаки» an entry where Собака lies.
class JournalFilter {
public:
    JournalFilter() = default;
    explicit JournalFilter(const QList<JournalEntry> &entries);

    // What a filter shows of an entry: the start of its notes, or where the words were found.
    struct Found {
        int position = 0;        // in the list of entries given
        QString passage;         // a passage around the first word found in the notes or
                                 // the question; empty when only the cards' names hold them
        QList<SearchSpan> marks; // the words within the passage
    };
    // The entries that hold every word of the query, in the order they were given (the newest
    // first); every entry for a blank query, with no passage.
    QList<Found> find(const QString &query) const;

    int size() const { return int(m_index.texts().size()); }

private:
    SearchIndex m_index;
};
