// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The built-in table of combinations: its invariants, its quoted meanings and their form.
#include "deck/CardNames.h"
#include "meanings/TriadTable.h"

#include "support/GivenTexts.h"

#include <QSet>
#include <QStringEncoder>
#include <QtTest>

#include <algorithm>

namespace {

// How a card is written in an entry name.
QString nameIn(int card)
{
    // Entry names spell these two cards differently from cardName(); row 33, for one, ends in
    // «Сад» for card 20.
    switch (card) {
    case 12:
        return QStringLiteral("Совы");
    case 20:
        return QStringLiteral("Сад");
    default:
        return cardName(card);
    }
}

} // namespace

// Checks the table from two sides. The first tests read it through row() and entryNames(), against
// quoted rows and against rules that hold for the whole list. The later ones take the text of
// builtInFile(), damage one line or swap two, and compare the errors that parse() returns, line
// numbers included.
class TriadTableTest : public QObject {
    Q_OBJECT

private slots:
    void rowsByPosition_data();
    void rowsByPosition();
    void quotedMeanings_data();
    void quotedMeanings();
    void invariants();
    void namesSpellTheirCards();
    void formOfEveryMeaning();
    void dataFileReads();
    void faultsNameTheirLine_data();
    void faultsNameTheirLine();
    void rowsOutOfOrder();
};

void TriadTableTest::rowsByPosition_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("cards");
    QTest::newRow("0") << 0 << QStringLiteral("Всадник+Собака+Письмо") << QList<int>{1, 18, 27};
    QTest::newRow("2") << 2 << QStringLiteral("Клевер+Крысы+Коса") << QList<int>{2, 23, 10};
    QTest::newRow("14") << 14 << QStringLiteral("Метла+Совы+Якорь") << QList<int>{11, 12, 35};
    QTest::newRow("33") << 33 << QStringLiteral("Гора+Ключ+Сад") << QList<int>{21, 33, 20};
    QTest::newRow("52") << 52 << QStringLiteral("Мужчина+Башня+Женщина") << QList<int>{28, 19, 29};
    QTest::newRow("66") << 66 << QStringLiteral("Крест+Луна+Якорь") << QList<int>{36, 32, 35};
    QTest::newRow("67") << 67 << QStringLiteral("Дом+метла+крысы+ключ")
                        << QList<int>{4, 11, 23, 33};
}

void TriadTableTest::rowsByPosition()
{
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QList<int>, cards);
    const auto triad = TriadTable::row(position);
    // Must come before the lines below, which dereference the result.
    QVERIFY(triad);
    QCOMPARE(triad->name, name);
    QCOMPARE(triad->cards, cards);
    // The list's index and the row's position are the same number; the page relies on that to find
    // the meaning of the entry picked.
    QCOMPARE(TriadTable::entryNames().at(position), name);
    // A position outside 0 to 67 gives an empty result. -1 is also the index the combo box has
    // when nothing is picked.
    QVERIFY(!TriadTable::row(-1));
    QVERIFY(!TriadTable::row(68));
}

void TriadTableTest::quotedMeanings_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("meaning");
    QTest::newRow("0") << 0
                       << QStringLiteral("Мысли родственной души о вас. Светлые новости от него. "
                                         "Возможен приезд или по крайней мере телефонный звонок.");
    QTest::newRow("1") << 1 << QStringLiteral("Сила воли приведёт к счастью.");
    QTest::newRow("27, the longest")
        << 27
        << QStringLiteral("Заоблачные, романтическо-возвышенные наивные мечты и стремления сквозь "
                          "горы препятствий. Изменение планов сообразно с новыми духовными "
                          "проектами.");
    QTest::newRow("63 with its leading space") << 63 << QStringLiteral(" Упущенные возможности.");
    QTest::newRow("66 with two trailing spaces")
        << 66
        << QStringLiteral("Предрассудки, суеверия, догмы, атавизм, упорства на ложных путях.  ");
    QTest::newRow("67") << 67 << QStringLiteral("Крупная кража в доме (квартире)");
}

void TriadTableTest::quotedMeanings()
{
    QFETCH(int, position);
    QFETCH(QString, meaning);
    QCOMPARE(TriadTable::row(position)->meaning, meaning);
}

