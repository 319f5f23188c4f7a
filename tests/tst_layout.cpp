// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// Layouts as grids of places: where each place lies, which places stand side by side along the
// rows and the columns, and which is the centre; for the lines and the square the page offers,
// and for grids whose rows differ in length.
#include "deck/Layout.h"
#include "deck/Spread.h"

#include <QtTest>

#include <algorithm>

namespace {

using Runs = QList<QList<int>>;
using Cell = Layout::Cell;

// Rows of the given lengths, each centred on the longest.
Layout centredRows(const QList<int> &lengths, const QString &name = QStringLiteral("Ряды"),
                   const QString &key = {})
{
    const int widest = *std::max_element(lengths.begin(), lengths.end());
    QList<Cell> cells;
    for (int row = 0; row < lengths.size(); ++row) {
        const int indent = (widest - lengths.at(row)) / 2;
        for (int column = 0; column < lengths.at(row); ++column) {
            cells.append({row, indent + column});
        }
    }
    return Layout(name, cells, key);
}

} // namespace

class LayoutTest : public QObject {
    Q_OBJECT

private slots:
    void grid_data();
    void grid();
    void cellsInAnyOrder();
    void keys_data();
    void keys();
    void spreadKeepsWhatFits();
};

void LayoutTest::grid_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QList<Cell>>("cells");
    QTest::addColumn<Runs>("rowRuns");
    QTest::addColumn<Runs>("columnRuns");
    QTest::addColumn<int>("centre");

    QTest::newRow("a line of 5") << Layout::line(5) << QStringLiteral("Линия из 5 карт") << 1 << 5
                                 << QList<Cell>{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}}
                                 << Runs{{0, 1, 2, 3, 4}} << Runs{} << -1;
    QTest::newRow("a line too short is one of 2")
        << Layout::line(1) << QStringLiteral("Линия из 2 карт") << 1 << 2
        << QList<Cell>{{0, 0}, {0, 1}} << Runs{{0, 1}} << Runs{} << -1;
    QTest::newRow("a line too long is one of 9")
        << Layout::line(12) << QStringLiteral("Линия из 9 карт") << 1 << 9
        << QList<Cell>{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {0, 4}, {0, 5}, {0, 6}, {0, 7}, {0, 8}}
        << Runs{{0, 1, 2, 3, 4, 5, 6, 7, 8}} << Runs{} << -1;
    QTest::newRow("the square") << Layout::square() << QStringLiteral("Квадрат 3×3") << 3 << 3
                                << QList<Cell>{{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 1},
                                               {1, 2}, {2, 0}, {2, 1}, {2, 2}}
                                << Runs{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}}
                                << Runs{{0, 3, 6}, {1, 4, 7}, {2, 5, 8}} << 4;
    // A short last row under the middle of the others: the columns beside it end a row early,
    // and an even number of rows has no centre.
    QTest::newRow("rows of 4, 4 and 2 centred")
        << centredRows({4, 4, 2}) << QStringLiteral("Ряды") << 3 << 4
        << QList<Cell>{{0, 0}, {0, 1}, {0, 2}, {0, 3}, {1, 0},
                       {1, 1}, {1, 2}, {1, 3}, {2, 1}, {2, 2}}
        << Runs{{0, 1, 2, 3}, {4, 5, 6, 7}, {8, 9}} << Runs{{0, 4}, {1, 5, 8}, {2, 6, 9}, {3, 7}}
        << -1;
    // Four rows of 8 and a last of 4 in their middle: 36 places, as many as the deck has cards.
    QTest::newRow("rows of 8 and a last of 4 centred")
        << centredRows({8, 8, 8, 8, 4}) << QStringLiteral("Ряды") << 5 << 8 <<
        [] {
            QList<Cell> cells;
            for (int row = 0; row < 4; ++row) {
                for (int column = 0; column < 8; ++column) {
                    cells.append({row, column});
                }
            }
            cells << Cell{4, 2} << Cell{4, 3} << Cell{4, 4} << Cell{4, 5};
            return cells;
        }()
        << Runs{{0, 1, 2, 3, 4, 5, 6, 7},
                {8, 9, 10, 11, 12, 13, 14, 15},
                {16, 17, 18, 19, 20, 21, 22, 23},
                {24, 25, 26, 27, 28, 29, 30, 31},
                {32, 33, 34, 35}}
        << Runs{{0, 8, 16, 24},      {1, 9, 17, 25},      {2, 10, 18, 26, 32}, {3, 11, 19, 27, 33},
                {4, 12, 20, 28, 34}, {5, 13, 21, 29, 35}, {6, 14, 22, 30},     {7, 15, 23, 31}}
        << -1;
    // A gap in a row and in a column splits their runs, and a place alone is no run; the
    // middle of the grid holds no place, so there is no centre.
    QTest::newRow("a cross with its middle empty")
        << Layout(QStringLiteral("Крест"),
                  {{0, 2}, {1, 2}, {2, 0}, {2, 1}, {2, 3}, {2, 4}, {3, 2}, {4, 2}})
        << QStringLiteral("Крест") << 5 << 5
        << QList<Cell>{{0, 2}, {1, 2}, {2, 0}, {2, 1}, {2, 3}, {2, 4}, {3, 2}, {4, 2}}
        << Runs{{2, 3}, {4, 5}} << Runs{{0, 1}, {6, 7}} << -1;
    // Three rows by five: the middle cell lies on the stem.
    QTest::newRow("a T") << Layout(QStringLiteral("Т"),
                                   {{0, 2}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}})
                         << QStringLiteral("Т") << 3 << 5
                         << QList<Cell>{{0, 2}, {1, 2}, {2, 0}, {2, 1}, {2, 2}, {2, 3}, {2, 4}}
                         << Runs{{2, 3, 4, 5, 6}} << Runs{{0, 1, 4}} << 1;
}

