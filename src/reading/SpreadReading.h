// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "reading/Reading.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Spread;

// The reading of a spread: each card with its place and key words, each pair of neighbours in
// a row or column with the pair table's meaning, each fixed combination that lies side by side
// in a row or column, and the centre card of a layout that has a centre.
class SpreadReading {
public:
    // A card's description as the data folder holds it; nothing when it cannot be read.
    using Description = std::function<std::optional<QString>(int card)>;

    // The paragraph under the heading «Ключевые слова», its lines joined; empty when the text
    // has no such heading or nothing under it.
    static QString keyWords(const QString &description);

    // The key words of the card's description, cut short for a line of a reading; empty when
    // the description cannot be read or has none.
    static QString cardWords(const Description &description, int card);

    // A pair of neighbours as a reading gives it, «Клевер → Корабль: …» with the pair table's
    // meaning. The table has no row for Мужчина or Женщина: a pair that begins with one is read
    // from the other card's side, as that card beside the querent.
    static QString pairText(int first, int second);

    // A combination of the triad table whose cards lie side by side: its position in the table
    // and the places it lies at, in the order of their run.
    struct Laid {
        int position = -1;
        QList<int> places;
        bool operator==(const Laid &) const = default;
    };

    // The combinations whose cards lie side by side, in any order, within one run of the
    // layout's rows or columns; in the order the runs are read, rows first, each once.
    static QList<Laid> combinationsLaid(const Spread &spread);
    // Their positions in the triad table alone.
    static QList<int> combinations(const Spread &spread);

    // The whole reading; empty while no card is laid. A layout of one row reads its pairs as
    // «Пары соседей», one of several rows under «Пары в строках» and «Пары в столбцах».
    static Reading build(const Spread &spread, const Description &description);
};
