// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

class SqliteConnection;
struct sqlite3_stmt;

// A prepared statement of a connection, finalised when it goes: values bound by position
// (counted from 1), rows stepped through, columns read (counted from 0). A failure raises
// SqliteFailure.
class SqliteStatement {
public:
    SqliteStatement(const SqliteConnection &connection, const char *sql);
    ~SqliteStatement();
    SqliteStatement(const SqliteStatement &) = delete;
    SqliteStatement &operator=(const SqliteStatement &) = delete;

    SqliteStatement &bind(int position, qint64 value);
    SqliteStatement &bind(int position, const QString &value);
    // Named apart from bind(), which an int given would find as near as this.
    SqliteStatement &bindReal(int position, double value);

    // The next row: true while there is one.
    bool step();
    // Runs a statement that returns no rows.
    void run();
    // Ready to run again with other values.
    void reset();

    qint64 integer(int column) const;
    double real(int column) const;
    QString text(int column) const;

private:
    const SqliteConnection &m_connection;
    sqlite3_stmt *m_statement = nullptr;
};
