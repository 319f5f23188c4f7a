// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "tables/SearchIndex.h"

#include <QString>
#include <QStringView>

// How the search sees words, alike in the texts and in what a user types. A word is a run of
// letters and digits; a stress mark or a soft hyphen within it belongs to it, and anything
// else parts words, a hyphen too («из-за» is «из» and «за», side by side).
namespace SearchWords {

// Calls `word(start, length)` for each word of the text, in order.
template <class Visit> void forEach(QStringView text, Visit word);

bool isWordCharacter(QChar c);
bool isHyphen(QChar c);

// The word as it is compared: lower case, «ё» as «е», stress marks and soft hyphens dropped.
// Appends to `folded`, so that a caller can reuse one buffer for many words.
void fold(QStringView word, QString &folded);
QString fold(QStringView word);

} // namespace SearchWords

template <class Visit> void SearchWords::forEach(QStringView text, Visit word)
{
    const qsizetype size = text.size();
    qsizetype i = 0;
    while (i < size) {
        if (!text[i].isLetterOrNumber() && !text[i].isSurrogate()) {
            ++i;
            continue;
        }
        const qsizetype start = i;
        while (i < size && isWordCharacter(text[i])) {
            ++i;
        }
        word(int(start), int(i - start));
    }
}
