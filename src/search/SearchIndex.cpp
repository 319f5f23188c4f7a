// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "search/SearchIndex.h"

#include "search/CardSections.h"
#include "search/FleetingVowel.h"
#include "search/RussianStemmer.h"
#include "search/SearchPassage.h"
#include "search/SearchQuery.h"
#include "search/SearchWords.h"
#include "search/StringTable.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <unordered_map>
#include <vector>

namespace {

// A word where it stands in a text: its number in the index and where it begins. Where it
// ends is read from the text, for the few words a query marks.
struct Token {
    std::uint32_t word;
    std::uint32_t start;
};

struct Tokens {
    const Token *begin;
    const Token *end;
};

// A word's stem as the index keeps it: the stemmer only takes endings off, so a stem is the
// word's beginning and its length is enough. The top bit tells whether the word shows its
// stem's fleeting vowel; a stem the length cannot give is kept apart.
constexpr std::uint16_t kShowsVowel = 0x8000;
constexpr std::uint16_t kStemLength = 0x7FFF;
constexpr std::uint16_t kOtherStem = kStemLength;

// Each term of a query has a bit of its own in a mask, so that one pass over a text's words
// tells which terms it holds.
using Terms = std::uint64_t;
static_assert(SearchQuery::kMaxWords <= 64, "a query's terms are bits of a 64-bit mask");

// What a word of the index stands for in a query: the terms it is a form of, those it is the
// typed form of, and the phrases (or short words) it begins.
struct Marks {
    Terms form = 0;
    Terms typed = 0;
    Terms starts = 0;
};

// Which terms a stretch of text holds, which of them in exactly the form typed, and how many of
// its words are theirs.
struct Held {
    Terms found = 0;
    Terms exact = 0;
    std::uint32_t words = 0;
};

// A part of a card's description, by its words: the part ends before word `end` of the index's
// tokens.
struct Section {
    std::uint32_t end;
    CardSections::Weight weight;
};

// FNV-1a over the characters: for telling stems apart at a glance.
std::uint32_t hashOf(QStringView string)
{
    std::uint32_t hash = 2166136261u;
    for (const QChar c : string) {
        hash = (hash ^ c.unicode()) * 16777619u;
    }
    return hash ^ (hash >> 15);
}

} // namespace

// The words of the texts, each with its stem, and where each stands. A word of the texts is
// kept once, with the length of its stem; a place in a text is eight bytes.
struct SearchIndex::Index {
    StringTable words;                // each folded word of the texts, numbered
    std::vector<std::uint16_t> stems; // by word: its stem's length and kShowsVowel
    std::unordered_map<int, QString> otherStems;
    // Every text's words, text after text: the place's (searched for cards and combinations
    // only), then the text's. Text n's place has [bounds[2n], bounds[2n + 1]), its text
    // [bounds[2n + 1], bounds[2n + 2]).
    std::vector<Token> tokens;
    std::vector<int> bounds{0};
    // The parts of each card's description, text after text: text n's are
    // [sectionBounds[n], sectionBounds[n + 1]), none for a text of another kind.
    std::vector<Section> sections;
    std::vector<int> sectionBounds{0};
    // By text, the first token of a pair's second card in its place ("Дом + Собака"): a pair is
    // found by its place only when both its cards are named.
    std::vector<std::uint32_t> secondCard;

    QStringView stemOf(int word) const
    {
        const int length = stems[size_t(word)] & kStemLength;
        if (length == kOtherStem) {
            return otherStems.at(word);
        }
        return words.at(word).first(length);
    }
    bool showsVowel(int word) const { return stems[size_t(word)] & kShowsVowel; }
    Tokens place(int text) const { return range(2 * text); }
    Tokens text(int text) const { return range(2 * text + 1); }
    Tokens range(int n) const
    {
        return {tokens.data() + bounds[size_t(n)], tokens.data() + bounds[size_t(n) + 1]};
    }
    const Section *sectionsBegin(int text) const
    {
        return sections.data() + sectionBounds[size_t(text)];
    }
    const Section *sectionsEnd(int text) const
    {
        return sections.data() + sectionBounds[size_t(text) + 1];
    }

