// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "deck/CardNames.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <array>

// The written cells of the pair table, read from its data files: one file per first card,
// a line per cell, "first<TAB>second<TAB>meaning". What is a rule rather than a text stays
// with PairMeanings: the same card twice, the refusal of Мужчина and Женщина as a first card,
// and the column of Женщина showing the text written for that of Мужчина (the querent's own
// card).
class PairTable {
public:
    struct Source {
        QString name;     // how messages call the file
        QByteArray bytes; // its UTF-8 text
    };

    // Reads the files of the rows with texts. Any fault (a wrong number of fields, a card
    // outside 1 to 36, a cell that is not written or is written twice, an empty text, a
    // missing cell) is listed in errors() with its file and line.
    static PairTable parse(const QList<Source> &sources);

    // The table built into the program, read once, on first use.
    static const PairTable &builtIn();
    // The files the program holds, in row order.
    static QList<Source> builtInSources();

    const QStringList &errors() const { return m_errors; }

    // The meaning written for (first, second); for Женщина as the second card the one written
    // for Мужчина. Null where nothing is written: the diagonal, the rows of the querent's cards,
    // numbers outside the deck.
    QString cell(int first, int second) const;

    static bool isRefusedRow(int first) { return isQuerentCard(first); }

private:
    static constexpr qsizetype index(int first, int second)
    {
        return qsizetype(first - 1) * kCardCount + (second - 1);
    }

    // The decoded files, which the cells point into.
    QList<QString> m_texts;
    std::array<QStringView, kCardCount * kCardCount> m_cells;
    QStringList m_errors;
};
