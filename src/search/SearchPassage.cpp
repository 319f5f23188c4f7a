// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "search/SearchPassage.h"

#include <algorithm>
#include <vector>

namespace {

// How much of the text a passage takes, and how much of it stands before the first hit: enough
// to read the hit in its sentence, short enough for one line of the results' list.
constexpr qsizetype kLength = 150;
constexpr qsizetype kBefore = 45;

// Where a cut passage must not begin or end: it would open on a comma or end on a dash.
bool isLoose(QChar c)
{
    return c.isSpace() || QStringView(u",;:-–—").contains(c);
}

// A heading is at most this long; a line of prose wrapped by hand is longer.
constexpr qsizetype kHeadingLength = 60;

// Whether the line that ends just before `lineEnd` (a line break) is a heading: short, ending
// in a letter or a digit, and followed by a line that begins with a capital.
bool endsHeading(const QString &text, qsizetype lineEnd)
{
    if (lineEnd == 0) {
        return false;
    }
    const qsizetype start = text.lastIndexOf(u'\n', lineEnd - 1) + 1;
    qsizetype last = lineEnd;
    while (last > start && text[last - 1].isSpace()) {
        --last;
    }
    if (last == start || lineEnd - start > kHeadingLength || !text[last - 1].isLetterOrNumber()) {
        return false;
    }
    qsizetype next = lineEnd;
    while (next < text.size() && text[next].isSpace()) {
        ++next;
    }
    return next < text.size() && text[next].isUpper();
}

// Whether position `at` lies in a heading.
bool inHeading(const QString &text, qsizetype at)
{
    const qsizetype lineEnd = text.indexOf(u'\n', at);
    return lineEnd >= 0 && endsHeading(text, lineEnd);
}

} // namespace

SearchPassage::Cut SearchPassage::around(const QString &text, const QList<SearchSpan> &hits)
{
    const qsizetype size = text.size();
    SearchSpan lead = hits.isEmpty() ? SearchSpan{0, 0} : hits.first();
    for (const SearchSpan &hit : hits) {
        if (!inHeading(text, hit.start)) {
            lead = hit;
            break;
        }
    }
    const qsizetype hitStart = lead.start;
    const qsizetype hitEnd = hitStart + lead.length;

    qsizetype from =
        std::clamp(std::min(hitStart - kBefore, size - kLength), qsizetype(0), hitStart);
    qsizetype to = std::max(std::min(from + kLength, size), hitEnd);
    // Cut between words: a word the window splits is left out, unless it is the hit's own.
    if (from > 0 && !text[from - 1].isSpace()) {
        while (from < hitStart && !text[from].isSpace()) {
            ++from;
        }
    }
    if (to < size && !text[to].isSpace()) {
        while (to > hitEnd && !text[to - 1].isSpace()) {
            --to;
        }
    }
    // Spaces and line breaks at either end are not part of the passage; what is cut away is
    // worth an ellipsis only when it holds more than they.
    while (from < hitStart && text[from].isSpace()) {
        ++from;
    }
    while (to > hitEnd && text[to - 1].isSpace()) {
        --to;
    }
    qsizetype before = from;
    while (before > 0 && text[before - 1].isSpace()) {
        --before;
    }
    qsizetype after = to;
    while (after < size && text[after].isSpace()) {
        ++after;
    }
    const bool cutBefore = before > 0;
    const bool cutAfter = after < size;
    if (cutBefore) {
        while (from < hitStart && isLoose(text[from])) {
            ++from;
        }
    }
    if (cutAfter) {
        while (to > hitEnd && isLoose(text[to - 1])) {
            --to;
        }
    }
    // Never between the two halves of a character beyond the first plane.
    if (from > 0 && from < size && text[from].isLowSurrogate()) {
        ++from;
    }
    if (to > from && to < size && text[to].isLowSurrogate()) {
        --to;
    }

    Cut cut;
    cut.lead = lead;
    // Where each character of the window stands in the passage.
    std::vector<qsizetype> at(size_t(to - from + 1));
    cut.passage.reserve(to - from + 2);
    if (cutBefore) {
        cut.passage += u'…';
    }
    for (qsizetype i = from; i < to; ++i) {
        at[size_t(i - from)] = cut.passage.size();
        const QChar c = text[i];
        if (!c.isSpace()) {
            cut.passage += c;
        } else if (c == u'\n' && endsHeading(text, i)) {
            if (cut.passage.endsWith(u' ')) {
                cut.passage.chop(1);
            }
            cut.passage += QStringLiteral(". ");
        } else if (!cut.passage.endsWith(u' ')) {
            cut.passage += u' ';
        }
    }
    at[size_t(to - from)] = cut.passage.size();
    if (cutAfter) {
        cut.passage += u'…';
    }

    for (const SearchSpan &hit : hits) {
        const qsizetype start = std::max(qsizetype(hit.start), from);
        const qsizetype end = std::min(qsizetype(hit.start) + hit.length, to);
        if (start < end) {
            const qsizetype passageStart = at[size_t(start - from)];
            cut.marks << SearchSpan{int(passageStart), int(at[size_t(end - from)] - passageStart)};
        }
    }
    return cut;
}
