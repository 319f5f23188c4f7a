// SPDX-FileCopyrightText: 2027 The Torival developers
// SPDX-License-Identifier: MIT

// The study page's questions over the shipped content: every question of each topic, in its
// order, and their answers fair for every question and several seeds — four of one kind, four
// different texts, the right one once and in a place of the draw's; a pair's reverse among its
// wrong answers and the others sharing a card with it; the same seed, the same question; and
// nothing for a key that names no question.
#include "core/TextFile.h"
#include "deck/CardNames.h"
#include "meanings/HouseTable.h"
#include "meanings/PairMeanings.h"
#include "meanings/PairTable.h"
#include "meanings/TriadTable.h"
#include "reading/SpreadReading.h"
#include "study/QuestionMaker.h"

#include <QHash>
#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

#include <algorithm>
#include <optional>

namespace {

const QList<quint32> kSeeds{1, 7, 42, 2027, 65535};

// How two answers would look the same to a learner.
QString sameness(const QString &text)
{
    return text.simplified().toCaseFolded().replace(u'ё', u'е');
}

// The shipped descriptions, each read once.
std::optional<QString> shippedDescription(int card)
{
    static QHash<int, std::optional<QString>> read;
    if (!read.contains(card)) {
        try {
            read[card] = TextFile::unifyLineEnds(TextFile::readMemoText(
                FilePath(QStringLiteral(TORIVAL_CARDS_DIR "/des/%1.txt").arg(card))));
        } catch (const std::exception &) {
            read[card] = std::nullopt;
        }
    }
    return read.value(card);
}

QString fullWords(int card)
{
    return SpreadReading::keyWords(shippedDescription(card).value_or(QString())).trimmed();
}

QString shortWords(int card)
{
    return SpreadReading::cardWords(shippedDescription, card).trimmed();
}

bool isPairQuestion(int first, int second)
{
    return first != second && !isQuerentCard(first) && second != kWomanCard;
}

QString cell(int first, int second)
{
    return PairTable::builtIn().cell(first, second).trimmed();
}

std::pair<int, int> pairOf(const QString &key)
{
    const QStringList cards = key.sliced(key.indexOf(u'/') + 1).split(u'-');
    return {cards.at(0).toInt(), cards.at(1).toInt()};
}

int numberOf(const QString &key)
{
    return key.sliced(key.indexOf(u'/') + 1).toInt();
}

// What a question is expected to be, from the content alone.
struct Expected {
    QString right;
    QString answerText;
    // Every text an answer of its kind may have.
    QSet<QString> kind;
};

Expected expected(StudyTopic topic, const QString &key)
{
    Expected e;
    switch (topic) {
    case StudyTopic::CardNames:
    case StudyTopic::CardByWords: {
        const int card = numberOf(key);
        e.right = cardName(card);
        e.answerText = fullWords(card);
        for (int other = 1; other <= kCardCount; ++other) {
            // A card whose words read the same would be right as well.
            if (topic == StudyTopic::CardNames || other == card ||
                sameness(fullWords(other)) != sameness(fullWords(card))) {
                e.kind << cardName(other);
            }
        }
        break;
    }
    case StudyTopic::CardWords:
        e.right = shortWords(numberOf(key));
        e.answerText = fullWords(numberOf(key));
        for (int card = 1; card <= kCardCount; ++card) {
            e.kind << shortWords(card);
        }
        break;
    case StudyTopic::Pairs: {
        const auto [first, second] = pairOf(key);
        e.right = cell(first, second);
        e.answerText = e.right;
        for (int row = 1; row <= kCardCount; ++row) {
            for (int column = 1; column <= kCardCount; ++column) {
                if (isPairQuestion(row, column)) {
                    e.kind << cell(row, column);
                }
            }
        }
        break;
    }
    case StudyTopic::Triads:
        e.right = TriadTable::row(numberOf(key))->meaning.trimmed();
        e.answerText = e.right;
        for (int position = 0; position < TriadTable::kRowCount; ++position) {
            e.kind << TriadTable::row(position)->meaning.trimmed();
        }
        break;
    case StudyTopic::Houses:
        e.right = HouseTable::house(numberOf(key))->theme;
        e.answerText = HouseTable::house(numberOf(key))->meaning;
        for (int house = 1; house <= HouseTable::kHouseCount; ++house) {
            e.kind << HouseTable::house(house)->theme;
        }
        break;
    }
    e.kind.remove(QString());
    return e;
}

// Every field of a question, to compare two of them at once.
QString fields(const StudyQuestion &q)
{
    QStringList cards;
    for (const int card : q.cards) {
        cards << QString::number(card);
    }
    return QStringList{q.key,
                       QString::number(int(q.topic)),
                       q.prompt,
                       cards.join(u','),
                       q.choices.join(u'|'),
                       QString::number(q.right),
                       q.answerTitle,
                       q.answerText,
                       QString::number(q.answerCard)}
        .join(u'\n');
}

std::optional<StudyQuestion> make(const QuestionMaker &maker, const QString &key, quint32 seed)
{
    QRandomGenerator random(seed);
    return maker.make(key, random);
}

} // namespace

