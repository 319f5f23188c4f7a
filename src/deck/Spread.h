// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "deck/Layout.h"

#include <QList>
#include <QString>

class QRandomGenerator;

// Cards as they lie on the table: a layout and the cards laid in its places. Cards are laid
// place after place, in the order the reader lays them; the deck holds one of each card, so no
// card lies twice.
class Spread {
public:
    explicit Spread(const Layout &layout);

    const Layout &layout() const { return m_layout; }
    // Another layout; the cards that fit keep their places, the others are taken back.
    void setLayout(const Layout &layout);
    int places() const { return m_layout.places(); }
    const QString &name() const { return m_layout.name(); }

    // The cards laid, place 1 first.
    const QList<int> &cards() const { return m_cards; }
    bool isEmpty() const { return m_cards.isEmpty(); }
    bool isFull() const { return m_cards.size() >= places(); }
    // The place (counted from 0) where the card lies; -1 when it is not laid.
    int placeOf(int card) const { return int(m_cards.indexOf(card)); }

    // Lays the card in the next place: false for a full spread, a number outside the deck or
    // a card already laid.
    bool lay(int card);
    // Takes the last card back; false when none is laid.
    bool takeBack();
    void clear() { m_cards.clear(); }
    // Fills every place from the whole deck, shuffled anew.
    void deal(QRandomGenerator &random);

private:
    Layout m_layout;
    QList<int> m_cards;
};
