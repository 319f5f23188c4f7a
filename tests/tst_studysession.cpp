// SPDX-FileCopyrightText: 2027 The Torival developers
// SPDX-License-Identifier: MIT

// A study sitting: which questions it asks within the day's limits and in which order, how it
// goes on answer by answer, and the grade of a chosen answer; the progress view's figures and
// what it says of them, counted by the learner's own days; the form of a noun after a number.

#include "core/RussianPlural.h"
#include "study/StudyProgress.h"
#include "study/StudySession.h"

#include <QTest>

#include <algorithm>

// Runs data rows and fixed scenarios through StudySession, StudyProgress and RussianPlural,
// comparing the results with values worked out by hand. The time is passed in with an explicit UTC
// offset and never read from the clock, so days begin at the learner's midnight whatever machine
// runs this. Small builders turn short text into keys, card states and day records, which go to a
// session plan or to the progress figures. A question with no entry in the states is a new one,
// and both halves of the tests rest on that rule. The expected Russian sentences are compared
// whole, down to the no-break spaces.
Q_DECLARE_METATYPE(StudyDay)
Q_DECLARE_METATYPE(FsrsScheduler::Grade)

using Grade = FsrsScheduler::Grade;

namespace {

constexpr qint64 kDayMs = 86400000;

// The parsed time keeps the offset written in the text, so "2027-01-14T12:00:00+03:00" has 14
// January as its date and three hours east as its zone. The tests of local days depend on this.
QDateTime at(const char *iso)
{
    const QDateTime time = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
    Q_ASSERT(time.isValid());
    return time;
}

// A question in review, due at `due`.
FsrsCard dueAt(const QDateTime &due, double stability = 5)
{
    FsrsCard card;
    card.stability = stability;
    card.difficulty = 5;
    card.state = FsrsCard::State::Review;
    card.reps = 1;
    // Kept in UTC, so the card carries no trace of the learner's zone; the local day of a due time
    // can come only from the `now` handed in beside it.
    card.due = due.toUTC();
    // The cast drops the fraction: a stability of 20.9 puts the last review 20 days before the due
    // time, while the card's own stability stays 20.9.
    card.lastReview = card.due.addMSecs(-qint64(stability) * kDayMs);
    return card;
}

// Questions "q/0", "q/1"… as a line describes them, one word each: "n" a new question, a
// number the days from now to its due time ("-3" three days overdue, "0" due now).
struct Questions {
    // Every key has its place here, but a new question has no entry in the states; that absence is
    // what marks it as new.
    QStringList keys;
    QHash<QString, FsrsCard> states;
};

// The number in a key is the word's place in the line, new questions included. From "n -1 n" come
// the keys q/0, q/1 and q/2, and a single state, for q/1, due a day before `now`.
Questions questions(const QString &line, const QDateTime &now)
{
    Questions result;
    const QStringList words = line.split(u' ', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < words.size(); ++i) {
        const QString key = QStringLiteral("q/%1").arg(i);
        result.keys << key;
        // A new question must get no state at all; a card with empty fields would make it count as
        // one seen before.
        if (words.at(i) != u"n") {
            result.states.insert(key, dueAt(now.addDays(words.at(i).toInt())));
        }
    }
    return result;
}

QStringList split(const char *keys)
{
    return QString::fromLatin1(keys).split(u' ', Qt::SkipEmptyParts);
}

QList<int> dueList(const StudyProgress &progress)
{
    // Copied through iterators so that the counts can be compared with a plain list written out in
    // the test.
    return QList<int>(progress.due().cbegin(), progress.due().cend());
}

StudyDay day(const QDate &date, int reviews, int remembered = 0, int newQuestions = 0)
{
    return {date, reviews, remembered, newQuestions};
}

} // namespace

// Qt Test calls each private slot as a test, except that a slot named with the ending _data first
// fills the table for its namesake, which then runs once for each row. A renamed test must take
// its _data slot with it.
class StudySessionTest : public QObject {
    Q_OBJECT

private slots:
    void plansWithinTheDaysLimits_data();
    void plansWithinTheDaysLimits();
    void aQuestionIsDueAllThroughItsLocalDay();
    void spreadsTheNewQuestionsAsTheSeedSays();
    void goesOnAnswerByAnswer();
    void gradeOfAChosenAnswer_data();
    void gradeOfAChosenAnswer();
    void russianPlural_data();
    void russianPlural();
    void progressOfTheQuestions();
    void progressOfTheDays_data();
    void progressOfTheDays();
};

