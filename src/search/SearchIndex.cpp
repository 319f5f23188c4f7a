// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "search/SearchIndex.h"

#include "search/FleetingVowel.h"
#include "search/RussianStemmer.h"
#include "search/SearchPassage.h"
#include "search/SearchQuery.h"
#include "search/SearchWords.h"
#include "search/StringTable.h"

#include <algorithm>
#include <vector>

namespace {

// A word where it stands in a text.
struct Token {
    int word;  // its number in the index
    int start; // in the string it stands in
    int length;
};

using Tokens = std::pair<const Token *, const Token *>;

// A term of the query, ready to be looked for among the texts' words.
struct Matcher {
    std::vector<char> forms; // for a word found in any of its forms: by word, whether it is one
    std::vector<int> words;  // for a phrase or a short word: the words side by side
    int typed = -1;          // for a word found in any form: the form typed, if a text has it
};

} // namespace

// The words of the texts, each with its stem, and where each stands. Stems are kept word by
// word rather than shared: building then looks up each new word once, and a query compares
// its few stems with every word's, a few thousand short strings.
struct SearchIndex::Index {
    StringTable words; // each folded word of the texts, numbered
    std::vector<char16_t> stemPool;
    std::vector<std::uint32_t> stemEnds{0}; // word n's stem is [stemEnds[n], stemEnds[n + 1])
    std::vector<char> showsVowel;           // by word: it shows its stem's fleeting vowel
    // Every text's words, text after text: the place's (searched for cards and combinations
    // only), then the text's. Text n's place has [bounds[2n], bounds[2n + 1]), its text
    // [bounds[2n + 1], bounds[2n + 2]).
    std::vector<Token> tokens;
    std::vector<int> bounds{0};

    QStringView stemOf(int word) const
    {
        const std::uint32_t start = stemEnds[size_t(word)];
        return QStringView(stemPool.data() + start, qsizetype(stemEnds[size_t(word) + 1] - start));
    }
    Tokens place(int text) const { return range(2 * text); }
    Tokens text(int text) const { return range(2 * text + 1); }
    Tokens range(int n) const
    {
        return {tokens.data() + bounds[size_t(n)], tokens.data() + bounds[size_t(n) + 1]};
    }

    void addTokens(const QString &string, RussianStemmer &stemmer, QString &folded);
    // By word, whether it is a form a query word with this stem finds: one of the same stem,
    // or one a fleeting vowel joins to it.
    std::vector<char> forms(const QString &stem, bool typedShowsVowel) const;
};

void SearchIndex::Index::addTokens(const QString &string, RussianStemmer &stemmer, QString &folded)
{
    SearchWords::forEach(string, [&](int start, int length) {
        folded.resize(0);
        SearchWords::fold(QStringView(string).sliced(start, length), folded);
        bool added = false;
        const int word = words.findOrAdd(folded, added);
        if (added) {
            // A word not seen before: its stem, once.
            const QStringView stem = stemmer.stem(folded);
            stemPool.insert(stemPool.end(), stem.utf16(), stem.utf16() + stem.size());
            stemEnds.push_back(std::uint32_t(stemPool.size()));
            showsVowel.push_back(FleetingVowel::shownIn(folded, stem));
        }
        tokens.push_back({word, start, length});
    });
    bounds.push_back(int(tokens.size()));
}

std::vector<char> SearchIndex::Index::forms(const QString &stem, bool typedShowsVowel) const
{
    // A stem with the vowel joins those without it only when some word of it shows the vowel:
    // the typed word, or one of the texts.
    const QStringList dropped = FleetingVowel::dropped(stem);
    const QStringList restored = FleetingVowel::restored(stem);
    bool dropsVowel = typedShowsVowel;
    std::vector<char> restoredShown(size_t(restored.size()), false);
    const int count = words.size();
    for (int word = 0; word < count; ++word) {
        if (!showsVowel[size_t(word)]) {
            continue;
        }
        const QStringView own = stemOf(word);
        dropsVowel = dropsVowel || own == stem;
        for (qsizetype k = 0; k < restored.size(); ++k) {
            restoredShown[size_t(k)] = restoredShown[size_t(k)] || own == restored[k];
        }
    }

    std::vector<char> found(size_t(count), false);
    for (int word = 0; word < count; ++word) {
        const QStringView own = stemOf(word);
        bool form = own == stem || (dropsVowel && dropped.contains(own));
        for (qsizetype k = 0; k < restored.size() && !form; ++k) {
            form = restoredShown[size_t(k)] && own == restored[k];
        }
        found[size_t(word)] = form;
    }
    return found;
}

SearchIndex::SearchIndex(QList<SearchText> texts) : m_texts(std::move(texts))
{
    auto index = std::make_shared<Index>();
    // Room for as many words as Russian prose has in this many characters, so that the list is
    // seldom moved as it grows.
    qsizetype characters = 0;
    for (const SearchText &text : std::as_const(m_texts)) {
        characters += text.place.size() + text.text.size();
    }
    index->tokens.reserve(size_t(characters / 7));
    index->bounds.reserve(size_t(2 * m_texts.size() + 1));
    RussianStemmer stemmer;
    QString folded; // one buffer for every word
    for (const SearchText &text : std::as_const(m_texts)) {
        // A pair's place names its cards, and would make «собака» find every pair with Собака.
        const bool placeSearched =
            text.kind == SearchText::Kind::Card || text.kind == SearchText::Kind::Triad;
        index->addTokens(placeSearched ? text.place : QString(), stemmer, folded);
        index->addTokens(text.text, stemmer, folded);
    }
    m_index = std::move(index);
}

