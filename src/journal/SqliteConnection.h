// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

struct sqlite3;

// One connection to a SQLite database file, closed when it goes. A failure of SQLite raises
// SqliteFailure with its extended result code.
class SqliteConnection {
public:
    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(SqliteConnection &&other) noexcept;
    SqliteConnection &operator=(SqliteConnection &&other) noexcept;
    SqliteConnection(const SqliteConnection &) = delete;
    SqliteConnection &operator=(const SqliteConnection &) = delete;

    enum class Access {
        ReadWrite,
        ReadOnly,
        // Read only, the file taken as one nobody changes: a database on a disk mounted read-only,
        // where SQLite cannot make the shared memory its write-ahead log is read through.
        Unchanging,
    };
    // Opens a file that exists (it is never made here). Another connection that holds the file
    // locked is waited for up to `busyMs`.
    static SqliteConnection open(const QByteArray &path, Access access, int busyMs);

    bool isOpen() const { return m_db != nullptr; }
    sqlite3 *handle() const { return m_db; }

    // Runs statements that return no rows.
    void execute(const char *sql);
    // The number a statement such as `PRAGMA user_version` answers.
    qint64 number(const char *sql);
    qint64 lastInsertId() const;
    // The rows the last statement that wrote added, changed or deleted.
    qint64 changes() const;
    // Copies the whole database, consistently, into a new file at `path`.
    void backupTo(const QByteArray &path);

    // Raises the connection's last failure.
    [[noreturn]] void fail() const;
    [[noreturn]] static void fail(sqlite3 *db, int code);

private:
    explicit SqliteConnection(sqlite3 *db) : m_db(db) {}

    sqlite3 *m_db = nullptr;
};
