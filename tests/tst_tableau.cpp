// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The big tableau's geometry over both of its layouts: what lies around a place, along its row,
// column and diagonals, a knight's move away and in its mirrors, how far places lie apart, and
// the cards of fate read apart from the table. The expected places are counted on the grid by
// hand: in «4 ряда по 9» place = 9 × row + column, in «8 × 4 и 4» place = 8 × row + column for
// the block and 32 to 35 for the row of fate under its columns 2 to 5.
#include "deck/Layout.h"
#include "deck/Tableau.h"

#include <QtTest>

namespace {

using Places = QList<int>;
// A place and its distance from the row's place; -1 for none.
using Distances = QList<QPair<int, int>>;

} // namespace

class TableauTest : public QObject {
    Q_OBJECT

private slots:
    void relations_data();
    void relations();
    void frame();
};

void TableauTest::relations_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<int>("place");
    QTest::addColumn<bool>("fate");
    QTest::addColumn<Places>("around");
    QTest::addColumn<Places>("left");
    QTest::addColumn<Places>("right");
    QTest::addColumn<Places>("above");
    QTest::addColumn<Places>("below");
    QTest::addColumn<Places>("falling");
    QTest::addColumn<Places>("rising");
    QTest::addColumn<Places>("knights");
    // Left–right, top–bottom, through the centre.
    QTest::addColumn<Places>("mirrors");
    QTest::addColumn<Distances>("distances");

    const Layout nine = Layout::tableau9x4();
    const Layout eight = Layout::tableau8x4and4();

    QTest::newRow("9×4, the top left corner")
        << nine << 0 << false << Places{1, 9, 10} << Places{} << Places{1, 2, 3, 4, 5, 6, 7, 8}
        << Places{} << Places{9, 18, 27} << Places{10, 20, 30} << Places{} << Places{11, 19}
        << Places{8, 27, 35} << Distances{{35, 8}, {13, 4}, {0, 0}};
    // The middle column is its own mirror from left to right.
    QTest::newRow("9×4, the top edge in the middle column")
        << nine << 4 << false << Places{3, 5, 12, 13, 14} << Places{0, 1, 2, 3}
        << Places{5, 6, 7, 8} << Places{} << Places{13, 22, 31} << Places{14, 24, 34}
        << Places{12, 20, 28} << Places{11, 15, 21, 23} << Places{-1, 31, 31}
        << Distances{{31, 3}, {0, 4}};
    QTest::newRow("9×4, the upper place of the centre")
        << nine << 13 << false << Places{3, 4, 5, 12, 14, 21, 22, 23} << Places{9, 10, 11, 12}
        << Places{14, 15, 16, 17} << Places{4} << Places{22, 31} << Places{3, 23, 33}
        << Places{5, 21, 29} << Places{2, 6, 20, 24, 30, 32} << Places{-1, 22, 22}
        << Distances{{22, 1}, {35, 4}};
    QTest::newRow("9×4, the bottom edge beside a corner")
        << nine << 28 << false << Places{18, 19, 20, 27, 29} << Places{27}
        << Places{29, 30, 31, 32, 33, 34, 35} << Places{1, 10, 19} << Places{} << Places{18}
        << Places{4, 12, 20} << Places{9, 11, 21} << Places{34, 1, 7} << Distances{{0, 3}, {8, 7}};
    QTest::newRow("8×4 и 4, the top right corner")
        << eight << 7 << false << Places{6, 14, 15} << Places{0, 1, 2, 3, 4, 5, 6} << Places{}
        << Places{} << Places{15, 23, 31} << Places{} << Places{14, 21, 28} << Places{13, 22}
        << Places{0, 31, 24} << Distances{{24, 7}, {32, -1}};
    QTest::newRow("8×4 и 4, the left edge")
        << eight << 16 << false << Places{8, 9, 17, 24, 25} << Places{}
        << Places{17, 18, 19, 20, 21, 22, 23} << Places{0, 8} << Places{24} << Places{25}
        << Places{2, 9} << Places{1, 10, 26} << Places{23, 8, 15} << Distances{{7, 7}, {20, 4}};
    // The cards of fate lie under its column and diagonals, and two knight's moves away: none
    // of them counts.
    QTest::newRow("8×4 и 4, a place of the centre")
        << eight << 19 << false << Places{10, 11, 12, 18, 20, 26, 27, 28} << Places{16, 17, 18}
        << Places{20, 21, 22, 23} << Places{3, 11} << Places{27} << Places{1, 10, 28}
        << Places{5, 12, 26} << Places{2, 4, 9, 13, 25, 29} << Places{20, 11, 12}
        << Distances{{12, 1}, {0, 3}, {33, -1}};
    QTest::newRow("8×4 и 4, a card of fate")
        << eight << 33 << true << Places{32, 34} << Places{32} << Places{34, 35} << Places{}
        << Places{} << Places{} << Places{} << Places{} << Places{-1, -1, -1}
        << Distances{{19, -1}, {32, -1}, {33, -1}};
    QTest::newRow("8×4 и 4, the last card of fate")
        << eight << 35 << true << Places{34} << Places{32, 33, 34} << Places{} << Places{}
        << Places{} << Places{} << Places{} << Places{} << Places{-1, -1, -1}
        << Distances{{29, -1}};
    QTest::newRow("8×4 и 4, the bottom row over the first card of fate")
        << eight << 26 << false << Places{17, 18, 19, 25, 27} << Places{24, 25}
        << Places{27, 28, 29, 30, 31} << Places{2, 10, 18} << Places{} << Places{8, 17}
        << Places{5, 12, 19} << Places{9, 11, 16, 20} << Places{29, 2, 5}
        << Distances{{0, 3}, {32, -1}, {31, 5}};
}

