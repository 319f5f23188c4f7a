// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "search/SearchWords.h"

bool SearchWords::isHyphen(QChar c)
{
    return c == u'-' || c == u'\u2010' || c == u'\u2011';
}

void SearchWords::fold(QStringView word, QString &folded)
{
    for (const QChar c : word) {
        const char16_t u = c.unicode();
        if (u >= 0x0430 && u <= 0x044F) {
            folded.append(c);
        } else if (u >= 0x0410 && u <= 0x042F) {
            folded.append(QChar(char16_t(u + 0x20)));
        } else if (u == u'ё' || u == u'Ё') {
            folded.append(u'е');
        } else if (u == 0x00AD || c.isMark()) {
            // A soft hyphen or a stress mark is not part of the word as it is compared.
        } else {
            folded.append(c.isSurrogate() ? c : c.toLower());
        }
    }
}

QString SearchWords::fold(QStringView word)
{
    QString folded;
    folded.reserve(word.size());
    fold(word, folded);
    return folded;
}
