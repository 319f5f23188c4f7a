// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "reading/TableauReading.h"

#include "deck/CardNames.h"
#include "deck/Spread.h"
#include "deck/Tableau.h"
#include "meanings/TriadTable.h"

#include <QStringList>

#include <algorithm>

namespace {

using Line = Reading::Line;
using Kind = Reading::Kind;

// The cards on the table and what reads them.
class Table {
public:
    // The tableau is built here and owned, but the card list and both callbacks are held by
    // reference. A Table must therefore not outlive the spread and the arguments of the call that
    // makes it; build() and place() each keep theirs as a local.
    Table(const Spread &spread, const SpreadReading::Description &description,
          const TableauReading::Houses &houses)
        : m_tableau(spread.layout()), m_cards(spread.cards()), m_description(description),
          m_houses(houses)
    {
    }

    const Tableau &tableau() const { return m_tableau; }
    // Cards fill the places from 0 without gaps, so a place is laid exactly when it is below the
    // count: with 10 cards, place 9 is laid and place 10 is not. The lower bound matters too,
    // because a card not found or a missing mirror arrives here as a negative place.
    bool isLaid(int place) const { return place >= 0 && place < m_cards.size(); }
    // The place must have passed isLaid(), since QList::at() does not accept an index outside the
    // list.
    int cardAt(int place) const { return m_cards.at(place); }
    int laidCount() const { return int(m_cards.size()); }

    // The places of the list that hold a card.
    QList<int> laid(const QList<int> &places) const
    {
        QList<int> held;
        // Copying keeps the order of the given list, so whatever order a caller passes in is the
        // order its line or its marks show.
        std::copy_if(places.begin(), places.end(), std::back_inserter(held),
                     [this](int place) { return isLaid(place); });
        return held;
    }

    // The result runs parallel to the places: card i lies at place i of the list. Nothing is
    // filtered here, so unlaid places must have been dropped by laid() first.
    QList<int> cardsAt(const QList<int> &places) const
    {
        QList<int> cards;
        for (const int place : places) {
            cards.append(cardAt(place));
        }
        return cards;
    }

    // «Лиса (место 14)».
    QString named(int place) const
    {
        // Places are counted from 0 in the code and from 1 for the reader, so place 13 is shown as
        // «место 14».
        return QStringLiteral("%1 (место %2)").arg(cardName(cardAt(place))).arg(place + 1);
    }

    QString listed(const QList<int> &places) const
    {
        QStringList names;
        for (const int place : places) {
            names << named(place);
        }
        return names.join(QStringLiteral(", "));
    }

    // The card's key words after a dash, or nothing.
    QString words(int card) const
    {
        const QString words = SpreadReading::cardWords(m_description, card);
        return words.isEmpty() ? QString() : QStringLiteral(" — ") + words;
    }

    std::optional<HouseTable::House> house(int number) const
    {
        // Calling an empty std::function would throw, so a caller that passes no houses simply
        // gets no house texts; the pair of card and house is still read.
        return m_houses ? m_houses(number) : std::nullopt;
    }

