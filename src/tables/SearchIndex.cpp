// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "tables/SearchIndex.h"

SearchIndex::SearchIndex(QList<SearchText> texts) : m_texts(std::move(texts)) {}

QList<SearchResult> SearchIndex::find(const QString &query) const
{
    // A first matcher: every word as a part of a word, whatever its case.
    const QStringList words = query.simplified().split(u' ', Qt::SkipEmptyParts);
    QList<SearchResult> results;
    if (words.isEmpty()) {
        return results;
    }
    for (int i = 0; i < m_texts.size(); ++i) {
        const SearchText &text = m_texts[i];
        const QString whole = text.place + u'\n' + text.text;
        bool all = true;
        for (const QString &word : words) {
            all = all && whole.contains(word, Qt::CaseInsensitive);
        }
        if (!all) {
            continue;
        }
        SearchResult result;
        result.index = i;
        const int at = int(text.text.indexOf(words.first(), 0, Qt::CaseInsensitive));
        if (at >= 0) {
            result.firstHit = {at, int(words.first().size())};
            const int from = std::max(0, at - 40);
            result.passage = text.text.mid(from, 120);
            result.marks << SearchSpan{at - from, int(words.first().size())};
        } else {
            result.passage = text.text.left(120);
        }
        results << result;
    }
    return results;
}
