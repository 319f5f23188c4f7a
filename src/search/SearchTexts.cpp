// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "search/SearchTexts.h"

#include "core/Exception.h"
#include "core/TextFile.h"
#include "deck/CardNames.h"
#include "deck/DataPaths.h"
#include "meanings/PairMeanings.h"
#include "meanings/PairTable.h"
#include "meanings/TriadTable.h"

#include <optional>

namespace {

// The file's text as its memo shows it, or nothing when it cannot be read.
std::optional<QString> readShown(const FilePath &path)
{
    try {
        QString text = TextFile::unifyLineEnds(TextFile::readMemoText(path));
        // The decoder leaves room for twice the characters; the index keeps every text while
        // the page is open, at its own size.
        text.squeeze();
        return text;
    } catch (const Exception &) {
        return std::nullopt;
    }
}

SearchText pairText(int first, int second, QString place, QString text)
{
    SearchText found;
    found.kind = SearchText::Kind::Pair;
    found.first = first;
    found.second = second;
    found.place = std::move(place);
    found.text = std::move(text);
    return found;
}
} // namespace

SearchTexts::Gathered SearchTexts::gather(const DataPaths &paths)
{
    Gathered gathered;
    for (int card = 1; card <= kCardCount; ++card) {
        SearchText text;
        text.kind = SearchText::Kind::Card;
        text.first = card;
        text.place = cardName(card);
        if (const std::optional<QString> description = readShown(paths.cardDescription(card))) {
            text.text = *description;
        } else {
            gathered.unreadable << QStringLiteral("des/%1.txt").arg(card);
        }
        gathered.texts << text;
    }

    // The message for a card paired with itself and the refusal of the querent's cards as a
    // first card read the same wherever they stand: each is one result.
    gathered.texts << pairText(1, 1, QStringLiteral("Карта + та же карта"),
                               QString::fromUtf8(PairMeanings::kSameCard));
    gathered.texts << pairText(kManCard, 1, QStringLiteral("Мужчина или Женщина + любая карта"),
                               QString::fromUtf8(PairMeanings::kRefusal));
    const PairTable &table = PairTable::builtIn();
    for (int first = 1; first <= kCardCount; ++first) {
        if (PairTable::isRefusedRow(first)) {
            continue;
        }
        for (int second = 1; second <= kCardCount; ++second) {
            if (second == first || second == kWomanCard) {
                continue;
            }
            const QString place =
                second == kManCard
                    ? QStringLiteral("%1 + Мужчина или Женщина").arg(cardName(first))
                    : QStringLiteral("%1 + %2").arg(cardName(first), cardName(second));
            gathered.texts << pairText(first, second, place, table.cell(first, second));
        }
    }

    for (int row = 0; row < TriadTable::kRowCount; ++row) {
        if (const std::optional<TriadTable::Triad> triad = TriadTable::row(row)) {
            SearchText text;
            text.kind = SearchText::Kind::Triad;
            text.row = row;
            text.place = triad->name;
            text.text = triad->meaning;
            gathered.texts << text;
        }
    }

    SearchText introduction;
    introduction.kind = SearchText::Kind::Introduction;
    introduction.place = QStringLiteral("Знакомство с системой Ториваль");
    if (const std::optional<QString> text = readShown(paths.introduction())) {
        introduction.text = *text;
        gathered.texts << introduction;
    } else {
        gathered.unreadable << QStringLiteral("info.txt");
    }
    return gathered;
}
