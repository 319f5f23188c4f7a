// SPDX-FileCopyrightText: 2027 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "study/StudyQuestion.h"
#include "study/StudyTopic.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QRandomGenerator;

// Makes the study page's questions from the program's own content: the cards' names, the key
// words of their descriptions, the pair table, the triad table and the houses of the big
// tableau. A question offers four answers of one kind (four names, four lines of key words,
// four pair meanings, four combinations' meanings, four houses' themes), four different texts
// with the right one among them once. Texts count as the same when they differ only in case,
// in spaces or in «ё» written as «е»: a learner could not tell such buttons apart. The right
// answer's place and the wrong answers are drawn with the random generator given, so the same
// seed gives the same question.
//
// A pair's wrong answers are drawn from the cells that share a card with it, so that they are
// plausible, and one of them is the pair read the other way round when that has a text of its
// own, for learning the order is the point; never the same card twice, never a row of
// Мужчина or Женщина. The column of Женщина shows the text written for that of Мужчина, so the
// pair (x, 29) is not a question of its own: (x, 28) asks it, the cell the text was written for.
class QuestionMaker {
public:
    // A card's description as the data folder holds it; nothing when it cannot be read (as
    // SpreadReading's).
    using Description = std::function<std::optional<QString>(int card)>;

    explicit QuestionMaker(Description description);

    // Every question of the topic, in deck order (pairs by their first card, then by the
    // second; combinations in the table's order). Of the chosen cards: the cards' and houses'
    // questions of those cards, the pairs whose first card is among them, the combinations
    // holding any of them; all when `cards` is empty. A question without a text (a card
    // whose key words cannot be read) is left out. Reads the descriptions for the topics of
    // key words.
    QStringList keys(StudyTopic topic, const QList<int> &cards = {}) const;

    // The question for a key, its right answer's place and its wrong answers drawn with
    // `random`; nothing for a key that names no question (an unknown kind, a number outside
    // the deck or the table, a refused pair or one of Женщина's column, a number not written
    // as the keys write it) or whose text cannot be read, and nothing when the content has not
    // three wrong answers that differ from it and from each other. The same state of `random`
    // gives the same question; a session draws its questions with one generator, since a
    // fresh one of the same seed for each would put the right answer in the same place.
    //
    // name/N: «Какая это карта?» over the picture; the names. words/N: «Какие ключевые слова у
    // карты «Лиса»?» with the picture; the key words as a reading's line cuts them. card/N:
    // «Чьи это ключевые слова?» over the key words in full, no picture; the names. pair/A-B: «Дом →
    // Собака» with both pictures; the pair meanings. triad/P: the combination's name with its
    // pictures; the meanings. house/N: «Дом 5 — Дерево: что он значит?» with the picture; the
    // houses' themes. The answer is titled with the card's name, the pair, the combination's name
    // or «Дом 5 — Дерево», and gives the whole text: the key words in full (for name/N too, when
    // they can be read), the pair's or combination's meaning, the house's meaning; its card is the
    // question's card, the pair's first card or the combination's first.
    std::optional<StudyQuestion> make(const QString &key, QRandomGenerator &random) const;

private:
    QString keyWords(int card) const;
    QString choiceWords(int card) const;

    std::optional<StudyQuestion> nameQuestion(int card, QRandomGenerator &random) const;
    std::optional<StudyQuestion> wordsQuestion(int card, QRandomGenerator &random) const;
    std::optional<StudyQuestion> cardQuestion(int card, QRandomGenerator &random) const;
    std::optional<StudyQuestion> pairQuestion(int first, int second,
                                              QRandomGenerator &random) const;
    std::optional<StudyQuestion> triadQuestion(int position, QRandomGenerator &random) const;
    std::optional<StudyQuestion> houseQuestion(int number, QRandomGenerator &random) const;

    Description m_description;
};