class QuestionMakerTest : public QObject {
    Q_OBJECT

private slots:
    void keysInOrder_data();
    void keysInOrder();
    void promptsAndAnswers_data();
    void promptsAndAnswers();
    void fairAnswers_data();
    void fairAnswers();
    void pairsOfferTheReverseAndNeighbours();
    void badKeysMakeNothing_data();
    void badKeysMakeNothing();
    void unreadableOrAlikeWords();

private:
    const QuestionMaker m_maker{shippedDescription};
};

void QuestionMakerTest::keysInOrder_data()
{
    QTest::addColumn<StudyTopic>("topic");
    QTest::addColumn<QList<int>>("cards");
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("last");
    // 34 rows of the pair table (Мужчина and Женщина are refused), 34 columns each (not the
    // diagonal, not Женщина's, whose text is Мужчина's).
    QTest::newRow("names") << StudyTopic::CardNames << QList<int>{} << 36 << "name/1"
                           << "name/36";
    QTest::newRow("words") << StudyTopic::CardWords << QList<int>{} << 36 << "words/1"
                           << "words/36";
    QTest::newRow("cards") << StudyTopic::CardByWords << QList<int>{} << 36 << "card/1"
                           << "card/36";
    QTest::newRow("pairs") << StudyTopic::Pairs << QList<int>{} << 1156 << "pair/1-2"
                           << "pair/36-35";
    QTest::newRow("triads") << StudyTopic::Triads << QList<int>{} << 68 << "triad/0"
                            << "triad/67";
    QTest::newRow("houses") << StudyTopic::Houses << QList<int>{} << 36 << "house/1"
                            << "house/36";
    QTest::newRow("names of two, in deck order")
        << StudyTopic::CardNames << QList<int>{28, 5} << 2 << "name/5"
        << "name/28";
    QTest::newRow("houses of two") << StudyTopic::Houses << QList<int>{28, 5} << 2 << "house/5"
                                   << "house/28";
    QTest::newRow("pairs of two, Мужчина refused")
        << StudyTopic::Pairs << QList<int>{28, 5} << 34 << "pair/5-1"
        << "pair/5-36";
    QTest::newRow("pairs of Женщина") << StudyTopic::Pairs << QList<int>{29} << 0 << ""
                                      << "";
    QTest::newRow("triads holding either")
        << StudyTopic::Triads << QList<int>{28, 5} << 9 << "triad/8"
        << "triad/54";
    QTest::newRow("no card of the deck") << StudyTopic::CardWords << QList<int>{0, 37} << 0 << ""
                                         << "";
}

