// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Spread;

// The reading of a spread, written out as the text the page shows and copies: each card with
// its place and key words, each pair of neighbours with the pair table's meaning, each fixed
// combination that lies side by side in a row or column, and in a square its centre card.
class SpreadReading {
public:
    // A card's description as the data folder holds it; nothing when it cannot be read.
    using Description = std::function<std::optional<QString>(int card)>;

    // The paragraph under the heading «Ключевые слова», its lines joined; empty when the text
    // has no such heading or nothing under it.
    static QString keyWords(const QString &description);

    // The positions in the triad table of the combinations whose cards lie side by side, in
    // any order, within one run of the spread; in the order the runs are read, each once.
    static QList<int> combinations(const Spread &spread);

    // The whole reading; empty while no card is laid.
    static QString build(const Spread &spread, const Description &description);
};
