// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QString>

// What the «Сильные соседи» section of a card's description says of its neighbours, sentence
// by sentence: the ordered pairs a sentence speaks of («Рыбы перед Крысами», «Ключ после
// Книги») and the cards it names without saying which lies first. The tests hold each sentence
// to an order; the read-through tool sets each one beside its table cell.
class NeighbourStatements {
public:
    struct Pair {
        int first = 0;
        int second = 0;
        bool operator==(const Pair &) const = default;
    };

    struct Statement {
        QString sentence;
        QList<Pair> pairs;
        // Cards named in the sentence but in no ordered pair of it.
        QList<int> unordered;
    };

    // The paragraphs under a heading of a description, up to the next heading.
    static QString section(const QString &description, const QString &heading);

    // The sentences of the card's «Сильные соседи» that name another card. Мужчина and Женщина
    // side by side have no cell to read, so either may name the other without an order.
    static QList<Statement> read(int card, const QString &description);

    // The card's name as prose writes it: «Совы», «Сад».
    static QString name(int card);
};
