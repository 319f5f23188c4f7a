// SPDX-FileCopyrightText: 2027 The Torival developers
// SPDX-License-Identifier: MIT

#include "study/StudyProgress.h"

#include "core/RussianPlural.h"
#include "study/StudySession.h"

#include <QLocale>
#include <QSet>

#include <cmath>

namespace {

// Counts how far a set of questions has come, what falls due over the coming week and how the last
// month's answers went, then words these figures as Russian sentences. The constructor does all
// the counting, on days that StudySession::dayOf derives from one `now`, so today, the due days
// and the streak share the same calendar. The text methods only read the members it filled and can
// be called in any order.
const QLocale &russian()
{
    static const QLocale locale(QLocale::Russian, QLocale::Russia);
    return locale;
}

QString number(int value)
{
    return russian().toString(value);
}

} // namespace

StudyProgress::StudyProgress(const QStringList &keys, const QHash<QString, FsrsCard> &states,
                             const QList<StudyDay> &days, const QDateTime &now)
    : m_today(StudySession::dayOf(now, now))
{
    QSet<QString> seen;
    // A key listed twice is counted once, at its first occurrence.
    for (const QString &key : keys) {
        if (seen.contains(key)) {
            continue;
        }
        seen.insert(key);
        const auto state = states.constFind(key);
        // A question without a stored state counts as new, like one whose state is New. Both skip
        // the due counts below.
        if (state == states.cend() || state->state == FsrsCard::State::New) {
            ++m_new;
            continue;
        }
        ++(state->stability < kKnownStability ? m_learning : m_known);
        // Overdue questions give a negative distance and are clamped into today: due three days
        // ago is -3 and lands in m_due[0]. One due in 8 days is left out of m_due but has already
        // been counted as learning or known.
        const qint64 ahead = m_today.daysTo(StudySession::dayOf(state->due, now));
        if (ahead <= kDaysAhead) {
            ++m_due[std::max<qint64>(0, ahead)];
        }
    }

    // Entries with the same date are added together, so the input needs neither order nor unique
    // dates.
    QHash<QDate, StudyDay> byDate;
    for (const StudyDay &day : days) {
        StudyDay &sum = byDate[day.date];
        sum.date = day.date;
        sum.reviews += day.reviews;
        sum.remembered += day.remembered;
        sum.newQuestions += day.newQuestions;
    }
    for (int back = kDaysBack - 1; back >= 0; --back) {
        const QDate date = m_today.addDays(-back);
        StudyDay day = byDate.value(date);
        // A date without an entry yields a default StudyDay with zero counts and a null date,
        // hence the date is set here.
        day.date = date;
        m_reviews += day.reviews;
        m_remembered += day.remembered;
        m_lastDays << day;
    }

    const auto studied = [&](const QDate &date) { return byDate.value(date).reviews > 0; };
    // A day without answers so far today does not break the streak: counting then starts from
    // yesterday. It walks byDate rather than m_lastDays, so a streak may exceed kDaysBack.
    QDate day = studied(m_today) ? m_today : m_today.addDays(-1);
    while (studied(day)) {
        ++m_streak;
        day = day.addDays(-1);
    }
}

std::optional<int> StudyProgress::rememberedPercent() const
{
    if (m_reviews <= 0) {
        return std::nullopt;
    }
    // Rounding alone could reach the ends: 199 of 200 is 99.5, rounds to 100 and is lowered to 99;
    // 1 of 300 rounds to 0 and is raised to 1.
    const int percent = int(std::lround(100.0 * m_remembered / m_reviews));
    if (m_remembered < m_reviews && percent == 100) {
        return 99;
    }
    if (m_remembered > 0 && percent == 0) {
        return 1;
    }
    return percent;
}

QString StudyProgress::countsText() const
{
    return QStringLiteral("Новых — %1, изучаются — %2, выучено — %3.")
        .arg(number(m_new), number(m_learning), number(m_known));
}

QString StudyProgress::dueText() const
{
    QStringList parts;
    parts << QStringLiteral("Сегодня к повторению — %1").arg(number(m_due[0]));
    parts << QStringLiteral("завтра — %1").arg(number(m_due[1]));
    parts << QStringLiteral("послезавтра — %1").arg(number(m_due[2]));
    for (int ahead = 3; ahead <= kDaysAhead; ++ahead) {
        parts << QStringLiteral("%1 — %2").arg(
            russian().toString(m_today.addDays(ahead), QStringLiteral("d MMMM")),
            number(m_due[ahead]));
    }
    return parts.join(QStringLiteral("; ")) + QChar(u'.');
}

QString StudyProgress::reviewsText() const
{
    const std::optional<int> percent = rememberedPercent();
    if (!percent) {
        return QStringLiteral("За %1 дней ответов не было.").arg(kDaysBack);
    }
    const auto studiedDays = std::count_if(m_lastDays.cbegin(), m_lastDays.cend(),
                                           [](const StudyDay &day) { return day.reviews > 0; });
    // %1 stands twice in the text, and its single argument fills both places.
    return QStringLiteral("За %1 дней — %2, вспомнено %3 %; занимались %4 из %1.")
        .arg(QString::number(kDaysBack),
             RussianPlural::counted(m_reviews, u"ответ", u"ответа", u"ответов"),
             QString::number(*percent),
             RussianPlural::counted(studiedDays, u"день", u"дня", u"дней"));
}

QString StudyProgress::tomorrowText() const
{
    // Tomorrow's own questions, as the chart's column for tomorrow counts them; those still due
    // today are told apart, as the chart shows them today.
    const int tomorrow = m_due[1];
    const int waiting = m_due[0];
    if (tomorrow == 0 && waiting == 0) {
        return QStringLiteral("Завтра повторять нечего.");
    }
    if (waiting == 0) {
        return QStringLiteral("Завтра к повторению — %1.")
            .arg(RussianPlural::counted(tomorrow, u"вопрос", u"вопроса", u"вопросов"));
    }
    if (tomorrow == 0) {
        return QStringLiteral("На завтра повторений нет, а сегодня ещё ждут %1.")
            .arg(RussianPlural::counted(waiting, u"вопрос", u"вопроса", u"вопросов"));
    }
    // The second count is a bare number, since the noun was already given with the first.
    return QStringLiteral("Завтра к повторению — %1, а сегодня ещё ждут %2.")
        .arg(RussianPlural::counted(tomorrow, u"вопрос", u"вопроса", u"вопросов"),
             QString::number(waiting));
}

QString StudyProgress::streakText() const
{
    if (m_streak == 0) {
        return QStringLiteral("Ни вчера, ни сегодня занятий не было.");
    }
    return QStringLiteral("Вы занимаетесь %1 подряд.")
        .arg(RussianPlural::counted(m_streak, u"день", u"дня", u"дней"));
}