void QuestionMakerTest::keysInOrder()
{
    QFETCH(StudyTopic, topic);
    QFETCH(QList<int>, cards);
    QFETCH(int, count);
    QFETCH(QString, first);
    QFETCH(QString, last);

    const QStringList keys = m_maker.keys(topic, cards);
    QCOMPARE(keys.size(), count);
    QCOMPARE(QSet<QString>(keys.begin(), keys.end()).size(), count);
    if (count > 0) {
        QCOMPARE(keys.first(), first);
        QCOMPARE(keys.last(), last);
    }
    const auto chosen = [&cards](int card) { return cards.isEmpty() || cards.contains(card); };
    QString previous;
    for (const QString &key : keys) {
        QCOMPARE(StudyTopics::ofQuestion(key), std::optional<StudyTopic>(topic));
        if (topic == StudyTopic::Pairs) {
            const auto [a, b] = pairOf(key);
            QVERIFY2(isPairQuestion(a, b) && chosen(a), qPrintable(key));
            if (!previous.isEmpty()) {
                const auto [pa, pb] = pairOf(previous);
                QVERIFY2(pa < a || (pa == a && pb < b), qPrintable(key));
            }
        } else if (topic != StudyTopic::Triads) {
            QVERIFY(chosen(numberOf(key)));
            QVERIFY(previous.isEmpty() || numberOf(previous) < numberOf(key));
        }
        previous = key;
    }
    if (topic == StudyTopic::Triads) {
        QStringList holding;
        for (int position = 0; position < TriadTable::kRowCount; ++position) {
            const QList<int> triad = TriadTable::row(position)->cards;
            if (std::any_of(triad.begin(), triad.end(), chosen)) {
                holding << QStringLiteral("triad/%1").arg(position);
            }
        }
        QCOMPARE(keys, holding);
    }
}

void QuestionMakerTest::promptsAndAnswers_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("prompt"); // null: what is asked over the card's key words in full
    QTest::addColumn<QList<int>>("cards");
    QTest::addColumn<QString>("title");
    QTest::addColumn<int>("answerCard");
    QTest::newRow("name") << "name/14"
                          << "Какая это карта?" << QList<int>{14} << "Лиса" << 14;
    QTest::newRow("words") << "words/14"
                           << "Какие ключевые слова у карты «Лиса»?" << QList<int>{14} << "Лиса"
                           << 14;
    QTest::newRow("card by its words, no picture")
        << "card/14" << QString() << QList<int>{} << "Лиса" << 14;
    QTest::newRow("pair") << "pair/4-18"
                          << "Дом → Собака" << QList<int>{4, 18} << "Дом → Собака" << 4;
    QTest::newRow("pair beside the querent")
        << "pair/4-28"
        << "Дом → Мужчина" << QList<int>{4, 28} << "Дом → Мужчина" << 4;
    QTest::newRow("triad") << "triad/0"
                           << "Всадник+Собака+Письмо" << QList<int>{1, 18, 27}
                           << "Всадник+Собака+Письмо" << 1;
    QTest::newRow("triad of four")
        << "triad/67" << TriadTable::row(67)->name << TriadTable::row(67)->cards
        << TriadTable::row(67)->name << TriadTable::row(67)->cards.first();
    QTest::newRow("house") << "house/5"
                           << "Дом 5 — Дерево: что он значит?" << QList<int>{5} << "Дом 5 — Дерево"
                           << 5;
}

void QuestionMakerTest::promptsAndAnswers()
{
    QFETCH(QString, key);
    QFETCH(QString, prompt);
    QFETCH(QList<int>, cards);
    QFETCH(QString, title);
    QFETCH(int, answerCard);

    const std::optional<StudyQuestion> question = make(m_maker, key, 1);
    QVERIFY(question);
    QCOMPARE(question->prompt,
             prompt.isNull() ? QStringLiteral("Чьи это ключевые слова?\n") + fullWords(answerCard)
                             : prompt);
    QCOMPARE(question->cards, cards);
    QCOMPARE(question->answerTitle, title);
    QCOMPARE(question->answerCard, answerCard);
    QVERIFY(!question->answerText.isEmpty());
}

