// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The spread as the reader lays it, and its reading as the page shows and copies it: the cards
// with their key words, the pairs of neighbours, the combinations lying side by side and the
// square's centre.
#include "deck/CardNames.h"
#include "deck/Spread.h"
#include "meanings/PairTable.h"
#include "meanings/TriadTable.h"
#include "reading/PlainText.h"
#include "reading/SpreadReading.h"

#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <optional>

namespace {

using Descriptions = QMap<int, QString>;

// Stands between expected lines that need not follow each other directly.
const QString kGap = QStringLiteral("…");

// Marks a description that cannot be read.
const QString kUnreadable = QStringLiteral("<unreadable>");

// The card's number makes each card's key words different, so a line that carries another card's
// words cannot match. Both the description given to the reader and the expected card line take
// their words from here.
QString keyWordsOf(int card)
{
    return QStringLiteral("слово %1, ещё одно").arg(card);
}

// A description shaped as the data folder's are, with CR LF line ends.
QString description(int card)
{
    // The key words fill one paragraph between others. The card line built by cardLine has only
    // that paragraph, so text from the symbol, picture or general meaning showing up in it makes a
    // row fail.
    return QStringLiteral("Символ\r\nКартинка.\r\n\r\nКлючевые слова\r\n%1\r\n\r\n"
                          "Общее значение\r\nТекст.\r\n")
        .arg(keyWordsOf(card));
}

// The place is counted from 1, as the page shows it, while the places in Reading::Line are counted
// from 0: card 34 in the square's last place is cardLine(9, 34) here and {8} there.
QString cardLine(int place, int card)
{
    return QStringLiteral("Место %1. %2 — %3").arg(place).arg(cardName(card), keyWordsOf(card));
}

// The meaning is taken from the pair table itself, so the rows check which cell is read and in
// which order, not the table's wording. The order matters: cell(2, 3) is the line for card 2 lying
// before card 3.
QString pairLine(int first, int second)
{
    return QStringLiteral("%1 → %2: %3")
        .arg(cardName(first), cardName(second), PairTable::builtIn().cell(first, second).trimmed());
}

// The querent's card first: the table's cell read the other way round.
QString querentFirstLine(int querent, int other)
{
    // The second card's name is repeated after the colon and its cell with 28 follows, so
    // querentFirstLine(29, 31) reads the cell (31, 28). The 28 is fixed, whichever querent is
    // passed.
    return QStringLiteral("%1 → %2: %2 %3")
        .arg(cardName(querent), cardName(other), PairTable::builtIn().cell(other, 28).trimmed());
}

QString triadLine(int position)
{
    // The position is a row of the triad table, not a card number, and the result is dereferenced
    // at once, so it must name a row that exists.
    const TriadTable::Triad triad = *TriadTable::row(position);
    return triad.name + QStringLiteral(": ") + triad.meaning.trimmed();
}

QString centreLine(int card)
{
    return QStringLiteral("В центре — %1: это сердце дела, и остальные карты читаются "
                          "вокруг него.")
        .arg(cardName(card));
}

// Whether the text's lines hold the expected ones in order: the first expected line is the
// text's first and the last its last, and neighbours in the list are neighbours in the text,
// unless kGap stands between them.
bool holdsInOrder(const QStringList &lines, const QStringList &expected, QString &why)
{
    // The index of the first line not yet matched. With lines A, B, C and expected A, gap, C: A
    // moves it to 1, the gap lets C be found at 2, and it ends at 3, the number of lines, so the
    // text holds.
    qsizetype at = 0;
    bool gap = false;
    for (const QString &line : expected) {
        if (line == kGap) {
            gap = true;
            continue;
        }
        qsizetype found = at;
        if (gap) {
            // The first match after the gap is taken and never reconsidered. With lines A, B, A, C
            // and expected gap, A, C the first A is chosen, B then stands where C is wanted, and
            // the check fails. The line after a gap should therefore occur once in the rest of the
            // text.
            found = lines.indexOf(line, at);
        } else if (at >= lines.size() || lines.at(at) != line) {
            // Without a gap the line must stand exactly here. The size is checked first, since
            // at() may not be called past the end when the text is shorter than expected.
            found = -1;
        }
        if (found < 0) {
            why = QStringLiteral("expected at line %1 (%2): «%3»")
                      .arg(at + 1)
                      .arg(gap ? QStringLiteral("or later") : QStringLiteral("exactly"), line);
            // The number in the message counts from 1. After a gap it is where the search began,
            // not where the line should have been.
            return false;
        }
        at = found + 1;
        gap = false;
    }
    // A gap as the last expected entry is still pending here and lets the text go on. Without it,
    // every line must have been used up, so a stray trailing line fails as well.
    if (!gap && at != lines.size()) {
        why = QStringLiteral("the text goes on after the last expected line: «%1»")
                  .arg(lines.value(at));
        return false;
    }
    return true;
}

} // namespace

