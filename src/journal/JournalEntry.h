// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

// One reading kept in the journal: the cards in the places of a layout, whether the program dealt
// them or the reader laid them from a real deck, the question asked and the reader's notes.
struct JournalEntry {
    enum class Kind {
        Spread,  // a spread laid or dealt on the spread page
        DayCard, // the card of the day, with the reader's note on it
    };

    qint64 id = 0;   // its number in this journal; 0 until it is saved
    QString uid;     // the same on every machine the journal is moved to: imports merge by it
    Kind kind = Kind::Spread;
    QString layout;  // the layout's key ("line-3", "square"); "day" for the card of the day
    QList<int> cards; // the card in each place, place 1 first
    bool dealt = false;
    QString question;
    QString notes;
    QDateTime created;  // when it was first saved, in the local time of then, with its offset
    QDateTime modified; // when it was last saved

    bool operator==(const JournalEntry &) const = default;
};
