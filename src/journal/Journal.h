// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "deck/CardNames.h"
#include "journal/JournalEntry.h"
#include "journal/JournalReview.h"

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class JournalDatabase;
class SqliteConnection;
class SqliteFailure;

// The readings kept in the journal: listed newest first, saved, updated, deleted and put back,
// counted card by card, and written out to a file and read back from one to move the journal
// to another machine. Reading a journal that is not there yet finds nothing; a failure to
// write raises the program's error in the user's words and changes nothing.
class Journal {
public:
    explicit Journal(JournalDatabase &database);

    // Every entry, the newest first; none while there is no journal or it cannot be read.
    QList<JournalEntry> entries();

    // A mark of what the journal holds, to tell whether it is worth reading again: while it
    // stays the same, entries() reads what it read before. Every write through this journal
    // makes a new one, and so does every write another copy of the program commits to the
    // file (or a file that comes, goes or turns out damaged).
    struct Version {
        quint64 writes = 0;
        qint64 file = -1;
        int state = -1;
        bool operator==(const Version &) const = default;
    };
    Version version();
    std::optional<JournalEntry> find(qint64 id);

    // Saves the entry: one without an id is added, with a new uid and `now` as the time it was
    // made; one with an id replaces what that entry held. Returns it as it is now kept.
    JournalEntry save(JournalEntry entry, const QDateTime &now);
    // Deletes an entry and returns it as it was, so that it can be put back.
    JournalEntry remove(qint64 id);
    // Puts a deleted entry back as it was, under its id and uid.
    void putBack(const JournalEntry &entry);

    // How many times each card came up in the readings made from `from` up to `to` (an invalid
    // time leaves that end open); card n at n - 1.
    std::array<int, kCardCount> cardCounts(const QDateTime &from, const QDateTime &to);

    // The whole journal as a JSON file (see JournalJson), with the answers of study.
    QByteArray exportJson();
    // Whether the journal keeps any answer of the study page: a journal of answers alone is worth
    // a copy too.
    bool hasReviews();
    struct Imported {
        int added = 0;     // entries not in this journal before
        int updated = 0;   // entries kept here too, changed later on the other side
        int unchanged = 0; // entries already here as they are in the file
        int reviews = 0;   // answers of study not in this journal before
        bool operator==(const Imported &) const = default;
    };
    // Merges the entries and the answers of study of such a file, in one transaction: an entry
    // is known by its uid, and the later of two versions of it is kept; an answer is known by
    // its question and its time, and one already here stays as it is. A file that is not one
    // raises, naming why.
    Imported importJson(const QByteArray &json);

    // What an import does, inside its transaction, once it has added answers of study: given
    // the questions that gained some, it brings what is kept of them beside the answers up to
    // date on the connection it is given, or raises, which undoes the whole import. The journal
    // knows nothing of how answers are scheduled, so the study library sets this
    // (StudyStore::attach). With none set, what was kept of those questions is dropped, never
    // left to disagree with their answers.
    using ReviewsMerged = std::function<void(SqliteConnection &db, const QSet<QString> &questions)>;
    void setReviewsMerged(ReviewsMerged reviewsMerged);

private:
    // Tells why a read failed; a journal found damaged is unusable from then on.
    [[noreturn]] void readFailed(const SqliteFailure &failure);
    // Every answer of study, the oldest first.
    QList<JournalReview> reviews();

    JournalDatabase &m_database;
    // Writes begun through this journal, whether they went through or not.
    quint64 m_writes = 0;
    ReviewsMerged m_reviewsMerged;
};
