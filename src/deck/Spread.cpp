// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "deck/Spread.h"

#include "deck/CardNames.h"

#include <QRandomGenerator>

#include <algorithm>
#include <numeric>

namespace {

// Keeps the laid cards as one list in which a card's index is its place, so there are no gaps and
// only the end grows or shrinks. The shape sets how many places there are and how they group into
// runs. Constructor and setLayout both take the count from placesOf, which keeps it valid.
constexpr int kSquareSide = 3;

int placesOf(Spread::Shape shape, int places)
{
    if (shape == Spread::Shape::Square) {
        return kSquareSide * kSquareSide;
    }
    return std::clamp(places, Spread::kMinLine, Spread::kMaxPlaces);
}

} // namespace

Spread::Spread(Shape shape, int places) : m_shape(shape), m_places(placesOf(shape, places)) {}

int Spread::columns() const
{
    return m_shape == Shape::Square ? kSquareSide : m_places;
}

QString Spread::name() const
{
    if (m_shape == Shape::Square) {
        return QStringLiteral("Квадрат 3×3");
    }
    return QStringLiteral("Линия из %1 карт").arg(m_places);
}

void Spread::setLayout(Shape shape, int places)
{
    m_shape = shape;
    m_places = placesOf(shape, places);
    // Only the tail is dropped: going from a full square to a line of 5 keeps places 0 to 4.
    if (m_cards.size() > m_places) {
        m_cards.resize(m_places);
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
    // The first places of a shuffled deck hold no card twice, and replace whatever was laid
    // before.
    m_cards = deck.first(m_places);
}

QList<QList<int>> Spread::runs() const
{
    if (m_shape == Shape::Line) {
        QList<int> line(m_places);
        std::iota(line.begin(), line.end(), 0);
        return {line};
    }
    QList<QList<int>> runs;
    for (int row = 0; row < kSquareSide; ++row) {
        runs.append({row * kSquareSide, row * kSquareSide + 1, row * kSquareSide + 2});
    }
    for (int column = 0; column < kSquareSide; ++column) {
        // Places one below another are three apart: column 1 gives 1, 4 and 7.
        runs.append({column, column + kSquareSide, column + 2 * kSquareSide});
    }
    return runs;
}

int Spread::centre() const
{
    // Integer division: 9 / 2 is 4, the middle of places 0 to 8.
    return m_shape == Shape::Square ? kSquareSide * kSquareSide / 2 : -1;
}