void StudySessionTest::plansWithinTheDaysLimits_data()
{
    QTest::addColumn<QString>("questions");
    QTest::addColumn<int>("newPerDay");
    QTest::addColumn<int>("reviewsPerDay");
    // What was answered today already: answers, and of them to new questions.
    QTest::addColumn<int>("answeredToday");
    QTest::addColumn<int>("newToday");
    QTest::addColumn<QStringList>("reviews");
    QTest::addColumn<QStringList>("fresh");

    QTest::newRow("none due, tomorrow's not taken")
        << "n +1 n +2 n" << 10 << 100 << 0 << 0 << QStringList() << split("q/0 q/2 q/4");
    // q/1 and q/3 are both five days overdue and keep the order of the keys, then comes q/5 at two
    // days. The limit of three is then used up, so q/0 and q/2 are left out though they are due.
    // One new question is allowed, which is q/4, not q/6.
    QTest::newRow("many due over the limit, the most overdue first, a tie in the keys' order")
        << "-1 -5 0 -5 n -2 n" << 1 << 3 << 0 << 0 << split("q/1 q/3 q/5") << split("q/4");
    QTest::newRow("new ones over the allowance, in the keys' order")
        << "n n 0 n n n" << 3 << 100 << 0 << 0 << split("q/2") << split("q/0 q/1 q/3");
    // Both of today's answers went to new questions, so 4 - 2 = 2 new ones remain and the limit on
    // reviews is untouched.
    QTest::newRow("the allowance partly used today")
        << "n n n n n 0" << 4 << 100 << 2 << 2 << split("q/5") << split("q/0 q/1");
    // Of the 7 answers 3 were to new questions, so 7 - 3 = 4 reviews are spent and 5 - 4 = 1 is
    // left, which goes to the most overdue, q/0. The allowance of 3 new ones is used up.
    QTest::newRow("a second sitting the same day")
        << "-2 -1 0 n n" << 3 << 5 << 7 << 3 << split("q/0") << QStringList();
    // Ten reviews against a limit of 5 and ten new against 3: what is left would be negative and
    // has to count as nothing, not as no limit.
    QTest::newRow("more done today than the limits")
        << "-2 -1 0 n n" << 3 << 5 << 20 << 10 << QStringList() << QStringList();
    QTest::newRow("no new questions a day")
        << "n -1 n" << 0 << 100 << 0 << 0 << split("q/1") << QStringList();
}

void StudySessionTest::plansWithinTheDaysLimits()
{
    QFETCH(QString, questions);
    QFETCH(int, newPerDay);
    QFETCH(int, reviewsPerDay);
    QFETCH(int, answeredToday);
    QFETCH(int, newToday);
    QFETCH(QStringList, reviews);
    QFETCH(QStringList, fresh);

    const QDateTime now = at("2027-01-14T12:00:00+03:00");
    // The fetched variable `questions` hides the function of that name, hence the leading colons.
    const Questions given = ::questions(questions, now);
    const StudyDay today = day(now.date(), answeredToday, 0, newToday);
    const StudyDay yesterday = day(now.date().addDays(-1), answeredToday, 0, newToday);
    // The seed may move new questions among the reviews but must not change which are asked, nor
    // the order within either kind, so each row has to hold for both seeds.
    for (quint32 seed : {0u, 7u}) {
        const StudySession session = StudySession::plan(given.keys, given.states, now,
                                                        {newPerDay, reviewsPerDay}, today, seed);
        QStringList asked = session.keys();
        QStringList newAsked;
        // Takes the new questions out into their own list, leaving the reviews. Both keep the
        // order in which they were asked, so each can be checked without knowing how they were
        // mixed.
        asked.removeIf([&](const QString &key) {
            if (given.states.contains(key)) {
                return false;
            }
            newAsked << key;
            return true;
        });
        QCOMPARE(asked, reviews);
        QCOMPARE(newAsked, fresh);
        QCOMPARE(session.count(), reviews.size() + fresh.size());
    }

    // What was answered on another day leaves today's limits whole.
    const StudySession again =
        StudySession::plan(given.keys, given.states, now, {newPerDay, reviewsPerDay}, yesterday);
    const StudySession freshDay =
        StudySession::plan(given.keys, given.states, now, {newPerDay, reviewsPerDay});
    // Both plans use the default seed, so the whole order can be compared and not just the choice.
    // Only the date of the day record tells the plan that its counts do not apply.
    QCOMPARE(again.keys(), freshDay.keys());
}

