// SPDX-FileCopyrightText: 2027 The Torival developers
// SPDX-License-Identifier: MIT

#include "study/QuestionMaker.h"

#include "deck/CardNames.h"
#include "meanings/HouseTable.h"
#include "meanings/PairTable.h"
#include "meanings/TriadTable.h"
#include "reading/SpreadReading.h"

#include <QRandomGenerator>
#include <QStringView>

#include <array>
#include <utility>

namespace {

constexpr int kChoices = 4;

// A text as a learner tells it from another: without its case, its runs of spaces and the
// difference of «ё» and «е».
QString sameness(const QString &text)
{
    return text.simplified().toCaseFolded().replace(u'ё', u'е');
}

// The answers of one question, the right one first, each unlike all the others.
class Answers {
public:
    explicit Answers(const QString &right) { add(right); }

    // Takes a text that is not empty and unlike every one taken.
    bool add(const QString &text)
    {
        if (full()) {
            return false;
        }
        const QString same = sameness(text);
        if (same.isEmpty() || m_same.contains(same)) {
            return false;
        }
        m_texts << text;
        m_same << same;
        return true;
    }

    bool full() const { return m_texts.size() == kChoices; }

    // Takes the texts of candidates in an order drawn with `random`, until the answers are
    // four. The texts are asked for one by one, as far as the draw goes, since a text may
    // come from a file.
    template <typename TextOf>
    void draw(QList<int> candidates, const TextOf &textOf, QRandomGenerator &random)
    {
        const qsizetype count = candidates.size();
        for (qsizetype i = 0; i < count && !full(); ++i) {
            std::swap(candidates[i], candidates[i + random.bounded(int(count - i))]);
            add(textOf(candidates.at(i)));
        }
    }

    // The four answers with the right one at a place drawn with `random`; false while they
    // are fewer.
    bool fill(StudyQuestion &question, QRandomGenerator &random) const
    {
        if (!full()) {
            return false;
        }
        question.right = random.bounded(kChoices);
        question.choices = m_texts.mid(1);
        question.choices.insert(question.right, m_texts.first());
        return true;
    }

private:
    QStringList m_texts;
    QStringList m_same;
};

// A number as the keys write it: digits only, no leading zero, from `low` to `high`.
std::optional<int> keyNumber(QStringView text, int low, int high)
{
    if (text.isEmpty() || text.size() > 2 || (text.size() > 1 && text.front() == u'0')) {
        return std::nullopt;
    }
    int number = 0;
    for (const QChar c : text) {
        if (c < u'0' || c > u'9') {
            return std::nullopt;
        }
        number = number * 10 + (c.unicode() - u'0');
    }
    if (number < low || number > high) {
        return std::nullopt;
    }
    return number;
}

// Whether a pair is asked as a question of its own: a row of the table, a card other than the
// first, and not the column of Женщина, whose text is Мужчина's.
bool isAskedPair(int first, int second)
{
    return isCardNumber(first) && isCardNumber(second) && first != second &&
           !PairTable::isRefusedRow(first) && second != kWomanCard;
}

QList<int> otherCards(int card)
{
    QList<int> others;
    for (int other = 1; other <= kCardCount; ++other) {
        if (other != card) {
            others << other;
        }
    }
    return others;
}

constexpr int pairIndex(int first, int second)
{
    return first * 64 + second;
}

QString pairCell(int index)
{
    return PairTable::builtIn().cell(index / 64, index % 64).trimmed();
}

QString houseName(int number)
{
    return QStringLiteral("Дом %1 — %2").arg(number).arg(cardName(number));
}

} // namespace

QuestionMaker::QuestionMaker(Description description) : m_description(std::move(description)) {}

QString QuestionMaker::keyWords(int card) const
{
    const std::optional<QString> text = m_description ? m_description(card) : std::nullopt;
    return text ? SpreadReading::keyWords(*text).trimmed() : QString();
}

QString QuestionMaker::choiceWords(int card) const
{
    return SpreadReading::cardWords(m_description, card).trimmed();
}

