// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The houses of the big tableau: their file read house by house, its faults named with their
// line, and the built-in texts whole and in form.
#include "meanings/HouseTable.h"

#include <QtTest>

namespace {

const QString kName = QStringLiteral("houses.tsv");

// A whole table of houses, a header of notes above it: house n on line n + 2.
QList<QByteArray> wholeFile()
{
    // These two notes put house n at index n + 1 of the list and on line n + 2 of the file; the
    // index sums in the tests below rest on there being exactly two.
    QList<QByteArray> lines{"# The houses of a test.", "#"};
    for (int house = 1; house <= HouseTable::kHouseCount; ++house) {
        // One arg() call fills every %1, so the number, the theme and the meaning of a line all
        // carry the same house.
        lines << QStringLiteral("%1\tТема %1\tЗначение дома %1.").arg(house).toUtf8();
    }
    return lines;
}

} // namespace

// Each test starts from wholeFile(), spoils at most one thing in it and compares the whole list of
// errors, so an extra complaint fails as surely as a lost one. Only builtInHouses() reads the
// texts compiled into the program.
class HouseTableTest : public QObject {
    Q_OBJECT

private slots:
    void wholeFileReads();
    void faultsNameTheirLine_data();
    void faultsNameTheirLine();
    void housesOutOfOrder();
    void builtInHouses();
};

void HouseTableTest::wholeFileReads()
{
    // The closing line feed must not count as one more, empty line; the other tests join without
    // it, so both endings are covered.
    const HouseTable::Parsed parsed = HouseTable::parse(kName, wholeFile().join('\n') + '\n');
    QCOMPARE(parsed.errors, QStringList{});
    QCOMPARE(parsed.houses.size(), 36);
    QCOMPARE(parsed.houses.at(0),
             (HouseTable::House{QStringLiteral("Тема 1"), QStringLiteral("Значение дома 1.")}));
    QCOMPARE(parsed.houses.at(35).theme, QStringLiteral("Тема 36"));
}

void HouseTableTest::faultsNameTheirLine_data()
{
    QTest::addColumn<int>("house");              // whose line is replaced
    QTest::addColumn<QByteArray>("replacement"); // null: the line is removed
    // %1: the line's number, %2: the next one's.
    QTest::addColumn<QStringList>("errors");
    // This message has no line number, as a missing house has no line. A refused line leaves its
    // house missing, so most rows expect both errors.
    const QString missing5 = QStringLiteral("houses.tsv: house 5 is missing");
    QTest::newRow("a valid edit") << 5 << QByteArray("5\tДом\tКрепость.") << QStringList{};
    QTest::newRow("two fields")
        << 5 << QByteArray("5\tДом")
        << QStringList{"houses.tsv:%1: 2 fields; a line is house<TAB>theme<TAB>meaning", missing5};
    QTest::newRow("four fields")
        << 5 << QByteArray("5\tДом\tКрепость.\tЕщё.")
        << QStringList{"houses.tsv:%1: 4 fields; a line is house<TAB>theme<TAB>meaning", missing5};
    QTest::newRow("house 0") << 5 << QByteArray("0\tДом\tКрепость.")
                             << QStringList{"houses.tsv:%1: house «0» is not one of 1 to 36",
                                            missing5};
    QTest::newRow("house beyond the deck")
        << 5 << QByteArray("37\tДом\tКрепость.")
        << QStringList{"houses.tsv:%1: house «37» is not one of 1 to 36", missing5};
    QTest::newRow("a leading zero")
        << 5 << QByteArray("05\tДом\tКрепость.")
        << QStringList{"houses.tsv:%1: house «05» is not one of 1 to 36", missing5};
    QTest::newRow("house given twice")
        << 5 << QByteArray("6\tДом\tКрепость.")
        << QStringList{"houses.tsv:%2: house 6 is given twice; first on line %1", missing5};
    // A lone space counts as empty. The house was still seen, so it is not called missing as well,
    // here and in the next row.
    QTest::newRow("empty theme") << 5 << QByteArray("5\t \tКрепость.")
                                 << QStringList{"houses.tsv:%1: an empty theme or meaning"};
    QTest::newRow("empty meaning")
        << 5 << QByteArray("5\tДом\t") << QStringList{"houses.tsv:%1: an empty theme or meaning"};
    QTest::newRow("a carriage return")
        << 5 << QByteArray("5\tДом\tКрепость.\r")
        << QStringList{"houses.tsv:%1: the line ends in a carriage return; the files end lines "
                       "in LF",
                       missing5};
    QTest::newRow("not UTF-8") << 5 << QByteArray("5\t\xc4\xee\xec\tКрепость.")
                               << QStringList{"houses.tsv:%1: the line is not UTF-8", missing5};
    // The null array takes the line out altogether; an empty one would leave a blank line in its
    // place.
    QTest::newRow("last house missing")
        << 36 << QByteArray() << QStringList{"houses.tsv: house 36 is missing"};
}