void StudySessionTest::aQuestionIsDueAllThroughItsLocalDay()
{
    // Morning three hours east of Greenwich. Due tonight at 23:30 is due today; due at 00:30
    // is due tomorrow, though in UTC both fall on today's date.
    const QDateTime now = at("2027-01-31T09:00:00+03:00");
    const QHash<QString, FsrsCard> states = {
        {QStringLiteral("tonight"), dueAt(at("2027-01-31T23:30:00+03:00"))},
        {QStringLiteral("after midnight"), dueAt(at("2027-02-01T00:30:00+03:00"))},
        {QStringLiteral("last night"), dueAt(at("2027-01-30T23:59:00+03:00"))},
    };
    const QStringList keys = {QStringLiteral("tonight"), QStringLiteral("after midnight"),
                              QStringLiteral("last night")};
    // "after midnight" is missing altogether: it has a state, so it is not new, and it is not yet
    // due. Of the other two the earlier due time comes first, against the order of the keys.
    QCOMPARE(StudySession::plan(keys, states, now).keys(),
             QStringList({QStringLiteral("last night"), QStringLiteral("tonight")}));
    // The second argument lends only its zone. 21:30 UTC is 00:30 on 1 February three hours east;
    // below, 22:00 at two hours west is midnight UTC, so it falls on 1 February and not on the 31
    // January written in the text.
    QCOMPARE(StudySession::dayOf(at("2027-01-31T21:30:00Z"), now), QDate(2027, 2, 1));
    QCOMPARE(StudySession::dayOf(now, now.toUTC()), QDate(2027, 1, 31));
    QCOMPARE(StudySession::dayOf(at("2027-01-31T22:00:00-02:00"), at("2027-01-01T00:00:00Z")),
             QDate(2027, 2, 1));

    // A key given twice is asked once.
    QCOMPARE(StudySession::plan(keys + keys, states, now).count(), 2);
}

void StudySessionTest::spreadsTheNewQuestionsAsTheSeedSays()
{
    const QDateTime now = at("2027-03-01T18:00:00Z");
    // Twenty overdue questions, q/0 to q/19, and five new ones, q/20 to q/24. The limits of 5 and
    // 100 let all of them in, which gives 25 places, or one new question to five.
    const Questions given = questions(QStringLiteral("-20 -19 -18 -17 -16 -15 -14 -13 -12 -11 -10 "
                                                     "-9 -8 -7 -6 -5 -4 -3 -2 -1 n n n n n"),
                                      now);
    QSet<QStringList> orders;
    for (quint32 seed = 0; seed < 20; ++seed) {
        const StudySession session =
            StudySession::plan(given.keys, given.states, now, {5, 100}, {}, seed);
        // The same seed must give the same order each time.
        QCOMPARE(session.keys(),
                 StudySession::plan(given.keys, given.states, now, {5, 100}, {}, seed).keys());
        orders.insert(session.keys());
        QCOMPARE(session.count(), 25);
        // Each new question has a stretch of five places of its own, in the keys' order.
        int newSeen = 0;
        for (int place = 0; place < session.count(); ++place) {
            if (!given.states.contains(session.keys().at(place))) {
                QCOMPARE(session.keys().at(place), QStringLiteral("q/%1").arg(20 + newSeen));
                // A new question found at place 13, say, lies in stretch 13 / 5 = 2 and so must be
                // the third one, q/22.
                QCOMPARE(place / 5, newSeen);
                ++newSeen;
            }
        }
        QCOMPARE(newSeen, 5);
    }
    // Without this a plan that ignored the seed would pass all the checks above. More than five
    // different orders out of twenty seeds are asked for, since some seeds may agree.
    QVERIFY2(orders.size() > 5, "the seed chooses the places of the new questions");
}

