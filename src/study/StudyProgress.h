// SPDX-FileCopyrightText: 2027 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "study/FsrsCard.h"
#include "study/StudyDay.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The figures of the study page's progress view, and what a screen reader says of each: how
// far the questions of the chosen topics have come, what comes due in the next days, how the
// last month's answers went and how many days in a row the learner has studied. Worked out
// once from values (the states, the days of the store and the time it is), as StudySession's
// plan is.
class StudyProgress {
public:
    // A question counts as known once its stability reaches three weeks: the chance of
    // recalling it stays above 90 % for 21 days. That is the line spaced repetition draws
    // between a young and a mature card; below it the question is still being learned.
    static constexpr double kKnownStability = 21;
    // The days after today whose due questions are counted.
    static constexpr int kDaysAhead = 7;
    // The days, today the last, over which the answers are counted.
    static constexpr int kDaysBack = 30;

    // `keys` are the questions of the chosen topics; a state of another question is left out.
    // `days` are the store's days (of the last kDaysBack days at least, in any order; a day
    // missing had no answers). The days are those of `now` (StudySession::dayOf).
    StudyProgress(const QStringList &keys, const QHash<QString, FsrsCard> &states,
                  const QList<StudyDay> &days, const QDateTime &now);

    QDate today() const { return m_today; }

    // Never answered; answered, with a stability under kKnownStability; at or over it.
    int newCount() const { return m_new; }
    int learningCount() const { return m_learning; }
    int knownCount() const { return m_known; }

    // The questions due on each day from today on: due()[0] those due today or earlier,
    // due()[i] those due i days after today.
    const std::array<int, kDaysAhead + 1> &due() const { return m_due; }
    // The questions that will wait tomorrow: those due then, and those due today or earlier
    // that are not answered today.
    int dueTomorrow() const { return m_due[0] + m_due[1]; }

    // The last kDaysBack days, today the last, every day present.
    const QList<StudyDay> &lastDays() const { return m_lastDays; }
    // The answers over those days, and those remembered.
    int reviews() const { return m_reviews; }
    int remembered() const { return m_remembered; }
    // The share of the answers remembered, in whole percent: none without an answer. It is 100
    // only when every answer was remembered and 0 only when none was, so that a single slip
    // in two hundred answers is not read as none.
    std::optional<int> rememberedPercent() const;

    // The days in a row with an answer, up to today when there was one today, otherwise up to
    // yesterday; as far back as the days given go.
    int streak() const { return m_streak; }

    // What a screen reader says of the figures, in whole sentences:
    // «Новых — 1 190, изучаются — 24, выучено — 6.»
    QString countsText() const;
    // «Сегодня к повторению — 12; завтра — 3; послезавтра — 0; 8 января — 1; …; 12 января — 4.»
    QString dueText() const;
    // «За 30 дней — 214 ответов, вспомнено 87 %; занимались 12 дней из 30.», or «За 30 дней
    // ответов не было.»
    QString reviewsText() const;
    // For the sitting's summary, as the chart of due days shows them: «Завтра к повторению —
    // 3 вопроса.», «… — 3 вопроса, а сегодня ещё ждут 2.», «На завтра повторений нет, а сегодня
    // ещё ждут 2 вопроса.», or «Завтра повторять нечего.»
    QString tomorrowText() const;
    // «Вы занимаетесь 5 дней подряд.», or «Ни вчера, ни сегодня занятий не было.»
    QString streakText() const;

private:
    QDate m_today;
    int m_new = 0;
    int m_learning = 0;
    int m_known = 0;
    std::array<int, kDaysAhead + 1> m_due{};
    QList<StudyDay> m_lastDays;
    int m_reviews = 0;
    int m_remembered = 0;
    int m_streak = 0;
};
