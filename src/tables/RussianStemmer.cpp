// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "tables/RussianStemmer.h"

#include <libstemmer.h>

// Holds one libstemmer handle, made here and freed in the destructor; stem() hands the word back
// unchanged when the handle or the result is null.
RussianStemmer::RussianStemmer() : m_stemmer(sb_stemmer_new("russian", "UTF_8")) {}

RussianStemmer::~RussianStemmer()
{
    if (m_stemmer) {
        sb_stemmer_delete(m_stemmer);
    }
}

QByteArray RussianStemmer::stem(const QByteArray &utf8Word)
{
    if (!m_stemmer) {
        return utf8Word;
    }
    const sb_symbol *stemmed = sb_stemmer_stem(
        m_stemmer, reinterpret_cast<const sb_symbol *>(utf8Word.constData()), int(utf8Word.size()));
    if (!stemmed) {
        return utf8Word;
    }
    // Copied out, as the library's buffer is overwritten by the next word.
    return QByteArray(reinterpret_cast<const char *>(stemmed), sb_stemmer_length(m_stemmer));
}
