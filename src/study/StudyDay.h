// SPDX-FileCopyrightText: 2027 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDate>

// What one calendar day of study came to, in the user's own time zone: the answers given, how
// many of them were remembered (any grade but Again) and how many questions were met for the
// first time.
struct StudyDay {
    QDate date;
    int reviews = 0;
    int remembered = 0;
    int newQuestions = 0;
    bool operator==(const StudyDay &) const = default;
};
