// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "study/FsrsScheduler.h"

#include <QDateTime>
#include <QtGlobal>

#include <algorithm>
#include <cmath>

namespace {

// The bounds of a stability, in days, and of a difficulty.
constexpr double kMinStability = 0.001;
constexpr double kMaxStability = 36500;
constexpr double kMinDifficulty = 1;
constexpr double kMaxDifficulty = 10;
constexpr qint64 kDayMs = 86400000;

// JavaScript's Math.round, which rounds a half up (-2.5 to -2), where std::round takes it
// away from zero; a difficulty's step is negative for Easy.
double roundHalfUp(double value)
{
    const double floor = std::floor(value);
    return value - floor >= 0.5 ? floor + 1 : floor;
}

double roundTo8(double value)
{
    return roundHalfUp(value * 1e8) / 1e8;
}

} // namespace

FsrsScheduler::FsrsScheduler(const FsrsParameters &parameters) : m_parameters(parameters)
{
    Q_ASSERT(parameters.isValid());
    m_decay = -w(20);
    // Written as ts-fsrs writes it, so that the rounding of both sees the same double.
    m_factor = roundTo8(std::exp(std::pow(m_decay, -1.0) * std::log(0.9)) - 1);
}

int FsrsScheduler::elapsedDays(const QDateTime &from, const QDateTime &to)
{
    return std::max(0, int(from.toUTC().date().daysTo(to.toUTC().date())));
}

double FsrsScheduler::forgettingCurve(double elapsedDays, double stability) const
{
    return roundTo8(std::pow(1 + m_factor * elapsedDays / stability, m_decay));
}

double FsrsScheduler::retrievability(const FsrsCard &card, const QDateTime &now) const
{
    if (card.state == FsrsCard::State::New || card.stability <= 0) {
        return 0;
    }
    const QDateTime &since = card.lastReview.isValid() ? card.lastReview : card.due;
    return forgettingCurve(elapsedDays(since, now), card.stability);
}

int FsrsScheduler::intervalDays(double stability) const
{
    const double days =
        stability / m_factor * (std::pow(m_parameters.desiredRetention, 1 / m_decay) - 1);
    return int(std::clamp(roundHalfUp(days), 1.0, double(m_parameters.maximumInterval)));
}

double FsrsScheduler::initialDifficulty(Grade grade) const
{
    return roundTo8(w(4) - std::exp((int(grade) - 1) * w(5)) + 1);
}

double FsrsScheduler::nextDifficulty(double difficulty, Grade grade) const
{
    // The step shrinks as the difficulty nears 10, and the result is drawn a little toward the
    // first difficulty of Easy (unclamped: below 1 for the default weights).
    const double delta = -w(6) * (int(grade) - 3);
    const double damped = difficulty + roundTo8(delta * (10 - difficulty) / 9);
    const double reverted = roundTo8(w(7) * initialDifficulty(Grade::Easy) + (1 - w(7)) * damped);
    return std::clamp(reverted, kMinDifficulty, kMaxDifficulty);
}

double FsrsScheduler::recallStability(double difficulty, double stability, double retrievability,
                                      Grade grade) const
{
    const double hardPenalty = grade == Grade::Hard ? w(15) : 1;
    const double easyBonus = grade == Grade::Easy ? w(16) : 1;
    const double growth = std::exp(w(8)) * (11 - difficulty) * std::pow(stability, -w(9)) *
                          (std::exp((1 - retrievability) * w(10)) - 1) * hardPenalty * easyBonus;
    return roundTo8(std::clamp(stability * (1 + growth), kMinStability, kMaxStability));
}

double FsrsScheduler::forgetStability(double difficulty, double stability,
                                      double retrievability) const
{
    const double after = w(11) * std::pow(difficulty, -w(12)) *
                         (std::pow(stability + 1, w(13)) - 1) *
                         std::exp((1 - retrievability) * w(14));
    const double forgotten = roundTo8(std::clamp(after, kMinStability, kMaxStability));
    // A lapse never makes the memory more stable than it was.
    return std::min(std::max(roundTo8(stability), kMinStability), forgotten);
}

FsrsScheduler::Memory FsrsScheduler::next(const FsrsCard &card, double retrievability,
                                          Grade grade) const
{
    if (card.stability == 0 && card.difficulty == 0) {
        return {std::clamp(w(int(grade) - 1), kMinStability, kMaxStability),
                std::clamp(initialDifficulty(grade), kMinDifficulty, kMaxDifficulty)};
    }
    const double stability =
        grade == Grade::Again
            ? forgetStability(card.difficulty, card.stability, retrievability)
            : recallStability(card.difficulty, card.stability, retrievability, grade);
    return {stability, nextDifficulty(card.difficulty, grade)};
}

FsrsCard FsrsScheduler::review(const FsrsCard &card, Grade grade, const QDateTime &now) const
{
    const QDateTime at = now.toUTC();
    const double recall = card.state == FsrsCard::State::New ? 1 : retrievability(card, at);

    // Each answer up to the one given is scheduled, each at least a day after the one below.
    Memory memory;
    int days = 0;
    for (int g = int(Grade::Again); g <= int(grade); ++g) {
        memory = next(card, recall, Grade(g));
        const int interval = intervalDays(memory.stability);
        days = std::min(g == int(Grade::Again) ? interval : std::max(interval, days + 1),
                        m_parameters.maximumInterval);
    }

    FsrsCard result = card;
    result.stability = memory.stability;
    result.difficulty = memory.difficulty;
    result.state = FsrsCard::State::Review;
    result.reps = card.reps + 1;
    if (grade == Grade::Again && card.state == FsrsCard::State::Review) {
        ++result.lapses;
    }
    result.lastReview = at;
    result.scheduledDays = days;
    result.due = at.addMSecs(days * kDayMs);
    return result;
}
