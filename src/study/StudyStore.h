// SPDX-FileCopyrightText: 2027 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "study/FsrsCard.h"
#include "study/FsrsScheduler.h"
#include "study/StudyDay.h"

#include <QDate>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

class Journal;
class JournalDatabase;
class SqliteConnection;

// The answers of study, kept in the journal's database: a log of every answer given to each
// question, and beside it each question's state as the scheduler makes it of that log, so that
// opening the study page reads one small table and not the whole log. The log is what counts:
// a state can always be worked out again from it (recompute()), and is, for the questions an
// import of the journal brings answers of (attach()).
//
// As with the journal's readings: reading never writes, and a journal not made yet reads as
// one with no answers; the first answer makes it, as a first saved reading does. A failure
// raises the program's error (core/Exception.h) in the user's words and changes nothing; a file
// found damaged while reading is unusable from then on.
class StudyStore {
public:
    explicit StudyStore(JournalDatabase &database, FsrsScheduler scheduler = FsrsScheduler());

    // One answer in the log.
    struct Review {
        QString key;
        QDateTime time; // in UTC, to the millisecond
        FsrsScheduler::Grade grade = FsrsScheduler::Grade::Again;
        // The whole days since the answer to the question before, as the scheduler counts them;
        // 0 for its first.
        int elapsedDays = 0;
        int answerMs = 0;
        bool operator==(const Review &) const = default;
    };

    // Every reviewed question's state by its key (a question absent is new).
    QHash<QString, FsrsCard> states();
    // Keeps an answer: the review in the log and the question's new state, in one transaction;
    // returns the new state. The answer is logged at `now`, or a millisecond after the
    // question's last answer when the clock has been set back before it, so that the log keeps
    // the order the answers were given in. An answer's time is counted up to a day.
    FsrsCard record(const QString &key, FsrsScheduler::Grade grade, const QDateTime &now,
                    int answerMs);
    // The question's answers, the oldest first.
    QList<Review> log(const QString &key);
    // The state of a question worked out from its log alone.
    FsrsCard recompute(const QString &key);
    // What each local calendar day from `from` to `to` inclusive came to, every day present,
    // one with no answers too; none when `to` is before `from`.
    QList<StudyDay> days(const QDate &from, const QDate &to);
    // The days in a row with at least one answer, ending today, or yesterday when there is
    // none today yet (the run is not broken before the day is over).
    int streak(const QDate &today);
    // Changes with every write, this program's own or another copy's (and when the file comes,
    // goes or turns out damaged): while it stays the same, what was read stays true.
    quint64 version();

    // Lets the journal's imports bring the states of the questions they add answers of up to
    // date, in the import's own transaction, with this store's scheduler. The journal keeps a
    // copy of the scheduler, not the store, so either may go first.
    void attach(Journal &journal) const;
    // Works the states of `questions` out again from their logs and keeps them, on a
    // connection inside a transaction that writes.
    static void recomputeStates(SqliteConnection &db, const QSet<QString> &questions,
                                const FsrsScheduler &scheduler);

private:
    // What version() last saw.
    struct Seen {
        quint64 writes = 0;
        qint64 file = -1;
        int state = -1;
        bool operator==(const Seen &) const = default;
    };

    // The open connection to a file that has the tables of study; null for none.
    SqliteConnection *reading();

    JournalDatabase &m_database;
    FsrsScheduler m_scheduler;
    Seen m_seen;
    quint64 m_version = 0;
};