void TriadTableTest::invariants()
{
    // The number is written out here, so that a row added or lost is noticed even if kRowCount
    // changes with it.
    QCOMPARE(TriadTable::entryNames().size(), 68);
    QSet<QList<int>> sets;
    QSet<int> used;
    QList<int> previous;
    for (int p = 0; p < TriadTable::kRowCount; ++p) {
        const QList<int> cards = TriadTable::row(p)->cards;
        QCOMPARE(cards.size(), p == 67 ? 4 : 3);
        // Sorting a copy puts equal cards side by side and gives the same key to the same cards in
        // another order: 2, 23, 10 becomes 2, 10, 23. Two rows with the same cards would therefore
        // clash in the set.
        QList<int> set = cards;
        std::sort(set.begin(), set.end());
        QVERIFY2(std::adjacent_find(set.begin(), set.end()) == set.end(),
                 qPrintable(QString::number(p)));
        QVERIFY2(!sets.contains(set), qPrintable(QString::number(p)));
        sets.insert(set);
        for (int card : cards) {
            QVERIFY(isCardNumber(card));
            used.insert(card);
        }
        // Rows 0 to 66 ascend by their cards as written, compared from the first card on. Row 67
        // stands outside that order: it begins with 4, after row 66 with 36.
        if (p > 0 && p < 67) {
            QVERIFY2(previous < cards, qPrintable(QString::number(p)));
        }
        previous = cards;
    }
    // Each number was checked to be a card's, so a full count means that no card of the deck is
    // absent from the table.
    QCOMPARE(used.size(), kCardCount);
}

void TriadTableTest::namesSpellTheirCards()
{
    for (int p = 0; p < TriadTable::kRowCount; ++p) {
        const auto triad = TriadTable::row(p);
        QStringList names;
        for (int i = 0; i < triad->cards.size(); ++i) {
            QString name = nameIn(triad->cards[i]);
            // The last row writes its names in lower case after the first: «Дом+метла+крысы+ключ».
            if (p == 67 && i > 0) {
                name[0] = name[0].toLower();
            }
            names << name;
        }
        QCOMPARE(triad->name, names.join(u'+'));
    }
}

void TriadTableTest::formOfEveryMeaning()
{
    const QString allowed = QStringLiteral(" ,.;:-()\"«»—");
    QStringEncoder to1251("windows-1251");
    QSet<QString> seen;
    for (int p = 0; p < TriadTable::kRowCount; ++p) {
        const QString meaning = TriadTable::row(p)->meaning;
        // Names the row and quotes its text in whichever check fails; UTF-8 keeps the Cyrillic
        // readable in the log.
        const QByteArray where = QStringLiteral("%1 «%2»").arg(p).arg(meaning).toUtf8();
        // The bounds are the table's own extremes: row 63 has 23 characters with its leading
        // space, and row 27 has 145. The lower bound also lets at(0) below be called without a
        // check for an empty text.
        QVERIFY2(meaning.size() >= 23 && meaning.size() <= 145, where);
        QVERIFY2(!seen.contains(meaning), where);
        seen.insert(meaning);
        QVERIFY2(!meaning.contains(u'\n'), where);
        for (const QChar ch : meaning) {
            QVERIFY2(ch.isLetterOrNumber() || allowed.contains(ch), where);
        }
        (void)to1251.encode(meaning);
        // The text was encoded only to set this flag, which tells of a character that windows-1251
        // does not have.
        QVERIFY2(!to1251.hasError(), where);
        // Rows listed in triadRows() are exempt from the rules of form. Row 63 begins with a
        // space, row 66 ends with two and row 67 has no full stop, so each of them would fail
        // here.
        if (!GivenTexts::triadRows().contains(p)) {
            QVERIFY2(meaning == meaning.trimmed() && !meaning.contains(QStringLiteral("  ")),
                     where);
            QVERIFY2(meaning.at(0).isUpper() && meaning.endsWith(u'.'), where);
            // Quotations stand in «», as everywhere in our texts.
            QVERIFY2(!meaning.contains(u'"'), where);
        }
    }
}

void TriadTableTest::dataFileReads()
{
    // The fault tests below build on this: as the untouched file gives no errors, whatever they
    // get comes from their own change.
    QCOMPARE(TriadTable::parse(QStringLiteral("triads.tsv"), TriadTable::builtInFile()).errors,
             QStringList{});
}

