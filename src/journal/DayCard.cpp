// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "journal/DayCard.h"

#include "deck/CardNames.h"

#include <QRandomGenerator>

namespace {

// SplitMix64's finaliser: neighbouring days come out far apart.
quint64 mixed(quint64 value)
{
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

} // namespace

int DayCard::of(const QDate &day, quint64 seed)
{
    const quint64 drawn = mixed(quint64(day.toJulianDay()) ^ mixed(seed));
    return int(drawn % kCardCount) + 1;
}

quint64 DayCard::newSeed()
{
    return QRandomGenerator::system()->generate64();
}
