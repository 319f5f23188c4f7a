// SPDX-FileCopyrightText: 2027 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "study/StudyTopic.h"

#include <QList>
#include <QString>
#include <QStringList>

// One question as the study page asks it: what is asked, in words and pictures, four answers
// to choose from with the right one among them once, and what is shown once it is answered.
struct StudyQuestion {
    QString key; // "pair/3-17"
    StudyTopic topic = StudyTopic::CardNames;
    // What is asked, as text: «Какая это карта?», «Дом → Собака», a card's key words…
    QString prompt;
    // The cards whose pictures go with the prompt, in order; none for a question in words.
    QList<int> cards;
    // Four different texts, and the index of the right one.
    QStringList choices;
    int right = -1;
    // Said with the outcome: what the answer is about («Дом → Собака», «Лиса», «Дом 5 — Дерево»)
    // and its whole text (a pair's whole meaning, a card's key words in full).
    QString answerTitle;
    QString answerText;
    // The card whose picture and description go with the answer; 0 for none.
    int answerCard = 0;
};
