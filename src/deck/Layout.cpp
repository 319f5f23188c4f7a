// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "deck/Layout.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace {

// Turns lists of cells into numbered places and answers which place lies where. The factories only
// supply cells, a name and a key; the constructor cleans and sorts the cells, so that a place's
// number is its index in m_cells, and builds m_grid as the way back from cell to place. Runs and
// the centre are found through placeAt, so gaps in the grid need no care of their own there.
constexpr int kSquareSide = 3;

// Rows of the given lengths, each centred under the longest.
QList<Layout::Cell> centredRows(std::initializer_list<int> lengths)
{
    // The list of lengths must not be empty: std::max has no answer for an empty one.
    const int widest = std::max(lengths);
    QList<Layout::Cell> cells;
    int row = 0;
    for (const int length : lengths) {
        // Whole cells only: a row of 4 under 8 starts at (8 - 4) / 2 = 2, and an odd spare cell is
        // left on the right.
        const int indent = (widest - length) / 2;
        for (int column = 0; column < length; ++column) {
            cells.append({row, indent + column});
        }
        ++row;
    }
    return cells;
}

// The runs of two places or more along `lines` lines of `length` cells each, where `at(line, i)`
// is the place in the line's cell i, -1 for none.
template <class At> QList<QList<int>> runsAlong(int lines, int length, At at)
{
    QList<QList<int>> runs;
    for (int line = 0; line < lines; ++line) {
        QList<int> run;
        // A step past the line's end closes its last run.
        for (int i = 0; i <= length; ++i) {
            const int place = i < length ? at(line, i) : -1;
            if (place >= 0) {
                run.append(place);
                continue;
            }
            // Cells 0, 1, -1, 2 give the one run {0, 1}: the gap closes it, and the lone 2 is
            // dropped at the line's end.
            if (run.size() >= 2) {
                runs.append(run);
            }
            run.clear();
        }
    }
    return runs;
}

} // namespace

Layout::Layout(const QString &name, QList<Cell> cells, QString key)
    : m_name(name), m_key(std::move(key)), m_cells(std::move(cells))
{
    const auto readingOrder = [](const Cell &a, const Cell &b) {
        return a.row != b.row ? a.row < b.row : a.column < b.column;
    };
    // Negative cells go before the grid is filled, where they would give a wrong or negative
    // index.
    m_cells.removeIf([](const Cell &cell) { return cell.row < 0 || cell.column < 0; });
    std::sort(m_cells.begin(), m_cells.end(), readingOrder);
    // std::unique drops only equal neighbours, so the sort has to come first.
    m_cells.erase(std::unique(m_cells.begin(), m_cells.end()), m_cells.end());
    for (const Cell &cell : std::as_const(m_cells)) {
        m_rows = std::max(m_rows, cell.row + 1);
        m_columns = std::max(m_columns, cell.column + 1);
    }
    m_grid = QList<int>(qsizetype(m_rows) * m_columns, -1);
    for (int place = 0; place < places(); ++place) {
        const Cell &cell = m_cells.at(place);
        // The slot counts empty cells and the place does not: in «8 × 4 и 4» the cell at row 4,
        // column 2 is slot 4 * 8 + 2 = 34 but place 32.
        m_grid[qsizetype(cell.row) * m_columns + cell.column] = place;
    }
}

Layout Layout::line(int places)
{
    const int length = std::clamp(places, kShortestLine, kLongestLine);
    QList<Cell> cells;
    for (int column = 0; column < length; ++column) {
        cells.append({0, column});
    }
    // Name and key are made from the clamped length, so fromKey can read back the key of a line
    // asked for with 12 places: it is "line-9".
    return Layout(QStringLiteral("Линия из %1 карт").arg(length), cells,
                  QStringLiteral("line-%1").arg(length));
}

Layout Layout::square()
{
    QList<Cell> cells;
    for (int row = 0; row < kSquareSide; ++row) {
        for (int column = 0; column < kSquareSide; ++column) {
            cells.append({row, column});
        }
    }
    return Layout(QStringLiteral("Квадрат 3×3"), cells, QStringLiteral("square"));
}

Layout Layout::tableau9x4()
{
    return Layout(QStringLiteral("4 ряда по 9"), centredRows({9, 9, 9, 9}),
                  QStringLiteral("tableau-9x4"));
}

Layout Layout::tableau8x4and4()
{
    return Layout(QStringLiteral("8 × 4 и 4"), centredRows({8, 8, 8, 8, 4}),
                  QStringLiteral("tableau-8x4-4"));
}

std::optional<Layout> Layout::fromKey(QStringView key)
{
    if (key == u"square") {
        return square();
    }
    if (key == u"tableau-9x4") {
        return tableau9x4();
    }
    if (key == u"tableau-8x4-4") {
        return tableau8x4and4();
    }
    if (key.startsWith(u"line-")) {
        bool ok = false;
        const int places = key.sliced(5).toInt(&ok);
        // Writing the key anew and comparing leaves one spelling for each line: "line-05" parses
        // as 5 but is refused.
        if (ok && places >= kShortestLine && places <= kLongestLine &&
            key == QStringLiteral("line-%1").arg(places)) {
            return line(places);
        }
    }
    return std::nullopt;
}

int Layout::placeAt(int row, int column) const
{
    // The column needs its own test: column -1 of row 1 would otherwise read the last cell of row
    // 0.
    if (row < 0 || row >= m_rows || column < 0 || column >= m_columns) {
        return -1;
    }
    return m_grid.at(qsizetype(row) * m_columns + column);
}

QList<QList<int>> Layout::rowRuns() const
{
    return runsAlong(m_rows, m_columns, [this](int row, int i) { return placeAt(row, i); });
}

QList<QList<int>> Layout::columnRuns() const
{
    return runsAlong(m_columns, m_rows, [this](int column, int i) { return placeAt(i, column); });
}

int Layout::centre() const
{
    // An even count has no single middle line. In the square the answer is placeAt(1, 1), place 4;
    // a grid with a gap in the middle still gives -1.
    if (m_rows < 3 || m_columns < 3 || m_rows % 2 == 0 || m_columns % 2 == 0) {
        return -1;
    }
    return placeAt(m_rows / 2, m_columns / 2);
}