void TriadTableTest::faultsNameTheirLine_data()
{
    QTest::addColumn<int>("position");           // whose line is replaced
    QTest::addColumn<QByteArray>("replacement"); // null: the line is removed
    QTest::addColumn<QStringList>("errors");     // %1: the line's number, %2: the next one's
    // Ends with the tab before the meaning. Used as it is, it makes a line with an empty fourth
    // field; with the tab chopped off, a line of three fields.
    const QByteArray row5 = "5\tДом+Медведь+Башня\t4,15,19\t";
    // Expected wherever the bad line leaves no claim to position 5. A line with a valid position
    // but bad cards or an empty meaning gives its own error alone.
    const QString missing5 = QStringLiteral("triads.tsv: row 5 is missing");
    QTest::newRow("a valid edit") << 5 << row5 + "Крепость." << QStringList{};
    QTest::newRow("three fields")
        << 5 << row5.chopped(1)
        << QStringList{"triads.tsv:%1: 3 fields; a line is position<TAB>name<TAB>cards<TAB>meaning",
                       missing5};
    // The replaced line claims position 6 and the real row 6 follows it, so the second claim is on
    // the next line, %2, and the first on %1.
    QTest::newRow("position given twice")
        << 5 << QByteArray("6\tДом+Медведь+Башня\t4,15,19\tКрепость.")
        << QStringList{"triads.tsv:%2: position 6 is given twice; first on line %1", missing5};
    QTest::newRow("position beyond the list")
        << 5 << QByteArray("68\tДом+Медведь+Башня\t4,15,19\tКрепость.")
        << QStringList{"triads.tsv:%1: position «68» is not one of 0 to 67", missing5};
    QTest::newRow("two cards") << 5 << QByteArray("5\tДом+Медведь\t4,15\tКрепость.")
                               << QStringList{"triads.tsv:%1: the cards «4,15» are not 3 numbers "
                                              "from 1 to 36"};
    QTest::newRow("card beyond the deck")
        << 5 << QByteArray("5\tДом+Медведь+Башня\t4,15,37\tКрепость.")
        << QStringList{"triads.tsv:%1: the cards «4,15,37» are not 3 numbers from 1 to 36"};
    QTest::newRow("three cards in the last row")
        << 67 << QByteArray("67\tДом+метла+крысы\t4,11,23\tКража.")
        << QStringList{"triads.tsv:%1: the cards «4,11,23» are not 4 numbers from 1 to 36"};
    QTest::newRow("empty meaning")
        << 5 << row5 << QStringList{"triads.tsv:%1: an empty name or meaning"};
    // A default QByteArray is null, which the test tells apart from an empty replacement.
    QTest::newRow("last row missing")
        << 67 << QByteArray() << QStringList{"triads.tsv: row 67 is missing"};
}

void TriadTableTest::faultsNameTheirLine()
{
    QFETCH(int, position);
    QFETCH(QByteArray, replacement);
    QFETCH(QStringList, errors);
    QList<QByteArray> lines = TriadTable::builtInFile().split('\n');
    const auto lineOf = [&](int p) {
        // The tab keeps position 5 from matching the lines of 50 to 59.
        const QByteArray prefix = QByteArray::number(p) + '\t';
        return int(std::find_if(lines.begin(), lines.end(),
                                [&](const QByteArray &l) { return l.startsWith(prefix); }) -
                   lines.begin());
    };
    const int at = lineOf(position);
    if (replacement.isNull()) {
        lines.removeAt(at);
    } else {
        lines[at] = replacement;
    }
    const TriadTable::Parsed parsed =
        TriadTable::parse(QStringLiteral("triads.tsv"), lines.join('\n'));
    for (QString &error : errors) {
        error.replace(QStringLiteral("%1"), QString::number(at + 1))
            .replace(QStringLiteral("%2"), QString::number(at + 2));
    }
    QCOMPARE(parsed.errors, errors);
    if (errors.isEmpty()) {
        QCOMPARE(parsed.rows[position].meaning, QStringLiteral("Крепость."));
    }
}

void TriadTableTest::rowsOutOfOrder()
{
    QList<QByteArray> lines = TriadTable::builtInFile().split('\n');
    const auto four = std::find_if(lines.begin(), lines.end(),
                                   [](const QByteArray &l) { return l.startsWith("4\t"); });
    // Position 5 now comes first and 4 right after it. The line at fault is the lower one, hence
    // the index plus 2: one for the swap and one for counting from 1.
    std::iter_swap(four, four + 1);
    const int line = int(four - lines.begin()) + 2;
    QCOMPARE(TriadTable::parse(QStringLiteral("triads.tsv"), lines.join('\n')).errors,
             QStringList{QStringLiteral("triads.tsv:%1: position 4 after 5: the rows go in list "
                                        "order")
                             .arg(line)});
}

QTEST_MAIN(TriadTableTest)
#include "tst_triadtable.moc"
