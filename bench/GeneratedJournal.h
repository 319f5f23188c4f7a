// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "journal/JournalEntry.h"

#include <QDateTime>
#include <QList>
#include <QRandomGenerator>

// A journal as a reader keeps it over many years, for the timing programs of the journal:
// spreads of every layout, the line of three the most often, and now and then a card of the
// day; questions, and notes of up to three sentences drawn from many, some with numbers in
// them, so that the filter's index holds as many words and forms as a real journal's. The same
// seed gives the same journal.
class GeneratedJournal {
public:
    explicit GeneratedJournal(quint32 seed) : m_random(seed) {}

    // A reading not yet saved (id 0, no uid, no time), as the spread page would save it.
    JournalEntry spread();
    // A card of the day not yet saved, with or without a note.
    JournalEntry dayCard();

    // `count` entries, the newest first as the journal lists them, each with a uid of its own:
    // the newest at `newest`, the rest spread evenly over `years` years before it, each at a
    // time of day of its own; about one in eight a card of the day.
    QList<JournalEntry> entries(int count, const QDateTime &newest, int years);

private:
    QString notes();

    QRandomGenerator m_random;
};
