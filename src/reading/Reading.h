// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// A reading as data: the question it answers and when it was made, when it has them; its title,
// then sections, each under its heading, each line saying what it reads, the places and cards it
// is about, and its text as shown. What shows it, copies it, prints it or keeps it writes it out
// in its own way from the same lines.
struct Reading {
    enum class Kind {
        Card,        // a card in its place
        Pair,        // a pair of neighbours, in reading order
        Combination, // a combination of the triad table lying side by side
        Centre,      // a card of the centre
        Note,        // a remark of the reading's own
        // The big tableau's. Place n (from 0) is the house of card n + 1.
        House,    // the card at the place read in its house: the pair it makes with the house's
                  // card, or the house's own meaning
        Relation, // the cards that stand to a place in one way: along its row, column or a
                  // diagonal, a knight's move away, in a mirror, around it
        Frame,    // a corner of the table or a card of fate
        Distance, // how far a card lies from the querent's: its place, then the querent's
    };

    struct Line {
        Kind kind = Kind::Note;
        // Places counted from 0, in the order the line reads them; the card at each.
        QList<int> places;
        QList<int> cards;
        QString text;
        bool operator==(const Line &) const = default;
    };

    struct Section {
        // May be empty.
        QString heading;
        QList<Line> lines;
        bool operator==(const Section &) const = default;
    };

    // What the reader asked of the cards; may be empty.
    QString question;
    // When the reading was made (kept in the journal, or being read now); invalid for a
    // reading that tells no time.
    QDateTime made;
    QString title;
    QList<Section> sections;

    bool isEmpty() const { return title.isEmpty() && sections.isEmpty(); }
    bool operator==(const Reading &) const = default;
};
