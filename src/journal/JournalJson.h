// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "journal/JournalEntry.h"
#include "journal/JournalReview.h"

#include <QByteArray>
#include <QList>
#include <QStringView>

// The journal as a file of its own, to keep a copy or move it to another machine: UTF-8 JSON,
//
//   {"format": "torival-journal", "version": 2, "entries": [
//     {"uid": "…", "kind": "spread", "layout": "line-3", "layoutName": "Линия из 3 карт",
//      "dealt": false, "question": "…", "notes": "…",
//      "created": "2027-01-04T10:15:00.000+03:00", "modified": "…",
//      "cards": [{"place": 1, "number": 12, "name": "Совы (Птицы)"}, …]}, …],
//    "reviews": [
//     {"question": "pair/3-17", "time": "2027-01-04T10:16:02.318+03:00", "grade": 3,
//      "elapsedDays": 0, "answerMs": 2300}, …]}
//
// one object an entry, the newest first, each card by its number and, for a reader of the file,
// its name; then one object for each answer given on the study page, the oldest first: the
// question's key (a word, a slash and a number, or two joined by a hyphen), the time with its
// offset from UTC, the grade from 1 (Again) to 4 (Easy), the whole days since the answer to
// that question before it and how long the answer took, in milliseconds. A file of version 1
// has no answers. Reading one back takes every entry and every answer whole or none: a file
// that is not such a file, or holds an entry or an answer that is not one, is refused with a
// message naming what is wrong.
namespace JournalJson {

// What a file may hold, generous for a journal of many years: a reading a day for 30 years is
// some 11,000 entries, a few megabytes; a hundred answers a day for 30 years, a million.
inline constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;
inline constexpr int kMaxEntries = 200000;
inline constexpr int kMaxQuestionLength = 2000;
inline constexpr int kMaxNotesLength = 200000;
inline constexpr int kMaxReviews = 1000000;
// The longest answer kept (a question left open for a day) and the most days between two.
inline constexpr int kMaxAnswerMs = 24 * 60 * 60 * 1000;
inline constexpr int kMaxElapsedDays = 100000;

struct Contents {
    QList<JournalEntry> entries;
    QList<JournalReview> reviews;
};

QByteArray write(const QList<JournalEntry> &entries, const QList<JournalReview> &reviews = {});
// The entries of a file, with no id (they are this journal's to give), and its answers; raises
// the program's error, in the user's words, for anything that is not such a file.
Contents read(const QByteArray &json);

// Whether a text has the shape of a question's key: a word of small Latin letters, a slash and
// a number, or two numbers joined by a hyphen ("name/12", "pair/3-17").
bool isQuestionKey(QStringView key);

} // namespace JournalJson
