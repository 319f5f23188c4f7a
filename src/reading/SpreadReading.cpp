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

QString pairLine(int first, int second)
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
        meaning = cell.startsWith(beside)
                      ? QStringLiteral("%1 %2").arg(cardName(second), cell)
                      : QStringLiteral("%1 %2 — %3").arg(cardName(second), beside, cell);
    } else {
        meaning = PairMeanings::lookup(first, second).text.trimmed();
    }
    return QStringLiteral("%1 → %2: %3").arg(cardName(first), cardName(second), meaning);
}

// The pairs of neighbours laid in the given runs, under their heading; nothing without a pair.
QStringList pairSection(const Spread &spread, const QList<QList<int>> &runs, const QString &heading)
{
    const QList<int> &cards = spread.cards();
    QStringList lines;
    for (const QList<int> &run : runs) {
        for (qsizetype i = 0; i + 1 < run.size(); ++i) {
            if (run.at(i) < cards.size() && run.at(i + 1) < cards.size()) {
                lines << pairLine(cards.at(run.at(i)), cards.at(run.at(i + 1)));
            }
        }
    }
    if (!lines.isEmpty()) {
        lines.prepend(heading);
    }
    return lines;
}

} // namespace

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

QList<int> SpreadReading::combinations(const Spread &spread)
{
    const QList<int> &cards = spread.cards();
    const auto &triads = sortedTriads();
    QList<int> found;
    for (const QList<int> &run : spread.runs()) {
        for (qsizetype start = 0; start < run.size(); ++start) {
            for (const qsizetype size : {3, 4}) {
                // Places grow along a run, and cards are laid place after place.
                if (start + size > run.size() || run.at(start + size - 1) >= cards.size()) {
                    continue;
                }
                QList<int> window;
                for (qsizetype i = start; i < start + size; ++i) {
                    window << cards.at(run.at(i));
                }
                std::sort(window.begin(), window.end());
                for (int position = 0; position < TriadTable::kRowCount; ++position) {
                    if (triads[size_t(position)] == window && !found.contains(position)) {
                        found << position;
                    }
                }
            }
        }
    }
    return found;
}

QString SpreadReading::build(const Spread &spread, const Description &description)
{
    const QList<int> &cards = spread.cards();
    if (cards.isEmpty()) {
        return {};
    }
    QList<QStringList> sections;

    QString title = spread.name();
    if (!spread.isFull()) {
        title = QStringLiteral("%1, разложено %2").arg(title).arg(cards.size());
    }
    sections << QStringList{title};

    QStringList laid{QStringLiteral("Карты")};
    for (qsizetype place = 0; place < cards.size(); ++place) {
        const int card = cards.at(place);
        const std::optional<QString> text = description ? description(card) : std::nullopt;
        const QString words = text ? shortened(keyWords(*text)) : QString();
        laid << (words.isEmpty() ? QStringLiteral("Место %1. %2").arg(place + 1).arg(cardName(card))
                                 : QStringLiteral("Место %1. %2 — %3")
                                       .arg(place + 1)
                                       .arg(cardName(card), words));
    }
    sections << laid;

    const QList<QList<int>> runs = spread.runs();
    if (spread.shape() == Spread::Shape::Square) {
        // The square's rows come first among its runs.
        const qsizetype rows = spread.places() / spread.columns();
        sections << pairSection(spread, runs.first(rows), QStringLiteral("Пары в строках"));
        sections << pairSection(spread, runs.sliced(rows), QStringLiteral("Пары в столбцах"));
    } else {
        sections << pairSection(spread, runs, QStringLiteral("Пары соседей"));
    }

    if (cards.size() >= 3) {
        QStringList found{QStringLiteral("Сочетания")};
        for (const int position : combinations(spread)) {
            const TriadTable::Triad triad = *TriadTable::row(position);
            found << QStringLiteral("%1: %2").arg(triad.name, triad.meaning.trimmed());
        }
        if (found.size() == 1) {
            found << QStringLiteral("Сочетаний из таблицы триад в раскладе нет.");
        }
        sections << found;
    }

    const int centre = spread.centre();
    if (centre >= 0 && centre < cards.size()) {
        sections << QStringList{
            QStringLiteral("Сердце расклада"),
            QStringLiteral("В центре — %1: это сердце дела, и остальные карты читаются "
                           "вокруг него.")
                .arg(cardName(cards.at(centre)))};
    }

    QStringList text;
    for (const QStringList &section : sections) {
        if (!section.isEmpty()) {
            text << section.join(u'\n');
        }
    }
    return text.join(QStringLiteral("\n\n"));
}
