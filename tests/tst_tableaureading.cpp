// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The reading of the big tableau: the querent's card in its house and among its neighbours,
// rows, columns, diagonals, knight's moves and mirrors; the table's frame; the cards of the parts
// of life in their houses and how far they lie from the querent's; the partner; the combinations
// in rows and columns, never reaching across to the cards of fate; and the reading of one place
// with the places a page marks. The lines are checked by kind, places, cards and the parts of
// their text that carry the meaning, not by their whole prose.
#include "deck/CardNames.h"
#include "deck/Spread.h"
#include "meanings/PairTable.h"
#include "meanings/TriadTable.h"
#include "reading/TableauReading.h"

#include <QMap>
#include <QtTest>

namespace {

using Kind = Reading::Kind;
using Places = QList<int>;
using Cards = QList<int>;

// A line the reading must hold under its section's heading.
struct Expected {
    // Compared for exact equality with a section's heading, so spelling and case count, the
    // difference between е and ё included.
    QString heading;
    Kind kind;
    // Places count from 0, while the text a reader sees counts from 1: place 24 is written "Место
    // 25". The house of a place carries the same number as the text, so place 24 is house 25, the
    // house of Кольцо.
    Places places;
    // Cards count from 1 and run parallel to `places`: the card at index i lies at the place at
    // index i. Both lists are compared whole and in order, so {0, 1} with {29, 1} does not match a
    // line that gives {1, 0} with {1, 29}. A note that is about no card has both empty.
    Cards cards;
    QStringList parts; // each somewhere in the line's text
};
using ExpectedLines = QList<Expected>;

// Cards laid at some places; the other places, as far as `count`, get the cards left over in
// deck order.
Spread laidOut(const Layout &layout, const QMap<int, int> &fixed, int count = 36)
{
    Spread spread(layout);
    // The cards not spoken for, in ascending order. A card fixed to a place at or beyond `count`
    // is left out here too, and so it appears nowhere on the table.
    QList<int> left;
    for (int card = 1; card <= 36; ++card) {
        if (!fixed.values().contains(card)) {
            left << card;
        }
    }
    // lay() is given a card and no place, so the cards must go down in order of place. With {{0,
    // 29}, {35, 28}} the leftovers are 1 to 27 and 30 to 36: places 1 to 27 get cards 1 to 27,
    // places 28 to 34 get cards 30 to 36, and place 35 gets 28. The fixed cards must differ from
    // one another and `count` must not pass 36, or the leftovers no longer fit the free places.
    for (int place = 0; place < count; ++place) {
        spread.lay(fixed.contains(place) ? fixed.value(place) : left.takeFirst());
    }
    return spread;
}

// Stands in for the card descriptions that the reading asks for by card number. The keyword
// carries the number, so an expected "Женщина — слово 29" shows both that the keywords were taken
// out of the text and that they came from the right card.
std::optional<QString> description(int card)
{
    // The line ends are CRLF and a blank line parts the paragraphs, with the keywords under a
    // heading of their own. The reading has to find that heading and drop the line ends for "слово
    // 29" to follow the card's name directly.
    return QStringLiteral("Символ\r\nКартинка.\r\n\r\nКлючевые слова\r\nслово %1\r\n\r\n")
        .arg(card);
}

// Every house has its text but those given.
TableauReading::Houses housesBut(const QList<int> &missing)
{
    // The list is captured by value because the callable outlives the argument: callers pass
    // temporaries, such as housesBut({}).
    return [missing](int house) -> std::optional<HouseTable::House> {
        if (missing.contains(house)) {
            return std::nullopt;
        }
        // Theme and meaning both carry the house number, so a line that mixes up two houses, or
        // takes the card's number for the house's, does not match. Женщина at place 0 must give
        // "Тема 1", not "Тема 29".
        return HouseTable::House{QStringLiteral("Тема %1").arg(house),
                                 QStringLiteral("Смысл дома %1.").arg(house)};
    };
}

// The pair table's meaning of a card beside the querent's.
QString beside(int card)
{
    // The column of kManCard serves for Женщина as well: the rows read for card 29 expect this
    // same cell. The order on the table does not matter either, since "Женщина → Всадник" expects
    // beside(1) and "Башня → Женщина" expects beside(19), the other card coming first in the
    // lookup both times.
    return PairTable::builtIn().cell(card, kManCard).trimmed();
}

// The table's meaning of two cards neither of which is a querent's. Here the order is that of the
// line: "Сердце → Кольцо" is cell(24, 25). Pairs with a querent's card go through beside()
// instead.
QString cell(int first, int second)
{
    return PairTable::builtIn().cell(first, second).trimmed();
}

// The text of a combination as the reading should show it, name, colon and meaning. `position` is
// an index into the triad table, not a card number, and it must exist there, because the result is
// dereferenced at once. Taking the text from the table keeps the test valid when the wording of a
// meaning changes.
QString triadText(int position)
{
    const TriadTable::Triad triad = *TriadTable::row(position);
    return triad.name + QStringLiteral(": ") + triad.meaning.trimmed();
}

// The order is part of the expectation, since the headings are compared as one list. Two cards
// share "Бумаги и учёба", so the card's name is what keeps those two headings apart. A part of
// life whose card is not laid has no section: with cards 1 to 12 on the table only Дом, Корабль
// and Дерево remain, in this same order.
const QStringList kSubjects = {
    QStringLiteral("Чувства: Сердце"),        QStringLiteral("Союз: Кольцо"),
    QStringLiteral("Деньги: Рыбы"),           QStringLiteral("Работа: Якорь"),
    QStringLiteral("Дом и семья: Дом"),       QStringLiteral("Дети и новые начинания: Ребенок"),
    QStringLiteral("Бумаги и учёба: Письмо"), QStringLiteral("Бумаги и учёба: Книга"),
    QStringLiteral("Дорога: Корабль"),        QStringLiteral("Самочувствие: Дерево"),
};

// The sections about the querent's card, in the order they follow its own. The whole set is
// expected only where the card lies in the main table: as a card of fate it keeps the first two,
// and not yet laid it has none of them.
const QStringList kQuerentsSections = {QStringLiteral("Соседи"), QStringLiteral("Ряд и столбец"),
                                       QStringLiteral("Диагонали"), QStringLiteral("Ход коня"),
                                       QStringLiteral("Зеркала")};

// Used only in failure messages. It prints places from 0, as the expectations are written, so its
// output can be set beside a row's data directly.
QString described(const Reading::Line &line)
{
    QStringList places;
    for (const int place : line.places) {
        places << QString::number(place);
    }
    QStringList cards;
    for (const int card : line.cards) {
        cards << QString::number(card);
    }
    // The last three values go in with a single call of arg(), which replaces them in one pass.
    // With chained calls, a percent sign and digit inside the line's text would be taken for a
    // placeholder.
    return QStringLiteral("kind %1, places {%2}, cards {%3}: %4")
        .arg(int(line.kind))
        .arg(places.join(u','), cards.join(u','), line.text);
}

} // namespace

