// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <array>

// The 36 cards of the deck, numbered 1 to 36 in deck order; there is no card 0.
inline constexpr int kCardCount = 36;

inline constexpr bool isCardNumber(int n)
{
    return n >= 1 && n <= kCardCount;
}

// Мужчина and Женщина stand for the people the cards are read for, not for an event.
inline constexpr int kManCard = 28;
inline constexpr int kWomanCard = 29;

inline constexpr bool isQuerentCard(int n)
{
    return n == kManCard || n == kWomanCard;
}

// The names shown beside the pictures; the entry for card n is at index n - 1.
extern const std::array<const char *, kCardCount> CardNames;

// The name of card n (1 to 36).
QString cardName(int n);

// The name of card n as it stands after «дом» or «от» (the genitive): «Лисы», «Звёзд».
QString cardNameGenitive(int n);

// Card n as the card lists show it: its number, padded to four places, then its name
// ("14  Лиса"), so that names line up in the open list.
QString cardEntry(int n);

// How a picture of card n is named to assistive technology: "Карта 3 — Корабль", or
// "Карта 0" for a number outside the deck.
QString cardTitle(int n);
