// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "journal/JournalEntry.h"
#include "search/SearchIndex.h"

#include <QList>
#include <QString>

#include <optional>
#include <vector>

// Finds the journal's entries by the words of their question and notes and the names of their
// cards, in any word form, as the search page finds its texts and with the same index: «деньгах»
// finds a question about «деньги», «собаки» an entry where Собака lies.
class JournalFilter {
public:
    JournalFilter() = default;
    // The entries are indexed when a query first needs them, or when prepare() is called: a
    // journal shown whole needs no index.
    explicit JournalFilter(const QList<JournalEntry> &entries);
    // Indexes the entries now, unless they are already.
    void prepare() const;
    bool prepared() const { return m_index.has_value(); }

    // What a filter shows of an entry: the start of its notes, or where the words were found.
    struct Found {
        int position = 0;        // in the list of entries given
        QString passage;         // a passage around the first word found in the notes or
                                 // the question; empty when only the cards' names hold them
        QList<SearchSpan> marks; // the words within the passage
    };
    // The entries a query finds, each one's passage cut only when it is asked for: a list shows
    // a screenful of them.
    class Hits {
    public:
        int size() const { return m_all >= 0 ? m_all : int(m_order.size()); }
        // Of hit n, the entry's position in the list of entries given.
        int position(int n) const;
        // Hit n with its passage and marks.
        Found found(int n) const;

    private:
        friend class JournalFilter;
        SearchIndex::Hits m_hits;
        // By hit, its place in m_hits: the journal's order.
        std::vector<int> m_order;
        // Every entry, for a blank query; -1 otherwise.
        int m_all = -1;
    };

    // The entries that hold every word of the query, in the order they were given (the newest
    // first); every entry for a blank query, with no passage.
    QList<Found> find(const QString &query) const;
    Hits match(const QString &query) const;

    int size() const { return int(m_entries.size()); }

private:
    const SearchIndex &index() const;

    QList<JournalEntry> m_entries;
    mutable std::optional<SearchIndex> m_index;
};
