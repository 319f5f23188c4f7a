// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The text a reading is copied as: the cards named with their numbers or names, the meaning as
// shown, and nothing at all when what is shown is no reading of those cards.
#include "meanings/PairMeanings.h"
#include "meanings/PairTable.h"
#include "meanings/TriadTable.h"
#include "reading/ReadingText.h"

#include <QtTest>

// Checks the text copied for a card, a pair and a combination by comparing what ReadingText
// returns with a whole expected string. Qt Test calls the `_data` slot before the slot of the same
// name, then runs that slot once per row. The rows pass in both the selection and the meaning on
// show, so they can also pair a selection with a meaning that isn't its own. An empty expected
// string stands for nothing to copy.
class ReadingTextTest : public QObject {
    Q_OBJECT

private slots:
    void card_data();
    void card();
    void pair_data();
    void pair();
    void triad_data();
    void triad();
};

void ReadingTextTest::card_data()
{
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("description");
    QTest::addColumn<QString>("expected");
    // Only the end is trimmed: the blank line between the paragraphs and the two-space indent
    // after it must survive.
    QTest::newRow("a card, the empty lines after its text dropped")
        << 3 << QStringLiteral("Символ пути.\n\n  Дорога зовёт.\n\n")
        << QStringLiteral("Карта 3 — Корабль\n\nСимвол пути.\n\n  Дорога зовёт.");
    QTest::newRow("a name with «ё»")
        << 16 << QStringLiteral("Надежда.") << QStringLiteral("Карта 16 — Звёзды\n\nНадежда.");
    QTest::newRow("the last card")
        << 36 << QStringLiteral("Ноша.") << QStringLiteral("Карта 36 — Крест\n\nНоша.");
    // The description here and in the next row isn't empty, so the number alone must make the
    // result empty.
    QTest::newRow("no card selected") << -1 << QStringLiteral("Описание.") << QString();
    QTest::newRow("a number outside the deck") << 37 << QStringLiteral("Описание.") << QString();
    // A description of nothing but spaces and line ends counts as none, even for a valid card.
    QTest::newRow("no description") << 3 << QStringLiteral(" \n\n") << QString();
}

void ReadingTextTest::card()
{
    // The name and type given to QFETCH must match a column added in card_data().
    QFETCH(int, n);
    QFETCH(QString, description);
    QFETCH(QString, expected);
    QCOMPARE(ReadingText::card(n, description), expected);
}

void ReadingTextTest::pair_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QString>("expected");
    const PairTable &table = PairTable::builtIn();
    // Expected texts are built from the table's own cells, so rewording a meaning there doesn't
    // break these rows.
    const QString houseDog = table.cell(4, 18);
    QTest::newRow("Дом + Собака") << 4 << 18 << houseDog
                                  << QStringLiteral("Дом + Собака — ") + houseDog;
    QTest::newRow("names with their words in brackets")
        << 12 << 20 << table.cell(12, 20)
        << QStringLiteral("Совы (Птицы) + Сад (Парк) — ") + table.cell(12, 20);
    // The meaning comes from column 28 though the second card is 29; the copied line must still
    // name card 29, Женщина.
    QTest::newRow("Женщина beside the querent's card")
        << 5 << 29 << table.cell(5, 28)
        << QStringLiteral("Дерево + Женщина — ") + table.cell(5, 28);
    // The text belongs to 4+18 but the cards are 4+19, so two valid numbers aren't enough: the
    // meaning must be that pair's own.
    QTest::newRow("a meaning left from the pair before") << 4 << 19 << houseDog << QString();
    // Here 0 means no card chosen, whereas the card and combination rows use -1 for no selection.
    QTest::newRow("only a first card") << 4 << 0 << QStringLiteral(" ") << QString();
    QTest::newRow("no first card") << 0 << 18 << houseDog << QString();
    QTest::newRow("the refusal of Мужчина")
        << 28 << 5 << QString::fromUtf8(PairMeanings::kRefusal) << QString();
    QTest::newRow("the same card twice")
        << 4 << 4 << QString::fromUtf8(PairMeanings::kSameCard) << QString();
}

void ReadingTextTest::pair()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(QString, meaning);
    QFETCH(QString, expected);
    QCOMPARE(ReadingText::pair(first, second, meaning), expected);
}

void ReadingTextTest::triad_data()
{
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("meaning");
    QTest::addColumn<QString>("expected");
    // Positions count from 0. Both rows must exist, as their pointers are dereferenced while the
    // data is being built.
    const QString first = TriadTable::row(0)->meaning;
    const QString last = TriadTable::row(67)->meaning;
    QTest::newRow("three cards") << 0 << first
                                 << QStringLiteral("Всадник+Собака+Письмо\n"
                                                   "Карта 1 — Всадник\n"
                                                   "Карта 18 — Собака\n"
                                                   "Карта 27 — Письмо\n\n") +
                                        first;
    // The heading keeps the combination's lower-case «метла», while the numbered lines below it
    // use the card's name, «Метла».
    QTest::newRow("four cards, the given name as it is") << 67 << last
                                                         << QStringLiteral("Дом+метла+крысы+ключ\n"
                                                                           "Карта 4 — Дом\n"
                                                                           "Карта 11 — Метла\n"
                                                                           "Карта 23 — Крысы\n"
                                                                           "Карта 33 — Ключ\n\n") +
                                                                last;
    QTest::newRow("a meaning left from the combination before") << 1 << first << QString();
    QTest::newRow("no combination selected") << -1 << QString() << QString();
    // With 67 the last position, 68 is the first one outside the list.
    QTest::newRow("a position past the list") << 68 << first << QString();
}

void ReadingTextTest::triad()
{
    QFETCH(int, position);
    QFETCH(QString, meaning);
    QFETCH(QString, expected);
    QCOMPARE(ReadingText::triad(position, meaning), expected);
}

QTEST_MAIN(ReadingTextTest)
#include "tst_readingtext.moc"
