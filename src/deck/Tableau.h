// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "deck/Layout.h"

#include <QList>

#include <optional>

// The geometry of the big tableau, where the whole deck lies on the table: for a place, the
// places around it, along its row, its column and its diagonals, a knight's move away and
// across the table as in a mirror, and how far two places lie apart; the table's corners, its
// centre and its cards of fate.
//
// The table is the block of full rows from the top of the layout: four rows of nine in «4 ряда
// по 9», of eight in «8 × 4 и 4». Places below the block, the short row of «8 × 4 и 4», are the
// cards of fate: they are read apart, so they are no neighbours, row, column, diagonal, knight's
// move or mirror of a place of the block, nor the block of them; among themselves they are a
// row. Places are counted from 0, as in the layout; a place outside it has no relations.
class Tableau {
public:
    explicit Tableau(const Layout &layout);

    const Layout &layout() const { return m_layout; }
    // The block's rows and columns.
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }

    bool isFate(int place) const;

    // Every list is in reading order: row by row from the top, each row from the left.
    // The eight places around (the king's neighbourhood), fewer at an edge; for a card of fate,
    // the cards of fate beside it.
    QList<int> around(int place) const;
    // Along the row: to the left (what passes) and to the right (what comes).
    QList<int> left(int place) const;
    QList<int> right(int place) const;
    // Along the column: above (what is on the mind) and below (what is underfoot).
    QList<int> above(int place) const;
    QList<int> below(int place) const;
    // The diagonals through the place, as far as the table goes, the place itself left out:
    // the one that falls from the top left to the bottom right, and the one that rises from the
    // bottom left to the top right.
    QList<int> fallingDiagonal(int place) const;
    QList<int> risingDiagonal(int place) const;
    // The places a knight's move away: one step one way and two the other.
    QList<int> knightMoves(int place) const;
    // The place across the middle of the table: from left to right (the same row), from top to
    // bottom (the same column), and through the centre (both). -1 for a card of fate, and for a
    // place that is its own mirror (the middle column of nine).
    int mirrorLeftRight(int place) const;
    int mirrorTopBottom(int place) const;
    int mirrorThroughCentre(int place) const;

    // King's steps between two places of the block (the larger of the rows' and the columns'
    // difference); none when either is a card of fate or outside the layout.
    std::optional<int> distance(int from, int to) const;
    // Whether `other` lies among the places around `place`.
    bool isNear(int place, int other) const;

    // The block's corners: top left, top right, bottom left, bottom right.
    QList<int> corners() const;
    // The middle of the block: its middle rows' middle columns, one or two of each.
    QList<int> centre() const;
    // The cards of fate, left to right; none in «4 ряда по 9».
    QList<int> fate() const;

private:
    bool inBlock(int place) const;
    // The place of the block at that cell; -1 outside it.
    int blockAt(int row, int column) const;
    // The places of the block reached from the place by the given steps, in reading order.
    QList<int> steps(int place, const QList<Layout::Cell> &offsets) const;
    // The cards of fate in the row of one, to its left or to its right, left to right.
    QList<int> fateRow(int place, bool toTheLeft) const;
    // The places from the place on along a direction, as far as the block goes.
    QList<int> ray(int place, int rowStep, int columnStep) const;

    Layout m_layout;
    int m_rows = 0;
    int m_columns = 0;
};
