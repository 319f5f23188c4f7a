// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "deck/Spread.h"

#include "deck/CardNames.h"

#include <QRandomGenerator>

#include <algorithm>
#include <numeric>

Spread::Spread(const Layout &layout) : m_layout(layout) {}

void Spread::setLayout(const Layout &layout)
{
    m_layout = layout;
    if (m_cards.size() > places()) {
        m_cards.resize(places());
    }
}

bool Spread::lay(int card)
{
    // Refusing a card already laid lets placeOf give one clear answer.
    if (isFull() || !isCardNumber(card) || m_cards.contains(card)) {
        return false;
    }
    m_cards.append(card);
    return true;
}

bool Spread::takeBack()
{
    if (m_cards.isEmpty()) {
        return false;
    }
    m_cards.removeLast();
    return true;
}

void Spread::deal(QRandomGenerator &random)
{
    QList<int> deck(kCardCount);
    std::iota(deck.begin(), deck.end(), 1);
    std::shuffle(deck.begin(), deck.end(), random);
    // A layout of more places than the deck has cards keeps the rest empty.
    m_cards = deck.first(std::min(places(), kCardCount));
}
