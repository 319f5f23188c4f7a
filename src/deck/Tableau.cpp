// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "deck/Tableau.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Finds the places that stand in some relation to a given place of a layout. The constructor
// counts the full rows from the top, and inBlock and isFate divide the places by that count.
// Lookups within the block go through blockAt, whose -1 marks its edge: steps tries a set of
// offsets, ray walks one way until that -1, and the neighbours, lines and knight's moves are built
// on these two. Fate places are looked up in the layout itself, as blockAt would hide them.
QList<int> reversed(QList<int> places)
{
    std::reverse(places.begin(), places.end());
    return places;
}

} // namespace

Tableau::Tableau(const Layout &layout) : m_layout(layout), m_columns(layout.columns())
{
    const auto full = [this](int row) {
        for (int column = 0; column < m_columns; ++column) {
            if (m_layout.placeAt(row, column) < 0) {
                return false;
            }
        }
        return m_columns > 0;
    };
    // Counting stops at the first row with a gap, so a full row further down is not part of the
    // block. In «8 × 4 и 4» row 4 has no place at column 0, which leaves m_rows at 4.
    while (m_rows < m_layout.rows() && full(m_rows)) {
        ++m_rows;
    }
}

bool Tableau::inBlock(int place) const
{
    return place >= 0 && place < m_layout.places() && m_layout.cell(place).row < m_rows;
}

bool Tableau::isFate(int place) const
{
    // Not simply the opposite of inBlock: a place outside the layout is neither in the block nor a
    // card of fate.
    return place >= 0 && place < m_layout.places() && !inBlock(place);
}

int Tableau::blockAt(int row, int column) const
{
    // Only the lower edge is tested here; negative rows and columns beyond the sides get their -1
    // from placeAt.
    return row < m_rows ? m_layout.placeAt(row, column) : -1;
}

QList<int> Tableau::steps(int place, const QList<Layout::Cell> &offsets) const
{
    if (!inBlock(place)) {
        return {};
    }
    const Layout::Cell from = m_layout.cell(place);
    QList<int> places;
    for (const Layout::Cell &offset : offsets) {
        const int reached = blockAt(from.row + offset.row, from.column + offset.column);
        if (reached >= 0) {
            places.append(reached);
        }
    }
    // Places are numbered in reading order, so sorting the numbers gives that order however the
    // offsets are listed.
    std::sort(places.begin(), places.end());
    return places;
}

QList<int> Tableau::ray(int place, int rowStep, int columnStep) const
{
    QList<int> places;
    if (!inBlock(place)) {
        return places;
    }
    const Layout::Cell from = m_layout.cell(place);
    // The loop has no bound of its own and ends when a step leaves the block, so the two steps
    // must not both be 0. Places come nearest first.
    for (int step = 1;; ++step) {
        const int reached = blockAt(from.row + step * rowStep, from.column + step * columnStep);
        if (reached < 0) {
            return places;
        }
        places.append(reached);
    }
}

QList<int> Tableau::around(int place) const
{
    if (isFate(place)) {
        QList<int> beside;
        const Layout::Cell at = m_layout.cell(place);
        for (const int column : {at.column - 1, at.column + 1}) {
            if (const int other = m_layout.placeAt(at.row, column); other >= 0) {
                beside.append(other);
            }
        }
        return beside;
    }
    return steps(place, {{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}, {1, 0}, {1, 1}});
}

QList<int> Tableau::fateRow(int place, bool toTheLeft) const
{
    const Layout::Cell at = m_layout.cell(place);
    QList<int> row;
    // The place itself is left out on both sides. In «8 × 4 и 4» place 33 lies at column 3, so its
    // left is {32} and its right {34, 35}.
    const int from = toTheLeft ? 0 : at.column + 1;
    const int to = toTheLeft ? at.column : m_layout.columns();
    for (int column = from; column < to; ++column) {
        if (const int other = m_layout.placeAt(at.row, column); other >= 0) {
            row.append(other);
        }
    }
    return row;
}

