// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "study/FsrsCard.h"
#include "study/FsrsParameters.h"

class QDateTime;

// When a question comes back: FSRS-6, the Free Spaced Repetition Scheduler in its version of
// 21 weights, as the FSRS wiki's page "The Algorithm" gives it (section FSRS-6). From a card's
// memory state and an answer (Again, Hard, Good, Easy) at a time it gives the new memory state
// and the next due time. The parameters and the clock are values given to it; it keeps no
// state of its own, so one scheduler serves every card.
//
// It is held to ts-fsrs 6.0.1 (tests/reference/fsrs), the FSRS library of its authors, set as
// ours is: FSRS-6 with its default weights, as that version's fsrs() gives it and as its
// DefaultScheduler does with version FSRS-6 (by default that one takes FSRS-7, a model of two
// stabilities and of fractions of days, which a question of ours, due on a day, does not need).
// What we chose where ts-fsrs leaves a choice:
// - Long-term scheduling only (ts-fsrs's enableShortTerm off): no learning steps of minutes (by
//   default 1 and 10 minutes for a new card, 10 after a lapse) and none of FSRS-6's same-day
//   terms (w17 to w19). Every answer gives whole days, one at least, and a second review on
//   the same day counts as 0 days elapsed. The study page is opened now and then, not for a
//   drill of minutes: a question answered Again comes back the next day.
// - No fuzz: the same answers give the same days, which a test and a reader can follow.
// - ts-fsrs rounds each stability and difficulty, the forgetting curve and its factor to 8
//   decimals; so do we, so that the two agree to the last digit and an interval near a half
//   day rounds the same way (half up, as JavaScript's Math.round).
// - Days elapsed are calendar days in UTC between the last review and now, as ts-fsrs counts
//   them; the due time is the review's time and the whole days of the interval.
// - The answers keep their order: Hard comes a day after Again at least, Good after Hard and
//   Easy after Good, each no later than the maximum interval.
class FsrsScheduler {
public:
    enum class Grade { Again = 1, Hard = 2, Good = 3, Easy = 4 };

    // The parameters must be valid (FsrsParameters::isValid).
    explicit FsrsScheduler(const FsrsParameters &parameters = FsrsParameters());

    const FsrsParameters &parameters() const { return m_parameters; }

    // The card after the answer `grade` at `now`: its new memory state, in review, due after
    // the interval, reviewed at `now`, one review more and, for an Again of a card in review,
    // one lapse more. A time before the last review counts as the same day.
    FsrsCard review(const FsrsCard &card, Grade grade, const QDateTime &now) const;

    // The chance that the card is recalled at `now`, from 0 to 1; 0 for a new card.
    double retrievability(const FsrsCard &card, const QDateTime &now) const;
    // The whole days after which a memory of this stability falls to the desired retention,
    // one at least and no more than the maximum interval.
    int intervalDays(double stability) const;
    // The calendar days in UTC from `from` to `to`, 0 when `to` is earlier.
    static int elapsedDays(const QDateTime &from, const QDateTime &to);

private:
    struct Memory {
        double stability = 0;
        double difficulty = 0;
    };

    Memory next(const FsrsCard &card, double retrievability, Grade grade) const;
    double forgettingCurve(double elapsedDays, double stability) const;
    double initialDifficulty(Grade grade) const;
    double nextDifficulty(double difficulty, Grade grade) const;
    double recallStability(double difficulty, double stability, double retrievability,
                           Grade grade) const;
    double forgetStability(double difficulty, double stability, double retrievability) const;
    double w(int index) const { return m_parameters.weights[index]; }

    FsrsParameters m_parameters;
    // The forgetting curve R(t, S) = (1 + factor · t / S) ^ decay, whose factor makes R(S, S)
    // = 0.9.
    double m_decay = 0;
    double m_factor = 0;
};