QStringList QuestionMaker::keys(StudyTopic topic, const QList<int> &cards) const
{
    std::array<bool, kCardCount + 1> chosen{};
    for (int card = 1; card <= kCardCount; ++card) {
        chosen[size_t(card)] = cards.isEmpty() || cards.contains(card);
    }
    const QString kind = StudyTopics::key(topic) + u'/';
    QStringList keys;
    switch (topic) {
    case StudyTopic::CardNames:
    case StudyTopic::CardWords:
    case StudyTopic::CardByWords:
    case StudyTopic::Houses:
        for (int card = 1; card <= kCardCount; ++card) {
            if (!chosen[size_t(card)]) {
                continue;
            }
            if ((topic == StudyTopic::CardWords || topic == StudyTopic::CardByWords) &&
                keyWords(card).isEmpty()) {
                continue;
            }
            if (topic == StudyTopic::Houses && !HouseTable::house(card)) {
                continue;
            }
            keys << kind + QString::number(card);
        }
        break;
    case StudyTopic::Pairs:
        for (int first = 1; first <= kCardCount; ++first) {
            for (int second = 1; chosen[size_t(first)] && second <= kCardCount; ++second) {
                if (isAskedPair(first, second) && !pairCell(pairIndex(first, second)).isEmpty()) {
                    keys << kind + QStringLiteral("%1-%2").arg(first).arg(second);
                }
            }
        }
        break;
    case StudyTopic::Triads:
        for (int position = 0; position < TriadTable::kRowCount; ++position) {
            const std::optional<TriadTable::Triad> triad = TriadTable::row(position);
            if (!triad || triad->meaning.trimmed().isEmpty()) {
                continue;
            }
            for (const int card : triad->cards) {
                if (isCardNumber(card) && chosen[size_t(card)]) {
                    keys << kind + QString::number(position);
                    break;
                }
            }
        }
        break;
    }
    return keys;
}

std::optional<StudyQuestion> QuestionMaker::make(const QString &key, QRandomGenerator &random) const
{
    const std::optional<StudyTopic> topic = StudyTopics::ofQuestion(key);
    if (!topic) {
        return std::nullopt;
    }
    const QStringView what = QStringView(key).sliced(key.indexOf(u'/') + 1);
    std::optional<StudyQuestion> question;
    if (*topic == StudyTopic::Pairs) {
        const qsizetype dash = what.indexOf(u'-');
        const std::optional<int> first = keyNumber(what.first(qMax(dash, 0)), 1, kCardCount);
        const std::optional<int> second =
            dash < 0 ? std::nullopt : keyNumber(what.sliced(dash + 1), 1, kCardCount);
        if (first && second && isAskedPair(*first, *second)) {
            question = pairQuestion(*first, *second, random);
        }
    } else if (*topic == StudyTopic::Triads) {
        if (const std::optional<int> position = keyNumber(what, 0, TriadTable::kRowCount - 1)) {
            question = triadQuestion(*position, random);
        }
    } else if (const std::optional<int> card = keyNumber(what, 1, kCardCount)) {
        switch (*topic) {
        case StudyTopic::CardNames:
            question = nameQuestion(*card, random);
            break;
        case StudyTopic::CardWords:
            question = wordsQuestion(*card, random);
            break;
        case StudyTopic::CardByWords:
            question = cardQuestion(*card, random);
            break;
        case StudyTopic::Houses:
            question = houseQuestion(*card, random);
            break;
        case StudyTopic::Pairs:
        case StudyTopic::Triads:
            break;
        }
    }
    if (question) {
        question->key = key;
        question->topic = *topic;
    }
    return question;
}

std::optional<StudyQuestion> QuestionMaker::nameQuestion(int card, QRandomGenerator &random) const
{
    StudyQuestion question;
    question.prompt = QStringLiteral("Какая это карта?");
    question.cards = {card};
    Answers answers(cardName(card));
    answers.draw(otherCards(card), cardName, random);
    if (!answers.fill(question, random)) {
        return std::nullopt;
    }
    question.answerTitle = cardName(card);
    // The name is the whole answer; the key words, when they can be read, go with it.
    question.answerText = keyWords(card);
    question.answerCard = card;
    return question;
}

std::optional<StudyQuestion> QuestionMaker::wordsQuestion(int card, QRandomGenerator &random) const
{
    const QString words = keyWords(card);
    if (words.isEmpty()) {
        return std::nullopt;
    }
    StudyQuestion question;
    question.prompt = QStringLiteral("Какие ключевые слова у карты «%1»?").arg(cardName(card));
    question.cards = {card};
    // The buttons take the words cut short as a reading's line does; the answer gives them whole.
    Answers answers(choiceWords(card));
    answers.draw(
        otherCards(card), [this](int other) { return choiceWords(other); }, random);
    if (!answers.fill(question, random)) {
        return std::nullopt;
    }
    question.answerTitle = cardName(card);
    question.answerText = words;
    question.answerCard = card;
    return question;
}

