// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "support/GivenTexts.h"

// Holds fixed tables as function-local statics: each is built on its first call and returned by
// const reference, so callers share one copy. The pair set is derived from the list of equal
// texts, so a cell added there joins the set too; the triad positions stand alone. Cells are
// ordered: «подарок от друга» stands at {9, 18} and again at {18, 9}.
const QList<QPair<QString, QList<GivenTexts::Cell>>> &GivenTexts::equalTexts()
{
    static const QList<QPair<QString, QList<Cell>>> texts = {
        {QStringLiteral("приятная компания"), {{2, 20}, {2, 21}}},
        {QStringLiteral("мудрость"), {{7, 30}, {33, 7}}},
        {QStringLiteral("конец черной полосы"), {{8, 31}, {17, 2}}},
        {QStringLiteral("взятка"), {{9, 14}, {14, 34}}},
        {QStringLiteral("подарок от друга"), {{9, 18}, {18, 9}}},
        {QStringLiteral("изощренная хитрость"), {{12, 14}, {14, 30}}},
        {QStringLiteral("мнительность"), {{12, 32}, {23, 12}}},
        {QStringLiteral("божий дар"), {{13, 30}, {30, 31}}},
        {QStringLiteral("лесть"), {{14, 9}, {24, 14}}},
        {QStringLiteral("влиятельный друг"), {{15, 18}, {18, 15}}},
        {QStringLiteral("жертва"), {{17, 23}, {36, 30}}},
        {QStringLiteral("письмо от друга"), {{18, 27}, {27, 18}}},
        {QStringLiteral(" высокие цели"), {{19, 16}, {21, 16}}},
        {QStringLiteral("тайное дело или союз"), {{25, 26}, {26, 25}}},
        {QStringLiteral("луч надежды"), {{31, 2}, {36, 2}}},
    };
    return texts;
}

const QSet<QPair<int, int>> &GivenTexts::pairCells()
{
    static const QSet<QPair<int, int>> cells = [] {
        QSet<QPair<int, int>> given;
        for (int c = 1; c <= 36; ++c) {
            given.insert({1, c});
        }
        // Cells that come neither from row 1 nor from the equal texts. (6, 36) needs its own entry
        // beside (36, 6), since the set compares ordered pairs.
        given << QPair(2, 1) << QPair(36, 6) << QPair(6, 36) << QPair(4, 18);
        for (const auto &entry : equalTexts()) {
            for (const Cell &cell : entry.second) {
                given.insert({cell.first, cell.second});
            }
        }
        return given;
    }();
    return cells;
}

const QSet<int> &GivenTexts::triadRows()
{
    static const QSet<int> rows{0, 1, 27, 63, 66, 67};
    return rows;
}
