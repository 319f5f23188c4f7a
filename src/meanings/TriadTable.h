// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The fixed combinations of the Triads page: 67 of three cards and one of four, each with
// the name it has in the page's list, its cards in the order their pictures stand, and its
// karmic meaning. A row is found by its position in the list alone. The rows are read from
// a data file, "position<TAB>name<TAB>cards<TAB>meaning" a line, the cards comma-separated.
class TriadTable {
public:
    static constexpr int kRowCount = 68;

    struct Triad {
        QString name;
        QList<int> cards;
        QString meaning;
    };

    struct Parsed {
        QList<Triad> rows;  // by position; a row that did not read is left empty
        QStringList errors; // "file:line: what"
    };

    // Reads the table's file. Any fault (a wrong number of fields, a position out of order or
    // outside 0 to 67, a card outside 1 to 36, not three cards (four in the last row), an
    // empty name or meaning, a missing row) is listed with its line.
    static Parsed parse(const QString &name, const QByteArray &bytes);

    // Nothing for a position outside 0 to 67 (-1 is "no entry selected").
    static std::optional<Triad> row(int position);

    // The names in table order, as the list shows them.
    static QStringList entryNames();

    // The file built into the program.
    static QByteArray builtInFile();
};
