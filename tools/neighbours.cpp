// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// A read-through aid for the descriptions: every sentence of a card's «Сильные соседи» beside
// the pair cell it speaks of, as the pair page and the spread show it, so that an editor can
// see at a glance whether the two say the same. Prints to standard output.
//
//   neighbours [cards folder] [card number ...]
#include "support/NeighbourStatements.h"

#include "deck/CardNames.h"
#include "meanings/PairMeanings.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>
#include <QTextStream>

namespace {

// The cell a pair reads from: the table never puts the querent's card first, and the spread
// reads such a pair from the other card's side.
QString cell(const NeighbourStatements::Pair &pair)
{
    if (isQuerentCard(pair.first) && isQuerentCard(pair.second)) {
        return QStringLiteral("(no cell: the two querent cards side by side)");
    }
    if (isQuerentCard(pair.first)) {
        return PairMeanings::lookup(pair.second, kManCard).text +
               QStringLiteral("   (the querent first: read from the other card)");
    }
    return PairMeanings::lookup(pair.first, pair.second).text;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    QString folder = QStringLiteral(TORIVAL_CARDS_DIR);
    if (!arguments.isEmpty() && !arguments.front().front().isDigit()) {
        folder = arguments.takeFirst();
    }
    QList<int> cards;
    for (const QString &argument : arguments) {
        cards << argument.toInt();
    }
    if (cards.isEmpty()) {
        for (int card = 1; card <= 36; ++card) {
            cards << card;
        }
    }

    QTextStream out(stdout);
    int unordered = 0;
    for (const int card : cards) {
        QFile file(QStringLiteral("%1/des/%2.txt").arg(folder).arg(card));
        if (!file.open(QIODevice::ReadOnly)) {
            out << file.fileName() << ": cannot be read\n";
            continue;
        }
        const QString description = QStringDecoder("windows-1251")(file.readAll());
        out << "== " << card << ' ' << NeighbourStatements::name(card) << '\n';
        for (const NeighbourStatements::Statement &statement :
             NeighbourStatements::read(card, description)) {
            out << '\n' << statement.sentence << '\n';
            for (const NeighbourStatements::Pair &pair : statement.pairs) {
                out << "    " << NeighbourStatements::name(pair.first) << " → "
                    << NeighbourStatements::name(pair.second) << ": " << cell(pair) << '\n';
            }
            for (const int other : statement.unordered) {
                out << "    " << NeighbourStatements::name(other) << ": no order named\n";
                ++unordered;
            }
        }
        out << '\n';
    }
    out << unordered << " card(s) named without an order\n";
    return 0;
}
