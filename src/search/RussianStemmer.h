// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringView>

#include <string>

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

    // The word's stem, valid until the next call; the word itself should the library fail
    // (it can only run out of memory).
    QStringView stem(QStringView word);

private:
    sb_stemmer *m_stemmer;
    // Kept from word to word, so that stemming allocates nothing once they are long enough.
    std::string m_utf8;
    QString m_stem;
};