// Lets QVariant carry an Expected, and with it the list of them that the tests use as a column. It
// stands outside the unnamed namespace because the macro specialises a Qt template and has to be
// used at global scope.
Q_DECLARE_METATYPE(Expected)

class TableauReadingTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test pairs a test with its data by name: reading_data() fills the table and reading()
    // then runs once for each of its rows. Renaming one without the other breaks the pair.
    void reading_data();
    void reading();
    void onePlace_data();
    void onePlace();
};

// The values of a row are streamed in the order the columns are added, and reading() fetches them
// by name and type. A column that is added, moved or retyped therefore has to be changed in the
// rows and in reading() too.
void TableauReadingTest::reading_data()
{
    QTest::addColumn<Spread>("spread");
    // The card the reading is made for, 28 for Мужчина or 29 for Женщина. It settles the
    // grammatical gender in the headings and lines and which card is read as the partner.
    QTest::addColumn<int>("significator");
    // House numbers from 1. With house 4 missing, the line that quotes the house's theme must be
    // gone, while the line about the card standing in its own house is still expected.
    QTest::addColumn<QList<int>>("missingHouses");
    QTest::addColumn<QString>("title");
    // The complete list in order, so a section that is missing, added or moved fails the row.
    QTest::addColumn<QStringList>("headings");
    // Only a selection: lines the reading holds beyond these are accepted. What must not appear
    // goes into the next column.
    QTest::addColumn<ExpectedLines>("lines");
    // Texts no line may hold.
    QTest::addColumn<QStringList>("absent");

    // Four rows of nine, so place p is in row p / 9 and column p % 9. The distances count a
    // diagonal step as one, which makes them the larger of the two differences: place 24 is row 2,
    // column 6, hence 6 steps from place 0; place 27 (row 3, column 0) to place 13 (row 1, column
    // 4) is 4. Column 4 is its own mirror from left to right, which is why a querent's card at
    // place 13 must give no such line.
    const Layout nine = Layout::tableau9x4();
    // Places 0 to 31 are four rows of eight, and 32 to 35 are the cards of fate. Those are
    // neighbours only of each other: for a card at place 33 the reading gives 32 and 34 beside it
    // and 35 further along, but no column, diagonals, knight's moves, mirrors or distance. The
    // table's lower right corner is place 31, not 35.
    const Layout eight = Layout::tableau8x4and4();
    // The heading when Женщина is the querent. The row read for a man spells out its own forms,
    // "спрашивающего" and "Партнёрша", and forbids "спрашивающей" in the lines.
    const QString woman = QStringLiteral("Карта спрашивающей: Женщина");
    // This section gathers the corners, the centre and, in the layout of eight, the cards of fate.
    // Only laid places count: with twelve cards in rows of nine just the two upper corners, places
    // 0 and 8, are there, and no centre.
    const QString frame = QStringLiteral("Рамка стола");
    // Expected last in every row, the one with twelve cards included.
    const QString combinations = QStringLiteral("Сочетания");
    // The same string as the first of kSubjects, which the whole heading list uses; here it serves
    // to find the section's lines. The two must stay equal.
    const QString heart = QStringLiteral("Чувства: Сердце");

    // Place p holds card p for p up to 28, then card p + 1.
    QTest::newRow("the significator in the top left corner")
        << laidOut(nine, {{0, 29}}) << 29 << QList<int>{} << QStringLiteral("4 ряда по 9")
        << QStringList{woman} + kQuerentsSections + QStringList{frame} + kSubjects +
               QStringList{QStringLiteral("Партнёр: Мужчина"), combinations}
        << ExpectedLines{
               {woman, Kind::Card, {0}, {29}, {"Место 1, дом Всадника, угол стола: Женщина — слово 29"}},
               {woman, Kind::House, {0}, {29}, {"В доме Всадника — Женщина → Всадник", beside(1)}},
               {woman, Kind::House, {0}, {29}, {"Дом Всадника, «Тема 1»: Смысл дома 1."}},
               {"Соседи", Kind::Pair, {0, 1}, {29, 1}, {"Справа — Женщина → Всадник", beside(1)}},
               {"Соседи", Kind::Pair, {0, 9}, {29, 9}, {"Снизу — Женщина → Букет", beside(9)}},
               {"Соседи", Kind::Pair, {0, 10}, {29, 10}, {"Снизу справа — Женщина → Коса"}},
               {"Ряд и столбец", Kind::Relation, {1, 2, 3, 4, 5, 6, 7, 8}, {1, 2, 3, 4, 5, 6, 7, 8},
                {"Справа, что приходит: Всадник (место 2), Клевер (место 3), ", "Гроб (место 9)"}},
               {"Ряд и столбец", Kind::Relation, {9, 18, 27}, {9, 18, 27},
                {"Снизу, что под ногами: Букет (место 10), Собака (место 19), Письмо (место 28)"}},
               {"Диагонали", Kind::Relation, {10, 20, 30}, {10, 20, 31},
                {"По нисходящей диагонали: Коса (место 11), Сад (Парк) (место 21), Солнце (место 31)"}},
               {"Ход коня", Kind::Relation, {11, 19}, {11, 19},
                {"Ходом коня: Метла (место 12), Башня (место 20)"}},
               {"Зеркала", Kind::Relation, {8}, {8}, {"Зеркально слева направо: Гроб (место 9)"}},
               {"Зеркала", Kind::Relation, {27}, {27}, {"Зеркально сверху вниз: Письмо (место 28)"}},
               {"Зеркала", Kind::Relation, {35}, {36},
                {"Зеркально через центр стола: Крест (место 36)"}},
               {frame, Kind::Frame, {0}, {29}, {"Угол сверху слева: Женщина (место 1) — слово 29"}},
               {frame, Kind::Frame, {35}, {36}, {"Угол снизу справа: Крест (место 36)"}},
               {frame, Kind::Centre, {13}, {13}, {"В центре стола: Ребенок (место 14)"}},
               {frame, Kind::Centre, {22}, {22}, {"В центре стола: Развилка (место 23)"}},
               {heart, Kind::Card, {24}, {24}, {"Место 25, дом Кольца: Сердце — слово 24"}},
               {heart, Kind::House, {24}, {24}, {"В доме Кольца — Сердце → Кольцо", cell(24, 25)}},
               {heart, Kind::House, {24}, {24}, {"Дом Кольца, «Тема 25»: Смысл дома 25."}},
               {heart, Kind::Distance, {24, 0}, {24, 29},
                {"От Сердца до карты спрашивающей 6 шагов."}},
               {"Партнёр: Мужчина", Kind::Card, {28}, {28}, {"Место 29, дом Женщины: Мужчина"}},
               {"Партнёр: Мужчина", Kind::House, {28}, {28},
                {"В доме Женщины — Мужчина → Женщина: обе карты обозначают самих спрашивающих"}},
               {"Партнёр: Мужчина", Kind::Distance, {28, 0}, {28, 29},
                {"От Мужчины до карты спрашивающей 3 шага."}},
           }
        << QStringList{"Слева, что уходит", "Сверху, что на уме", "По восходящей диагонали",
                       "разложено"};

    // Every card in its own house; Мужчина just left of her.
    QTest::newRow("the significator in her own house, the partner beside her")
        << laidOut(nine, {}) << 29 << QList<int>{} << QStringLiteral("4 ряда по 9")
        << QStringList{woman} + kQuerentsSections + QStringList{frame} + kSubjects +
               QStringList{QStringLiteral("Партнёр: Мужчина"), combinations}
        << ExpectedLines{
               {woman, Kind::Card, {28}, {29}, {"Место 29, дом Женщины: Женщина"}},
               {woman, Kind::House, {28}, {29},
                {"Женщина — в собственном доме: тема дома звучит вдвойне."}},
               {woman, Kind::House, {28}, {29}, {"Дом Женщины, «Тема 29»: Смысл дома 29."}},
               {"Соседи", Kind::Pair, {18, 28}, {19, 29}, {"Сверху слева — Башня → Женщина", beside(19)}},
               {"Соседи", Kind::Pair, {27, 28}, {28, 29},
                {"Слева — Мужчина → Женщина: обе карты обозначают самих спрашивающих"}},
               {"Соседи", Kind::Pair, {28, 29}, {29, 30},
                {"Справа — Женщина → Лилии: Лилии ", beside(30)}},
               {"Ряд и столбец", Kind::Relation, {27}, {28}, {"Слева, что уходит: Мужчина (место 28)"}},
               {"Ряд и столбец", Kind::Relation, {1, 10, 19}, {2, 11, 20},
                {"Сверху, что на уме: Клевер (место 2), Метла (место 11), Сад (Парк) (место 20)"}},
               {"Диагонали", Kind::Relation, {4, 12, 20}, {5, 13, 21},
                {"По восходящей диагонали: Дерево (место 5), Ребенок (место 13), Гора (место 21)"}},
               {"Самочувствие: Дерево", Kind::House, {4}, {5},
                {"Дерево — в собственном доме: тема дома звучит вдвойне."}},
               {"Партнёр: Мужчина", Kind::Distance, {27, 28}, {28, 29},
                {"Мужчина — рядом с картой спрашивающей."}},
           }
        << QStringList{"Снизу, что под ногами"};

    // Read for him: Мужчина in the bottom right corner, Женщина in the top left.
    QTest::newRow("the partner far away, read for a man")
        << laidOut(nine, {{0, 29}, {35, 28}}) << 28 << QList<int>{}
        << QStringLiteral("4 ряда по 9")
        << QStringList{QStringLiteral("Карта спрашивающего: Мужчина")} + kQuerentsSections +
               QStringList{frame} + kSubjects +
               QStringList{QStringLiteral("Партнёрша: Женщина"), combinations}
        << ExpectedLines{
               {"Карта спрашивающего: Мужчина", Kind::Card, {35}, {28},
                {"Место 36, дом Креста, угол стола: Мужчина — слово 28"}},
               {"Карта спрашивающего: Мужчина", Kind::House, {35}, {28},
                {"В доме Креста — Мужчина → Крест: Крест ", beside(36)}},
               {"Партнёрша: Женщина", Kind::Card, {0}, {29},
                {"Место 1, дом Всадника, угол стола: Женщина"}},
               {"Партнёрша: Женщина", Kind::Distance, {0, 35}, {29, 28},
                {"От Женщины до карты спрашивающего 8 шагов."}},
               {"Зеркала", Kind::Relation, {0}, {29},
                {"Зеркально через центр стола: Женщина (место 1)"}},
           }
        << QStringList{"Справа, что приходит", "спрашивающей"};

    // Женщина in the house of Лиса, Сердце in hers: places 0 to 12 hold cards 1 to 13, places
    // 14 to 23 cards 14 to 23, places 24 to 27 cards 25 to 28, places 29 to 35 cards 30 to 36.
    QTest::newRow("querent cards in the houses of others")
        << laidOut(nine, {{13, 29}, {28, 24}}) << 29 << QList<int>{}
        << QStringLiteral("4 ряда по 9")
        << QStringList{woman} + kQuerentsSections + QStringList{frame} + kSubjects +
               QStringList{QStringLiteral("Партнёр: Мужчина"), combinations}
        << ExpectedLines{
               {woman, Kind::Card, {13}, {29}, {"Место 14, дом Лисы, центр стола: Женщина"}},
               {woman, Kind::House, {13}, {29}, {"В доме Лисы — Женщина → Лиса: Лиса ", beside(14)}},
               {frame, Kind::Centre, {13}, {29}, {"В центре стола: Женщина (место 14)"}},
               {heart, Kind::Card, {28}, {24}, {"Место 29, дом Женщины: Сердце"}},
               {heart, Kind::House, {28}, {24}, {"В доме Женщины — Сердце → Женщина: ", beside(24)}},
               {heart, Kind::House, {28}, {24}, {"Дом Женщины, «Тема 29»: Смысл дома 29."}},
               {heart, Kind::Relation, {18, 19, 20, 27, 29}, {18, 19, 20, 28, 30},
                {"Рядом: Собака (место 19), Башня (место 20), Сад (Парк) (место 21), Мужчина "
                 "(место 28), Лилии (место 30)"}},
               {heart, Kind::Distance, {28, 13}, {24, 29},
                {"От Сердца до карты спрашивающей 3 шага."}},
               {"Партнёр: Мужчина", Kind::Distance, {27, 13}, {28, 29},
                {"От Мужчины до карты спрашивающей 4 шага."}},
           }
        << QStringList{"Зеркально слева направо"};

    // Всадник+Собака+Письмо across a row, Клевер+Крысы+Коса down the first column and
    // Крест+Луна+Якорь among the cards of fate; Дом+Медведь+Башня would run down column 2 into
    // the first card of fate, which the table does not reach.
    const Spread found = laidOut(eight, {{9, 18},
                                         {10, 1},
                                         {11, 27},
                                         {0, 23},
                                         {8, 2},
                                         {16, 10},
                                         {18, 4},
                                         {26, 15},
                                         {32, 19},
                                         {33, 36},
                                         {34, 32},
                                         {35, 35}});
    // The cards are expected in the order they lie, whatever order a combination is named in:
    // places 9, 10 and 11 give 18, 1, 27. The column is places 0, 8 and 16, one row of eight
    // apart. Дом at 18 and Медведь at 26 are both in column 2 of the last two rows, with Башня at
    // 32 below them, so the text at position 5 would show up if columns ran on into the cards of
    // fate; it is in the list of absent texts.
    QTest::newRow("combinations in a row, a column and the cards of fate")
        << found << 29 << QList<int>{} << QStringLiteral("8 × 4 и 4")
        << QStringList{woman} + kQuerentsSections + QStringList{frame} + kSubjects +
               QStringList{QStringLiteral("Партнёр: Мужчина"), combinations}
        << ExpectedLines{
               {combinations, Kind::Combination, {9, 10, 11}, {18, 1, 27}, {triadText(0)}},
               {combinations, Kind::Combination, {0, 8, 16}, {23, 2, 10}, {triadText(2)}},
               {combinations, Kind::Combination, {33, 34, 35}, {36, 32, 35}, {triadText(66)}},
               {frame, Kind::Frame, {32}, {19}, {"Карта судьбы: Башня (место 33)"}},
           }
        << QStringList{triadText(5), "Сочетаний из таблицы триад"};

    // Twelve cards: the first row and three of the second, each in its own house; the house of
    // Дом has no text.
    QTest::newRow("half laid, the significator not yet")
        << laidOut(nine, {}, 12) << 29 << QList<int>{4} << QStringLiteral("4 ряда по 9, разложено 12")
        << QStringList{woman, frame, QStringLiteral("Дом и семья: Дом"),
                       QStringLiteral("Дорога: Корабль"), QStringLiteral("Самочувствие: Дерево"),
                       combinations}
        << ExpectedLines{
               {woman, Kind::Note, {}, {}, {"Женщина ещё не легла на стол"}},
               {frame, Kind::Frame, {0}, {1}, {"Угол сверху слева: Всадник (место 1)"}},
               {frame, Kind::Frame, {8}, {9}, {"Угол сверху справа: Букет (место 9)"}},
               {"Дом и семья: Дом", Kind::Card, {3}, {4}, {"Место 4, дом Дома: Дом — слово 4"}},
               {"Дом и семья: Дом", Kind::House, {3}, {4}, {"Дом — в собственном доме"}},
               {"Дом и семья: Дом", Kind::Relation, {2, 4, 11}, {3, 5, 12},
                {"Рядом: Корабль (место 3), Дерево (место 5), Совы (Птицы) (место 12)"}},
               {"Самочувствие: Дерево", Kind::House, {4}, {5}, {"Дом Дерева, «Тема 5»"}},
           }
        << QStringList{"Дом Дома, «", "В центре стола", "до карты спрашивающей", "рядом с картой"};

    // Женщина the second card of fate: beside her only the cards of fate, no distance to her.
    // Places 0 to 27 hold cards 1 to 28, places 28 to 32 cards 30 to 34, then Женщина, Якорь and
    // Крест.
    QTest::newRow("the significator a card of fate")
        << laidOut(eight, {{33, 29}}) << 29 << QList<int>{} << QStringLiteral("8 × 4 и 4")
        << QStringList{woman, QStringLiteral("Соседи"), QStringLiteral("Ряд и столбец"), frame} +
               kSubjects + QStringList{QStringLiteral("Партнёр: Мужчина"), combinations}
        << ExpectedLines{
               {woman, Kind::Card, {33}, {29}, {"Место 34, дом Рыб, карта судьбы: Женщина"}},
               {woman, Kind::House, {33}, {29}, {"В доме Рыб — Женщина → Рыбы: Рыбы ", beside(34)}},
               {woman, Kind::Note, {}, {}, {"Карты судьбы читаются отдельно от стола"}},
               {"Соседи", Kind::Pair, {32, 33}, {34, 29}, {"Слева — Рыбы → Женщина", beside(34)}},
               {"Соседи", Kind::Pair, {33, 34}, {29, 35}, {"Справа — Женщина → Якорь: Якорь ", beside(35)}},
               {"Ряд и столбец", Kind::Relation, {32}, {34}, {"Слева, что уходит: Рыбы (место 33)"}},
               {"Ряд и столбец", Kind::Relation, {34, 35}, {35, 36},
                {"Справа, что приходит: Якорь (место 35), Крест (место 36)"}},
               {frame, Kind::Frame, {33}, {29}, {"Карта судьбы: Женщина (место 34)"}},
               {frame, Kind::Frame, {31}, {33}, {"Угол снизу справа: Ключ (место 32)"}},
               {"Деньги: Рыбы", Kind::Relation, {33}, {29}, {"Рядом: Женщина (место 34)"}},
               {"Деньги: Рыбы", Kind::Distance, {32, 33}, {34, 29},
                {"Рыбы — карта судьбы: расстояние до карты спрашивающей не считается."}},
               {"Партнёр: Мужчина", Kind::Distance, {27, 33}, {28, 29},
                {"Карта спрашивающей — карта судьбы: расстояние до неё не считается."}},
           }
        << QStringList{"Сверху, что на уме", "диагонали", "Ходом коня", "Зеркально", "От Рыб до",
                       "От Мужчины до"};
}

