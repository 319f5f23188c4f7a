// SPDX-FileCopyrightText: 2027 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDateTime>
#include <QString>

// One answer given on the study page, as the journal writes it out to its file and reads it
// back: the question's key ("pair/3-17"), when it was given, its grade (1 for Again to 4 for
// Easy), the whole days since the answer to that question before it, and how long the answer
// took. The journal keeps these without knowing what a question is; the study library gives
// them their meaning (study/StudyStore.h).
struct JournalReview {
    QString question;
    QDateTime time;
    int grade = 0;
    int elapsedDays = 0;
    int answerMs = 0;
    bool operator==(const JournalReview &) const = default;
};
