// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

// A reading as a page shows it, written out as text for the clipboard, so that a user can keep
// it in notes or a letter with the cards it is about. Each function gives an empty string when
// what the page shows is no reading: no card, only a first card, a refusal, or a meaning that
// does not belong to the cards named (the page kept the text of an earlier pick).
class ReadingText {
public:
    // "Карта 3 — Корабль", an empty line, then the card's description as shown.
    static QString card(int n, const QString &description);

    // "Дом + Собака — " and the meaning shown, when it is what the table gives the pair.
    static QString pair(int first, int second, const QString &meaning);

    // The combination's name, a line for each of its cards ("Карта 18 — Собака"), an empty
    // line, then the meaning shown, when it is the combination's at that position of the list.
    static QString triad(int position, const QString &meaning);
};