// Qt Test runs each private slot as a test and takes the slot of the same name ending in _data as
// the source of its rows. Renaming one of such a pair without the other leaves the test without
// its data.
class SpreadReadingTest : public QObject {
    Q_OBJECT

private slots:
    void reading_data();
    void reading();
    void readingLines_data();
    void readingLines();
    void layingAndDealing();
    void headedByTheQuestionAndTheTime_data();
    void headedByTheQuestionAndTheTime();
};

// Each row gives its values in the order of the columns below, and reading() fetches them by the
// same names and types, so a column added or moved here has to be followed in every row and in the
// fetches.
void SpreadReadingTest::reading_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QList<int>>("cards");
    // Descriptions other than the usual one; kUnreadable for one that cannot be read.
    QTest::addColumn<Descriptions>("descriptions");
    QTest::addColumn<QStringList>("expected");
    // Beginnings no line may have.
    QTest::addColumn<QStringList>("absent");

    const QString combinations = QStringLiteral("Сочетания");
    const QString heart = QStringLiteral("Сердце расклада");

    // An empty text split at line ends gives one empty string, not an empty list, hence the single
    // QString().
    QTest::newRow("nothing laid") << Layout::line(3) << QList<int>{} << Descriptions{}
                                  << QStringList{QString()} << QStringList{};

    // Two cards cannot make a run of three, so the whole section of combinations is left out, with
    // no note in its place. The list ends without a gap, so nothing may follow the pair.
    QTest::newRow("a line of 2: cards and their pair, no combinations yet")
        << Layout::line(2) << QList<int>{2, 3} << Descriptions{}
        << QStringList{QStringLiteral("Линия из 2 карт"),
                       QString(),
                       QStringLiteral("Карты"),
                       cardLine(1, 2),
                       cardLine(2, 3),
                       QString(),
                       QStringLiteral("Пары соседей"),
                       pairLine(2, 3)}
        << QStringList{combinations};

    // The match does not depend on the order of the cards: row 0 of the table is found here for
    // 27, 1, 18 and in the line of 9 below for 1, 18, 27.
    QTest::newRow("a line of 3 holding a triad in another order")
        << Layout::line(3) << QList<int>{27, 1, 18} << Descriptions{}
        << QStringList{QStringLiteral("Линия из 3 карт"),
                       kGap,
                       QStringLiteral("Пары соседей"),
                       pairLine(27, 1),
                       pairLine(1, 18),
                       QString(),
                       combinations,
                       triadLine(0)}
        << QStringList{};

    // With three neighbours laid a combination is possible, so the section appears and says that
    // there is none. The title names the layout's full size and adds the number laid only while
    // places are still free.
    QTest::newRow("a line partly laid, without a combination")
        << Layout::line(5) << QList<int>{2, 3, 4} << Descriptions{}
        << QStringList{QStringLiteral("Линия из 5 карт, разложено 3"),
                       kGap,
                       pairLine(3, 4),
                       QString(),
                       combinations,
                       QStringLiteral("Сочетаний из таблицы триад в раскладе нет.")}
        << QStringList{};

    // Крысы, Женщина, Солнце lie at places 4 to 6; the combinations come in the order they
    // lie, not the table's.
    QTest::newRow("a line of 9 with the querent in the middle")
        << Layout::line(9) << QList<int>{11, 4, 33, 23, 29, 31, 1, 18, 27} << Descriptions{}
        << QStringList{QStringLiteral("Линия из 9 карт"),
                       kGap,
                       cardLine(5, 29),
                       kGap,
                       pairLine(33, 23),
                       pairLine(23, 29),
                       querentFirstLine(29, 31),
                       pairLine(31, 1),
                       kGap,
                       combinations,
                       triadLine(67),
                       triadLine(56),
                       triadLine(0)}
        << QStringList{heart};

    // Neither card can be read through the other, so a fixed sentence replaces the table's cell.
    // The pair before it, 5 and 29, is read as usual, because there the querent comes second.
    QTest::newRow("Женщина next to Мужчина")
        << Layout::line(3) << QList<int>{5, 29, 28} << Descriptions{}
        << QStringList{kGap,
                       QStringLiteral("Пары соседей"),
                       pairLine(5, 29),
                       QStringLiteral("Женщина → Мужчина: обе карты обозначают самих спрашивающих, "
                                      "и таблица пар не читает одну через другую; смотрите, какие "
                                      "карты лежат рядом с каждой."),
                       QString(),
                       combinations,
                       QStringLiteral("Сочетаний из таблицы триад в раскладе нет.")}
        << QStringList{};

    // Аист, Гора, Звёзды down the middle column; no row or other column is a combination.
    QTest::newRow("a square whose middle column holds a triad")
        << Layout::square() << QList<int>{2, 16, 3, 6, 21, 9, 12, 17, 34} << Descriptions{}
        << QStringList{QStringLiteral("Квадрат 3×3"),
                       QString(),
                       QStringLiteral("Карты"),
                       cardLine(1, 2),
                       kGap,
                       cardLine(9, 34),
                       QString(),
                       QStringLiteral("Пары в строках"),
                       pairLine(2, 16),
                       pairLine(16, 3),
                       pairLine(6, 21),
                       pairLine(21, 9),
                       pairLine(12, 17),
                       pairLine(17, 34),
                       QString(),
                       QStringLiteral("Пары в столбцах"),
                       pairLine(2, 6),
                       pairLine(6, 12),
                       pairLine(16, 21),
                       pairLine(21, 17),
                       pairLine(3, 9),
                       pairLine(9, 34),
                       QString(),
                       combinations,
                       triadLine(27),
                       QString(),
                       heart,
                       centreLine(21)}
        << QStringList{};

    // Card 1 has the heading's words only as the start of a longer sentence, card 2 cannot be
    // read, card 3 has an empty line right under the heading and card 5 has no text: all four show
    // the name alone, with no dash. Card 4's heading is indented, in mixed case and ends in a
    // colon, yet it counts; its two lines are trimmed and joined into «дорога, путь», and the
    // empty line keeps «ещё» out.
    QTest::newRow("descriptions without key words or unreadable")
        << Layout::line(5) << QList<int>{1, 2, 3, 4, 5}
        << Descriptions{{1,
                         QStringLiteral("Символ\nКлючевые слова здесь не названы.\nКарта пути.\n")},
                        {2, kUnreadable},
                        {3, QStringLiteral("Ключевые слова\n\nдорога, путь\n")},
                        {4,
                         QStringLiteral("Символ\r\n  ключевые СЛОВА:  \r\n дорога,\r\n\tпуть \r\n"
                                        "\r\nещё\r\n")},
                        {5, QString()}}
        << QStringList{kGap,
                       QStringLiteral("Карты"),
                       QStringLiteral("Место 1. Всадник"),
                       QStringLiteral("Место 2. Клевер"),
                       QStringLiteral("Место 3. Корабль"),
                       QStringLiteral("Место 4. Дом — дорога, путь"),
                       QStringLiteral("Место 5. Дерево"),
                       QString(),
                       kGap}
        << QStringList{};

    // However long a description's key words run, its line in the reading stays short.
    QStringList many(60, QStringLiteral("слово"));
    // The 42 words kept take 42 × 5 + 41 × 2 = 292 characters, and the comma before the ellipsis
    // is dropped. A 43rd word would make 299, so even a small change in how the break is chosen
    // moves this line. The second card's single word of 2000 letters has no place to break and is
    // cut at 300.
    QTest::newRow("key words that run on")
        << Layout::line(2) << QList<int>{1, 2}
        << Descriptions{{1, QStringLiteral("Ключевые слова\n%1\n").arg(many.join(u", "))},
                        {2, QStringLiteral("Ключевые слова\n%1\n").arg(QString(2000, u'ж'))}}
        << QStringList{kGap,
                       QStringLiteral("Место 1. Всадник — %1…").arg(many.mid(0, 42).join(u", ")),
                       QStringLiteral("Место 2. Клевер — %1…").arg(QString(300, u'ж')), kGap}
        << QStringList{};

    // Places 1 to 4: the first row and the first card of the second.
    QTest::newRow("a square partly laid")
        << Layout::square() << QList<int>{2, 3, 4, 5} << Descriptions{}
        << QStringList{QStringLiteral("Квадрат 3×3, разложено 4"),
                       kGap,
                       QStringLiteral("Пары в строках"),
                       pairLine(2, 3),
                       pairLine(3, 4),
                       QString(),
                       QStringLiteral("Пары в столбцах"),
                       pairLine(2, 5),
                       QString(),
                       combinations,
                       QStringLiteral("Сочетаний из таблицы триад в раскладе нет.")}
        << QStringList{heart, QStringLiteral("Дом → ")};

    // The heart appears as soon as the fifth place is taken, without waiting for a full square;
    // with four cards, in the row before, it must be absent. Card 6 lies at index 4, below card 3
    // at index 1, which gives the second column pair.
    QTest::newRow("a square with its centre laid")
        << Layout::square() << QList<int>{2, 3, 4, 5, 6} << Descriptions{}
        << QStringList{QStringLiteral("Квадрат 3×3, разложено 5"),
                       kGap,
                       pairLine(2, 5),
                       pairLine(3, 6),
                       kGap,
                       heart,
                       centreLine(6)}
        << QStringList{};

    // Two cards in the first row have nothing below them and form no run of three, so the headings
    // of columns and of combinations must go together with their lines.
    QTest::newRow("a square with a single row's pair: no heading of columns")
        << Layout::square() << QList<int>{2, 3} << Descriptions{}
        << QStringList{QStringLiteral("Квадрат 3×3, разложено 2"), kGap,
                       QStringLiteral("Пары в строках"), pairLine(2, 3)}
        << QStringList{QStringLiteral("Пары в столбцах"), combinations};
}

