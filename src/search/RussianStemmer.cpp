// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "search/RussianStemmer.h"

#include <QStringDecoder>
#include <QStringEncoder>

#include <libstemmer.h>

RussianStemmer::RussianStemmer() : m_stemmer(sb_stemmer_new("russian", "UTF_8")) {}

RussianStemmer::~RussianStemmer()
{
    if (m_stemmer) {
        sb_stemmer_delete(m_stemmer);
    }
}

QStringView RussianStemmer::stem(QStringView word)
{
    if (!m_stemmer) {
        return word;
    }
    // At most three bytes of UTF-8 for each unit of UTF-16.
    m_utf8.resize(size_t(word.size()) * 3);
    QStringEncoder encoder(QStringEncoder::Utf8, QStringConverter::Flag::Stateless);
    char *end = encoder.appendToBuffer(m_utf8.data(), word);
    const auto *stemmed = sb_stemmer_stem(
        m_stemmer, reinterpret_cast<const sb_symbol *>(m_utf8.data()), int(end - m_utf8.data()));
    if (!stemmed) {
        return word;
    }
    const QByteArrayView bytes(reinterpret_cast<const char *>(stemmed),
                               sb_stemmer_length(m_stemmer));
    // No more units of UTF-16 than bytes of UTF-8.
    m_stem.resize(bytes.size());
    QStringDecoder decoder(QStringDecoder::Utf8, QStringConverter::Flag::Stateless);
    const QChar *stemEnd = decoder.appendToBuffer(m_stem.data(), bytes);
    return QStringView(m_stem.constData(), stemEnd - m_stem.constData());
}
