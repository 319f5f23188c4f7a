// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QVarLengthArray>

// The lines of one of the tables' data files: UTF-8 text, one record a line, fields
// separated by tabs. Empty lines and lines starting with "#" (the files' own notes) are
// skipped; every other line keeps its number, so that a fault names where it is.
struct TsvLine {
    int number = 0;
    // Views into the file's text, which lives as long as the TsvLines it came from (or any
    // copy of that text).
    QVarLengthArray<QStringView, 4> fields;
};

class TsvLines {
public:
    // `name` is how messages call the file. A line that is not valid UTF-8 or ends in a
    // carriage return is a fault, listed in `errors` as "name:line: what".
    TsvLines(const QString &name, const QByteArray &utf8, QStringList &errors);

    // The whole decoded file, which the fields point into.
    const QString &text() const { return m_text; }
    const QList<TsvLine> &lines() const { return m_lines; }

    // A card number as the files write it: 1 to 36, plain decimal; 0 for anything else.
    static int cardNumber(QStringView field);

private:
    QString m_text;
    QList<TsvLine> m_lines;
};