void SpreadReadingTest::reading()
{
    QFETCH(Layout, layout);
    QFETCH(QList<int>, cards);
    QFETCH(Descriptions, descriptions);
    QFETCH(QStringList, expected);
    QFETCH(QStringList, absent);

    Spread spread(layout);
    // A refused card would shift all later ones to other places, so the test stops here instead of
    // comparing a different spread.
    for (const int card : cards) {
        QVERIFY(spread.lay(card));
    }
    const QString text =
        PlainText::of(SpreadReading::build(spread, [&](int card) -> std::optional<QString> {
            // The usual description stands in only for cards the row does not list. A card listed
            // with an empty string keeps it, which is how a description that is empty differs from
            // one that cannot be read.
            const QString given = descriptions.value(card, description(card));
            if (given == kUnreadable) {
                return std::nullopt;
            }
            return given;
        }));

    // Empty parts are kept, so the empty lines between sections are compared like any others.
    const QStringList lines = text.split(u'\n');
    QString why;
    QVERIFY2(holdsInOrder(lines, expected, why), qPrintable(why + QStringLiteral("\n") + text));
    // Only beginnings are compared: «Дом → » forbids a pair that starts with that card but allows
    // «Корабль → Дом» in the same text.
    for (const QString &beginning : absent) {
        for (const QString &line : lines) {
            QVERIFY2(!line.startsWith(beginning), qPrintable(line));
        }
    }
}

