// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>

class QDateTime;
struct Reading;

// A reading written out as plain text, as the page shows it and the clipboard gets it: the
// lines that head it (its question, when it was made) and an empty line after them, when it has
// any; then the title on a line of its own; each section after an empty line, its heading (when
// it has one) on a line of its own above its lines. An empty reading is an empty text.
class PlainText {
public:
    static QString of(const Reading &reading);

    // The lines above the title: «Вопрос: …» when a question was asked, then the time the
    // reading was made («4 января 2027, 10:15») when it tells one. What prints the reading
    // heads it with the same lines.
    static QStringList heading(const Reading &reading);

    // A day and a time as a reader writes them: «4 января 2027, 10:15», in the time's own zone.
    static QString dateTime(const QDateTime &time);
};
