// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "reading/SpreadReading.h"

#include "deck/CardNames.h"
#include "deck/Spread.h"
#include "meanings/PairMeanings.h"
#include "meanings/TriadTable.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// Builds a Reading from the cards of a spread: each card with its key words, the pairs of
// neighbours, the combinations of the triad table and the card at the centre. SpreadReading::build
// puts the sections in that order, taking words from cardWords, pairs from addPairs and
// combinations from combinationsLaid. The layout gives runs of places, and the card at place n is
// the n-th of the spread's list, counted from 0. A spread may be laid only in part, so places are
// checked against the number of cards before a card is read.
bool isKeyWordsHeading(const QString &line)
{
    QString heading = line.trimmed();
    if (heading.endsWith(u':')) {
        heading.chop(1);
    }
    return heading.compare(QStringLiteral("Ключевые слова"), Qt::CaseInsensitive) == 0;
}

// The cards of each row of the triad table, sorted, so that a run's cards match in any order.
const std::array<QList<int>, TriadTable::kRowCount> &sortedTriads()
{
    // Filled once, at the first call. A position without a row would keep an empty list, which can
    // match no window of three or four cards.
    static const std::array<QList<int>, TriadTable::kRowCount> rows = [] {
        std::array<QList<int>, TriadTable::kRowCount> sorted;
        for (int position = 0; position < TriadTable::kRowCount; ++position) {
            if (const std::optional<TriadTable::Triad> triad = TriadTable::row(position)) {
                sorted[size_t(position)] = triad->cards;
                std::sort(sorted[size_t(position)].begin(), sorted[size_t(position)].end());
            }
        }
        return sorted;
    }();
    return rows;
}

// Key words are a line of a few words; a description whose paragraph runs on is cut short, so
// that nine of them cannot make the reading too long to lay out at once.
constexpr qsizetype kKeyWordsLength = 300;

// Text of up to 300 characters is returned whole. Longer text is cut at 300 and then back to the
// last space, so that no half word remains: a cut ending in «дорога, нов» becomes «дорога…».
// Without a space to go back to, the cut stays at 300 characters.
QString shortened(const QString &words)
{
    if (words.size() <= kKeyWordsLength) {
        return words;
    }
    QString cut = words.left(kKeyWordsLength);
    const qsizetype space = cut.lastIndexOf(u' ');
    if (space > 0) {
        cut.truncate(space);
    }
    while (!cut.isEmpty() && (cut.back() == u',' || cut.back() == u';' || cut.back().isSpace())) {
        cut.chop(1);
    }
    return cut + u'…';
}

} // namespace

// The order of the cards matters, as the table is asked for the first beside the second. Only a
// querent's card in front of another card turns the question round.
QString SpreadReading::pairText(int first, int second)
{
    QString meaning;
    if (isQuerentCard(first) && isQuerentCard(second)) {
        meaning = QStringLiteral("обе карты обозначают самих спрашивающих, и таблица пар не "
                                 "читает одну через другую; смотрите, какие карты лежат рядом "
                                 "с каждой.");
    } else if (isQuerentCard(first)) {
        // The table never puts the querent first: its column of the querent's card says what
        // the other card means beside them, and that is how this pair reads.
        const QString cell = PairMeanings::lookup(second, kManCard).text.trimmed();
        const QString beside = QStringLiteral("рядом с картой спрашивающего");
        // A cell may open with these very words already; they are put in only when it does not, so
        // that the line never says them twice.
        meaning = cell.startsWith(beside)
                      ? QStringLiteral("%1 %2").arg(cardName(second), cell)
                      : QStringLiteral("%1 %2 — %3").arg(cardName(second), beside, cell);
    } else {
        meaning = PairMeanings::lookup(first, second).text.trimmed();
    }
    // One arg call puts in all three texts at once, so a percent mark with a digit inside the
    // meaning is not taken for a marker.
    return QStringLiteral("%1 → %2: %3").arg(cardName(first), cardName(second), meaning);
}

namespace {

// The pairs of neighbours laid in the given runs, under their heading; nothing without a pair.
void addPairs(Reading &reading, const Spread &spread, const QList<QList<int>> &runs,
              const QString &heading)
{
    const QList<int> &cards = spread.cards();
    Reading::Section section{heading, {}};
    for (const QList<int> &run : runs) {
        // Each place is paired with the next one in its run: places 0, 1, 2 give the pairs 0–1 and
        // 1–2. A run of one place gives none.
        for (qsizetype i = 0; i + 1 < run.size(); ++i) {
            const int first = run.at(i);
            const int second = run.at(i + 1);
            // In a spread laid in part a run may reach past the last card: with five cards, the
            // run 3, 4, 5 gives only the pair 3–4.
            if (first < cards.size() && second < cards.size()) {
                section.lines << Reading::Line{
                    Reading::Kind::Pair,
                    {first, second},
                    {cards.at(first), cards.at(second)},
                    SpreadReading::pairText(cards.at(first), cards.at(second))};
            }
        }
    }
    if (!section.lines.isEmpty()) {
        reading.sections << section;
    }
}

} // namespace

// Finds the first line that is nothing but the heading, in any letter case and with or without a
// colon, and joins the lines under it with spaces up to the first empty one. An empty line
// straight after the heading therefore gives an empty text.
QString SpreadReading::keyWords(const QString &description)
{
    // A CR before LF goes with the trimming.
    const QStringList lines = description.split(u'\n');
    const auto heading = std::find_if(lines.begin(), lines.end(), isKeyWordsHeading);
    if (heading == lines.end()) {
        return {};
    }
    QStringList words;
    for (auto line = heading + 1; line != lines.end(); ++line) {
        const QString text = line->trimmed();
        if (text.isEmpty()) {
            break;
        }
        words << text;
    }
    return words.join(u' ');
}

