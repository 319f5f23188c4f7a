// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// The built-in meanings of ordered pairs of cards: the first card is what the matter is
// about, the second how it turns. Мужчина and Женщина stand for the persons of the reading
// and are refused as a first card.
class PairMeanings {
public:
    enum class Outcome { Refused, Text, Nothing };

    struct Answer {
        Outcome outcome = Outcome::Nothing;
        QString text;
    };

    static constexpr const char *kSameCard = "В колоде не может быть двух одинаковых карт";
    // Spelled as users have always read it in the program, and quote it.
    static constexpr const char *kRefusal = "Данная карта не используеться в паре";

    // Refused for Мужчина or Женщина as the first card (whatever the second); the text for two
    // cards of the deck; nothing for any other numbers.
    static Answer lookup(int first, int second);
};