void StudySessionTest::goesOnAnswerByAnswer()
{
    StudySession session(split("a b c"));
    QCOMPARE(session.position(), 0);
    QCOMPARE(session.currentKey(), QStringLiteral("a"));
    QCOMPARE(session.progressText(), QStringLiteral("1 из 3"));
    QCOMPARE(StudySession::summaryText(session.summary()), QStringLiteral("Ответов пока нет."));

    session.answer(Grade::Hard);
    QCOMPARE(session.currentKey(), QStringLiteral("b"));
    QCOMPARE(session.progressText(), QStringLiteral("2 из 3"));
    session.answer(Grade::Again);
    session.answer(Grade::Easy);
    QVERIFY(session.finished());
    QCOMPARE(session.currentKey(), QString());
    QCOMPARE(session.progressText(), QStringLiteral("3 из 3"));
    // An answer after the end is ignored: the position stays at 3 and the summary does not grow.
    // The text likewise stops at "3 из 3" and does not go on to a fourth question.
    session.answer(Grade::Good);
    QCOMPARE(session.position(), 3);
    // The last figure, 2, counts Hard and Easy as right; only Again is a miss.
    QCOMPARE(session.summary(), (StudySession::Summary{3, 3, 2}));
    QCOMPARE(StudySession::summaryText(session.summary()), QStringLiteral("Верно 2 из 3."));

    // A session with no questions is finished from the start, and its current key is an empty
    // string.
    const StudySession empty;
    QVERIFY(empty.finished());
    QCOMPARE(empty.currentKey(), QString());
    QCOMPARE(StudySession::progressText(7, 20), QStringLiteral("7 из 20"));
}

void StudySessionTest::gradeOfAChosenAnswer_data()
{
    QTest::addColumn<bool>("right");
    QTest::addColumn<int>("answerMs");
    QTest::addColumn<Grade>("grade");

    QTest::newRow("wrong at once") << false << 300 << Grade::Again;
    QTest::newRow("wrong after long") << false << 60000 << Grade::Again;
    QTest::newRow("right at once") << true << 0 << Grade::Easy;
    QTest::newRow("right just under the threshold")
        << true << StudySession::kQuickMs - 1 << Grade::Easy;
    // The threshold itself is no longer quick: only a time strictly below it earns Easy.
    QTest::newRow("right at the threshold") << true << StudySession::kQuickMs << Grade::Good;
    QTest::newRow("right after long") << true << 60000 << Grade::Good;
    // -1 stands for an unknown time. It is below the threshold as a number, so it has to be told
    // apart before the comparison or it would be graded Easy.
    QTest::newRow("right, the time not known") << true << -1 << Grade::Good;
}

void StudySessionTest::gradeOfAChosenAnswer()
{
    QFETCH(bool, right);
    QFETCH(int, answerMs);
    QFETCH(Grade, grade);
    QCOMPARE(StudySession::gradeOf(right, answerMs), grade);
}

void StudySessionTest::russianPlural_data()
{
    QTest::addColumn<int>("number");
    QTest::addColumn<QString>("days");

    // The numbers from 11 to 14 take the third form whatever their last digit, so 11 and 111
    // differ from 21, and 12 from 22. The thousands are set apart by a no-break space, as in 1001.
    const QList<std::pair<int, const char *>> rows = {
        {0, "0 дней"},   {1, "1 день"},     {2, "2 дня"},     {5, "5 дней"},
        {11, "11 дней"}, {12, "12 дней"},   {21, "21 день"},  {22, "22 дня"},
        {25, "25 дней"}, {111, "111 дней"}, {104, "104 дня"}, {1001, "1\u00a0001 день"},
    };
    for (const auto &[number, days] : rows) {
        QTest::addRow("%d", number) << number << QString::fromUtf8(days);
    }
}

void StudySessionTest::russianPlural()
{
    QFETCH(int, number);
    QFETCH(QString, days);
    QCOMPARE(RussianPlural::counted(number, u"день", u"дня", u"дней"), days);
}