// The heading and the places together pick out one line of the reading; its kind, cards and text
// are then compared with the rest of the row.
void SpreadReadingTest::readingLines_data()
{
    QTest::addColumn<Layout>("layout");
    QTest::addColumn<QList<int>>("cards");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<Reading::Line>("line");

    using Kind = Reading::Kind;
    // The same two spreads as in reading_data, so the lines expected here also stand in the texts
    // expected there.
    const QList<int> square{2, 16, 3, 6, 21, 9, 12, 17, 34};
    const QList<int> line{11, 4, 33, 23, 29, 31, 1, 18, 27};
    QTest::newRow("a card") << Layout::square() << square << QStringLiteral("Карты")
                            << Reading::Line{Kind::Card, {8}, {34}, cardLine(9, 34)};
    // Indices run along the rows, so 3 and 4 are the first two places of the second row; the
    // middle column of the rows below is 1, 4, 7.
    QTest::newRow("a pair in a row")
        << Layout::square() << square << QStringLiteral("Пары в строках")
        << Reading::Line{Kind::Pair, {3, 4}, {6, 21}, pairLine(6, 21)};
    QTest::newRow("a pair in a column")
        << Layout::square() << square << QStringLiteral("Пары в столбцах")
        << Reading::Line{Kind::Pair, {4, 7}, {21, 17}, pairLine(21, 17)};
    QTest::newRow("a combination down a column")
        << Layout::square() << square << QStringLiteral("Сочетания")
        << Reading::Line{Kind::Combination, {1, 4, 7}, {16, 21, 17}, triadLine(27)};
    QTest::newRow("the centre") << Layout::square() << square << QStringLiteral("Сердце расклада")
                                << Reading::Line{Kind::Centre, {4}, {21}, centreLine(21)};
    QTest::newRow("the querent first in a pair")
        << Layout::line(9) << line << QStringLiteral("Пары соседей")
        << Reading::Line{Kind::Pair, {4, 5}, {29, 31}, querentFirstLine(29, 31)};
    // Combinations can be of four cards and can share a card: this one takes places 0 to 3, and
    // the next in the same line, 23, 29, 31, starts at place 3.
    QTest::newRow("a combination of four")
        << Layout::line(9) << line << QStringLiteral("Сочетания")
        << Reading::Line{Kind::Combination, {0, 1, 2, 3}, {11, 4, 33, 23}, triadLine(67)};
    // The note speaks of no particular cards, so its places are empty, and the empty list is also
    // what finds it under the heading.
    QTest::newRow("no combination")
        << Layout::square() << QList<int>{2, 3, 4, 5} << QStringLiteral("Сочетания")
        << Reading::Line{
               Kind::Note, {}, {}, QStringLiteral("Сочетаний из таблицы триад в раскладе нет.")};
}