// Checks one row in three passes: title and headings exactly, then the selected lines by lookup,
// then rules that hold for every line of the reading, expected or not.
void TableauReadingTest::reading()
{
    QFETCH(Spread, spread);
    QFETCH(int, significator);
    QFETCH(QList<int>, missingHouses);
    QFETCH(QString, title);
    QFETCH(QStringList, headings);
    QFETCH(ExpectedLines, lines);
    QFETCH(QStringList, absent);

    const Reading reading =
        TableauReading::build(spread, significator, description, housesBut(missingHouses));
    // Exact, so the count of laid cards must be in the title when the table is incomplete
    // ("разложено 12") and must not be there when it is full.
    QCOMPARE(reading.title, title);
    QStringList shown;
    for (const Reading::Section &section : reading.sections) {
        shown << section.heading;
    }
    // Comes before the lookup of lines, so a wrong set of sections is reported as such and not as
    // a missing line.
    QCOMPARE(shown, headings);

    // The order of the lines within a section is not checked; each expected line only has to be
    // somewhere under its heading.
    for (const Expected &expected : lines) {
        const auto section =
            std::find_if(reading.sections.begin(), reading.sections.end(),
                         [&](const Reading::Section &s) { return s.heading == expected.heading; });
        // Must stay ahead of the search below, which dereferences `section`. On failure the macro
        // returns from the test.
        QVERIFY2(section != reading.sections.end(), qPrintable(expected.heading));
        const auto line =
            std::find_if(section->lines.begin(), section->lines.end(), [&](const Reading::Line &l) {
                // Kind, places and cards have to be equal, while the text only has to contain the
                // parts, in whatever order. Several lines can share kind, places and cards, as the
                // two House lines of a card do, and then the parts tell them apart.
                return l.kind == expected.kind && l.places == expected.places &&
                       l.cards == expected.cards &&
                       std::all_of(expected.parts.begin(), expected.parts.end(),
                                   [&](const QString &part) { return l.text.contains(part); });
            });
        if (line == section->lines.end()) {
            QStringList there;
            for (const Reading::Line &l : section->lines) {
                there << described(l);
            }
            // Lists what the section does hold, so a changed wording can be told from a line that
            // was not produced at all. The expectation is described with an empty text, its parts
            // being shown separately.
            QFAIL(qPrintable(
                QStringLiteral("«%1» holds no line %2 with «%3»; it holds:\n%4")
                    .arg(expected.heading,
                         described({expected.kind, expected.places, expected.cards, {}}),
                         expected.parts.join(QStringLiteral("», «")), there.join(u'\n'))));
        }
    }
    // Goes over the whole reading, including the lines no row mentions, so these rules also guard
    // kinds of line added later.
    for (const Reading::Section &section : reading.sections) {
        for (const Reading::Line &line : section.lines) {
            // Every line says what it is about, and only of what is laid.
            QCOMPARE(line.places.size(), line.cards.size());
            for (qsizetype i = 0; i < line.places.size(); ++i) {
                // value() gives 0 for a place that holds nothing, and cards count from 1, so a
                // line that names a card at a place not yet laid fails here.
                QCOMPARE(spread.cards().value(line.places.at(i)), line.cards.at(i));
            }
            // Checked against the text of the lines in all sections, not against headings. A
            // phrase listed as absent must therefore not occur in a line for some other reason.
            for (const QString &text : absent) {
                QVERIFY2(!line.text.contains(text), qPrintable(line.text));
            }
        }
    }
}

