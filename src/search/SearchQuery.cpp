// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "search/SearchQuery.h"

#include "search/SearchWords.h"

namespace {

// The quotes a phrase may stand in, each with those that close it; typed by hand, a pair
// does not always match («„…”»), and a phrase left open runs to the end.
QStringView closersOf(QChar opening)
{
    switch (opening.unicode()) {
    case u'«':
        return u"»";
    case u'„':
    case u'“':
        return u"“”";
    case u'”':
        return u"”";
    case u'"':
        return u"\"";
    default:
        return {};
    }
}

// The words of an unquoted stretch: a word alone, or the parts of a hyphenated word joined.
void addWords(QStringView part, QList<SearchQuery::Term> &terms)
{
    qsizetype end = -1; // of the word before, while a hyphen may join the next to it
    SearchWords::forEach(part, [&](int start, int length) {
        const bool joined = end >= 0 && start == end + 1 && SearchWords::isHyphen(part[end]);
        if (joined) {
            terms.last().phrase = true;
        } else {
            terms.append(SearchQuery::Term());
        }
        terms.last().words << SearchWords::fold(part.sliced(start, length));
        end = start + length;
    });
}

} // namespace

SearchQuery::Bound SearchQuery::bound(QStringView query)
{
    Bound bound;
    const qsizetype size = query.size();
    qsizetype i = 0;
    while (i < size) {
        if (!SearchWords::startsWord(query[i])) {
            ++i;
            continue;
        }
        while (i < size && SearchWords::continuesWord(query[i])) {
            ++i;
        }
        if (bound.words == kMaxWords || i > kMaxCharacters) {
            bound.cut = true;
            return bound;
        }
        ++bound.words;
        bound.length = i;
    }
    // Nothing left out: the quotes and the rest after the last word count as they are.
    bound.length = size;
    return bound;
}

QList<SearchQuery::Term> SearchQuery::parse(const QString &query)
{
    QList<Term> terms;
    const QStringView text = QStringView(query).first(bound(query).length);
    qsizetype from = 0;
    while (from < text.size()) {
        qsizetype opening = from;
        while (opening < text.size() && closersOf(text[opening]).isEmpty()) {
            ++opening;
        }
        addWords(text.sliced(from, opening - from), terms);
        if (opening == text.size()) {
            break;
        }
        const QStringView closers = closersOf(text[opening]);
        qsizetype closing = opening + 1;
        while (closing < text.size() && !closers.contains(text[closing])) {
            ++closing;
        }
        Term phrase;
        phrase.phrase = true;
        SearchWords::forEach(
            text.sliced(opening + 1, closing - opening - 1), [&](int start, int length) {
                phrase.words << SearchWords::fold(text.sliced(opening + 1 + start, length));
            });
        if (!phrase.words.isEmpty()) {
            terms << phrase;
        }
        from = closing + 1;
    }
    return terms;
}