    void addTokens(const QString &string, RussianStemmer &stemmer, QString &folded);
    // The parts of the description just added, by where its words stand.
    void addSections(const QString &description);
    // Where the pair's second card begins in the place just added.
    void addSecondCard(const QString &place);
    // A word of a query found in any of its forms.
    struct Sought {
        QString stem;
        bool typedShowsVowel;
    };
    // By sought word, the words that are a form it finds, in order: those of the same stem,
    // or of one a fleeting vowel joins to it.
    std::vector<std::vector<int>> forms(const std::vector<Sought> &sought) const;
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
            std::uint16_t kept = FleetingVowel::shownIn(folded, stem) ? kShowsVowel : 0;
            if (folded.startsWith(stem) && stem.size() < kOtherStem) {
                kept |= std::uint16_t(stem.size());
            } else {
                kept |= kOtherStem;
                otherStems.emplace(word, stem.toString());
            }
            stems.push_back(kept);
        }
        tokens.push_back({std::uint32_t(word), std::uint32_t(start)});
    });
    bounds.push_back(int(tokens.size()));
}

void SearchIndex::Index::addSections(const QString &description)
{
    const Token *const begin = tokens.data() + bounds[bounds.size() - 2];
    const Token *const end = tokens.data() + tokens.size();
    const Token *at = begin;
    for (const CardSections::Part &part : CardSections::of(description)) {
        while (at != end && qsizetype(at->start) < part.end) {
            ++at;
        }
        sections.push_back({std::uint32_t(at - tokens.data()), part.weight});
    }
    sectionBounds.push_back(int(sections.size()));
}

void SearchIndex::Index::addSecondCard(const QString &place)
{
    const Tokens range = {tokens.data() + bounds[bounds.size() - 2],
                          tokens.data() + bounds[bounds.size() - 1]};
    const qsizetype plus = place.indexOf(QStringLiteral(" + "));
    const Token *at = range.begin;
    if (plus < 0) {
        at = range.end;
    }
    while (at != range.end && qsizetype(at->start) < plus) {
        ++at;
    }
    secondCard.push_back(std::uint32_t(at - tokens.data()));
}

std::vector<std::vector<int>> SearchIndex::Index::forms(const std::vector<Sought> &sought) const
{
    // Every stem a form may have, with what it is to its sought word: that word's own stem,
    // the stem without a fleeting vowel, or with one.
    enum class Kind { Own, Dropped, Restored };
    struct Candidate {
        QString stem;
        std::uint32_t hash;
        size_t sought;
        Kind kind;
    };
    std::vector<Candidate> candidates;
    const auto add = [&](const QString &stem, size_t of, Kind kind) {
        candidates.push_back({stem, hashOf(stem), of, kind});
    };
    for (size_t n = 0; n < sought.size(); ++n) {
        add(sought[n].stem, n, Kind::Own);
        for (const QString &stem : FleetingVowel::dropped(sought[n].stem)) {
            add(stem, n, Kind::Dropped);
        }
        for (const QString &stem : FleetingVowel::restored(sought[n].stem)) {
            add(stem, n, Kind::Restored);
        }
    }
    // One pass over the words for every sought word at once: a bit for each candidate's hash
    // passes over nearly every word after one look.
    std::array<std::uint64_t, 64> filter{};
    for (const Candidate &candidate : candidates) {
        filter[(candidate.hash >> 6) & 63] |= std::uint64_t(1) << (candidate.hash & 63);
    }
    struct Match {
        int word;
        size_t candidate;
    };
    std::vector<Match> matches;
    const int count = words.size();
    for (int word = 0; word < count; ++word) {
        const QStringView own = stemOf(word);
        const std::uint32_t hash = hashOf(own);
        if (!(filter[(hash >> 6) & 63] & (std::uint64_t(1) << (hash & 63)))) {
            continue;
        }
        for (size_t c = 0; c < candidates.size(); ++c) {
            if (candidates[c].hash == hash && candidates[c].stem == own) {
                matches.push_back({word, c});
            }
        }
    }

    // A stem with the vowel joins those without it only when some word of it shows the vowel:
    // the typed word, or one of the texts.
    std::vector<char> dropsVowel(sought.size());
    for (size_t n = 0; n < sought.size(); ++n) {
        dropsVowel[n] = sought[n].typedShowsVowel;
    }
    std::vector<char> restoredShown(candidates.size(), false);
    for (const Match &match : matches) {
        if (showsVowel(match.word)) {
            const Candidate &candidate = candidates[match.candidate];
            if (candidate.kind == Kind::Own) {
                dropsVowel[candidate.sought] = true;
            } else if (candidate.kind == Kind::Restored) {
                restoredShown[match.candidate] = true;
            }
        }
    }
    std::vector<std::vector<int>> found(sought.size());
    for (const Match &match : matches) {
        const Candidate &candidate = candidates[match.candidate];
        const bool form = candidate.kind == Kind::Own ||
                          (candidate.kind == Kind::Dropped && dropsVowel[candidate.sought]) ||
                          (candidate.kind == Kind::Restored && restoredShown[match.candidate]);
        std::vector<int> &of = found[candidate.sought];
        if (form && (of.empty() || of.back() != match.word)) {
            of.push_back(match.word);
        }
    }
    return found;
}

