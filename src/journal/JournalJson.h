// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "journal/JournalEntry.h"

#include <QByteArray>
#include <QList>

// The journal as a file of its own, to keep a copy or move it to another machine: UTF-8 JSON,
//
//   {"format": "torival-journal", "version": 1, "entries": [
//     {"uid": "…", "kind": "spread", "layout": "line-3", "layoutName": "Линия из 3 карт",
//      "dealt": false, "question": "…", "notes": "…",
//      "created": "2027-01-04T10:15:00.000+03:00", "modified": "…",
//      "cards": [{"place": 1, "number": 12, "name": "Совы (Птицы)"}, …]}, …]}
//
// one object an entry, the newest first, each card by its number and, for a reader of the file,
// its name. Reading one back takes every entry whole or none: a file that is not such a file,
// or holds an entry that is not one, is refused with a message naming what is wrong.
namespace JournalJson {

// What a file may hold, generous for a journal of many years: a reading a day for 30 years is
// some 11,000 entries, a few megabytes.
inline constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;
inline constexpr int kMaxEntries = 200000;
inline constexpr int kMaxQuestionLength = 2000;
inline constexpr int kMaxNotesLength = 200000;

QByteArray write(const QList<JournalEntry> &entries);
// The entries of a file, with no id (they are this journal's to give); raises the program's
// error, in the user's words, for anything that is not such a file.
QList<JournalEntry> read(const QByteArray &json);

} // namespace JournalJson
