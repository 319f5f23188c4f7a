// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "tables/SearchWords.h"

namespace {
constexpr char16_t kSoftHyphen = 0x00AD;
} // namespace

bool SearchWords::isWordCharacter(QChar c)
{
    // A letter beyond the first plane comes as two surrogates; both belong to the word.
    return c.isLetterOrNumber() || c.isMark() || c == kSoftHyphen || c.isSurrogate();
}

bool SearchWords::isHyphen(QChar c)
{
    return c == u'-' || c == u'\u2010' || c == u'\u2011';
}

void SearchWords::fold(QStringView word, QString &folded)
{
    for (const QChar c : word) {
        if (c.isMark() || c == kSoftHyphen) {
            continue;
        }
        const QChar lower = c.isSurrogate() ? c : c.toLower();
        folded.append(lower == u'ё' ? QChar(u'е') : lower);
    }
}

QString SearchWords::fold(QStringView word)
{
    QString folded;
    folded.reserve(word.size());
    fold(word, folded);
    return folded;
}
