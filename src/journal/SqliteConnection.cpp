// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "journal/SqliteConnection.h"

#include "journal/SqliteFailure.h"

#include <sqlite3.h>

#include <utility>

SqliteConnection::~SqliteConnection()
{
    // Statements are finalised by their owners first; v2 copes should one outlive us.
    sqlite3_close_v2(m_db);
}

// The source is left with a null handle, so its destructor closes nothing.
SqliteConnection::SqliteConnection(SqliteConnection &&other) noexcept
    : m_db(std::exchange(other.m_db, nullptr))
{
}

SqliteConnection &SqliteConnection::operator=(SqliteConnection &&other) noexcept
{
    // Without this test, moving a connection onto itself would close the database and then keep
    // the closed handle.
    if (this != &other) {
        sqlite3_close_v2(m_db);
        m_db = std::exchange(other.m_db, nullptr);
    }
    return *this;
}

SqliteConnection SqliteConnection::open(const QByteArray &path, Access access, int busyMs)
{
    sqlite3 *db = nullptr;
    // With no create flag a missing file is an error. NOMUTEX leaves out SQLite's own lock, so two
    // threads must not use the connection at once; EXRESCODE makes the open call itself answer
    // with extended codes.
    int flags = (access == Access::ReadWrite ? SQLITE_OPEN_READWRITE : SQLITE_OPEN_READONLY) |
                SQLITE_OPEN_NOMUTEX | SQLITE_OPEN_EXRESCODE;
    QByteArray name = path;
    if (access == Access::Unchanging) {
        flags |= SQLITE_OPEN_URI;
        // Encoding keeps a character of the path from being read as part of the URI: "a?b" becomes
        // "a%3Fb", while slashes stay.
        name = "file:" + path.toPercentEncoding("/") + "?immutable=1";
    }
    const int code = sqlite3_open_v2(name.constData(), &db, flags, nullptr);
    // SQLite may give a handle even when opening fails. Owning it before the check gets it closed
    // when fail() throws.
    SqliteConnection connection(db);
    if (code != SQLITE_OK) {
        fail(db, code);
    }
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyMs);
    return connection;
}

// Several statements may be given at once. The first failure stops the run, and outside a
// transaction the ones before it stay done.
void SqliteConnection::execute(const char *sql)
{
    const int code = sqlite3_exec(m_db, sql, nullptr, nullptr, nullptr);
    if (code != SQLITE_OK) {
        fail();
    }
}

// The first column of the first row is the answer; a statement that gives no row answers 0.
qint64 SqliteConnection::number(const char *sql)
{
    sqlite3_stmt *statement = nullptr;
    int code = sqlite3_prepare_v2(m_db, sql, -1, &statement, nullptr);
    qint64 value = 0;
    if (code == SQLITE_OK) {
        code = sqlite3_step(statement);
        if (code == SQLITE_ROW) {
            value = sqlite3_column_int64(statement, 0);
            code = SQLITE_OK;
        } else if (code == SQLITE_DONE) {
            code = SQLITE_OK;
        }
    }
    // The statement is finalised before the code is checked, since fail() throws and would leave
    // it open.
    sqlite3_finalize(statement);
    if (code != SQLITE_OK) {
        fail(m_db, code);
    }
    return value;
}

qint64 SqliteConnection::lastInsertId() const
{
    return sqlite3_last_insert_rowid(m_db);
}

qint64 SqliteConnection::changes() const
{
    return sqlite3_changes64(m_db);
}

// The file at `path` must exist beforehand, because the open flags do not create one.
void SqliteConnection::backupTo(const QByteArray &path)
{
    sqlite3 *copy = nullptr;
    int code = sqlite3_open_v2(path.constData(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX,
                               nullptr);
    if (code == SQLITE_OK) {
        sqlite3_backup *backup = sqlite3_backup_init(copy, "main", m_db, "main");
        if (backup) {
            // -1 copies all pages in a single step, which ends in SQLITE_DONE. A busy or locked
            // database is not tried again here but raised.
            code = sqlite3_backup_step(backup, -1);
            code = code == SQLITE_DONE ? SQLITE_OK : code;
            // Finishing is due even after a failed step, to release the backup. The step's error
            // wins over the one finishing returns.
            const int finished = sqlite3_backup_finish(backup);
            code = code == SQLITE_OK ? finished : code;
        } else {
            code = sqlite3_extended_errcode(copy);
        }
    }
    if (code != SQLITE_OK) {
        // The failure is built before the copy is closed, as the system error is read from that
        // handle.
        const SqliteFailure failure(code, sqlite3_system_errno(copy), sqlite3_errstr(code));
        sqlite3_close_v2(copy);
        throw failure;
    }
    sqlite3_close_v2(copy);
}

void SqliteConnection::fail() const
{
    // SQLite keeps only the latest call's code, so this must come before any other call on the
    // connection.
    fail(m_db, sqlite3_extended_errcode(m_db));
}

void SqliteConnection::fail(sqlite3 *db, int code)
{
    // The handle is null when SQLite could not allocate one; only the code's general text is left
    // then.
    throw SqliteFailure(code, db ? sqlite3_system_errno(db) : 0,
                        db ? QByteArray(sqlite3_errmsg(db)) : QByteArray(sqlite3_errstr(code)));
}
