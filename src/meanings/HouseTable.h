// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The houses of the big tableau: place n of the table, counted from 1, is the house of card n,
// and a card landing there is read in the part of life the house stands for. Each house has
// its theme, a short title of that part of life, and its meaning, what a card landing there
// speaks of. The houses are read from a data file, "house<TAB>theme<TAB>meaning" a line.
class HouseTable {
public:
    static constexpr int kHouseCount = 36;

    struct House {
        QString theme;
        QString meaning;
        bool operator==(const House &) const = default;
    };

    struct Parsed {
        QList<House> houses; // house n at index n - 1; a house that did not read is left empty
        QStringList errors;  // "file:line: what", "file: what"
    };

    // Reads the table's file. Any fault (a wrong number of fields, a house out of order or
    // outside 1 to 36, a house given twice, an empty theme or meaning, a missing house) is
    // listed with its line.
    static Parsed parse(const QString &name, const QByteArray &bytes);

    // House 1 to 36 of the built-in table; nothing for another number or a house that did not
    // read.
    static std::optional<House> house(int number);

    // The file built into the program.
    static QByteArray builtInFile();
};