// Each line of the reading says what it reads and where: the line found under its heading by
// its places, and every line's cards those lying at its places.
void SpreadReadingTest::readingLines()
{
    QFETCH(Layout, layout);
    QFETCH(QList<int>, cards);
    QFETCH(QString, heading);
    QFETCH(Reading::Line, line);

    Spread spread(layout);
    for (const int card : cards) {
        QVERIFY(spread.lay(card));
    }
    // The function is passed as it is, so every card has a readable description in this test.
    const Reading reading = SpreadReading::build(spread, description);
    for (const Reading::Section &section : reading.sections) {
        for (const Reading::Line &each : section.lines) {
            // The sizes are compared first because the loop below reads cards.at(i) for each
            // place.
            QCOMPARE(each.cards.size(), each.places.size());
            for (qsizetype i = 0; i < each.places.size(); ++i) {
                // value() gives 0 for a place beyond the cards laid, and 0 is no card's number, so
                // a wrong place shows up as a failed comparison rather than a read out of range.
                QCOMPARE(each.cards.at(i), cards.value(each.places.at(i)));
            }
        }
    }
    const auto section =
        std::find_if(reading.sections.begin(), reading.sections.end(),
                     [&](const Reading::Section &section) { return section.heading == heading; });
    // This has to come before section is dereferenced below; the same holds for found further
    // down.
    QVERIFY2(section != reading.sections.end(), qPrintable(heading));
    const auto found =
        std::find_if(section->lines.begin(), section->lines.end(),
                     [&](const Reading::Line &each) { return each.places == line.places; });
    QVERIFY2(found != section->lines.end(), qPrintable(line.text));
    QVERIFY(found->kind == line.kind);
    QCOMPARE(found->cards, line.cards);
    QCOMPARE(found->text, line.text);
}

