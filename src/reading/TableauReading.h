// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "meanings/HouseTable.h"
#include "reading/Reading.h"
#include "reading/SpreadReading.h"

#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Spread;

// The reading of the big tableau, the whole deck laid in one of the tableau's layouts
// (Layout::tableau9x4, Layout::tableau8x4and4), as far as it is laid:
// - the querent's card (the significator): its house, the pairs it makes with the cards around
//   it, what lies along its row and column, its diagonals, a knight's move away and in its
//   mirrors;
// - the frame of the table: its corners, its centre, its cards of fate;
// - the subjects, the cards that speak of a part of life (Сердце of feelings, Рыбы of money…):
//   each in its house, with the cards around it and its distance from the significator;
// - the partner's card, where it lies and how far from the significator;
// - the combinations of the triad table lying side by side in a row or a column.
// Each card is named with its place, which is the house of the card of that number. The cards of
// fate of «8 × 4 и 4» are read apart from the table: a combination never reaches across to them.
class TableauReading {
public:
    // The texts of house 1 to 36; nothing for a house without one.
    using Houses = std::function<std::optional<HouseTable::House>(int house)>;

    // A card that speaks of a part of life, and that part («чувства»).
    struct Subject {
        int card = 0;
        QString topic;
    };
    // In the order the reading gives them.
    static const QList<Subject> &subjects();

    // The places that stand to a place in each way, those with a card laid, in reading order:
    // what a page marks on the table when the reader picks the place.
    struct Marks {
        QList<int> around;
        QList<int> row;       // left and right
        QList<int> column;    // above and below
        QList<int> diagonals; // both
        QList<int> knights;
        QList<int> mirrors; // each once
        bool operator==(const Marks &) const = default;
    };

    struct PlaceReading {
        Reading reading;
        Marks marks;
        // The marks as words, for a reader who cannot see them: «соседи: Лиса (место 14), …;
        // ход коня: …».
        QString marksText;
    };

    // The whole reading for the querent whose card is `significator`, Мужчина (28) or Женщина
    // (29; any other number reads as Женщина); the other is the partner. Empty while no card is
    // laid. The cards' key words come from their descriptions, the houses' texts from `houses`.
    static Reading build(const Spread &spread, int significator,
                         const SpreadReading::Description &description,
                         const Houses &houses = &HouseTable::house);

    // The reading of the card at one place (counted from 0), as the significator's is read,
    // with the places to mark; empty for a place with no card.
    static PlaceReading place(const Spread &spread, int place,
                              const SpreadReading::Description &description,
                              const Houses &houses = &HouseTable::house);
};
