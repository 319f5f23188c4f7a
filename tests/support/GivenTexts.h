// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QPair>
#include <QSet>
#include <QString>

// The texts of the tables that were given from the start and stay exactly as they are,
// spaces and old spellings included. Tests of our own writing leave them out.
namespace GivenTexts {

struct Cell {
    int first;
    int second;
};

// Texts that stand in exactly two cells.
const QList<QPair<QString, QList<Cell>>> &equalTexts();

// Every pair cell whose text was given: row 1, the equal texts and a few more.
const QSet<QPair<int, int>> &pairCells();

// Positions of the triad table whose meanings were given.
const QSet<int> &triadRows();

} // namespace GivenTexts