void HouseTableTest::faultsNameTheirLine()
{
    QFETCH(int, house);
    QFETCH(QByteArray, replacement);
    QFETCH(QStringList, errors);
    QList<QByteArray> lines = wholeFile();
    const int at = house + 1;
    if (replacement.isNull()) {
        lines.removeAt(at);
    } else {
        lines[at] = replacement;
    }
    const HouseTable::Parsed parsed = HouseTable::parse(kName, lines.join('\n'));
    for (QString &error : errors) {
        error.replace(QStringLiteral("%1"), QString::number(at + 1))
            .replace(QStringLiteral("%2"), QString::number(at + 2));
    }
    QCOMPARE(parsed.errors, errors);
    if (errors.isEmpty()) {
        QCOMPARE(parsed.houses.at(house - 1).meaning, QStringLiteral("Крепость."));
    } else {
        // A house that was refused or left out still has its place, holding an empty House, so the
        // houses after it keep their index.
        QCOMPARE(parsed.houses.at(house - 1), HouseTable::House{});
    }
}

void HouseTableTest::housesOutOfOrder()
{
    // Houses 4 and 5 change places: lines 6 and 7.
    QList<QByteArray> lines = wholeFile();
    // Index 5 is house 4 and index 6 house 5. Only the line that steps back is named, and its
    // house is kept all the same.
    lines.swapItemsAt(5, 6);
    const HouseTable::Parsed parsed = HouseTable::parse(kName, lines.join('\n'));
    QCOMPARE(parsed.errors,
             QStringList{QStringLiteral("houses.tsv:7: house 4 after 5: the houses go in order")});
    QCOMPARE(parsed.houses.at(3).theme, QStringLiteral("Тема 4"));
}

void HouseTableTest::builtInHouses()
{
    QVERIFY(!HouseTable::house(0) && !HouseTable::house(37));
    const HouseTable::Parsed parsed = HouseTable::parse(kName, HouseTable::builtInFile());
    QCOMPARE(parsed.errors, QStringList{});
    for (int house = 1; house <= HouseTable::kHouseCount; ++house) {
        const std::optional<HouseTable::House> read = HouseTable::house(house);
        QVERIFY(read);
        // The theme and the meaning go into one arg() call, so a percent sign in the theme cannot
        // be taken for a place to fill.
        const QByteArray where = QStringLiteral("house %1: «%2» «%3»")
                                     .arg(house)
                                     .arg(read->theme, read->meaning)
                                     .toUtf8();
        QVERIFY2(read->theme == read->theme.trimmed() && read->theme.at(0).isUpper() &&
                     !read->theme.endsWith(u'.'),
                 where);
        QVERIFY2(read->meaning == read->meaning.trimmed() && read->meaning.at(0).isUpper() &&
                     read->meaning.endsWith(u'.') && !read->meaning.contains(QStringLiteral("  ")),
                 where);
        QVERIFY2(!read->meaning.contains(u'"'), where);
    }
}

QTEST_GUILESS_MAIN(HouseTableTest)
#include "tst_housetable.moc"
