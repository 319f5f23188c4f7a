// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "journal/JournalFilter.h"

#include "deck/CardNames.h"

#include <QStringList>

#include <algorithm>

JournalFilter::JournalFilter(const QList<JournalEntry> &entries)
{
    QList<SearchText> texts;
    texts.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const JournalEntry &entry = entries.at(i);
        SearchText text;
        text.kind = SearchText::Kind::JournalEntry;
        text.row = int(i);
        QStringList names;
        for (const int card : entry.cards) {
            if (isCardNumber(card)) {
                names << cardName(card);
            }
        }
        text.place = names.join(QStringLiteral(", "));
        text.text = entry.question.isEmpty() ? entry.notes
                                             : entry.question + QStringLiteral("\n") + entry.notes;
        texts << text;
    }
    m_index = SearchIndex(std::move(texts));
}

QList<JournalFilter::Found> JournalFilter::find(const QString &query) const
{
    QList<Found> found;
    if (query.trimmed().isEmpty()) {
        for (int i = 0; i < size(); ++i) {
            found.append({i, {}, {}});
        }
        return found;
    }
    for (const SearchResult &result : m_index.find(query)) {
        found.append({m_index.texts().at(result.index).row, result.passage, result.marks});
    }
    // The journal keeps its own order, the newest first, whatever form of a word a text holds.
    std::sort(found.begin(), found.end(),
              [](const Found &a, const Found &b) { return a.position < b.position; });
    return found;
}
