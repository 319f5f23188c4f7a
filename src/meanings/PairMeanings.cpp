// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "meanings/PairMeanings.h"

#include "deck/CardNames.h"
#include "meanings/PairTable.h"

// Answers a pair by checks in a fixed order: a refused first card wins even over an invalid
// second, and equal numbers get the same-card message only if they are in the deck.
PairMeanings::Answer PairMeanings::lookup(int first, int second)
{
    if (PairTable::isRefusedRow(first)) {
        return {Outcome::Refused, QString::fromUtf8(kRefusal)};
    }
    if (!isCardNumber(first) || !isCardNumber(second)) {
        return {};
    }
    if (first == second) {
        return {Outcome::Text, QString::fromUtf8(kSameCard)};
    }
    return {Outcome::Text, PairTable::builtIn().cell(first, second)};
}
