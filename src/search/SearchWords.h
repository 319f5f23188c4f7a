// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringView>

// How the search sees words, alike in the texts and in what a user types. A word is a run of
// letters and digits; a stress mark or a soft hyphen within it belongs to it, and anything
// else parts words, a hyphen too («из-за» is «из» and «за», side by side).
namespace SearchWords {

// Calls `word(start, length)` for each word of the text, in order.
template <class Visit> void forEach(QStringView text, Visit word);

bool isHyphen(QChar c);

// The word as it is compared: lower case, «ё» as «е», stress marks and soft hyphens dropped.
// Appends to `folded`, so that a caller can reuse one buffer for many words.
void fold(QStringView word, QString &folded);
QString fold(QStringView word);

// What a word begins with: a letter or a digit (or half of a character beyond the first plane).
inline bool startsWord(QChar c)
{
    const char16_t u = c.unicode();
    // Russian letters and plain ASCII are most of what the texts hold: no table is needed.
    if (u >= 0x0410 && u <= 0x044F) {
        return true;
    }
    if (u < 0x80) {
        return (u >= u'0' && u <= u'9') || ((u | 0x20) >= u'a' && (u | 0x20) <= u'z');
    }
    return c.isLetterOrNumber() || c.isSurrogate();
}

// What a word goes on with: those, and a stress mark or a soft hyphen.
inline bool continuesWord(QChar c)
{
    return startsWord(c) || (c.unicode() >= 0x80 && (c.isMark() || c.unicode() == 0x00AD));
}

} // namespace SearchWords

template <class Visit> void SearchWords::forEach(QStringView text, Visit word)
{
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        if (!startsWord(text[i])) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < size && continuesWord(text[i])) {
            ++i;
        }
        word(int(start), int(i - start));
    }
}
