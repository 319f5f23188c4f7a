// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QString>

class QRandomGenerator;

// Cards as they lie on the table: a line of 2 to 9 places read left to right, or a square of
// three rows of three, its rows read left to right and top to bottom, its columns top to
// bottom. Cards are laid place after place, in the order the reader lays them; the deck holds
// one of each card, so no card lies twice.
class Spread {
public:
    enum class Shape { Line, Square };
    static constexpr int kMaxPlaces = 9;
    static constexpr int kMinLine = 2;

    // A line of `places` (2 to 9; out of range is brought within it); a square has nine.
    explicit Spread(Shape shape = Shape::Line, int places = 3);

    Shape shape() const { return m_shape; }
    int places() const { return m_places; }
    // Places in a row: the line's length, three in the square.
    int columns() const;
    // "Линия из 5 карт", "Квадрат 3×3".
    QString name() const;

    // Another layout; the cards that fit keep their places, the others are taken back.
    void setLayout(Shape shape, int places);

    // The cards laid, place 1 first.
    const QList<int> &cards() const { return m_cards; }
    bool isEmpty() const { return m_cards.isEmpty(); }
    bool isFull() const { return m_cards.size() >= m_places; }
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

    // The runs of neighbouring places in reading order, each a list of places counted from 0:
    // a line is one run; a square's runs are its rows top to bottom, then its columns left
    // to right.
    QList<QList<int>> runs() const;
    // The square's centre place (4); -1 for a line.
    int centre() const;

private:
    Shape m_shape;
    int m_places;
    QList<int> m_cards;
};
