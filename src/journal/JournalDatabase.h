// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/FilePath.h"
#include "journal/SqliteConnection.h"

#include <QList>
#include <QString>

#include <functional>

class SqliteFailure;

// The journal's file: a SQLite database, by default $XDG_DATA_HOME/torival/journal.sqlite. It is
// opened when first needed, never at start-up, and made only when the first reading is saved,
// readable by its owner alone. Whatever lies at its path is looked at before it is opened: a
// folder, a device, a FIFO or a link to one is never opened, and a file that is no journal of
// ours is never written, moved or deleted without the user's word.
//
// The schema has a version (`PRAGMA user_version`); an older file is brought up to date at its
// first write, in one transaction, after a copy of it is kept beside it, and one from a newer
// version of the program is opened for reading only, never taken back. Every write is one
// transaction, in the write-ahead log, synced to the disk as it commits: a reading whose save
// was reported done is kept whatever happens to the process after.
class JournalDatabase {
public:
    enum class State {
        Closed,   // not looked at yet
        Absent,   // no file yet: nothing saved so far
        Ready,    // open for reading and writing
        ReadOnly, // open for reading only: a newer version's file, or one the user may not write
        Unusable, // not a journal of ours, damaged, or nothing that can be opened: problem() says
    };

    // One step of the schema: the statements that bring the database from the version before
    // to `version`.
    struct Migration {
        int version;
        const char *sql;
    };
    // The program's schema, version after version.
    static const QList<Migration> &schema();
    // The first version whose file keeps the answers of study (tables study_review and
    // study_state); a file of an earlier one has none yet.
    static constexpr int kStudyVersion = 2;

    // The journal at the default place; an empty path when there is none (no home folder).
    static FilePath defaultPath();

    // `busyMs`: how long a write waits for another copy of the program writing at the same moment.
    explicit JournalDatabase(FilePath path, QList<Migration> migrations = schema(),
                             int busyMs = kBusyMs);

    // A save takes milliseconds, so two copies of the program saving at once both get through.
    static constexpr int kBusyMs = 5000;

    const FilePath &path() const { return m_path; }
    // The schema version this program writes.
    int version() const;
    // The schema version of the open file as it is now, asked of it (another copy of the
    // program may have brought it up to date); 0 while none is open. Raises SqliteFailure.
    int fileVersion();

    // Looks at the file and opens it when there is one; makes nothing. Cheap once it is open.
    State open();
    State state() const { return m_state; }
    // What is wrong, in the user's words, when the journal is read-only or unusable.
    const QString &problem() const { return m_problem; }

    // The open connection, for reading; null while there is none.
    SqliteConnection *connection();

    // Runs `work` as one transaction that writes: makes the file first when there is none,
    // brings its schema up to date, and commits, or rolls back whatever `work` did when it
    // raises. Raises the program's error, in the user's words, when the journal cannot be
    // written (unusable, read-only, locked, a full disk…); then nothing is changed.
    void write(const std::function<void(SqliteConnection &)> &work);

    // How many writes were begun through this database, whether they went through or not:
    // with `PRAGMA data_version`, which counts the commits of other connections, it tells
    // whether what was read from the file may have changed.
    quint64 writes() const { return m_writes; }

    // Raises the program's error for a read that failed, in the user's words; a file found
    // damaged is marked so (see damaged()).
    [[noreturn]] void readFailed(const SqliteFailure &failure);

    // Marks the journal as damaged, as a read found it to be: it is unusable from now on, and
    // the file left as it is.
    void damaged();

    // Moves a file that is no journal of ours aside, with its write-ahead log, under a name
    // that says so ("journal.sqlite.damaged-2027-01-04-101500"), so that the next save begins a
    // new journal; the user has agreed to it. Returns the new name.
    FilePath moveAside();

    // Why a failure of SQLite stopped what the journal was doing, in the user's words.
    static QString reason(int sqliteCode);

private:
    State fail(State state, const QString &problem);
    void create();
    void migrate();

    FilePath m_path;
    QList<Migration> m_migrations;
    SqliteConnection m_connection;
    State m_state = State::Closed;
    QString m_problem;
    int m_fileVersion = 0;
    int m_busyMs;
    quint64 m_writes = 0;
};