// The reading of a single place has no querent, so there is no such column. The marks are given in
// braces, in the order neighbours, row, column, diagonals, knight's moves, mirrors, and that order
// has to follow the struct's fields.
void TableauReadingTest::onePlace_data()
{
    QTest::addColumn<Spread>("spread");
    // Counts from 0, while the title expected for it counts from 1: 19 is "Место 20".
    QTest::addColumn<int>("place");
    QTest::addColumn<QString>("title");
    QTest::addColumn<ExpectedLines>("lines");
    // Places from 0, without the read place itself. For place 19 in rows of eight, row 2 and
    // column 3, the column is 3, 11 and 27, and the mirrors are 20 from left to right, 11 from top
    // to bottom and 12 through the centre. The groups may overlap: place 11 is a neighbour, in the
    // column and a mirror. None reaches the cards of fate at 32 to 35.
    QTest::addColumn<TableauReading::Marks>("marks");
    // Some of these start with "; " on purpose: they fix the separator between the groups as well
    // as the group's name and its first cards.
    QTest::addColumn<QStringList>("told"); // parts of the marks' text

    // Every card in its own house: place p holds card p + 1.
    QTest::newRow("a place of the centre of 8 × 4 и 4")
        << laidOut(Layout::tableau8x4and4(), {}) << 19 << QStringLiteral("Место 20: Сад (Парк)")
        << ExpectedLines{
               {"Карта и её дом", Kind::Card, {19}, {20},
                {"Место 20, дом Сада (Парка), центр стола: Сад (Парк) — слово 20"}},
               {"Карта и её дом", Kind::House, {19}, {20}, {"Сад (Парк) — в собственном доме"}},
               {"Соседи", Kind::Pair, {10, 19}, {11, 20}, {"Сверху слева — Метла → Сад (Парк)", cell(11, 20)}},
               {"Соседи", Kind::Pair, {19, 20}, {20, 21}, {"Справа — Сад (Парк) → Гора", cell(20, 21)}},
               {"Соседи", Kind::Pair, {19, 28}, {20, 29}, {"Снизу справа — Сад (Парк) → Женщина", beside(20)}},
               {"Ряд и столбец", Kind::Relation, {3, 11}, {4, 12},
                {"Сверху, что на уме: Дом (место 4), Совы (Птицы) (место 12)"}},
               {"Ряд и столбец", Kind::Relation, {27}, {28}, {"Снизу, что под ногами: Мужчина (место 28)"}},
           }
        << TableauReading::Marks{{10, 11, 12, 18, 20, 26, 27, 28},
                                 {16, 17, 18, 20, 21, 22, 23},
                                 {3, 11, 27},
                                 {1, 5, 10, 12, 26, 28},
                                 {2, 4, 9, 13, 25, 29},
                                 {11, 12, 20}}
        << QStringList{"соседи: Метла (место 11), Совы (Птицы) (место 12), ",
                       "; ряд: Аист (место 17), ",
                       "; столбец: Дом (место 4), Совы (Птицы) (место 12), Мужчина (место 28); ",
                       "; ход коня: Корабль (место 3), ",
                       "; зеркала: Совы (Птицы) (место 12), Ребенок (место 13), Гора (место 21)"};

    // Twelve laid: only those are read and marked.
    QTest::newRow("the first row's third place, twelve laid")
        << laidOut(Layout::tableau9x4(), {}, 12) << 2 << QStringLiteral("Место 3: Корабль")
        << ExpectedLines{
               {"Карта и её дом", Kind::Card, {2}, {3}, {"Место 3, дом Корабля: Корабль — слово 3"}},
               {"Соседи", Kind::Pair, {2, 3}, {3, 4}, {"Справа — Корабль → Дом", cell(3, 4)}},
               {"Ряд и столбец", Kind::Relation, {11}, {12}, {"Снизу, что под ногами: Совы (Птицы) (место 12)"}},
               {"Зеркала", Kind::Relation, {6}, {7}, {"Зеркально слева направо: Змея (место 7)"}},
           }
        << TableauReading::Marks{{1, 3, 10, 11}, {0, 1, 3, 4, 5, 6, 7, 8}, {11}, {10}, {9}, {6}}
        << QStringList{"соседи: Клевер (место 2), Дом (место 4), Метла (место 11), Совы (Птицы) "
                       "(место 12); ряд: Всадник (место 1), ",
                       "; диагонали: Метла (место 11); ход коня: Коса (место 10); зеркала: Змея "
                       "(место 7)"};

    // Cards lie at places 0 to 11, so place 20 is on the table but empty. Title, marks and their
    // text must then all be empty, and this is no error.
    QTest::newRow("a place with no card yet")
        << laidOut(Layout::tableau9x4(), {}, 12) << 20 << QString() << ExpectedLines{}
        << TableauReading::Marks{} << QStringList{};
}