void LayoutTest::grid()
{
    QFETCH(Layout, layout);
    QFETCH(QString, name);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QList<Cell>, cells);
    QFETCH(Runs, rowRuns);
    QFETCH(Runs, columnRuns);
    QFETCH(int, centre);

    QCOMPARE(layout.name(), name);
    QCOMPARE(layout.places(), int(cells.size()));
    QCOMPARE(layout.rows(), rows);
    QCOMPARE(layout.columns(), columns);
    for (int place = 0; place < layout.places(); ++place) {
        QVERIFY(layout.cell(place) == cells.at(place));
    }
    // Every cell of the grid and one beyond each edge: a place's cell gives the place back,
    // any other cell none.
    for (int row = -1; row <= rows; ++row) {
        for (int column = -1; column <= columns; ++column) {
            QCOMPARE(layout.placeAt(row, column), int(cells.indexOf(Cell{row, column})));
        }
    }
    QCOMPARE(layout.rowRuns(), rowRuns);
    QCOMPARE(layout.columnRuns(), columnRuns);
    QCOMPARE(layout.centre(), centre);
}

void LayoutTest::cellsInAnyOrder()
{
    // The places are numbered in reading order whatever order the cells come in; a cell named
    // twice is one place, a cell outside the grid none.
    const Layout given(QStringLiteral("Два ряда"),
                       {{1, 1}, {0, 1}, {1, 0}, {0, 0}, {0, 1}, {-1, 0}, {0, -2}});
    const Layout ordered(QStringLiteral("Два ряда"), {{0, 0}, {0, 1}, {1, 0}, {1, 1}});
    QCOMPARE(given.places(), 4);
    QVERIFY(given.cell(1) == (Cell{0, 1}));
    QVERIFY(given == ordered);
    QVERIFY(!(given == Layout(QStringLiteral("Квадрат"), {{0, 0}, {0, 1}, {1, 0}, {1, 1}})));
    QVERIFY(Layout::line(3) == Layout::line(3));
    QVERIFY(!(Layout::line(3) == Layout::line(4)));
}

void LayoutTest::keys_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<std::optional<Layout>>("layout");
    QTest::newRow("line-2") << QStringLiteral("line-2") << std::optional(Layout::line(2));
    QTest::newRow("line-9") << QStringLiteral("line-9") << std::optional(Layout::line(9));
    QTest::newRow("square") << QStringLiteral("square") << std::optional(Layout::square());
    QTest::newRow("tableau-9x4") << QStringLiteral("tableau-9x4")
                                 << std::optional(centredRows({9, 9, 9, 9},
                                                              QStringLiteral("4 ряда по 9"),
                                                              QStringLiteral("tableau-9x4")));
    // The grid of the row «rows of 8 and a last of 4 centred» above.
    QTest::newRow("tableau-8x4-4")
        << QStringLiteral("tableau-8x4-4")
        << std::optional(centredRows({8, 8, 8, 8, 4}, QStringLiteral("8 × 4 и 4"),
                                     QStringLiteral("tableau-8x4-4")));
    for (const char *unknown : {"line-1", "line-10", "line-02", "line-", "Square", "tableau",
                                "tableau-9x4 ", "tableau-8x4", "spiral-7", ""}) {
        QTest::newRow(unknown) << QString::fromLatin1(unknown) << std::optional<Layout>();
    }
}

// A journal's entry names its layout by key, and the key gives the layout back.
void LayoutTest::keys()
{
    QFETCH(QString, key);
    QFETCH(std::optional<Layout>, layout);
    const std::optional<Layout> found = Layout::fromKey(key);
    QCOMPARE(found.has_value(), layout.has_value());
    if (layout) {
        QVERIFY(*found == *layout);
        QCOMPARE(found->key(), key);
    }
}

void LayoutTest::spreadKeepsWhatFits()
{
    Spread spread(Layout::square());
    for (int card = 1; card <= 9; ++card) {
        QVERIFY(spread.lay(card));
    }
    QVERIFY(spread.isFull());
    QVERIFY(!spread.lay(10));
    spread.setLayout(Layout::line(4));
    QCOMPARE(spread.cards(), (QList<int>{1, 2, 3, 4}));
    QVERIFY(spread.isFull());
    QVERIFY(spread.layout() == Layout::line(4));
    QCOMPARE(spread.name(), QStringLiteral("Линия из 4 карт"));
    spread.setLayout(centredRows({4, 4, 2}));
    QCOMPARE(spread.places(), 10);
    QVERIFY(!spread.isFull());
    QCOMPARE(spread.placeOf(4), 3);
    QCOMPARE(spread.placeOf(5), -1);
}

QTEST_GUILESS_MAIN(LayoutTest)
#include "tst_layout.moc"
