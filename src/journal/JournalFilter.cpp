// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "journal/JournalFilter.h"

#include "deck/CardNames.h"

#include <QStringList>

#include <algorithm>
#include <numeric>

// Searches a list of journal entries by turning each into a text for the search index and
// translating the index's hits back into list positions. The index is built once, on first need,
// from a copy of the entries that stays unchanged. match() puts hits in list order, and Hits cuts
// passages on request; find() cuts them all. A blank query skips the index.
JournalFilter::JournalFilter(const QList<JournalEntry> &entries) : m_entries(entries) {}

void JournalFilter::prepare() const
{
    index();
}

const SearchIndex &JournalFilter::index() const
{
    if (m_index) {
        return *m_index;
    }
    QList<SearchText> texts;
    texts.reserve(m_entries.size());
    for (qsizetype i = 0; i < m_entries.size(); ++i) {
        const JournalEntry &entry = m_entries.at(i);
        SearchText text;
        text.kind = SearchText::Kind::JournalEntry;
        // The row comes back as a hit's index, which is how position() finds the entry again.
        text.row = int(i);
        QStringList names;
        for (const int card : entry.cards) {
            if (isCardNumber(card)) {
                names << cardName(card);
            }
        }
        // Card names are kept apart from the text, so they can be found without appearing in a
        // passage.
        text.place = names.join(QStringLiteral(", "));
        text.text = entry.question.isEmpty() ? entry.notes
                                             : entry.question + QStringLiteral("\n") + entry.notes;
        texts << text;
    }
    m_index.emplace(std::move(texts));
    return *m_index;
}

QList<JournalFilter::Found> JournalFilter::find(const QString &query) const
{
    const Hits hits = match(query);
    QList<Found> found;
    found.reserve(hits.size());
    for (int n = 0; n < hits.size(); ++n) {
        found << hits.found(n);
    }
    return found;
}

JournalFilter::Hits JournalFilter::match(const QString &query) const
{
    Hits hits;
    if (query.trimmed().isEmpty()) {
        hits.m_all = size();
        return hits;
    }
    hits.m_hits = index().match(query);
    // Sorts places within m_hits, not entries: hits at entries 7, 2 and 5 give the order 1, 2, 0.
    hits.m_order.resize(size_t(hits.m_hits.size()));
    std::iota(hits.m_order.begin(), hits.m_order.end(), 0);
    // The journal keeps its own order, the newest first, whatever form of a word a text holds.
    const SearchIndex::Hits &by = hits.m_hits;
    std::sort(hits.m_order.begin(), hits.m_order.end(),
              [&by](int a, int b) { return by.index(a) < by.index(b); });
    return hits;
}

// An entry's text is indexed at its position in the journal's list.
int JournalFilter::Hits::position(int n) const
{
    return m_all >= 0 ? n : m_hits.index(m_order[size_t(n)]);
}

JournalFilter::Found JournalFilter::Hits::found(int n) const
{
    if (m_all >= 0) {
        // For a blank query hit n is simply entry n.
        return {n, {}, {}};
    }
    SearchResult result = m_hits.result(m_order[size_t(n)]);
    return {result.index, std::move(result.passage), std::move(result.marks)};
}