// Unlike reading(), this does not compare the list of headings; it looks only for the sections the
// row names.
void TableauReadingTest::onePlace()
{
    QFETCH(Spread, spread);
    QFETCH(int, place);
    QFETCH(QString, title);
    QFETCH(ExpectedLines, lines);
    QFETCH(TableauReading::Marks, marks);
    QFETCH(QStringList, told);

    // housesBut({}) leaves no house without its text. The result has three parts that are checked
    // in turn: the reading, the marked places and the text that describes the marks.
    const TableauReading::PlaceReading read =
        TableauReading::place(spread, place, description, housesBut({}));
    QCOMPARE(read.reading.title, title);
    for (const Expected &expected : lines) {
        const auto section =
            std::find_if(read.reading.sections.begin(), read.reading.sections.end(),
                         [&](const Reading::Section &s) { return s.heading == expected.heading; });
        // Guards the dereference of `section` in the next check.
        QVERIFY2(section != read.reading.sections.end(), qPrintable(expected.heading));
        // The same match as in reading(), but a failure prints only the parts looked for, not what
        // the section holds.
        QVERIFY2(std::any_of(section->lines.begin(), section->lines.end(),
                             [&](const Reading::Line &l) {
                                 return l.kind == expected.kind && l.places == expected.places &&
                                        l.cards == expected.cards &&
                                        std::all_of(expected.parts.begin(), expected.parts.end(),
                                                    [&](const QString &part) {
                                                        return l.text.contains(part);
                                                    });
                             }),
                 qPrintable(expected.parts.join(u' ')));
    }
    // The groups are compared one at a time, so a failure names the group that differs.
    QCOMPARE(read.marks.around, marks.around);
    QCOMPARE(read.marks.row, marks.row);
    QCOMPARE(read.marks.column, marks.column);
    QCOMPARE(read.marks.diagonals, marks.diagonals);
    QCOMPARE(read.marks.knights, marks.knights);
    QCOMPARE(read.marks.mirrors, marks.mirrors);
    for (const QString &part : told) {
        QVERIFY2(read.marksText.contains(part), qPrintable(read.marksText));
    }
    // Ties emptiness both ways: a row that expects no text fails if there is some, which the loop
    // above cannot notice because it has nothing to go through.
    QCOMPARE(read.marksText.isEmpty(), told.isEmpty());
    // The reading counts as empty exactly when the row expects no title, that is, when the place
    // has no card.
    QCOMPARE(read.reading.isEmpty(), title.isEmpty());
}

// Runs the tests with a QCoreApplication, so no display is needed. The moc file has to be included
// after it because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(TableauReadingTest)
#include "tst_tableaureading.moc"