void StudySessionTest::progressOfTheQuestions()
{
    // The end of January three hours east of Greenwich: the week ahead runs into February.
    const QDateTime now = at("2027-01-30T10:00:00+03:00");
    QStringList keys;
    QHash<QString, FsrsCard> states;
    const auto add = [&](const QString &key, const QDateTime &due, double stability) {
        keys << key;
        states.insert(key, dueAt(due, stability));
    };
    // A stability of 21 days divides learning from known. 3, 20.9 and 4 fall below it, 21, 30 and
    // 400 do not, so there are three of each; 20.9 must not be rounded up.
    add(QStringLiteral("overdue"), at("2027-01-20T10:00:00+03:00"), 3);
    // Due later today, and so due today already.
    add(QStringLiteral("tonight"), at("2027-01-30T23:30:00+03:00"), 20.9);
    // Tomorrow in local time, though still today in UTC.
    add(QStringLiteral("after midnight"), at("2027-01-31T00:30:00+03:00"), 21);
    add(QStringLiteral("first of February"), at("2027-02-01T08:00:00+03:00"), 4);
    add(QStringLiteral("a week on"), at("2027-02-06T23:59:00+03:00"), 30);
    add(QStringLiteral("beyond the week"), at("2027-02-07T00:01:00+03:00"), 400);
    for (int i = 0; i < 1190; ++i) {
        keys << QStringLiteral("new/%1").arg(i);
    }
    // The state of a question of a topic not chosen is left out.
    states.insert(QStringLiteral("other/1"), dueAt(now, 50));

    // The first three keys are given twice and must still count once. The state of "other/1" has
    // no key here; if it were counted, the known would be 4 and today's due 3.
    const StudyProgress progress(keys + keys.mid(0, 3), states, {}, now);
    QCOMPARE(progress.today(), QDate(2027, 1, 30));
    QCOMPARE(progress.newCount(), 1190);
    QCOMPARE(progress.learningCount(), 3);
    QCOMPARE(progress.knownCount(), 3);
    // Eight counts, from today to the same weekday next week. Today's takes in the overdue
    // question, and the one due on 7 February, a minute past the last midnight, is in none of
    // them.
    QCOMPARE(dueList(progress), QList<int>({2, 1, 1, 0, 0, 0, 0, 1}));
    // The 2 still waiting today are carried over to the 1 due tomorrow; the sentence for tomorrow
    // names the two figures separately.
    QCOMPARE(progress.dueTomorrow(), 3);
    QCOMPARE(progress.countsText(),
             QStringLiteral("Новых — 1\u00a0190, изучаются — 3, выучено — 3."));
    QCOMPARE(progress.dueText(),
             QStringLiteral("Сегодня к повторению — 2; завтра — 1; послезавтра — 1; 2 февраля — 0; "
                            "3 февраля — 0; 4 февраля — 0; 5 февраля — 0; 6 февраля — 1."));
    QCOMPARE(progress.tomorrowText(),
             QStringLiteral("Завтра к повторению — 1 вопрос, а сегодня ещё ждут 2."));

    const StudyProgress nothing({}, states, {}, now);
    QCOMPARE(dueList(nothing), QList<int>(8, 0));
    QCOMPARE(nothing.tomorrowText(), QStringLiteral("Завтра повторять нечего."));
    QCOMPARE(nothing.countsText(), QStringLiteral("Новых — 0, изучаются — 0, выучено — 0."));
}

