// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "tables/SearchIndex.h"

#include "tables/FleetingVowel.h"
#include "tables/RussianStemmer.h"
#include "tables/SearchPassage.h"
#include "tables/SearchQuery.h"
#include "tables/SearchWords.h"

#include <QHash>

#include <algorithm>
#include <iterator>
#include <vector>

namespace {

// A word where it stands in a text.
struct Token {
    int word;  // its number in the index
    int start; // in the string it stands in
    int length;
};

// The texts a word or stem stands in, by their numbers, ascending.
using Postings = std::vector<int>;

void post(Postings &postings, int text)
{
    if (postings.empty() || postings.back() != text) {
        postings.push_back(text);
    }
}

Postings unite(const Postings &a, const Postings &b)
{
    Postings both;
    both.reserve(a.size() + b.size());
    std::set_union(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
    return both;
}

Postings intersect(const Postings &a, const Postings &b)
{
    Postings both;
    std::set_intersection(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(both));
    return both;
}

// Whether a word of a stem shows its fleeting vowel: it ends where the stem ends («денег»),
// or in a soft sign («камень»); elsewhere the ending takes the vowel's place.
bool endsWithStem(const QByteArray &word, const QByteArray &stem)
{
    return word == stem || (word.startsWith(stem) && word.sliced(stem.size()) == "ь");
}

// A term of the query, ready to be looked for in the texts' words.
struct Matcher {
    std::vector<int> stems; // for a word found in any of its forms: the stems of those forms
    std::vector<int> words; // for a phrase or a short word: the words side by side
    int typed = -1;         // for a word found in any form: the form typed, if a text has it
};

} // namespace

struct SearchIndex::Index {
    QHash<QString, int> words; // each folded word of the texts, numbered
    std::vector<int> stemOfWord;
    std::vector<Postings> textsOfWord;
    QHash<QByteArray, int> stems; // each stem (UTF-8), numbered
    std::vector<QByteArray> stemNames;
    std::vector<char> stemEndsWord; // some word of the stem shows a fleeting vowel
    std::vector<Postings> textsOfStem;
    // Each text's words: its place's (searched for cards and combinations only) and its text's.
    std::vector<std::vector<Token>> placeTokens;
    std::vector<std::vector<Token>> textTokens;

