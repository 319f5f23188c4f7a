// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <utility>
#include <vector>

// One text the search looks through, and where it lives in the window.
struct SearchText {
    // In the order the groups of results are shown.
    // A journal's entry is searched in an index of its own, never beside the others.
    enum class Kind { Card, Pair, Triad, Introduction, JournalEntry };
    Kind kind = Kind::Card;
    int first = 0;  // the card (Card), the first card (Pair)
    int second = 0; // the second card (Pair)
    int row = -1;   // the combination's row in the triad table (Triad), the entry's position
                    // in its list (JournalEntry)
    QString place; // how a result names it: "Дом", "Дом + Собака", the combination's name,
                   // "Знакомство с системой Ториваль"
    QString text; // the text itself, as its page shows it (the introduction exactly as the
                  // memo holds it, so that a hit's position is a position in the memo)
};

// A span of characters.
struct SearchSpan {
    int start = 0;
    int length = 0;
};

// One text that holds every word of a query.
struct SearchResult {
    int index = 0;           // of the text in SearchIndex::texts()
    QString passage;         // a short passage around the first hit, "…" where it is cut
    QList<SearchSpan> marks; // the hit words within the passage
    SearchSpan firstHit;     // the hit the passage is cut around: the first in prose, or the
                             // first in a heading when prose holds none (or within the place
                             // when only the place holds it: then length 0 in the text)
    QList<SearchSpan> hits;  // every hit in the text, in order, for its page to mark
};

// All texts of the program indexed for search by Russian word forms. A word of the query
// finds each form of it (the Snowball stemmer's stems, joined across a fleeting vowel: «денег»,
// «деньгами»), whatever its case and «ё» or «е»; a word of one or two letters finds only
// itself. Each distinct word of the texts is stemmed once, as the index is built; a query
// looks its words up, all of them in one pass over the index's words, and reads each text's
// words once. Only a query's beginning within SearchQuery's bounds is searched, whoever asks.
// Copies share the index.
class SearchIndex {
public:
    SearchIndex() = default;
    explicit SearchIndex(QList<SearchText> texts);

    // The texts a query finds, in find()'s order, each result's passage cut only when it is
    // asked for: a long list shows a screenful of them.
    class Hits {
    public:
        int size() const { return int(m_found.size()); }
        // Of hit n, the text's index in SearchIndex::texts().
        int index(int n) const { return m_found[size_t(n)]; }
        // Hit n whole, its passage and marks with it.
        SearchResult result(int n) const;

    private:
        friend class SearchIndex;
        struct Query;
        std::shared_ptr<const Query> m_query;
        std::vector<int> m_found;
    };

    const QList<SearchText> &texts() const { return m_texts; }
    // The texts that hold every word (and phrase) of the query, ordered by kind, then by how
    // much the words say of each. A card ranks by where each word stands in it: in its name or
    // key words, then in its general meaning, then in another section's prose, and last only
    // in a heading every description has (CardSections); then by how often the words come in
    // it. A pair named by both its cards comes first (a pair's place is searched only so), a
    // combination whose name holds words before one whose meaning alone does; then a pair, a
    // combination or another text by the share of its words that are the query's, a short
    // text that is mostly the words before a long one that names them once. Ties keep the
    // old order: those holding more of the query's words in exactly the form typed, then the
    // deck's order. An empty or blank query finds nothing; of a longer one, its first words
    // are searched (SearchQuery::bound).
    QList<SearchResult> find(const QString &query) const;
    // The same texts, their passages not cut yet.
    Hits match(const QString &query) const;

private:
    struct Index;
    QList<SearchText> m_texts;
    std::shared_ptr<const Index> m_index;
};