// Gives an empty text alike when no description source is set, when it has nothing for the card
// and when the description holds no key words; build then names the card alone.
QString SpreadReading::cardWords(const Description &description, int card)
{
    const std::optional<QString> text = description ? description(card) : std::nullopt;
    return text ? shortened(keyWords(*text)) : QString();
}

// Slides windows of three and four places along each run and compares their sorted cards with the
// sorted rows of the table, so the order in which the cards lie does not matter. The places are
// kept unsorted, as the run has them.
QList<SpreadReading::Laid> SpreadReading::combinationsLaid(const Spread &spread)
{
    const QList<int> &cards = spread.cards();
    const auto &triads = sortedTriads();
    QList<Laid> found;
    // A row of the table is reported once, at the first window that holds it.
    const auto known = [&found](int position) {
        return std::any_of(found.begin(), found.end(),
                           [position](const Laid &f) { return f.position == position; });
    };
    // Rows are searched before columns, so a combination lying in both is told with its places in
    // the row.
    const QList<QList<int>> runs = spread.layout().rowRuns() + spread.layout().columnRuns();
    for (const QList<int> &run : runs) {
        for (qsizetype start = 0; start < run.size(); ++start) {
            // Both sizes are tried from each start: a full run of four places is searched as 0–2,
            // 0–3 and 1–3, so a combination of three inside one of four is found as well.
            for (const qsizetype size : {3, 4}) {
                // Places grow along a run, and cards are laid place after place.
                if (start + size > run.size() || run.at(start + size - 1) >= cards.size()) {
                    continue;
                }
                const QList<int> places = run.sliced(start, size);
                QList<int> window;
                for (const int place : places) {
                    window << cards.at(place);
                }
                std::sort(window.begin(), window.end());
                // The search goes on after a match, so two rows of the table with the same cards
                // are both found.
                for (int position = 0; position < TriadTable::kRowCount; ++position) {
                    if (triads[size_t(position)] == window && !known(position)) {
                        found << Laid{position, places};
                    }
                }
            }
        }
    }
    return found;
}

QList<int> SpreadReading::combinations(const Spread &spread)
{
    QList<int> positions;
    for (const Laid &found : combinationsLaid(spread)) {
        positions << found.position;
    }
    return positions;
}

// Without cards the result is an empty Reading, with no title either, which its isEmpty() tells.
Reading SpreadReading::build(const Spread &spread, const Description &description)
{
    const QList<int> &cards = spread.cards();
    if (cards.isEmpty()) {
        return {};
    }
    const Layout &layout = spread.layout();
    Reading reading;
    reading.title = spread.name();
    // A spread not yet full says in its title how many cards lie, as in «…, разложено 5».
    if (!spread.isFull()) {
        reading.title = QStringLiteral("%1, разложено %2").arg(reading.title).arg(cards.size());
    }

    Reading::Section laid{QStringLiteral("Карты"), {}};
    for (int place = 0; place < cards.size(); ++place) {
        const int card = cards.at(place);
        const QString words = cardWords(description, card);
        // Places are stored from 0 but told from 1, so place 0 reads «Место 1».
        laid.lines << Reading::Line{
            Reading::Kind::Card,
            {place},
            {card},
            words.isEmpty()
                ? QStringLiteral("Место %1. %2").arg(place + 1).arg(cardName(card))
                : QStringLiteral("Место %1. %2 — %3").arg(place + 1).arg(cardName(card), words)};
    }
    reading.sections << laid;

    if (layout.rows() == 1) {
        addPairs(reading, spread, layout.rowRuns(), QStringLiteral("Пары соседей"));
    } else {
        addPairs(reading, spread, layout.rowRuns(), QStringLiteral("Пары в строках"));
        addPairs(reading, spread, layout.columnRuns(), QStringLiteral("Пары в столбцах"));
    }

    // Fewer than three cards cannot hold a combination, so the section is left out; from three on
    // it is always there, with a note when nothing was found.
    if (cards.size() >= 3) {
        Reading::Section found{QStringLiteral("Сочетания"), {}};
        for (const Laid &combination : combinationsLaid(spread)) {
            // The row is sure to exist, since combinationsLaid gives only positions whose cards
            // matched.
            const TriadTable::Triad triad = *TriadTable::row(combination.position);
            // The cards are listed as they lie, not sorted: 18, 3, 4 stays so, though it was
            // matched as 3, 4, 18.
            QList<int> laidThere;
            for (const int place : combination.places) {
                laidThere << cards.at(place);
            }
            found.lines << Reading::Line{
                Reading::Kind::Combination, combination.places, laidThere,
                QStringLiteral("%1: %2").arg(triad.name, triad.meaning.trimmed())};
        }
        if (found.lines.isEmpty()) {
            found.lines << Reading::Line{
                Reading::Kind::Note,
                {},
                {},
                QStringLiteral("Сочетаний из таблицы триад в раскладе нет.")};
        }
        reading.sections << found;
    }

    const int centre = layout.centre();
    // A negative centre means that the layout has none. A centre at place 4 is read only once five
    // cards are laid.
    if (centre >= 0 && centre < cards.size()) {
        reading.sections << Reading::Section{
            QStringLiteral("Сердце расклада"),
            {Reading::Line{Reading::Kind::Centre,
                           {centre},
                           {cards.at(centre)},
                           QStringLiteral("В центре — %1: это сердце дела, и остальные карты "
                                          "читаются вокруг него.")
                               .arg(cardName(cards.at(centre)))}}};
    }
    return reading;
}