std::optional<StudyQuestion> QuestionMaker::cardQuestion(int card, QRandomGenerator &random) const
{
    const QString words = keyWords(card);
    if (words.isEmpty()) {
        return std::nullopt;
    }
    StudyQuestion question;
    // What is asked, then the words, with no picture: a picture would give the answer away.
    question.prompt = QStringLiteral("Чьи это ключевые слова?\n") + words;
    Answers answers(cardName(card));
    // A card whose words cannot be read, or read the same, could be the right answer too.
    const QString same = sameness(words);
    answers.draw(
        otherCards(card),
        [this, &same](int other) {
            const QString theirs = sameness(keyWords(other));
            return theirs.isEmpty() || theirs == same ? QString() : cardName(other);
        },
        random);
    if (!answers.fill(question, random)) {
        return std::nullopt;
    }
    question.answerTitle = cardName(card);
    question.answerText = words;
    question.answerCard = card;
    return question;
}

std::optional<StudyQuestion> QuestionMaker::pairQuestion(int first, int second,
                                                         QRandomGenerator &random) const
{
    const QString meaning = pairCell(pairIndex(first, second));
    if (meaning.isEmpty()) {
        return std::nullopt;
    }
    StudyQuestion question;
    question.prompt = QStringLiteral("%1 → %2").arg(cardName(first), cardName(second));
    question.cards = {first, second};
    Answers answers(meaning);
    // The same cards the other way round, unless that reads the same or is no pair of the table.
    if (isAskedPair(second, first)) {
        answers.add(pairCell(pairIndex(second, first)));
    }
    // Then the cells that share a card with it, and only when these run short any other.
    QList<int> near;
    QList<int> far;
    for (int row = 1; row <= kCardCount; ++row) {
        for (int column = 1; column <= kCardCount; ++column) {
            const bool same =
                (row == first && column == second) || (row == second && column == first);
            if (same || !isAskedPair(row, column)) {
                continue;
            }
            const bool shares =
                row == first || row == second || column == first || column == second;
            (shares ? near : far) << pairIndex(row, column);
        }
    }
    answers.draw(near, pairCell, random);
    answers.draw(far, pairCell, random);
    if (!answers.fill(question, random)) {
        return std::nullopt;
    }
    question.answerTitle = question.prompt;
    question.answerText = meaning;
    // The pair is read about its first card.
    question.answerCard = first;
    return question;
}

std::optional<StudyQuestion> QuestionMaker::triadQuestion(int position,
                                                          QRandomGenerator &random) const
{
    const std::optional<TriadTable::Triad> triad = TriadTable::row(position);
    const QString meaning = triad ? triad->meaning.trimmed() : QString();
    if (meaning.isEmpty() || triad->cards.isEmpty()) {
        return std::nullopt;
    }
    StudyQuestion question;
    question.prompt = triad->name;
    question.cards = triad->cards;
    Answers answers(meaning);
    QList<int> others;
    for (int other = 0; other < TriadTable::kRowCount; ++other) {
        if (other != position) {
            others << other;
        }
    }
    answers.draw(
        others,
        [](int other) {
            const std::optional<TriadTable::Triad> row = TriadTable::row(other);
            return row ? row->meaning.trimmed() : QString();
        },
        random);
    if (!answers.fill(question, random)) {
        return std::nullopt;
    }
    question.answerTitle = triad->name;
    question.answerText = meaning;
    // The combinations are listed by their first card.
    question.answerCard = triad->cards.first();
    return question;
}

std::optional<StudyQuestion> QuestionMaker::houseQuestion(int number,
                                                          QRandomGenerator &random) const
{
    const std::optional<HouseTable::House> house = HouseTable::house(number);
    if (!house || house->theme.trimmed().isEmpty()) {
        return std::nullopt;
    }
    StudyQuestion question;
    question.prompt = houseName(number) + QStringLiteral(": что он значит?");
    question.cards = {number};
    Answers answers(house->theme.trimmed());
    answers.draw(
        otherCards(number),
        [](int other) {
            const std::optional<HouseTable::House> theirs = HouseTable::house(other);
            return theirs ? theirs->theme.trimmed() : QString();
        },
        random);
    if (!answers.fill(question, random)) {
        return std::nullopt;
    }
    question.answerTitle = houseName(number);
    question.answerText = house->meaning.trimmed();
    question.answerCard = number;
    return question;
}