void QuestionMakerTest::fairAnswers_data()
{
    QTest::addColumn<StudyTopic>("topic");
    for (const StudyTopic topic : StudyTopics::all()) {
        QTest::newRow(qPrintable(StudyTopics::key(topic))) << topic;
    }
}

// Every question of the topic, for every seed: four answers of its kind, all different, the
// right one among them (so once) with its whole text beside; the same seed gives the same
// question, other seeds other draws, and a session's generator every place of the right answer.
void QuestionMakerTest::fairAnswers()
{
    QFETCH(StudyTopic, topic);

    const QStringList keys = m_maker.keys(topic);
    QVERIFY(!keys.isEmpty());
    // Besides a generator of each seed for every question, one that goes on from question to
    // question, as a session's does: the right answer's place is drawn anew each time.
    QRandomGenerator session(2027);
    QSet<int> places;
    for (const QString &key : keys) {
        const Expected e = expected(topic, key);
        QSet<QString> draws;
        for (qsizetype run = 0; run <= kSeeds.size(); ++run) {
            const bool shared = run == kSeeds.size();
            QRandomGenerator fresh(shared ? 0 : kSeeds.at(run));
            QRandomGenerator &random = shared ? session : fresh;
            QRandomGenerator again = random;
            const std::optional<StudyQuestion> q = m_maker.make(key, random);
            const QString where = QStringLiteral("%1, run %2").arg(key).arg(run);
            QVERIFY2(q, qPrintable(where));
            QCOMPARE(q->key, key);
            QCOMPARE(q->topic, topic);
            QCOMPARE(q->choices.size(), 4);
            QVERIFY2(q->right >= 0 && q->right < 4, qPrintable(where));
            QCOMPARE(q->choices.at(q->right), e.right);
            QCOMPARE(q->answerText, e.answerText);
            QSet<QString> alike;
            for (const QString &choice : q->choices) {
                QVERIFY2(e.kind.contains(choice),
                         qPrintable(where + QStringLiteral(": ") + choice));
                alike << sameness(choice);
            }
            QVERIFY2(alike.size() == 4,
                     qPrintable(where + QStringLiteral(": ") + q->choices.join(u" | ")));
            // The same state of the generator, the same question.
            QCOMPARE(fields(*m_maker.make(key, again)), fields(*q));
            if (shared) {
                places << q->right;
            }
            draws << q->choices.join(u'|');
        }
        QVERIFY2(draws.size() > 1, qPrintable(key));
    }
    QCOMPARE(places, (QSet<int>{0, 1, 2, 3}));
}

// A pair is asked beside its reverse whenever that has a text of its own, and its other wrong
// answers come from the cells that share a card with it.
void QuestionMakerTest::pairsOfferTheReverseAndNeighbours()
{
    int reversed = 0;
    for (const QString &key : m_maker.keys(StudyTopic::Pairs)) {
        const auto [a, b] = pairOf(key);
        QSet<QString> near;
        for (int card = 1; card <= kCardCount; ++card) {
            for (const auto &[row, column] :
                 {std::pair{a, card}, std::pair{b, card}, std::pair{card, a}, std::pair{card, b}}) {
                if (isPairQuestion(row, column)) {
                    near << cell(row, column);
                }
            }
        }
        const bool reverse = isPairQuestion(b, a) && sameness(cell(b, a)) != sameness(cell(a, b));
        reversed += reverse;
        for (const quint32 seed : kSeeds) {
            const StudyQuestion q = *make(m_maker, key, seed);
            QVERIFY2(!reverse || q.choices.contains(cell(b, a)), qPrintable(key));
            for (const QString &choice : q.choices) {
                QVERIFY2(near.contains(choice), qPrintable(key + QStringLiteral(": ") + choice));
                QVERIFY(choice != QString::fromUtf8(PairMeanings::kRefusal));
                QVERIFY(choice != QString::fromUtf8(PairMeanings::kSameCard));
            }
        }
    }
    // Every pair of two ordinary cards has its reverse, unless the two read alike.
    QVERIFY2(reversed > 1000, qPrintable(QString::number(reversed)));
}