void TableauTest::relations()
{
    QFETCH(Layout, layout);
    QFETCH(int, place);
    QFETCH(bool, fate);
    QFETCH(Places, around);
    QFETCH(Places, left);
    QFETCH(Places, right);
    QFETCH(Places, above);
    QFETCH(Places, below);
    QFETCH(Places, falling);
    QFETCH(Places, rising);
    QFETCH(Places, knights);
    QFETCH(Places, mirrors);
    QFETCH(Distances, distances);

    const Tableau tableau(layout);
    QCOMPARE(tableau.isFate(place), fate);
    QCOMPARE(tableau.around(place), around);
    QCOMPARE(tableau.left(place), left);
    QCOMPARE(tableau.right(place), right);
    QCOMPARE(tableau.above(place), above);
    QCOMPARE(tableau.below(place), below);
    QCOMPARE(tableau.fallingDiagonal(place), falling);
    QCOMPARE(tableau.risingDiagonal(place), rising);
    QCOMPARE(tableau.knightMoves(place), knights);
    QCOMPARE((Places{tableau.mirrorLeftRight(place), tableau.mirrorTopBottom(place),
                     tableau.mirrorThroughCentre(place)}),
             mirrors);
    for (const auto &[other, steps] : distances) {
        QCOMPARE(tableau.distance(place, other).value_or(-1), steps);
        QCOMPARE(tableau.distance(other, place).value_or(-1), steps);
    }
    // A mirror's mirror is the place again; near is one step, and only one step, away.
    const QList<int (Tableau::*)(int) const> mirrorsOf = {
        &Tableau::mirrorLeftRight, &Tableau::mirrorTopBottom, &Tableau::mirrorThroughCentre};
    for (const auto mirror : mirrorsOf) {
        if (const int across = (tableau.*mirror)(place); across >= 0) {
            QCOMPARE((tableau.*mirror)(across), place);
        }
    }
    for (int other = 0; other < layout.places(); ++other) {
        QCOMPARE(tableau.isNear(place, other), around.contains(other));
        if (!fate) {
            QCOMPARE(tableau.distance(place, other) == 1, around.contains(other));
        }
    }
    QVERIFY(tableau.around(-1).isEmpty() && tableau.right(36).isEmpty());
    QVERIFY(!tableau.distance(place, 36) && tableau.mirrorLeftRight(-1) == -1);
}

void TableauTest::frame()
{
    const Tableau nine(Layout::tableau9x4());
    QCOMPARE(nine.rows(), 4);
    QCOMPARE(nine.columns(), 9);
    QCOMPARE(nine.corners(), (Places{0, 8, 27, 35}));
    QCOMPARE(nine.centre(), (Places{13, 22}));
    QCOMPARE(nine.fate(), Places{});

    const Tableau eight(Layout::tableau8x4and4());
    QCOMPARE(eight.rows(), 4);
    QCOMPARE(eight.columns(), 8);
    QCOMPARE(eight.corners(), (Places{0, 7, 24, 31}));
    QCOMPARE(eight.centre(), (Places{11, 12, 19, 20}));
    QCOMPARE(eight.fate(), (Places{32, 33, 34, 35}));
}

QTEST_GUILESS_MAIN(TableauTest)
#include "tst_tableau.moc"
