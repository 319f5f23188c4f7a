// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// Where the places of a spread lie: each place is a cell of a grid of rows and columns, and the
// places are numbered in reading order, row by row from the top and each row from the left,
// counted from 0. What a reading makes of neighbours, rows and the centre it asks of the cells,
// so a layout of any grid is read the same way.
class Layout {
public:
    struct Cell {
        int row = 0;
        int column = 0;
        bool operator==(const Cell &) const = default;
    };

    static constexpr int kShortestLine = 2;
    static constexpr int kLongestLine = 9;

    // No places.
    Layout() = default;
    // The places at `cells` (rows and columns counted from 0), in any order; a cell named twice
    // is one place, and one at a negative row or column none. The key names the layout where
    // it is kept (a journal's entry): it stays when the name a reader sees changes.
    Layout(const QString &name, QList<Cell> cells, QString key = {});

    // One row of `places` (2 to 9; out of range is brought within it): "Линия из 5 карт".
    static Layout line(int places);
    // Three rows of three: "Квадрат 3×3".
    static Layout square();
    // The whole deck on the table, for the big tableau: four rows of nine, "4 ряда по 9".
    static Layout tableau9x4();
    // Four rows of eight and a fifth of four under their middle (columns 2 to 5): "8 × 4 и 4".
    // The row of four holds the cards of fate.
    static Layout tableau8x4and4();

    // The layout a key names: "line-2" to "line-9", "square", "tableau-9x4", "tableau-8x4-4";
    // none for another key.
    static std::optional<Layout> fromKey(QStringView key);

    const QString &name() const { return m_name; }
    const QString &key() const { return m_key; }
    int places() const { return int(m_cells.size()); }
    int rows() const { return m_rows; }
    int columns() const { return m_columns; }
    Cell cell(int place) const { return m_cells.at(place); }
    // The place in that cell; -1 for a cell that holds none or lies outside the grid.
    int placeAt(int row, int column) const;

    // The runs of neighbouring places, each a list of places: a run goes through cells side by
    // side as far as it can, and only runs of two places or more are given. Along rows: each
    // left to right, the rows from the top; along columns: each top to bottom, the columns
    // from the left.
    QList<QList<int>> rowRuns() const;
    QList<QList<int>> columnRuns() const;

    // The place in the middle of the grid, when the grid has an odd number of rows and of
    // columns, at least three of each; -1 otherwise, and so for every line.
    int centre() const;

    bool operator==(const Layout &) const = default;

private:
    QString m_name;
    QString m_key;
    QList<Cell> m_cells;
    int m_rows = 0;
    int m_columns = 0;
    // The place in each cell, row by row; -1 for none.
    QList<int> m_grid;
};
