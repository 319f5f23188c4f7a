// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// The fixed combinations of the Triads page: 67 of three cards and one of four, each with
// the name it has in the page's list, its cards in the order their pictures stand, and its
// karmic meaning. A row is found by its position in the list alone.
class TriadTable {
public:
    static constexpr int kRowCount = 68;

    struct Triad {
        QString name;
        QList<int> cards;
        QString meaning;
    };

    // Nothing for a position outside 0 to 67 (-1 is "no entry selected").
    static std::optional<Triad> row(int position);

    // The names in table order, as the list shows them.
    static QStringList entryNames();
};