void QuestionMakerTest::badKeysMakeNothing_data()
{
    QTest::addColumn<QString>("key");
    for (const char *key : {"",          "name",       "name/",     "/5",
                            "name/0",    "name/37",    "name/-1",   "name/05",
                            "name/+5",   "name/ 5",    "name/5 ",   "name/5x",
                            "name/5/",   "Name/5",     "colour/5",  "words/99999999999",
                            "card/1.0",  "house/0",    "house/37",  "triad/68",
                            "triad/-1",  "triad/00",   "pair/3",    "pair/3-",
                            "pair/-3",   "pair/3-4-5", "pair/3--4", "pair/1-1",
                            "pair/28-1", "pair/29-3",  "pair/3-29", "pair/28-29",
                            "pair/0-3",  "pair/3-37"}) {
        QTest::newRow(*key ? key : "empty") << QString::fromUtf8(key);
    }
}

void QuestionMakerTest::badKeysMakeNothing()
{
    QFETCH(QString, key);
    QCOMPARE(make(m_maker, key, 1).has_value(), false);
}

// A description that cannot be read takes its card's questions of key words away and keeps
// its words out of every other's answers; two cards whose words read alike never stand side by
// side in one question's answers. Without descriptions at all only the names are asked.
void QuestionMakerTest::unreadableOrAlikeWords()
{
    const int unreadable = 7;
    const int alike = 3; // reads as card 2 does
    const QuestionMaker maker([&](int card) -> std::optional<QString> {
        if (card == unreadable) {
            return std::nullopt;
        }
        if (card == alike) {
            return QStringLiteral("Ключевые слова\n  %1 \n").arg(fullWords(2).toUpper());
        }
        return shippedDescription(card);
    });
    QVERIFY(!maker.keys(StudyTopic::CardWords).contains(QStringLiteral("words/7")));
    QCOMPARE(maker.keys(StudyTopic::CardByWords).size(), 35);
    QVERIFY(!make(maker, QStringLiteral("words/7"), 1));
    QVERIFY(!make(maker, QStringLiteral("card/7"), 1));
    const std::optional<StudyQuestion> name = make(maker, QStringLiteral("name/7"), 1);
    QVERIFY(name);
    QCOMPARE(name->answerText, QString());

    for (int seed = 0; seed < 50; ++seed) {
        const StudyQuestion words = *make(maker, QStringLiteral("words/2"), seed);
        const StudyQuestion card = *make(maker, QStringLiteral("card/2"), seed);
        const StudyQuestion other = *make(maker, QStringLiteral("card/12"), seed);
        QVERIFY(!words.choices.contains(shortWords(2).toUpper()));
        QVERIFY(!card.choices.contains(cardName(alike)));
        QVERIFY(!card.choices.contains(cardName(unreadable)));
        QVERIFY(!other.choices.contains(cardName(unreadable)));
    }

    const QuestionMaker none({});
    QCOMPARE(none.keys(StudyTopic::CardWords), QStringList{});
    QCOMPARE(none.keys(StudyTopic::CardByWords), QStringList{});
    QVERIFY(!make(none, QStringLiteral("words/1"), 1));
    QVERIFY(make(none, QStringLiteral("name/1"), 1));
    QVERIFY(make(none, QStringLiteral("pair/1-2"), 1));
}

QTEST_GUILESS_MAIN(QuestionMakerTest)
#include "tst_questionmaker.moc"
