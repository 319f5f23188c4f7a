// SPDX-FileCopyrightText: 2027 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "study/FsrsCard.h"
#include "study/FsrsScheduler.h"
#include "study/StudyDay.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringList>

// One sitting of the study page: which questions it asks, in which order, and how far it has
// gone. A value without a database or a clock of its own: the page plans it from the states the
// store keeps and the time it is, asks its questions one by one, and keeps the answers itself.
class StudySession {
public:
    // An answer right and quicker than this, in milliseconds, is taken as Easy. It is about the
    // time of reading a question and its four answers through once: a short prompt and four
    // answers of a few words are some fifteen words, four seconds at the pace a grown reader
    // reads Russian to himself. Who answers sooner did not weigh the answers but knew the right
    // one at sight, which is what Easy means. Easy sends a question away much longer than Good
    // (eight days after a first answer instead of two), so a doubtful answer had better stay
    // Good: a pair's long meanings take longer to read, and an Easy there is only for an answer
    // known before they are read.
    static constexpr int kQuickMs = 4000;

    // How many questions a day the learner takes on: questions met for the first time, and
    // reviews of questions met before.
    struct Limits {
        // A constructor, not member initializers, so that a default Limits can be the default
        // argument of plan within this class.
        constexpr Limits(int newPerDay = 10, int reviewsPerDay = 100)
            : newPerDay(newPerDay), reviewsPerDay(reviewsPerDay)
        {
        }
        int newPerDay;
        int reviewsPerDay;
    };

    // How a sitting went: its questions, those answered, those answered right (any grade but
    // Again, as the store counts a day's remembered answers).
    struct Summary {
        int count = 0;
        int answered = 0;
        int right = 0;
        bool operator==(const Summary &) const = default;
    };

    // A sitting with no questions, finished from the start.
    StudySession() = default;
    // A sitting that asks these questions in this order.
    explicit StudySession(const QStringList &keys);

    // The sitting the learner is given at `now` among `keys`, the questions of the topics chosen
    // in the page's order (a key given twice is asked once). `states` holds each reviewed
    // question's state; a key it lacks is new. `today` is what was already answered on the day
    // of `now` (the store's day; a day of another date counts nothing), so that a second sitting
    // on the same day stays within the limits.
    //
    // It asks:
    // - the questions due: those whose due day is today or earlier (the day of a time is its
    //   date where `now` is, dayOf), so a question is due all through its due day, however
    //   late in the day it was answered before; the earliest due first, a tie in the keys'
    //   order; no more than the reviews left of the day's limit;
    // - the new questions, in the keys' order, no more than the day's new questions left.
    // The new ones are spread among the reviews: the sitting is cut into as many even stretches
    // as there are new questions, and each new one takes a place in its stretch drawn with
    // `seed`; the reviews fill the other places in their order. The same arguments give the
    // same sitting.
    static StudySession plan(const QStringList &keys, const QHash<QString, FsrsCard> &states,
                             const QDateTime &now, const Limits &limits = {},
                             const StudyDay &today = {}, quint32 seed = 0);

    const QStringList &keys() const { return m_keys; }
    int count() const { return int(m_keys.size()); }
    // The question being asked, from 0; count() once the sitting is over.
    int position() const { return m_position; }
    bool finished() const { return m_position >= count(); }
    // The key of the question being asked; empty once the sitting is over.
    QString currentKey() const;

    // The current question answered with `grade`: right for any grade but Again. The sitting
    // moves on to the next question; once it is over an answer changes nothing.
    void answer(FsrsScheduler::Grade grade);
    // The current question left out of the sitting, as if it had never been in it: one whose
    // texts cannot be read now. The next one is asked in its place.
    void skip();
    Summary summary() const;

    // The progress bar's text: the number of the question being asked of all («7 из 20»), the
    // last one's once the sitting is over.
    QString progressText() const;

    // The grade of a multiple-choice answer: Again when wrong, Easy when right in less than
    // kQuickMs, Good when right more slowly (or when how long it took is not known, a negative
    // time).
    static FsrsScheduler::Grade gradeOf(bool right, int answerMs);
    // «7 из 20».
    static QString progressText(int number, int count);
    // What the summary says of the answers: «Верно 17 из 20.», or «Ответов пока нет.» before
    // the first answer.
    static QString summaryText(const Summary &summary);
    // The calendar day of `time` where `clock` is: in its time zone or at its offset from UTC,
    // the user's local time for a local time.
    static QDate dayOf(const QDateTime &time, const QDateTime &clock);

private:
    QStringList m_keys;
    int m_position = 0;
    int m_right = 0;
};
