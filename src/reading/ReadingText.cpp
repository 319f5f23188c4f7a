// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "reading/ReadingText.h"

#include "deck/CardNames.h"
#include "meanings/PairMeanings.h"
#include "meanings/TriadTable.h"

#include <QStringList>

namespace {

// A text box's text without the line ends and spaces its file leaves after the last line.
QString withoutTrailingSpace(const QString &text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1).isSpace()) {
        --end;
    }
    return text.left(end);
}

} // namespace

QString ReadingText::card(int n, const QString &description)
{
    const QString text = withoutTrailingSpace(description);
    if (!isCardNumber(n) || text.trimmed().isEmpty()) {
        return {};
    }
    return cardTitle(n) + QStringLiteral("\n\n") + text;
}

QString ReadingText::pair(int first, int second, const QString &meaning)
{
    const PairMeanings::Answer answer = PairMeanings::lookup(first, second);
    // The same card twice has a fixed message, which reads no pair.
    if (answer.outcome != PairMeanings::Outcome::Text || first == second ||
        answer.text != meaning || meaning.trimmed().isEmpty()) {
        return {};
    }
    return QStringLiteral("%1 + %2 — %3").arg(cardName(first), cardName(second), meaning);
}

QString ReadingText::triad(int position, const QString &meaning)
{
    const std::optional<TriadTable::Triad> triad = TriadTable::row(position);
    if (!triad || triad->meaning != meaning) {
        return {};
    }
    QStringList lines{triad->name};
    for (const int n : triad->cards) {
        lines << cardTitle(n);
    }
    lines << QString() << meaning;
    return lines.join(u'\n');
}
