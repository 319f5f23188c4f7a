// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "journal/SqliteStatement.h"

#include "journal/SqliteConnection.h"

#include <sqlite3.h>

// The connection is held by reference and must outlive the statement. Only the first statement in
// `sql` is compiled. When preparing fails the handle stays null, so nothing is left to finalise.
SqliteStatement::SqliteStatement(const SqliteConnection &connection, const char *sql)
    : m_connection(connection)
{
    const int code = sqlite3_prepare_v2(connection.handle(), sql, -1, &m_statement, nullptr);
    if (code != SQLITE_OK) {
        connection.fail();
    }
}

SqliteStatement::~SqliteStatement()
{
    sqlite3_finalize(m_statement);
}

// A statement already stepped must be reset before it is bound again, or SQLite refuses the value.
SqliteStatement &SqliteStatement::bind(int position, qint64 value)
{
    if (sqlite3_bind_int64(m_statement, position, value) != SQLITE_OK) {
        m_connection.fail();
    }
    return *this;
}

SqliteStatement &SqliteStatement::bind(int position, const QString &value)
{
    // The length is in bytes, not letters: "Совы" is 4 letters and 8 bytes. SQLITE_TRANSIENT makes
    // SQLite take its own copy, as this buffer goes at the end of the call.
    const QByteArray utf8 = value.toUtf8();
    if (sqlite3_bind_text(m_statement, position, utf8.constData(), int(utf8.size()),
                          SQLITE_TRANSIENT) != SQLITE_OK) {
        m_connection.fail();
    }
    return *this;
}

SqliteStatement &SqliteStatement::bindReal(int position, double value)
{
    if (sqlite3_bind_double(m_statement, position, value) != SQLITE_OK) {
        m_connection.fail();
    }
    return *this;
}

bool SqliteStatement::step()
{
    const int code = sqlite3_step(m_statement);
    if (code == SQLITE_ROW) {
        return true;
    }
    if (code == SQLITE_DONE) {
        return false;
    }
    m_connection.fail();
}

void SqliteStatement::run()
{
    while (step()) {
    }
}

void SqliteStatement::reset()
{
    // The result is ignored because it only repeats an error step() has already raised. Resetting
    // keeps bound values, so they are cleared apart; a position left unbound is then NULL.
    sqlite3_reset(m_statement);
    sqlite3_clear_bindings(m_statement);
}

qint64 SqliteStatement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

double SqliteStatement::real(int column) const
{
    return sqlite3_column_double(m_statement, column);
}

QString SqliteStatement::text(int column) const
{
    // The text is asked for before its length, since that call may convert the value to UTF-8. A
    // NULL column gives a null pointer and length 0, hence an empty string.
    const auto *bytes = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
    return QString::fromUtf8(bytes, sqlite3_column_bytes(m_statement, column));
}