    // What part of the table a place is, when it is one: «угол стола».
    QString standing(int place) const
    {
        // The first match wins, so a place gets one standing at the most, and a card of fate is
        // named as such before the corners and the centre are asked.
        if (m_tableau.isFate(place)) {
            return QStringLiteral("карта судьбы");
        }
        if (m_tableau.corners().contains(place)) {
            return QStringLiteral("угол стола");
        }
        if (m_tableau.centre().contains(place)) {
            return QStringLiteral("центр стола");
        }
        return {};
    }

private:
    // Held by value, so the reference tableau() returns stays good for as long as the Table
    // itself.
    const Tableau m_tableau;
    const QList<int> &m_cards;
    const SpreadReading::Description &m_description;
    const TableauReading::Houses &m_houses;
};

QString capitalised(QString text)
{
    // An empty string has no character 0 to change. The text is taken by value, so the caller's
    // string keeps its small letter.
    if (!text.isEmpty()) {
        text[0] = text[0].toUpper();
    }
    return text;
}

// «шаг», «шага», «шагов», as the number before it asks.
QString steps(int count)
{
    // Despite its name this holds the last two digits, not the tens digit. They are tested first
    // because 11 to 14 take «шагов» whatever they end in: 11 gives «11 шагов», while 21 falls
    // through to the units and gives «21 шаг».
    const int tens = count % 100;
    const int units = count % 10;
    if (tens >= 11 && tens <= 14) {
        return QStringLiteral("%1 шагов").arg(count);
    }
    if (units == 1) {
        return QStringLiteral("%1 шаг").arg(count);
    }
    if (units >= 2 && units <= 4) {
        return QStringLiteral("%1 шага").arg(count);
    }
    // Reached by counts ending in 0 or in 5 to 9, such as «5 шагов» or «20 шагов».
    return QStringLiteral("%1 шагов").arg(count);
}

// The card at the place with its place, its house and its key words.
Line cardLine(const Table &table, int place)
{
    const int card = table.cardAt(place);
    // The house number is the place counted from 1, and that number is also a card's number, so it
    // serves directly as the argument for the house's name: place 0 is the house of card 1.
    QString where =
        QStringLiteral("Место %1, дом %2").arg(place + 1).arg(cardNameGenitive(place + 1));
    if (const QString standing = table.standing(place); !standing.isEmpty()) {
        where += QStringLiteral(", ") + standing;
    }
    // The three texts go into one arg() call, which fills the markers in a single pass. Key words
    // that happen to contain a percent sign and a digit are then left as they are, which chained
    // calls would not ensure.
    return Line{Kind::Card,
                {place},
                {card},
                QStringLiteral("%1: %2%3").arg(where, cardName(card), table.words(card))};
}

// The card at the place in its house: the pair it makes with the house's card (the card the
// subject, the house colouring it), then the house's own meaning.
QList<Line> houseLines(const Table &table, int place)
{
    const int card = table.cardAt(place);
    // Place and card number differ by one, so card 5 is in its own house at place 4. There it has
    // no second card to pair with and gets a sentence of its own. At place 9 the same card lies in
    // house 10 and is read as pairText(5, 10), the card before the house.
    const int house = place + 1;
    QList<Line> lines;
    lines << Line{Kind::House,
                  {place},
                  {card},
                  card == house
                      ? QStringLiteral("%1 — в собственном доме: тема дома звучит вдвойне.")
                            .arg(cardName(card))
                      : QStringLiteral("В доме %1 — %2")
                            .arg(cardNameGenitive(house), SpreadReading::pairText(card, house))};
    // This second line depends on a text being there for the house; without one the list holds
    // just the pair line above.
    if (const std::optional<HouseTable::House> text = table.house(house)) {
        lines << Line{
            Kind::House,
            {place},
            {card},
            QStringLiteral("Дом %1, «%2»: %3")
                .arg(cardNameGenitive(house), text->theme.trimmed(), text->meaning.trimmed())};
    }
    return lines;
}

// Where a neighbour lies, seen from the place.
QString side(const Layout &layout, int place, int neighbour)
{
    const Layout::Cell from = layout.cell(place);
    const Layout::Cell to = layout.cell(neighbour);
    // Rows grow downwards and columns to the right, so a negative difference means above or left.
    // A neighbour one row up and one column right gives row -1 and column 1, which reads «Сверху
    // справа».
    const int row = to.row - from.row;
    const int column = to.column - from.column;
    const QString across = column < 0   ? QStringLiteral("слева")
                           : column > 0 ? QStringLiteral("справа")
                                        : QString();
    const QString along = row < 0   ? QStringLiteral("сверху")
                          : row > 0 ? QStringLiteral("снизу")
                                    : QString();
    // In the same row there is no vertical word, so the horizontal one stands alone and takes the
    // capital.
    if (along.isEmpty()) {
        return capitalised(across);
    }
    return capitalised(across.isEmpty() ? along : along + u' ' + across);
}

// A line naming the cards laid at the places, under its label; nothing when none is laid.
void addRelation(QList<Line> &lines, const Table &table, const QString &label,
                 const QList<int> &places)
{
    // Unlaid and negative places are dropped before anything is written, so callers can pass raw
    // lists from the tableau. The places and cards of the line both come from the filtered list
    // and stay matched by index.
    const QList<int> held = table.laid(places);
    if (!held.isEmpty()) {
        lines << Line{Kind::Relation, held, table.cardsAt(held),
                      QStringLiteral("%1: %2").arg(label, table.listed(held))};
    }
}

QList<int> mirrorsOf(const Tableau &tableau, int place)
{
    QList<int> mirrors;
    // A mirror that does not exist comes back negative and is skipped. Two of the three can also
    // meet: in the middle column of a table with an odd number of columns, the mirror from top to
    // bottom and the one through the centre are the same place, which must be listed once.
    for (const int mirror : {tableau.mirrorLeftRight(place), tableau.mirrorTopBottom(place),
                             tableau.mirrorThroughCentre(place)}) {
        if (mirror >= 0 && !mirrors.contains(mirror)) {
            mirrors.append(mirror);
        }
    }
    // The order of the three calls is not the reading order, so the places are sorted before they
    // become marks.
    std::sort(mirrors.begin(), mirrors.end());
    return mirrors;
}

// The reading of the card at a place: the card in its house, the pairs it makes with the cards
// around it, then what lies along its row and column, its diagonals, a knight's move away and in
// its mirrors; a section without a line is left out.
QList<Reading::Section> analysis(const Table &table, int place, const QString &heading)
{
    // The place must hold a card, because cardLine() and houseLines() look it up without asking.
    // Both callers check this: build() through placeOf(), place() through isLaid().
    const Tableau &tableau = table.tableau();
    QList<Reading::Section> sections;

    Reading::Section own{heading, {cardLine(table, place)}};
    own.lines << houseLines(table, place);
    if (tableau.isFate(place)) {
        own.lines << Line{Kind::Note,
                          {},
                          {},
                          QStringLiteral("Карты судьбы читаются отдельно от стола: с его картами "
                                         "они не соседствуют, и расстояние до них не считается.")};
    }
    // Added without a test for emptiness, as cardLine() always gives it a line. The heading passed
    // in therefore always opens the result.
    sections << own;

    Reading::Section around{QStringLiteral("Соседи"), {}};
    for (const int neighbour : table.laid(tableau.around(place))) {
        // Pairs read in the reading direction: the earlier place first.
        const int first = std::min(place, neighbour);
        // The pair may be turned round, but side() still looks from the place being read. For
        // place 12 with neighbour 3 the pair is card at 3, then card at 12, while the label says
        // where 3 lies as seen from 12.
        const int second = std::max(place, neighbour);
        around.lines << Line{
            Kind::Pair,
            {first, second},
            {table.cardAt(first), table.cardAt(second)},
            QStringLiteral("%1 — %2").arg(
                side(tableau.layout(), place, neighbour),
                SpreadReading::pairText(table.cardAt(first), table.cardAt(second)))};
    }

    Reading::Section lines{QStringLiteral("Ряд и столбец"), {}};
    addRelation(lines.lines, table, QStringLiteral("Слева, что уходит"), tableau.left(place));
    addRelation(lines.lines, table, QStringLiteral("Справа, что приходит"), tableau.right(place));
    addRelation(lines.lines, table, QStringLiteral("Сверху, что на уме"), tableau.above(place));
    addRelation(lines.lines, table, QStringLiteral("Снизу, что под ногами"), tableau.below(place));

    Reading::Section diagonals{QStringLiteral("Диагонали"), {}};
    addRelation(diagonals.lines, table, QStringLiteral("По нисходящей диагонали"),
                tableau.fallingDiagonal(place));
    addRelation(diagonals.lines, table, QStringLiteral("По восходящей диагонали"),
                tableau.risingDiagonal(place));

    Reading::Section knights{QStringLiteral("Ход коня"), {}};
    addRelation(knights.lines, table, QStringLiteral("Ходом коня"), tableau.knightMoves(place));

    Reading::Section mirrors{QStringLiteral("Зеркала"), {}};
    // Each mirror keeps its own label here, so a place that is the mirror in two ways is named
    // twice, unlike in mirrorsOf(). A negative place is filtered out by addRelation() and leaves
    // no line.
    addRelation(mirrors.lines, table, QStringLiteral("Зеркально слева направо"),
                {tableau.mirrorLeftRight(place)});
    addRelation(mirrors.lines, table, QStringLiteral("Зеркально сверху вниз"),
                {tableau.mirrorTopBottom(place)});
    addRelation(mirrors.lines, table, QStringLiteral("Зеркально через центр стола"),
                {tableau.mirrorThroughCentre(place)});

    // The order of this list is the order in which the sections appear after the card's own. Early
    // in a laying many neighbours are still missing, and the sections left empty are dropped here.
    for (const Reading::Section &section : {around, lines, diagonals, knights, mirrors}) {
        if (!section.lines.isEmpty()) {
            sections << section;
        }
    }
    return sections;
}

// The querent's card as the reading's words name it, in the cases they ask for.
struct QuerentsCard {
    QString nominative;   // «карта спрашивающей»
    QString genitive;     // «карты спрашивающей»
    QString instrumental; // «картой спрашивающей»
};

// How far the card at the place lies from the querent's, whose card is at `querent`; nothing
// while the querent's card is not laid.
std::optional<Line> distanceLine(const Table &table, int place, int querent,
                                 const QuerentsCard &querentsCard)
{
    // build() passes the result of placeOf() unchanged, so a querent's card not yet on the table
    // arrives as a negative place and ends here.
    if (!table.isLaid(querent)) {
        return std::nullopt;
    }
    const int card = table.cardAt(place);
    // Places, cards and kind are the same for each outcome below; with() copies this line and
    // fills in just the wording.
    const Line line{Kind::Distance, {place, querent}, {card, table.cardAt(querent)}, {}};
    const auto with = [&line](const QString &text) {
        Line told = line;
        told.text = text;
        return told;
    };
    // The cards of fate have to be ruled out before any distance is asked for. The subject's own
    // place is tested first, so when both cards lie among the cards of fate, the sentence is about
    // the subject.
    if (table.tableau().isFate(place)) {
        return with(QStringLiteral("%1 — карта судьбы: расстояние до %2 не считается.")
                        .arg(cardName(card), querentsCard.genitive));
    }
    if (table.tableau().isFate(querent)) {
        return with(QStringLiteral("%1 — карта судьбы: расстояние до неё не считается.")
                        .arg(capitalised(querentsCard.nominative)));
    }
    // distance() returns an optional, and the default keeps the read defined when it holds
    // nothing. Both places are laid and neither is a card of fate by this point.
    const int apart = table.tableau().distance(place, querent).value_or(0);
    if (apart == 1) {
        return with(
            QStringLiteral("%1 — рядом с %2.").arg(cardName(card), querentsCard.instrumental));
    }
    // Both names stand in the genitive after «От» and «до», and steps() makes the noun agree: 3
    // apart ends in «3 шага».
    return with(QStringLiteral("От %1 до %2 %3.")
                    .arg(cardNameGenitive(card), querentsCard.genitive, steps(apart)));
}

// The combinations of the triad table lying side by side on the table; the cards of fate are
// read apart, so among themselves only.
QList<SpreadReading::Laid> combinationsOnTable(const Table &table)
{
    const Tableau &tableau = table.tableau();
    QList<int> block;
    for (int place = 0; place < tableau.layout().places(); ++place) {
        if (!tableau.isFate(place)) {
            block.append(place);
        }
    }
    QList<SpreadReading::Laid> found;
    // The two parts are searched as separate spreads, so a run of cards can never join the block
    // to the cards of fate, even where their cells would line up in a column.
    for (const QList<int> &part : {block, tableau.fate()}) {
        // A spread of the part alone: its place i is the table's part.at(i), both in reading
        // order.
        QList<Layout::Cell> cells;
        for (const int place : part) {
            // The cells keep their rows and columns from the full layout, so cards that were side
            // by side on the table are still so in the smaller spread.
            cells.append(tableau.layout().cell(place));
        }
        Spread laid{Layout(QString(), cells)};
        for (const int place : part) {
            if (!table.isLaid(place)) {
                // Stopping is right and skipping would not be: lay() is called without a place, so
                // a card laid after a gap would land at the wrong index. As places fill in order,
                // nothing after the first unlaid one is laid either.
                break;
            }
            laid.lay(table.cardAt(place));
        }
        // Taken by value because its places are rewritten below. They count within the part and
        // must become places of the table: if the cards of fate lie at 32 to 35, place 2 of their
        // spread becomes 34. The position is an index into the triad table and stays as it is.
        for (SpreadReading::Laid combination : SpreadReading::combinationsLaid(laid)) {
            for (int &place : combination.places) {
                place = part.at(place);
            }
            found << combination;
        }
    }
    return found;
}

} // namespace