namespace {

// Whether the matcher's term stands among the words; each place is added to `hits` when given.
bool occurs(const Matcher &matcher, Tokens range, QList<SearchSpan> *hits)
{
    const auto [begin, end] = range;
    bool found = false;
    if (!matcher.forms.empty()) {
        for (const Token *token = begin; token != end; ++token) {
            if (matcher.forms[size_t(token->word)]) {
                if (!hits) {
                    return true;
                }
                found = true;
                *hits << SearchSpan{token->start, token->length};
            }
        }
        return found;
    }
    const std::ptrdiff_t length = std::ptrdiff_t(matcher.words.size());
    for (const Token *token = begin; end - token >= length; ++token) {
        std::ptrdiff_t k = 0;
        while (k < length && token[k].word == matcher.words[size_t(k)]) {
            ++k;
        }
        if (k == length) {
            if (!hits) {
                return true;
            }
            found = true;
            const Token &last = token[length - 1];
            *hits << SearchSpan{token->start, last.start + last.length - token->start};
        }
    }
    return found;
}

bool holds(Tokens range, int word)
{
    return std::any_of(range.first, range.second,
                       [word](const Token &token) { return token.word == word; });
}

// The hits in order, those that overlap (a phrase within a phrase) made one.
QList<SearchSpan> merged(QList<SearchSpan> hits)
{
    std::sort(hits.begin(), hits.end(), [](const SearchSpan &a, const SearchSpan &b) {
        return a.start != b.start ? a.start < b.start : a.length > b.length;
    });
    QList<SearchSpan> apart;
    for (const SearchSpan &hit : hits) {
        if (!apart.isEmpty() && hit.start < apart.last().start + apart.last().length) {
            SearchSpan &last = apart.last();
            last.length = std::max(last.length, hit.start + hit.length - last.start);
        } else {
            apart << hit;
        }
    }
    return apart;
}

} // namespace

QList<SearchResult> SearchIndex::find(const QString &query) const
{
    if (!m_index) {
        return {};
    }
    const Index &index = *m_index;
    const QList<SearchQuery::Term> terms = SearchQuery::parse(query);
    if (terms.isEmpty()) {
        return {};
    }

    RussianStemmer stemmer;
    std::vector<Matcher> matchers;
    for (const SearchQuery::Term &term : terms) {
        Matcher matcher;
        if (term.phrase || term.words.first().size() <= 2) {
            for (const QString &word : term.words) {
                const int n = index.words.find(word);
                if (n < 0) {
                    return {};
                }
                matcher.words.push_back(n);
            }
        } else {
            const QString &typed = term.words.first();
            const QString stem = stemmer.stem(typed).toString();
            matcher.forms = index.forms(stem, FleetingVowel::shownIn(typed, stem));
            if (std::find(matcher.forms.begin(), matcher.forms.end(), char(true)) ==
                matcher.forms.end()) {
                return {};
            }
            matcher.typed = index.words.find(typed);
        }
        matchers.push_back(std::move(matcher));
    }

    struct Found {
        int text;
        int exact; // terms the text holds in exactly the form typed
        QList<SearchSpan> hits;
    };
    std::vector<Found> found;
    for (int text = 0; text < m_texts.size(); ++text) {
        const Tokens place = index.place(text);
        const Tokens words = index.text(text);
        const bool all = std::all_of(matchers.begin(), matchers.end(), [&](const Matcher &m) {
            return occurs(m, words, nullptr) || occurs(m, place, nullptr);
        });
        if (!all) {
            continue;
        }
        Found candidate{text, 0, {}};
        for (const Matcher &matcher : matchers) {
            occurs(matcher, words, &candidate.hits);
            // A phrase and a short word are found only in the form typed.
            if (matcher.forms.empty() || (matcher.typed >= 0 && (holds(words, matcher.typed) ||
                                                                 holds(place, matcher.typed)))) {
                ++candidate.exact;
            }
        }
        found.push_back(std::move(candidate));
    }
    std::sort(found.begin(), found.end(), [this](const Found &a, const Found &b) {
        const SearchText::Kind kindA = m_texts[a.text].kind;
        const SearchText::Kind kindB = m_texts[b.text].kind;
        if (kindA != kindB) {
            return kindA < kindB;
        }
        return a.exact != b.exact ? a.exact > b.exact : a.text < b.text;
    });

    QList<SearchResult> results;
    results.reserve(qsizetype(found.size()));
    for (Found &each : found) {
        const QList<SearchSpan> hits = merged(std::move(each.hits));
        SearchPassage::Cut cut = SearchPassage::around(m_texts[each.text].text, hits);
        SearchResult result;
        result.index = each.text;
        result.passage = std::move(cut.passage);
        result.marks = std::move(cut.marks);
        result.firstHit = cut.lead;
        results << result;
    }
    return results;
}
