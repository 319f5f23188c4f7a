// SPDX-FileCopyrightText: 2027 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "study/FsrsCard.h"

#include <QFile>
#include <QString>

#include <sqlite3.h>

// What the tests of the journal's file look at from outside the program: the file asked
// directly, as another program would ask it, and a question's state written out to compare.
namespace JournalFile {

// A statement run on the file directly; its first column, or SQLite's message when it fails.
inline QString answer(const QString &path, const char *sql)
{
    sqlite3 *db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt *statement = nullptr;
    QString result;
    if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) == SQLITE_OK &&
        sqlite3_step(statement) == SQLITE_ROW) {
        result =
            QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    } else {
        result = QString::fromUtf8(sqlite3_errmsg(db));
    }
    sqlite3_finalize(statement);
    sqlite3_close_v2(db);
    return result;
}

// A question's state written out whole, to the last bit of each number, so that two compare as
// text and a difference reads plainly.
inline QString stateText(const FsrsCard &card)
{
    return QStringLiteral("S %1 D %2 due %3 last %4 state %5 reps %6 lapses %7 days %8")
        .arg(card.stability, 0, 'g', 17)
        .arg(card.difficulty, 0, 'g', 17)
        .arg(card.due.toMSecsSinceEpoch())
        .arg(card.lastReview.toMSecsSinceEpoch())
        .arg(int(card.state))
        .arg(card.reps)
        .arg(card.lapses)
        .arg(card.scheduledDays);
}

} // namespace JournalFile
