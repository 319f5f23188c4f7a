// SPDX-FileCopyrightText: 2027 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

// What a question asks about. Every question has a key that names its topic and what it is
// about ("pair/3-17"); the keys are kept in the journal's database and its export files, so
// they never change.
enum class StudyTopic {
    CardNames,   // "name/N": the picture of card N, its name to choose
    CardWords,   // "words/N": card N, its key words to choose
    CardByWords, // "card/N": card N's key words, the card to choose
    Pairs,       // "pair/A-B": the pair A → B, its meaning to choose
    Triads,      // "triad/P": the combination at position P of the triad table, its meaning
    Houses,      // "house/N": house N of the big tableau, its theme
};

namespace StudyTopics {

// Every topic, in the order the page lists them.
QList<StudyTopic> all();
// The first part of the topic's question keys: "name", "words", "card", "pair", "triad",
// "house"; also the topic's key in the settings file.
QString key(StudyTopic topic);
// The topic a key of that kind names; none for another text.
std::optional<StudyTopic> fromKey(QStringView key);
// The topic a question key belongs to ("pair/3-17" is one of Pairs); none for a key that is
// not one of a question.
std::optional<StudyTopic> ofQuestion(QStringView questionKey);
// How the page names the topic: «Карты: названия по картинке», «Карты: ключевые слова»,
// «Карта по ключевым словам», «Пары», «Триады», «Дома большого расклада».
QString title(StudyTopic topic);

} // namespace StudyTopics