SearchIndex::SearchIndex(QList<SearchText> texts) : m_texts(std::move(texts))
{
    auto index = std::make_shared<Index>();
    // A place's words are searched for cards, combinations and a journal's entries (whose place
    // names the cards laid), and for a pair when they name both its cards: alone, a card's name
    // would make «собака» find every pair with Собака.
    const auto placeSearched = [](const SearchText &text) {
        return text.kind != SearchText::Kind::Introduction;
    };
    // The words counted first, so that the lists of them are made once at their size (the
    // distinct words at most as many, and as long), never moved as they grow.
    size_t count = 0;
    size_t characters = 0;
    const auto countWords = [&](const QString &string) {
        SearchWords::forEach(string, [&](int, int length) {
            ++count;
            characters += size_t(length);
        });
    };
    for (const SearchText &text : std::as_const(m_texts)) {
        if (placeSearched(text)) {
            countWords(text.place);
        }
        countWords(text.text);
    }
    index->tokens.reserve(count);
    index->words.reserve(count, characters);
    index->stems.reserve(count);
    index->bounds.reserve(size_t(2 * m_texts.size() + 1));
    index->sectionBounds.reserve(size_t(m_texts.size() + 1));
    index->secondCard.reserve(size_t(m_texts.size()));
    RussianStemmer stemmer;
    QString folded; // one buffer for every word
    for (const SearchText &text : std::as_const(m_texts)) {
        index->addTokens(placeSearched(text) ? text.place : QString(), stemmer, folded);
        if (text.kind == SearchText::Kind::Pair) {
            index->addSecondCard(text.place);
        } else {
            index->secondCard.push_back(std::uint32_t(index->tokens.size()));
        }
        index->addTokens(text.text, stemmer, folded);
        if (text.kind == SearchText::Kind::Card) {
            index->addSections(text.text);
        } else {
            index->sectionBounds.push_back(int(index->sections.size()));
        }
    }
    m_index = std::move(index);
}

namespace {

// The terms of a query as marks on the index's words, and the phrases' words.
struct Marked {
    std::vector<std::uint32_t> markOf; // by word: its marks in `marks`, 0 for none
    std::vector<Marks> marks{Marks()};
    std::vector<std::vector<std::uint32_t>> phrases; // by term: a phrase's or short word's words
    Terms all = 0;

    Marks &marksOf(int word)
    {
        std::uint32_t &at = markOf[size_t(word)];
        if (at == 0) {
            at = std::uint32_t(marks.size());
            marks.emplace_back();
        }
        return marks[at];
    }

    // Which terms the words hold. Each hit is told to `hit(first, last, terms)`: the words of
    // the range it takes, counted from the range's first, and the terms it is.
    template <class Hit> Held scan(Tokens range, Hit &&hit) const
    {
        Held held;
        const std::ptrdiff_t size = range.end - range.begin;
        for (std::ptrdiff_t i = 0; i < size; ++i) {
            const Token &token = range.begin[i];
            const std::uint32_t at = markOf[token.word];
            if (at == 0) {
                continue;
            }
            const Marks &mark = marks[at];
            if (mark.form) {
                held.found |= mark.form;
                held.exact |= mark.typed;
                ++held.words;
                hit(i, i, mark.form);
            }
            for (Terms starts = mark.starts; starts; starts &= starts - 1) {
                const int term = std::countr_zero(starts);
                const std::vector<std::uint32_t> &words = phrases[size_t(term)];
                const std::ptrdiff_t length = std::ptrdiff_t(words.size());
                if (size - i < length || !std::equal(words.begin(), words.end(), range.begin + i,
                                                     [](std::uint32_t word, const Token &t) {
                                                         return word == t.word;
                                                     })) {
                    continue;
                }
                // A phrase and a short word are found only in the form typed.
                held.found |= Terms(1) << term;
                held.exact |= Terms(1) << term;
                held.words += std::uint32_t(length);
                hit(i, i + length - 1, Terms(1) << term);
            }
        }
        return held;
    }
    Held scan(Tokens range) const
    {
        return scan(range, [](std::ptrdiff_t, std::ptrdiff_t, Terms) {});
    }