const QList<TableauReading::Subject> &TableauReading::subjects()
{
    // Built on the first call and kept for the rest of the program, so the returned reference
    // stays valid. The order here is the order of the sections in build(). Cards 27 and 26 share a
    // topic but get a section each, told apart by the card's name in the heading.
    static const QList<Subject> subjects = {
        {24, QStringLiteral("чувства")},
        {25, QStringLiteral("союз")},
        {34, QStringLiteral("деньги")},
        {35, QStringLiteral("работа")},
        {4, QStringLiteral("дом и семья")},
        {13, QStringLiteral("дети и новые начинания")},
        {27, QStringLiteral("бумаги и учёба")},
        {26, QStringLiteral("бумаги и учёба")},
        {3, QStringLiteral("дорога")},
        // Well-being, and no more: the reading never speaks of illness.
        {5, QStringLiteral("самочувствие")},
    };
    return subjects;
}

Reading TableauReading::build(const Spread &spread, int significator,
                              const SpreadReading::Description &description, const Houses &houses)
{
    if (spread.isEmpty()) {
        return {};
    }
    const Table table(spread, description, houses);
    // Querent, partner and wording all follow from this one flag, so the two cards always differ
    // and the grammar matches the querent's card.
    const bool forWoman = significator != kManCard;
    const int querent = forWoman ? kWomanCard : kManCard;
    const int partner = forWoman ? kManCard : kWomanCard;
    const QString whose =
        forWoman ? QStringLiteral("спрашивающей") : QStringLiteral("спрашивающего");
    const QuerentsCard querentsCard{QStringLiteral("карта ") + whose,
                                    QStringLiteral("карты ") + whose,
                                    QStringLiteral("картой ") + whose};

    Reading reading;
    reading.title = spread.name();
    // The count is added just while the laying is unfinished, so with 20 cards down the title ends
    // in «разложено 20».
    if (!spread.isFull()) {
        reading.title =
            QStringLiteral("%1, разложено %2").arg(reading.title).arg(spread.cards().size());
    }

    const QString heading =
        QStringLiteral("%1: %2").arg(capitalised(querentsCard.nominative), cardName(querent));
    // Kept negative when the card is not laid. The sections below still appear in that case,
    // because they use this value only through distanceLine(), which then gives no line.
    const int querentPlace = spread.placeOf(querent);
    if (querentPlace < 0) {
        reading.sections << Reading::Section{
            heading,
            {Line{Kind::Note,
                  {},
                  {},
                  forWoman ? QStringLiteral("Женщина ещё не легла на стол: её дом и соседи "
                                            "прочтутся, когда она ляжет.")
                           : QStringLiteral("Мужчина ещё не лёг на стол: его дом и соседи "
                                            "прочтутся, когда он ляжет.")}}};
    } else {
        reading.sections << analysis(table, querentPlace, heading);
    }

    const Tableau &tableau = table.tableau();
    Reading::Section frame{QStringLiteral("Рамка стола"), {}};
    // Matched by index with tableau.corners(), so the two must keep the same order: top left, top
    // right, bottom left, bottom right.
    const QList<QString> corners = {
        QStringLiteral("Угол сверху слева"), QStringLiteral("Угол сверху справа"),
        QStringLiteral("Угол снизу слева"), QStringLiteral("Угол снизу справа")};
    // Looks up the card without a check, so it may be called for laid places only; the three loops
    // below see to that.
    const auto frameLine = [&table](Kind kind, const QString &label, int place) {
        return Line{kind,
                    {place},
                    {table.cardAt(place)},
                    QStringLiteral("%1: %2%3")
                        .arg(label, table.named(place), table.words(table.cardAt(place)))};
    };
    for (qsizetype i = 0; i < tableau.corners().size(); ++i) {
        // An unlaid corner is passed over inside the loop instead of being filtered out
        // beforehand. Filtering first would shift the indices and give the remaining corners the
        // wrong labels.
        if (const int place = tableau.corners().at(i); table.isLaid(place)) {
            frame.lines << frameLine(Kind::Frame, corners.value(i), place);
        }
    }
    for (const int place : table.laid(tableau.centre())) {
        frame.lines << frameLine(Kind::Centre, QStringLiteral("В центре стола"), place);
    }
    for (const int place : table.laid(tableau.fate())) {
        frame.lines << frameLine(Kind::Frame, QStringLiteral("Карта судьбы"), place);
    }
    if (!frame.lines.isEmpty()) {
        reading.sections << frame;
    }

    for (const Subject &subject : subjects()) {
        const int place = spread.placeOf(subject.card);
        // A subject not yet on the table gets no section at all, unlike the querent's card, for
        // which a note is shown.
        if (place < 0) {
            continue;
        }
        Reading::Section section{
            QStringLiteral("%1: %2").arg(capitalised(subject.topic), cardName(subject.card)),
            {cardLine(table, place)}};
        section.lines << houseLines(table, place);
        // The neighbours are named in a single line here, without the pair meanings that
        // analysis() gives for the querent's card.
        addRelation(section.lines, table, QStringLiteral("Рядом"), tableau.around(place));
        if (const std::optional<Line> line =
                distanceLine(table, place, querentPlace, querentsCard)) {
            section.lines << *line;
        }
        reading.sections << section;
    }

    // Built like a subject's section, with card, house and distance, but without the line of
    // neighbours.
    if (const int place = spread.placeOf(partner); place >= 0) {
        Reading::Section section{QStringLiteral("%1: %2").arg(forWoman
                                                                  ? QStringLiteral("Партнёр")
                                                                  : QStringLiteral("Партнёрша"),
                                                              cardName(partner)),
                                 {cardLine(table, place)}};
        section.lines << houseLines(table, place);
        if (const std::optional<Line> line =
                distanceLine(table, place, querentPlace, querentsCard)) {
            section.lines << *line;
        }
        reading.sections << section;
    }

    // A triad needs three cards, so with fewer there is nothing to search and no section, not even
    // the note that none was found.
    if (table.laidCount() >= 3) {
        Reading::Section found{QStringLiteral("Сочетания"), {}};
        for (const SpreadReading::Laid &combination : combinationsOnTable(table)) {
            // Dereferenced without a test: this relies on each position being one that
            // combinationsLaid() took from the triad table, and on combinationsOnTable() passing
            // it on unchanged.
            const TriadTable::Triad triad = *TriadTable::row(combination.position);
            found.lines << Line{Kind::Combination, combination.places,
                                table.cardsAt(combination.places),
                                QStringLiteral("%1: %2").arg(triad.name, triad.meaning.trimmed())};
        }
        // From three cards on the section is always present; the note tells the reader that the
        // search was made and found nothing.
        if (found.lines.isEmpty()) {
            found.lines << Line{
                Kind::Note, {}, {}, QStringLiteral("Сочетаний из таблицы триад на столе нет.")};
        }
        reading.sections << found;
    }
    return reading;
}

