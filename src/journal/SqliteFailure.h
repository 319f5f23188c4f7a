// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>

#include <exception>
#include <utility>

// A call into SQLite that failed: its extended result code, from which the journal tells the user
// what happened in their words, and the library's own text, for a developer.
class SqliteFailure : public std::exception {
public:
    SqliteFailure(int code, int systemError, QByteArray text)
        : m_code(code), m_systemError(systemError), m_text(std::move(text))
    {
    }

    // The extended result code (SQLITE_FULL, SQLITE_BUSY_SNAPSHOT…).
    int code() const { return m_code; }
    // The primary result code (SQLITE_FULL, SQLITE_BUSY…).
    int primary() const { return m_code & 0xff; }
    // The system's errno behind a failure to read, write or open the file; 0 when none is known.
    int systemError() const { return m_systemError; }
    const char *what() const noexcept override { return m_text.constData(); }

private:
    int m_code;
    int m_systemError;
    QByteArray m_text;
};
