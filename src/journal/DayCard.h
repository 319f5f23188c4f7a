// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDate>
#include <QtGlobal>

// The card of the day: drawn once a calendar day, the same card all that day and a new draw the
// next. It is not kept anywhere to be the same: the day and the reader's own seed, made once and
// kept in the settings, draw it, so that two readers do not share their cards of the day and a
// day's card waits for nothing to be written.
class DayCard {
public:
    // The card (1 to 36) of `day` for the reader whose seed is `seed`.
    static int of(const QDate &day, quint64 seed);
    // A new seed, for a reader who has none yet.
    static quint64 newSeed();
};