QList<int> Tableau::left(int place) const
{
    // The ray runs away from the place and is turned round to read from the left: for place 12 of
    // «4 ряда по 9» it gives 11, 10, 9, and the result is 9, 10, 11.
    return isFate(place) ? fateRow(place, true) : reversed(ray(place, 0, -1));
}

QList<int> Tableau::right(int place) const
{
    return isFate(place) ? fateRow(place, false) : ray(place, 0, 1);
}

QList<int> Tableau::above(int place) const
{
    return reversed(ray(place, -1, 0));
}

QList<int> Tableau::below(int place) const
{
    return ray(place, 1, 0);
}

QList<int> Tableau::fallingDiagonal(int place) const
{
    return reversed(ray(place, -1, -1)) + ray(place, 1, 1);
}

QList<int> Tableau::risingDiagonal(int place) const
{
    // The upper right half comes first, as higher rows are read first. Place 12 of «4 ряда по 9»
    // gives 4, then 20 and 28.
    return reversed(ray(place, -1, 1)) + ray(place, 1, -1);
}

QList<int> Tableau::knightMoves(int place) const
{
    return steps(place, {{-2, -1}, {-2, 1}, {-1, -2}, {-1, 2}, {1, -2}, {1, 2}, {2, -1}, {2, 1}});
}

int Tableau::mirrorLeftRight(int place) const
{
    if (!inBlock(place)) {
        return -1;
    }
    const Layout::Cell at = m_layout.cell(place);
    const int mirror = blockAt(at.row, m_columns - 1 - at.column);
    // With nine columns, column 4 mirrors to 9 - 1 - 4 = 4, the place itself, which counts as no
    // mirror.
    return mirror == place ? -1 : mirror;
}

int Tableau::mirrorTopBottom(int place) const
{
    if (!inBlock(place)) {
        return -1;
    }
    const Layout::Cell at = m_layout.cell(place);
    const int mirror = blockAt(m_rows - 1 - at.row, at.column);
    return mirror == place ? -1 : mirror;
}

int Tableau::mirrorThroughCentre(int place) const
{
    if (!inBlock(place)) {
        return -1;
    }
    const Layout::Cell at = m_layout.cell(place);
    // Both coordinates are turned: in «4 ряда по 9» place 12, at row 1 and column 3, goes to row 2
    // and column 5, place 23.
    const int mirror = blockAt(m_rows - 1 - at.row, m_columns - 1 - at.column);
    return mirror == place ? -1 : mirror;
}

std::optional<int> Tableau::distance(int from, int to) const
{
    if (!inBlock(from) || !inBlock(to)) {
        return std::nullopt;
    }
    const Layout::Cell a = m_layout.cell(from);
    const Layout::Cell b = m_layout.cell(to);
    return std::max(std::abs(a.row - b.row), std::abs(a.column - b.column));
}

bool Tableau::isNear(int place, int other) const
{
    // Works for cards of fate too, where distance gives none; a place is not near itself.
    return around(place).contains(other);
}

QList<int> Tableau::corners() const
{
    if (m_rows == 0) {
        return {};
    }
    // The list has four entries even when corners coincide: a single row of five gives 0, 4, 0, 4.
    return {blockAt(0, 0), blockAt(0, m_columns - 1), blockAt(m_rows - 1, 0),
            blockAt(m_rows - 1, m_columns - 1)};
}

QList<int> Tableau::centre() const
{
    // An odd count has one middle line, an even count two.
    const auto middle = [](int count) {
        return count % 2 == 1 ? QList<int>{count / 2} : QList<int>{count / 2 - 1, count / 2};
    };
    QList<int> places;
    // This must come before middle is used, which would turn a count of 0 into the lines -1 and 0.
    if (m_rows == 0) {
        return places;
    }
    for (const int row : middle(m_rows)) {
        for (const int column : middle(m_columns)) {
            // Four rows of nine have middle rows 1 and 2 and middle column 4, so the centre is 13
            // and 22; four rows of eight give 11, 12, 19 and 20.
            places.append(blockAt(row, column));
        }
    }
    return places;
}

QList<int> Tableau::fate() const
{
    QList<int> places;
    for (int place = 0; place < m_layout.places(); ++place) {
        if (isFate(place)) {
            places.append(place);
        }
    }
    return places;
}