    // Each hit of the range, in the positions of `text`, the string its words stand in.
    Held scan(Tokens range, const QString &text, QList<SearchSpan> &hits) const
    {
        return scan(range, [&](std::ptrdiff_t first, std::ptrdiff_t last, Terms) {
            const Token &begin = range.begin[first];
            const Token &end = range.begin[last];
            hits << SearchSpan{int(begin.start),
                               int(end.start) + lengthAt(text, end.start) - int(begin.start)};
        });
    }

    // The length of the word that begins at `start`.
    static int lengthAt(const QString &text, std::uint32_t start)
    {
        qsizetype end = qsizetype(start) + 1;
        while (end < text.size() && SearchWords::continuesWord(text[end])) {
            ++end;
        }
        return int(end - qsizetype(start));
    }
};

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

// What a query looks for, kept with the index and the texts for its hits' passages.
struct SearchIndex::Hits::Query {
    Marked marked;
    std::shared_ptr<const Index> index;
    QList<SearchText> texts;
};

SearchResult SearchIndex::Hits::result(int n) const
{
    const int text = index(n);
    const SearchText &each = m_query->texts[text];
    QList<SearchSpan> hits;
    m_query->marked.scan(m_query->index->text(text), each.text, hits);
    SearchResult result;
    result.hits = merged(std::move(hits));
    SearchPassage::Cut cut = SearchPassage::around(each.text, result.hits);
    result.index = text;
    result.passage = std::move(cut.passage);
    result.marks = std::move(cut.marks);
    result.firstHit = cut.lead;
    return result;
}

QList<SearchResult> SearchIndex::find(const QString &query) const
{
    const Hits hits = match(query);
    QList<SearchResult> results;
    results.reserve(hits.size());
    for (int n = 0; n < hits.size(); ++n) {
        results << hits.result(n);
    }
    return results;
}

SearchIndex::Hits SearchIndex::match(const QString &query) const
{
    Hits hits;
    if (!m_index) {
        return hits;
    }
    const Index &index = *m_index;
    // A term typed twice is looked for once, and counts twice where a text holds it as typed.
    QList<SearchQuery::Term> terms;
    std::vector<int> weights;
    for (const SearchQuery::Term &term : SearchQuery::parse(query)) {
        const auto same = std::find_if(terms.cbegin(), terms.cend(), [&](const auto &other) {
            return other.phrase == term.phrase && other.words == term.words;
        });
        if (same == terms.cend()) {
            terms << term;
            weights.push_back(1);
        } else {
            ++weights[size_t(same - terms.cbegin())];
        }
    }
    if (terms.isEmpty()) {
        return hits;
    }

    RussianStemmer stemmer;
    auto kept = std::make_shared<Hits::Query>();
    Marked &marked = kept->marked;
    marked.markOf.assign(size_t(index.words.size()), 0);
    marked.phrases.resize(size_t(terms.size()));
    std::vector<Index::Sought> sought;
    std::vector<int> soughtTerms; // the term of each sought word
    std::vector<int> typedWords;  // the form typed of each, -1 when no text has it
    for (qsizetype t = 0; t < terms.size(); ++t) {
        const SearchQuery::Term &term = terms[t];
        marked.all |= Terms(1) << t;
        if (term.phrase || term.words.first().size() <= 2) {
            std::vector<std::uint32_t> &words = marked.phrases[size_t(t)];
            for (const QString &word : term.words) {
                const int n = index.words.find(word);
                if (n < 0) {
                    return hits;
                }
                words.push_back(std::uint32_t(n));
            }
            marked.marksOf(int(words.front())).starts |= Terms(1) << t;
        } else {
            const QString &typed = term.words.first();
            const QString stem = stemmer.stem(typed).toString();
            sought.push_back({stem, FleetingVowel::shownIn(typed, stem)});
            soughtTerms.push_back(int(t));
            typedWords.push_back(index.words.find(typed));
        }
    }
    const std::vector<std::vector<int>> forms = index.forms(sought);
    for (size_t n = 0; n < sought.size(); ++n) {
        if (forms[n].empty()) {
            return hits;
        }
        const Terms bit = Terms(1) << soughtTerms[n];
        for (const int word : forms[n]) {
            marked.marksOf(word).form |= bit;
        }
        if (typedWords[n] >= 0) {
            marked.marksOf(typedWords[n]).typed |= bit;
        }
    }

    // How much each text found says of the words: by where they stand in it (a card's name and
    // key words most, a heading every description has least; a combination's name; both cards
    // of a pair named), then by how much of its words they are (how many, of a card's
    // description), then by how many terms it holds in exactly the form typed.
    struct Found {
        int standing;
        std::uint32_t hits;  // the text's words that are the query's
        std::uint32_t words; // of how many, at least 1
        int exact;
        int text;
    };
    std::vector<Found> found;
    using Weight = CardSections::Weight;
    for (int text = 0; text < m_texts.size(); ++text) {
        const SearchText &each = m_texts[text];
        const Tokens body = index.text(text);
        const Tokens place = index.place(text);
        Held inText;
        std::array<Terms, 4> byWeight{}; // a card's terms, by the parts they stand in
        if (each.kind == SearchText::Kind::Card) {
            const Section *section = index.sectionsBegin(text);
            const Section *const last = index.sectionsEnd(text);
            const std::uint32_t first = std::uint32_t(body.begin - index.tokens.data());
            inText = marked.scan(body, [&](std::ptrdiff_t at, std::ptrdiff_t, Terms terms) {
                while (section != last && section->end <= first + std::uint32_t(at)) {
                    ++section;
                }
                if (section != last) {
                    byWeight[size_t(section->weight)] |= terms;
                }
            });
        } else {
            inText = marked.scan(body);
        }
        Held inPlace;
        bool placeCounts = each.kind == SearchText::Kind::Triad;
        if (each.kind == SearchText::Kind::Pair) {
            // Each card's name holds a word, or the place is not the pair's.
            const std::ptrdiff_t second =
                index.tokens.data() + index.secondCard[size_t(text)] - place.begin;
            Terms firstCard = 0;
            Terms secondCard = 0;
            const Held named =
                marked.scan(place, [&](std::ptrdiff_t at, std::ptrdiff_t, Terms terms) {
                    (at < second ? firstCard : secondCard) |= terms;
                });
            placeCounts = firstCard && secondCard;
            if (placeCounts) {
                inPlace = named;
            }
        } else {
            inPlace = marked.scan(place);
        }
        if ((inText.found | inPlace.found) != marked.all) {
            continue;
        }
        Found rank{0, inText.words,
                   std::uint32_t(std::max<std::ptrdiff_t>(body.end - body.begin, 1)), 0, text};
        if (each.kind == SearchText::Kind::Card) {
            const Terms key = byWeight[size_t(Weight::KeyWords)] | inPlace.found;
            const Terms general = byWeight[size_t(Weight::GeneralMeaning)] & ~key;
            const Terms prose = byWeight[size_t(Weight::Prose)] & ~(key | general);
            rank.standing =
                3 * std::popcount(key) + 2 * std::popcount(general) + std::popcount(prose);
            // Descriptions are alike in length: how often the words come is what tells them
            // apart.
            rank.words = 1;
        } else if (placeCounts) {
            // A combination's name, or both cards of a pair, is part of its text.
            rank.standing = std::popcount(inPlace.found);
            rank.hits += inPlace.words;
            rank.words += std::uint32_t(place.end - place.begin);
        }
        for (Terms held = inText.exact | inPlace.exact; held; held &= held - 1) {
            rank.exact += weights[size_t(std::countr_zero(held))];
        }
        found.push_back(rank);
    }
    std::sort(found.begin(), found.end(), [this](const Found &a, const Found &b) {
        const SearchText::Kind kindA = m_texts[a.text].kind;
        const SearchText::Kind kindB = m_texts[b.text].kind;
        if (kindA != kindB) {
            return kindA < kindB;
        }
        if (a.standing != b.standing) {
            return a.standing > b.standing;
        }
        const std::uint64_t shareA = std::uint64_t(a.hits) * b.words;
        const std::uint64_t shareB = std::uint64_t(b.hits) * a.words;
        if (shareA != shareB) {
            return shareA > shareB;
        }
        return a.exact != b.exact ? a.exact > b.exact : a.text < b.text;
    });

    hits.m_found.reserve(found.size());
    for (const Found &each : found) {
        hits.m_found.push_back(each.text);
    }
    kept->index = m_index;
    kept->texts = m_texts;
    hits.m_query = std::move(kept);
    return hits;
}