void StudySessionTest::progressOfTheDays_data()
{
    QTest::addColumn<QDateTime>("now");
    QTest::addColumn<QList<StudyDay>>("days");
    QTest::addColumn<int>("reviews");
    QTest::addColumn<int>("percent"); // -1 for none
    QTest::addColumn<int>("streak");
    QTest::addColumn<QString>("reviewsText");
    QTest::addColumn<QString>("streakText");

    const QDateTime february = at("2027-02-02T20:00:00+03:00");
    QTest::newRow("no answers") << february << QList<StudyDay>() << 0 << -1 << 0
                                << "За 30 дней ответов не было."
                                << "Ни вчера, ни сегодня занятий не было.";
    // The days are given out of order on purpose. Answers are 2 + 10 + 5 + 3 = 20, of which 1 + 9
    // + 4 + 3 = 17 were remembered, or 85 %.
    QTest::newRow("a run over the month's end, today in it")
        << february
        << QList<StudyDay>{day(QDate(2027, 2, 2), 2, 1), day(QDate(2027, 1, 30), 10, 9),
                           day(QDate(2027, 1, 31), 5, 4), day(QDate(2027, 2, 1), 3, 3)}
        << 20 << 85 << 4 << "За 30 дней — 20 ответов, вспомнено 85 %; занимались 4 дня из 30."
        << "Вы занимаетесь 4 дня подряд.";
    // A record with no answers is not a day of study: it adds nothing to the 2 days out of 30, yet
    // today being empty does not end the run, which is counted from yesterday.
    QTest::newRow("none today: the run ending yesterday")
        << february
        << QList<StudyDay>{day(QDate(2027, 1, 31), 1, 1), day(QDate(2027, 2, 1), 1, 0),
                           day(QDate(2027, 2, 2), 0)}
        << 2 << 50 << 2 << "За 30 дней — 2 ответа, вспомнено 50 %; занимались 2 дня из 30."
        << "Вы занимаетесь 2 дня подряд.";
    QTest::newRow("a day missed breaks the run")
        << february
        << QList<StudyDay>{day(QDate(2027, 1, 29), 20, 20), day(QDate(2027, 1, 31), 1, 1),
                           day(QDate(2027, 2, 2), 0), day(QDate(2027, 2, 1), 1, 1)}
        << 22 << 100 << 2 << "За 30 дней — 22 ответа, вспомнено 100 %; занимались 3 дня из 30."
        << "Вы занимаетесь 2 дня подряд.";
    QTest::newRow("nothing yesterday or today")
        << february << QList<StudyDay>{day(QDate(2027, 1, 31), 21, 20)} << 21 << 95 << 0
        << "За 30 дней — 21 ответ, вспомнено 95 %; занимались 1 день из 30."
        << "Ни вчера, ни сегодня занятий не было.";
    // Just after midnight three hours east: already 1 February here, still 31 January in UTC.
    // The thirty days are 3 January to 1 February; the answers of 2 January are left out.
    QTest::newRow("just after local midnight")
        << at("2027-02-01T00:30:00+03:00")
        << QList<StudyDay>{day(QDate(2027, 1, 2), 7, 0), day(QDate(2027, 1, 3), 3, 3),
                           day(QDate(2027, 2, 1), 1, 1)}
        << 4 << 100 << 1 << "За 30 дней — 4 ответа, вспомнено 100 %; занимались 2 дня из 30."
        << "Вы занимаетесь 1 день подряд.";
    // 199 of 200 is 99.5 %, which plain rounding would show as 100. That figure is kept for no
    // slips at all, just as 1 of 300, about 0.3 %, is shown as 1 and not 0.
    QTest::newRow("one slip in two hundred is not all")
        << february << QList<StudyDay>{day(QDate(2027, 2, 2), 200, 199)} << 200 << 99 << 1
        << "За 30 дней — 200 ответов, вспомнено 99 %; занимались 1 день из 30."
        << "Вы занимаетесь 1 день подряд.";
    QTest::newRow("one remembered in three hundred is not none")
        << february << QList<StudyDay>{day(QDate(2027, 2, 1), 300, 1)} << 300 << 1 << 1
        << "За 30 дней — 300 ответов, вспомнено 1 %; занимались 1 день из 30."
        << "Вы занимаетесь 1 день подряд.";

    // A run longer than the thirty days, told as far back as the days go.
    QList<StudyDay> longRun;
    // From 2 February back to 30 December. The answers and the days of study stop at thirty, while
    // the run is counted over all 35.
    for (int back = 0; back < 35; ++back) {
        longRun << day(february.date().addDays(-back), 1, 1);
    }
    QTest::newRow("a run of 35 days")
        << february << longRun << 30 << 100 << 35
        << "За 30 дней — 30 ответов, вспомнено 100 %; занимались 30 дней из 30."
        << "Вы занимаетесь 35 дней подряд.";
}

void StudySessionTest::progressOfTheDays()
{
    QFETCH(QDateTime, now);
    QFETCH(QList<StudyDay>, days);
    QFETCH(int, reviews);
    QFETCH(int, percent);
    QFETCH(int, streak);
    QFETCH(QString, reviewsText);
    QFETCH(QString, streakText);

    const StudyProgress progress({}, {}, days, now);
    QCOMPARE(progress.reviews(), reviews);
    // With no answers there is no percentage, which differs from 0 %; the table writes that as -1.
    QCOMPARE(progress.rememberedPercent().value_or(-1), percent);
    QCOMPARE(progress.streak(), streak);
    QCOMPARE(progress.reviewsText(), reviewsText);
    QCOMPARE(progress.streakText(), streakText);

    // The chart's thirty days, every one there, ending today where the learner is.
    const QList<StudyDay> &last = progress.lastDays();
    // The size is checked first, as a failed comparison leaves the test before the first and last
    // entries are read.
    QCOMPARE(last.size(), StudyProgress::kDaysBack);
    QCOMPARE(last.last().date, StudySession::dayOf(now, now));
    QCOMPARE(last.first().date.daysTo(last.last().date), StudyProgress::kDaysBack - 1);
    int sum = 0;
    for (const StudyDay &shown : last) {
        sum += shown.reviews;
    }
    // The days shown must add up to the figure in the text, so both leave out the same older
    // answers.
    QCOMPARE(sum, reviews);
}

// No window or display is needed. The moc output is included below because the class with Q_OBJECT
// is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(StudySessionTest)
#include "tst_studysession.moc"
