// SPDX-FileCopyrightText: 2027 The Torival developers
// SPDX-License-Identifier: MIT

#include "study/StudySession.h"

#include <QRandomGenerator>
#include <QSet>
#include <QTimeZone>

#include <algorithm>

// Plans one sitting of study questions and walks through it. plan() picks the due and the new keys
// that fit what is left of the day's limits and mixes them into one list; answer() and skip() then
// work through that list, and the text functions report on it. m_position is both the index of the
// question being asked and the number answered, so the keys before it are exactly the answered
// ones. Stored states and today's counts come in as arguments.
StudySession::StudySession(const QStringList &keys) : m_keys(keys) {}

StudySession StudySession::plan(const QStringList &keys, const QHash<QString, FsrsCard> &states,
                                const QDateTime &now, const Limits &limits, const StudyDay &today,
                                quint32 seed)
{
    const QDate day = dayOf(now, now);
    int newLeft = limits.newPerDay;
    int reviewsLeft = limits.reviewsPerDay;
    if (today.date == day) {
        newLeft -= today.newQuestions;
        // A day's reviews include first answers, so these are taken off before the review limit is
        // charged. With 30 answers today, 10 of them first ones, a limit of 100 leaves 80.
        reviewsLeft -= std::max(0, today.reviews - today.newQuestions);
    }
    // A limit lowered during the day can leave less than nothing, and a negative reviewsLeft would
    // reach due.resize() below.
    newLeft = std::max(0, newLeft);
    reviewsLeft = std::max(0, reviewsLeft);

    struct Due {
        QString key;
        QDateTime due;
    };
    QList<Due> due;
    QStringList fresh;
    QSet<QString> seen;
    for (const QString &key : keys) {
        if (seen.contains(key)) {
            continue;
        }
        seen.insert(key);
        const auto state = states.constFind(key);
        if (state == states.cend() || state->state == FsrsCard::State::New) {
            if (fresh.size() < newLeft) {
                fresh << key;
            }
        } else if (dayOf(state->due, now) <= day) {
            due.append({key, state->due});
        }
    }
    std::stable_sort(due.begin(), due.end(),
                     [](const Due &a, const Due &b) { return a.due < b.due; });
    if (due.size() > reviewsLeft) {
        due.resize(reviewsLeft);
    }

    // Where the new questions go: one in each of as many even stretches of the sitting.
    const qsizetype total = due.size() + fresh.size();
    QList<bool> isNew(total, false);
    QRandomGenerator random(seed);
    for (qsizetype i = 0; i < fresh.size(); ++i) {
        // With 3 new questions in a total of 10 the stretches are [0,3), [3,6) and [6,10). As
        // total is at least fresh.size(), no stretch is empty, and as they don't overlap, exactly
        // fresh.size() places get marked. The merge below relies on that to use up both lists
        // without running past either.
        const qsizetype begin = i * total / fresh.size();
        const qsizetype end = (i + 1) * total / fresh.size();
        isNew[begin + qsizetype(random.bounded(quint32(end - begin)))] = true;
    }

    QStringList order;
    order.reserve(total);
    qsizetype nextNew = 0;
    qsizetype nextDue = 0;
    for (const bool takeNew : isNew) {
        order << (takeNew ? fresh.at(nextNew++) : due.at(nextDue++).key);
    }
    return StudySession(order);
}

QString StudySession::currentKey() const
{
    return finished() ? QString() : m_keys.at(m_position);
}

void StudySession::answer(FsrsScheduler::Grade grade)
{
    if (finished()) {
        return;
    }
    if (grade != FsrsScheduler::Grade::Again) {
        ++m_right;
    }
    ++m_position;
}

void StudySession::skip()
{
    if (!finished()) {
        // The position stays where it is: removing the key moves the next one into its place, and
        // count() drops by one.
        m_keys.removeAt(m_position);
    }
}

StudySession::Summary StudySession::summary() const
{
    return {count(), m_position, m_right};
}

QString StudySession::progressText() const
{
    // The min keeps a finished sitting of 20 at 20 and not 21, and gives 0 of 0 for an empty one.
    return progressText(std::min(m_position + 1, count()), count());
}

FsrsScheduler::Grade StudySession::gradeOf(bool right, int answerMs)
{
    if (!right) {
        return FsrsScheduler::Grade::Again;
    }
    return answerMs >= 0 && answerMs < kQuickMs ? FsrsScheduler::Grade::Easy
                                                : FsrsScheduler::Grade::Good;
}

QString StudySession::progressText(int number, int count)
{
    return QStringLiteral("%1 из %2").arg(number).arg(count);
}

QString StudySession::summaryText(const Summary &summary)
{
    if (summary.answered == 0) {
        return QStringLiteral("Ответов пока нет.");
    }
    return QStringLiteral("Верно %1 из %2.").arg(summary.right).arg(summary.answered);
}

QDate StudySession::dayOf(const QDateTime &time, const QDateTime &clock)
{
    // A due time is stored in UTC, so its date depends on the clock's zone: 22:30 UTC is already
    // the next day at an offset of +3 hours.
    switch (clock.timeSpec()) {
    case Qt::LocalTime:
        return time.toLocalTime().date();
    case Qt::UTC:
        return time.toUTC().date();
    case Qt::OffsetFromUTC:
        return time.toOffsetFromUtc(clock.offsetFromUtc()).date();
    case Qt::TimeZone:
        return time.toTimeZone(clock.timeZone()).date();
    }
    return time.date();
}
