// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QString>

struct sb_stemmer;

// The Snowball stemmer for Russian: a word reduced to the part its forms share («деньгами»,
// «деньги» → «деньг»). It expects a lower-case word and folds nothing itself. One stemmer
// serves one thread at a time.
class RussianStemmer {
public:
    RussianStemmer();
    ~RussianStemmer();
    RussianStemmer(const RussianStemmer &) = delete;
    RussianStemmer &operator=(const RussianStemmer &) = delete;

    // The stem as UTF-8; the word itself should the library fail (it can only run out of
    // memory).
    QByteArray stem(const QByteArray &utf8Word);
    QByteArray stem(const QString &word) { return stem(word.toUtf8()); }

private:
    sb_stemmer *m_stemmer;
};