void SpreadReadingTest::layingAndDealing()
{
    Spread spread(Layout::line(9));
    // Card numbers run from 1 to 36, so these are the nearest values outside the range.
    QVERIFY(!spread.lay(0));
    QVERIFY(!spread.lay(37));
    for (int card = 1; card <= 9; ++card) {
        QVERIFY(spread.lay(card));
    }
    // Card 10 is valid and not yet laid, so only the full spread can be the reason for refusing
    // it.
    QVERIFY(!spread.lay(10));
    // This takes away the card laid last, 9, and frees its place. Card 3 is then refused because
    // it already lies there, not for want of room, and 36 shows that the upper end of the range is
    // accepted.
    QVERIFY(spread.takeBack());
    QVERIFY(!spread.lay(3));
    QVERIFY(spread.lay(36));
    QCOMPARE(spread.cards(), (QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 36}));

    // A smaller layout keeps the cards that still have a place, counted from the first, and drops
    // the rest. Going on to the square gives more places but does not bring the dropped cards
    // back.
    spread.setLayout(Layout::line(4));
    QCOMPARE(spread.cards(), (QList<int>{1, 2, 3, 4}));
    QCOMPARE(spread.name(), QStringLiteral("Линия из 4 карт"));
    spread.setLayout(Layout::square());
    QCOMPARE(spread.places(), 9);
    QCOMPARE(spread.cards(), (QList<int>{1, 2, 3, 4}));
    // Runs hold place indices, not cards: rows from the top, then columns from the left. The list
    // is in parentheses because the macro would otherwise split it at its commas.
    QCOMPARE(spread.layout().rowRuns() + spread.layout().columnRuns(),
             (QList<QList<int>>{{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6}, {1, 4, 7}, {2, 5, 8}}));
    QVERIFY(spread.takeBack());
    QVERIFY(spread.takeBack());
    QVERIFY(spread.takeBack());
    QVERIFY(spread.takeBack());
    // Four cards were left, so the fifth attempt meets an empty spread and has to report false.
    QVERIFY(!spread.takeBack());

    QList<QList<int>> deals;
    // Fixed seeds make both deals the same on every run.
    for (const quint32 seed : {1u, 2u}) {
        QRandomGenerator random(seed);
        Spread dealt(Layout::line(7));
        dealt.deal(random);
        const QList<int> &laid = dealt.cards();
        QCOMPARE(laid.size(), 7);
        // A set drops repeats, so seven entries in it mean seven different cards.
        QCOMPARE(QSet<int>(laid.begin(), laid.end()).size(), 7);
        for (const int card : laid) {
            QVERIFY(isCardNumber(card));
        }
        deals << laid;
    }
    // Fails if deal() ignores the generator it is given.
    QVERIFY(deals.at(0) != deals.at(1));
}

void SpreadReadingTest::headedByTheQuestionAndTheTime_data()
{
    QTest::addColumn<QString>("question");
    // The row for the end of a year depends on the offset: 23:59:59 at five hours behind UTC is
    // already 04:59:59 on 1 January 2027 in UTC, and the head must still give 31 December. Its
    // seconds are dropped, not rounded up.
    QTest::addColumn<QDateTime>("made");
    QTest::addColumn<QString>("head"); // what stands above the title, with its empty line
    const QDateTime january(QDate(2027, 1, 4), QTime(10, 15), Qt::OffsetFromUTC, 3 * 3600);
    // A null question and an invalid time add nothing, not even an empty line.
    QTest::newRow("neither") << QString() << QDateTime() << QString();
    QTest::newRow("a question, made in January")
        << QStringLiteral("Что ждёт меня?") << january
        << QStringLiteral("Вопрос: Что ждёт меня?\n4 января 2027, 10:15\n\n");
    // The time in its own zone, whatever the machine's: the day it was where it was made.
    QTest::newRow("the time alone, late on the last day of a year")
        << QString()
        << QDateTime(QDate(2026, 12, 31), QTime(23, 59, 59), Qt::OffsetFromUTC, -5 * 3600)
        << QStringLiteral("31 декабря 2026, 23:59\n\n");
    // Hours and minutes are padded to two digits, while the day is not.
    QTest::newRow("each month by its name")
        << QStringLiteral("?") << QDateTime(QDate(2027, 5, 9), QTime(7, 5), Qt::UTC)
        << QStringLiteral("Вопрос: ?\n9 мая 2027, 07:05\n\n");
}

// The plain text of a reading with a question and a time begins with them, then the reading as
// it reads without them.
void SpreadReadingTest::headedByTheQuestionAndTheTime()
{
    QFETCH(QString, question);
    QFETCH(QDateTime, made);
    QFETCH(QString, head);
    Spread spread(Layout::line(2));
    QVERIFY(spread.lay(3));
    Reading reading = SpreadReading::build(spread, {});
    // Taken before the question and the time are set, so it serves as the text without a head.
    // Both texts come from the same reading, so the comparison does not depend on what the card's
    // line says without a description.
    const QString plain = PlainText::of(reading);
    reading.question = question;
    reading.made = made;
    QCOMPARE(PlainText::of(reading), head + plain);
    // Makes sure that the text compared above is a real reading starting with its title, since two
    // empty texts would also agree in the first row.
    QVERIFY(plain.startsWith(QStringLiteral("Линия из 2 карт, разложено 1\n")));
}

// Supplies main(), which runs the class's slots. The moc file is included after it because the
// class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(SpreadReadingTest)
#include "tst_spreadreading.moc"
