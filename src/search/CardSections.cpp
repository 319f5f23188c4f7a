// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "search/CardSections.h"

namespace {

// A heading is at most this long; a line of prose, or a list of key words, is longer or ends
// in punctuation.
constexpr qsizetype kHeadingLength = 60;

bool isBlank(QStringView line)
{
    return line.trimmed().isEmpty();
}

bool isHeading(QStringView line)
{
    const QStringView title = line.trimmed();
    return !title.isEmpty() && title.size() <= kHeadingLength && title.back().isLetterOrNumber();
}

// What the section under a heading holds.
CardSections::Weight sectionUnder(QStringView heading)
{
    const QStringView title = heading.trimmed();
    if (title.compare(u"Ключевые слова", Qt::CaseInsensitive) == 0) {
        return CardSections::Weight::KeyWords;
    }
    if (title.compare(u"Общее значение", Qt::CaseInsensitive) == 0) {
        return CardSections::Weight::GeneralMeaning;
    }
    return CardSections::Weight::Prose;
}

} // namespace

std::vector<CardSections::Part> CardSections::of(const QString &description)
{
    std::vector<Part> parts;
    const qsizetype size = description.size();
    Weight weight = Weight::Prose; // of the prose before the first heading
    qsizetype partStart = 0;
    bool afterBlank = true; // the text's start counts as a blank line before it
    qsizetype start = 0;
    while (start < size) {
        qsizetype end = description.indexOf(u'\n', start);
        if (end < 0) {
            end = size;
        }
        const QStringView line = QStringView(description).sliced(start, end - start);
        const qsizetype next = end + 1;
        qsizetype nextEnd = next < size ? description.indexOf(u'\n', next) : -1;
        if (nextEnd < 0) {
            nextEnd = size;
        }
        const bool textUnder =
            next < size && !isBlank(QStringView(description).sliced(next, nextEnd - next));
        if (afterBlank && textUnder && isHeading(line)) {
            if (start > partStart) {
                parts.push_back({start, weight});
            }
            parts.push_back({end, Weight::Heading});
            partStart = end;
            weight = sectionUnder(line);
        }
        afterBlank = isBlank(line);
        start = next;
    }
    if (size > partStart) {
        parts.push_back({size, weight});
    }
    return parts;
}
