// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDateTime>

// One question as FSRS remembers it: the memory state (stability, the days after which the
// chance of recall has fallen to 90 %, and difficulty, from 1 to 10), when it was last reviewed
// and when it is due, its state and counts. A default-made card is new: no memory yet, never
// reviewed. The fields are those of ts-fsrs's card, so a card can be kept and compared as it
// keeps one.
struct FsrsCard {
    enum class State { New = 0, Learning = 1, Review = 2, Relearning = 3 };

    double stability = 0;
    double difficulty = 0;
    // Both in UTC once the card has been reviewed.
    QDateTime due;
    QDateTime lastReview;
    State state = State::New;
    // Reviews, and lapses: an Again of a card in review.
    int reps = 0;
    int lapses = 0;
    // The whole days from the last review to the due time.
    int scheduledDays = 0;

    bool operator==(const FsrsCard &) const = default;
};