    int addWord(const QString &folded, RussianStemmer &stemmer);
    void addTokens(const QString &string, int text, std::vector<Token> &tokens,
                   RussianStemmer &stemmer, QString &folded);
    int stemNumber(const QByteArray &stem) const { return stems.value(stem, -1); }
    // The stems of every form a query word of this stem finds: its own, and those a fleeting
    // vowel joins to it.
    std::vector<int> forms(const QByteArray &stem, bool typedEndsWithStem) const;
};

int SearchIndex::Index::addWord(const QString &folded, RussianStemmer &stemmer)
{
    const QByteArray utf8 = folded.toUtf8();
    const QByteArray stem = stemmer.stem(utf8);
    int stemNo = stemNumber(stem);
    if (stemNo < 0) {
        stemNo = int(stemNames.size());
        stems.insert(stem, stemNo);
        stemNames.push_back(stem);
        stemEndsWord.push_back(false);
        textsOfStem.emplace_back();
    }
    if (endsWithStem(utf8, stem)) {
        stemEndsWord[size_t(stemNo)] = true;
    }
    const int word = int(stemOfWord.size());
    words.insert(folded, word);
    stemOfWord.push_back(stemNo);
    textsOfWord.emplace_back();
    return word;
}

void SearchIndex::Index::addTokens(const QString &string, int text, std::vector<Token> &tokens,
                                   RussianStemmer &stemmer, QString &folded)
{
    SearchWords::forEach(string, [&](int start, int length) {
        folded.resize(0);
        SearchWords::fold(QStringView(string).sliced(start, length), folded);
        const auto known = words.constFind(folded);
        const int word = known != words.constEnd() ? *known : addWord(folded, stemmer);
        tokens.push_back({word, start, length});
        post(textsOfWord[size_t(word)], text);
        post(textsOfStem[size_t(stemOfWord[size_t(word)])], text);
    });
}

std::vector<int> SearchIndex::Index::forms(const QByteArray &stem, bool typedEndsWithStem) const
{
    std::vector<int> found;
    const int own = stemNumber(stem);
    if (own >= 0) {
        found.push_back(own);
    }
    const QString text = QString::fromUtf8(stem);
    if (typedEndsWithStem || (own >= 0 && stemEndsWord[size_t(own)])) {
        for (const QString &other : FleetingVowel::dropped(text)) {
            if (const int n = stemNumber(other.toUtf8()); n >= 0) {
                found.push_back(n);
            }
        }
    }
    for (const QString &other : FleetingVowel::restored(text)) {
        if (const int n = stemNumber(other.toUtf8()); n >= 0 && stemEndsWord[size_t(n)]) {
            found.push_back(n);
        }
    }
    return found;
}

SearchIndex::SearchIndex(QList<SearchText> texts) : m_texts(std::move(texts))
{
    auto index = std::make_shared<Index>();
    index->placeTokens.resize(size_t(m_texts.size()));
    index->textTokens.resize(size_t(m_texts.size()));
    RussianStemmer stemmer;
    QString folded; // one buffer for every word
    for (int i = 0; i < m_texts.size(); ++i) {
        const SearchText &text = m_texts[i];
        // A pair's place names its cards, and would make «собака» find every pair with Собака.
        if (text.kind == SearchText::Kind::Card || text.kind == SearchText::Kind::Triad) {
            index->addTokens(text.place, i, index->placeTokens[size_t(i)], stemmer, folded);
        }
        index->addTokens(text.text, i, index->textTokens[size_t(i)], stemmer, folded);
    }
    m_index = std::move(index);
}

namespace {

// Where the matcher's term stands among the words, each place added to `hits` when given.
bool occurs(const Matcher &matcher, const std::vector<Token> &tokens,
            const std::vector<int> &stemOfWord, QList<SearchSpan> *hits)
{
    bool found = false;
    const size_t count = tokens.size();
    if (!matcher.stems.empty()) {
        for (const Token &token : tokens) {
            const int stem = stemOfWord[size_t(token.word)];
            if (std::find(matcher.stems.begin(), matcher.stems.end(), stem) !=
                matcher.stems.end()) {
                found = true;
                if (!hits) {
                    return true;
                }
                *hits << SearchSpan{token.start, token.length};
            }
        }
        return found;
    }
    const size_t length = matcher.words.size();
    for (size_t i = 0; i + length <= count; ++i) {
        size_t k = 0;
        while (k < length && tokens[i + k].word == matcher.words[k]) {
            ++k;
        }
        if (k == length) {
            found = true;
            if (!hits) {
                return true;
            }
            const Token &last = tokens[i + length - 1];
            *hits << SearchSpan{tokens[i].start, last.start + last.length - tokens[i].start};
        }
    }
    return found;
}

bool holds(const std::vector<Token> &tokens, int word)
{
    return std::any_of(tokens.begin(), tokens.end(),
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

    // Each term gives the texts that may hold it, and a text must hold every term.
    RussianStemmer stemmer;
    std::vector<Matcher> matchers;
    Postings candidates;
    for (const SearchQuery::Term &term : terms) {
        Matcher matcher;
        Postings texts;
        if (term.phrase || term.words.first().size() <= 2) {
            for (const QString &word : term.words) {
                const int n = index.words.value(word, -1);
                if (n < 0) {
                    return {};
                }
                matcher.words.push_back(n);
                texts = matcher.words.size() == 1 ? index.textsOfWord[size_t(n)]
                                                  : intersect(texts, index.textsOfWord[size_t(n)]);
            }
        } else {
            const QByteArray typed = term.words.first().toUtf8();
            const QByteArray stem = stemmer.stem(typed);
            matcher.stems = index.forms(stem, endsWithStem(typed, stem));
            if (matcher.stems.empty()) {
                return {};
            }
            matcher.typed = index.words.value(term.words.first(), -1);
            for (const int n : matcher.stems) {
                texts = unite(texts, index.textsOfStem[size_t(n)]);
            }
        }
        candidates = matchers.empty() ? std::move(texts) : intersect(candidates, texts);
        matchers.push_back(std::move(matcher));
    }

    struct Found {
        int text;
        int exact; // terms the text holds in exactly the form typed
        QList<SearchSpan> hits;
    };
    std::vector<Found> found;
    for (const int text : candidates) {
        const std::vector<Token> &place = index.placeTokens[size_t(text)];
        const std::vector<Token> &words = index.textTokens[size_t(text)];
        Found candidate{text, 0, {}};
        bool all = true;
        for (const Matcher &matcher : matchers) {
            const bool inText = occurs(matcher, words, index.stemOfWord, &candidate.hits);
            if (!inText && !occurs(matcher, place, index.stemOfWord, nullptr)) {
                all = false;
                break;
            }
            if (matcher.stems.empty() || (matcher.typed >= 0 && (holds(words, matcher.typed) ||
                                                                 holds(place, matcher.typed)))) {
                ++candidate.exact;
            }
        }
        if (all) {
            found.push_back(std::move(candidate));
        }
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
        result.firstHit = hits.isEmpty() ? SearchSpan{0, 0} : hits.first();
        results << result;
    }
    return results;
}

QList<std::pair<QString, QString>> SearchIndex::fleetingLinks() const
{
    QList<std::pair<QString, QString>> links;
    if (!m_index) {
        return links;
    }
    const Index &index = *m_index;
    for (size_t stem = 0; stem < index.stemNames.size(); ++stem) {
        if (!index.stemEndsWord[stem]) {
            continue;
        }
        const QString withVowel = QString::fromUtf8(index.stemNames[stem]);
        for (const QString &without : FleetingVowel::dropped(withVowel)) {
            if (index.stemNumber(without.toUtf8()) >= 0) {
                links.append({withVowel, without});
            }
        }
    }
    std::sort(links.begin(), links.end());
    return links;
}
