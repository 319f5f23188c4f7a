// SPDX-FileCopyrightText: 2027 The Torival developers
// SPDX-License-Identifier: MIT

#include "study/StudyTopic.h"

namespace StudyTopics {

// Translates study topics to and from the texts that stand for them. key() holds the short names;
// fromKey() has no table of its own but tries key() on each topic of all(), and ofQuestion() cuts
// a question key at its first slash and passes the front part to fromKey(). A topic added to the
// enum therefore needs a place in all() as well as in key() and title(), or its keys won't be
// recognised.
QList<StudyTopic> all()
{
    return {StudyTopic::CardNames, StudyTopic::CardWords, StudyTopic::CardByWords,
            StudyTopic::Pairs,     StudyTopic::Triads,    StudyTopic::Houses};
}

QString key(StudyTopic topic)
{
    switch (topic) {
    case StudyTopic::CardNames:
        return QStringLiteral("name");
    case StudyTopic::CardWords:
        return QStringLiteral("words");
    case StudyTopic::CardByWords:
        return QStringLiteral("card");
    case StudyTopic::Pairs:
        return QStringLiteral("pair");
    case StudyTopic::Triads:
        return QStringLiteral("triad");
    case StudyTopic::Houses:
        return QStringLiteral("house");
    }
    return {};
}

std::optional<StudyTopic> fromKey(QStringView text)
{
    for (StudyTopic topic : all()) {
        if (text == key(topic))
            return topic;
    }
    return std::nullopt;
}

std::optional<StudyTopic> ofQuestion(QStringView questionKey)
{
    const qsizetype slash = questionKey.indexOf(u'/');
    // Refuses "pair", "/3" and "pair/". What follows the slash is not looked at, so "pair/x" still
    // gives Pairs.
    if (slash <= 0 || slash == questionKey.size() - 1)
        return std::nullopt;
    return fromKey(questionKey.first(slash));
}

QString title(StudyTopic topic)
{
    switch (topic) {
    case StudyTopic::CardNames:
        return QStringLiteral("Карты: названия по картинке");
    case StudyTopic::CardWords:
        return QStringLiteral("Карты: ключевые слова");
    case StudyTopic::CardByWords:
        return QStringLiteral("Карта по ключевым словам");
    case StudyTopic::Pairs:
        return QStringLiteral("Пары");
    case StudyTopic::Triads:
        return QStringLiteral("Триады");
    case StudyTopic::Houses:
        return QStringLiteral("Дома большого расклада");
    }
    // Reached only by a value outside the enum's named ones, which gets an empty title.
    return {};
}

} // namespace StudyTopics