TableauReading::PlaceReading TableauReading::place(const Spread &spread, int place,
                                                   const SpreadReading::Description &description,
                                                   const Houses &houses)
{
    const Table table(spread, description, houses);
    PlaceReading read;
    // This one test covers an empty spread as well as a place below 0 or past the last card; the
    // reading, the marks and their text all stay empty.
    if (!table.isLaid(place)) {
        return read;
    }
    const Tableau &tableau = table.tableau();
    read.reading.title =
        QStringLiteral("Место %1: %2").arg(place + 1).arg(cardName(table.cardAt(place)));
    read.reading.sections = analysis(table, place, QStringLiteral("Карта и её дом"));

    // Joining two diagonals puts one whole list after the other. On a table nine columns wide,
    // place 10 has 0 and 20 on one and 2 and 18 on the other; sorting gives the reading order 0,
    // 2, 18, 20.
    const auto sorted = [](QList<int> places) {
        std::sort(places.begin(), places.end());
        return places;
    };
    Marks &marks = read.marks;
    marks.around = table.laid(tableau.around(place));
    // Joined without sorting, which gives reading order as long as left() and right() each return
    // theirs in that order, since what lies left comes before what lies right. The column below
    // rests on the same rule.
    marks.row = table.laid(tableau.left(place) + tableau.right(place));
    marks.column = table.laid(tableau.above(place) + tableau.below(place));
    marks.diagonals =
        table.laid(sorted(tableau.fallingDiagonal(place) + tableau.risingDiagonal(place)));
    marks.knights = table.laid(tableau.knightMoves(place));
    marks.mirrors = table.laid(mirrorsOf(tableau, place));

    QStringList told;
    // The lists are copied out of the marks here, so all six must be filled before this point. The
    // words then name exactly the places that are marked.
    const QList<std::pair<QString, QList<int>>> groups = {
        {QStringLiteral("соседи"), marks.around},    {QStringLiteral("ряд"), marks.row},
        {QStringLiteral("столбец"), marks.column},   {QStringLiteral("диагонали"), marks.diagonals},
        {QStringLiteral("ход коня"), marks.knights}, {QStringLiteral("зеркала"), marks.mirrors}};
    for (const auto &[name, places] : groups) {
        // Skipping an empty group keeps a bare label and a stray separator out of the joined text.
        if (!places.isEmpty()) {
            told << QStringLiteral("%1: %2").arg(name, table.listed(places));
        }
    }
    read.marksText = told.join(QStringLiteral("; "));
    return read;
}
