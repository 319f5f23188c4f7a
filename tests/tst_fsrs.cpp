// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The study page's scheduler: a few cases checked by hand, then every review of the table
// tests/reference/fsrs/histories.json held to what ts-fsrs computes for it. That comparison
// runs `node` over the reference folder, which `setup.sh test` installs; without it the test
// fails, unless TORIVAL_FSRS_NO_REFERENCE=1 is set outside CI, which skips it with a warning.

#include "study/FsrsScheduler.h"

#include <QDateTime>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

#include <cmath>
#include <limits>

using Grade = FsrsScheduler::Grade;

namespace {

// Held as qint64, so multiplying it by a count of days runs in 64 bits; an int would overflow from
// 25 days on.
constexpr qint64 kDayMs = 86400000;
// An absolute bound for stability and difficulty. The expected difficulties typed by hand below
// have up to six decimals, so their own rounding (at most 5e-7) fits inside it.
constexpr double kTolerance = 1e-6;

// The text's own suffix decides the zone: "Z" gives UTC, while "+03:00" keeps that offset and is
// not converted. A text that does not parse gives an invalid date without any error.
QDateTime utc(const char *text)
{
    return QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
}

// A file that cannot be opened and one that does not parse both end as a null document. Lookups
// chained on it run through to an empty string or array, and that is what callers test for.
QJsonDocument readJson(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return QJsonDocument::fromJson(file.readAll());
}

// The macro has to expand to a string literal, because QStringLiteral builds its data at compile
// time.
QString referenceFolder()
{
    return QStringLiteral(TORIVAL_FSRS_REFERENCE_DIR);
}

// What ts-fsrs computed for the table, or why it could not be asked.
struct Reference {
    // One entry per history, in the order of histories.json; matchesTheReference pairs the two by
    // index.
    QJsonArray results;
    // Empty when the reference ran and printed an array, otherwise the message for the failed or
    // skipped test.
    QString missing;
    // Set only together with a non-empty `missing`; it turns the failure in referenceRuns into a
    // skip.
    bool optedOut = false;
};

// Returns the first obstacle found, or an empty string when node is on the path and the installed
// ts-fsrs is the pinned one.
QString whyMissing()
{
    const QString folder = referenceFolder();
    if (QStandardPaths::findExecutable(QStringLiteral("node")).isEmpty()) {
        return QStringLiteral("node is not installed (setup.sh test installs Debian's nodejs and "
                              "npm, then runs npm ci in %1)")
            .arg(folder);
    }
    // The pin has to be an exact version, since it is compared as plain text: a range such as
    // "^1.2.3" would not equal an installed "1.2.3".
    const QString pinned = readJson(folder + QStringLiteral("/package.json"))
                               .object()
                               .value(QStringLiteral("dependencies"))
                               .toObject()
                               .value(QStringLiteral("ts-fsrs"))
                               .toString();
    const QString installed =
        readJson(folder + QStringLiteral("/node_modules/ts-fsrs/package.json"))
            .object()
            .value(QStringLiteral("version"))
            .toString();
    // Has to come before the comparison with the pin: if neither file could be read, both strings
    // would be empty and pass as equal.
    if (installed.isEmpty()) {
        return QStringLiteral("ts-fsrs is not installed: run npm ci in %1 (setup.sh test does)")
            .arg(folder);
    }
    if (installed != pinned) {
        return QStringLiteral("%1/node_modules holds ts-fsrs %2, the reference pins %3: run npm "
                              "ci there")
            .arg(folder, installed, pinned);
    }
    return {};
}

// Does not fail by itself: every problem is put in `missing`, and referenceRuns turns it into a
// test result.
Reference askReference()
{
    Reference reference;
    reference.missing = whyMissing();
    // The opt-out is looked at only when something is missing. With node and ts-fsrs in place the
    // comparison runs even if the variable is set, and a script that then fails is not excused by
    // it.
    if (!reference.missing.isEmpty()) {
        // A developer without node may skip the comparison; CI, which has it installed, may not.
        const bool optOut = qEnvironmentVariableIntValue("TORIVAL_FSRS_NO_REFERENCE") == 1;
        // Any non-empty value of CI counts, even "false". The opt-out has to be the number 1; a
        // word such as "yes" reads as 0.
        reference.optedOut = optOut && qEnvironmentVariableIsEmpty("CI");
        if (!optOut) {
            reference.missing += QStringLiteral("; without node, TORIVAL_FSRS_NO_REFERENCE=1 "
                                                "skips the comparison");
        } else if (!reference.optedOut) {
            reference.missing += QStringLiteral("; TORIVAL_FSRS_NO_REFERENCE is not heeded in CI");
        }
        return reference;
    }
    const QString folder = referenceFolder();
    QProcess node;
    node.setWorkingDirectory(folder);
    node.start(
        QStandardPaths::findExecutable(QStringLiteral("node")),
        {folder + QStringLiteral("/schedule.mjs"), folder + QStringLiteral("/histories.json")});
    // waitForFinished is false when node did not start or ran over 60 seconds. The exit status is
    // tested before the exit code because the code means nothing after a crash. On a timeout,
    // leaving the function destroys the QProcess, which kills node.
    if (!node.waitForFinished(60000) || node.exitStatus() != QProcess::NormalExit ||
        node.exitCode() != 0) {
        // errorString tells of a failed start or a timeout; what the script itself complained
        // about is on standard error.
        reference.missing =
            QStringLiteral("node schedule.mjs failed: %1 %2")
                .arg(node.errorString(), QString::fromUtf8(node.readAllStandardError()));
        return reference;
    }
    QJsonParseError error;
    const QJsonDocument output = QJsonDocument::fromJson(node.readAllStandardOutput(), &error);
    // No early return is needed here: array() of a document that is no array is empty, so
    // `results` stays empty beside the message.
    if (!output.isArray()) {
        reference.missing =
            QStringLiteral("schedule.mjs printed no JSON array: %1").arg(error.errorString());
    }
    reference.results = output.array();
    return reference;
}

// The static is filled on the first call, so node runs once per test program, however many rows
// ask for it.
const Reference &reference()
{
    static const Reference asked = askReference();
    return asked;
}

// Reads the file anew on each call. A missing or broken file gives an empty array, which
// matchesTheReference_data reports as a failure.
QJsonArray histories()
{
    return readJson(referenceFolder() + QStringLiteral("/histories.json"))
        .object()
        .value(QStringLiteral("histories"))
        .toArray();
}

// A card reviewed once, at `at`, with this memory.
FsrsCard reviewedCard(double stability, double difficulty, const QDateTime &at, int days)
{
    FsrsCard card;
    card.stability = stability;
    card.difficulty = difficulty;
    card.state = FsrsCard::State::Review;
    card.reps = 1;
    card.lastReview = at;
    card.scheduledDays = days;
    // Derived from the same `days` as the interval so that the two agree: 40 days from 2 March is
    // 11 April.
    card.due = at.addDays(days);
    return card;
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data is no test of its
// own but fills the rows for the slot of the same name, so the two have to be renamed together.
class TestFsrs : public QObject {
    Q_OBJECT

private slots:
    void firstAnswerTakesItsGradesWeight_data();
    void firstAnswerTakesItsGradesWeight();
    void intervalMeetsTheDesiredRetention_data();
    void intervalMeetsTheDesiredRetention();
    void memoryFadesToNinetyPercentInItsStability();
    void elapsedDaysAreCalendarDaysInUtc_data();
    void elapsedDaysAreCalendarDaysInUtc();
    void answersKeepTheirOrder_data();
    void answersKeepTheirOrder();
    void lapsesAndSameDayAnswers();
    void parametersOutsideTheirBounds_data();
    void parametersOutsideTheirBounds();

    // The one slot that fails when the reference is missing. The rows of matchesTheReference only
    // skip then, so without this slot a machine lacking node would pass.
    void referenceRuns();
    void matchesTheReference_data();
    void matchesTheReference();
};

void TestFsrs::firstAnswerTakesItsGradesWeight_data()
{
    QTest::addColumn<Grade>("grade");
    QTest::addColumn<double>("difficulty");
    QTest::addColumn<int>("days");

    // The difficulty is w4 - e^((g - 1) · w5) + 1, for Easy below 1 and so 1; the days are the
    // first stability rounded, and a day more than the grade below.
    QTest::newRow("Again") << Grade::Again << 6.4133 << 1;
    // Again subtracts e^0 = 1 and so keeps w4 itself, 6.4133. Hard subtracts e^w5, about 2.3011,
    // from 7.4133; Good subtracts the square of that, about 5.2952.
    QTest::newRow("Hard") << Grade::Hard << 5.112171 << 2;
    QTest::newRow("Good") << Grade::Good << 2.118104 << 3;
    // The cube, about 12.185, would leave -4.77, which is raised to the lowest difficulty, 1.
    QTest::newRow("Easy") << Grade::Easy << 1.0 << 8;
}

void TestFsrs::firstAnswerTakesItsGradesWeight()
{
    QFETCH(Grade, grade);
    QFETCH(double, difficulty);
    QFETCH(int, days);

    const FsrsScheduler scheduler;
    const QDateTime now = utc("2026-03-02T09:00:00Z");
    const FsrsCard card = scheduler.review(FsrsCard(), grade, now);

    // Grades count from 1 and weights from 0, so Again reads weight 0 and Easy weight 3.
    QCOMPARE(card.stability, FsrsParameters::kDefaultWeights[int(grade) - 1]);
    // QCOMPARE allows doubles to differ by only about one part in 10^12, too strict for expected
    // values rounded to six decimals.
    QVERIFY2(std::abs(card.difficulty - difficulty) < kTolerance,
             qPrintable(QString::number(card.difficulty, 'g', 12)));
    QCOMPARE(card.scheduledDays, days);
    QCOMPARE(card.due, now.addDays(days));
    QCOMPARE(card.lastReview, now);
    QCOMPARE(card.state, FsrsCard::State::Review);
    QCOMPARE(card.reps, 1);
    QCOMPARE(card.lapses, 0);
}

void TestFsrs::intervalMeetsTheDesiredRetention_data()
{
    QTest::addColumn<double>("retention");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<double>("stability");
    QTest::addColumn<int>("days");

    // The stability is the time to fall to 90 %: at 0.9 the interval is the stability itself.
    QTest::newRow("0.9, 10 days") << 0.9 << 36500 << 10.0 << 10;
    QTest::newRow("0.9, 100.4 days") << 0.9 << 36500 << 100.4 << 100;
    // A half goes up; rounding halves to the even number would give 2.
    QTest::newRow("0.9, 2.5 days rounds up") << 0.9 << 36500 << 2.5 << 3;
    // 0.3 rounds to 0 days, which is raised to 1 so that a card is never due at the moment it was
    // answered.
    QTest::newRow("a day at least") << 0.9 << 36500 << 0.3 << 1;
    QTest::newRow("the maximum at most") << 0.9 << 365 << 5000.0 << 365;
    // Lower aims wait longer, higher ones less: S / factor · (r ^ (1 / decay) - 1).
    QTest::newRow("0.8, 10 days") << 0.8 << 36500 << 10.0 << 33;
    // An aim of 0.95 is reached after about 0.4 of the stability, hence 40 of 100 days.
    QTest::newRow("0.95, 100 days") << 0.95 << 36500 << 100.0 << 40;
    QTest::newRow("0.97, 10 days") << 0.97 << 36500 << 10.0 << 2;
}

void TestFsrs::intervalMeetsTheDesiredRetention()
{
    QFETCH(double, retention);
    QFETCH(int, maximum);
    QFETCH(double, stability);
    QFETCH(int, days);

    FsrsParameters parameters;
    parameters.desiredRetention = retention;
    parameters.maximumInterval = maximum;
    QCOMPARE(FsrsScheduler(parameters).intervalDays(stability), days);
}

void TestFsrs::memoryFadesToNinetyPercentInItsStability()
{
    const FsrsScheduler scheduler;
    const QDateTime reviewed = utc("2026-03-02T09:00:00Z");
    const FsrsCard card = reviewedCard(40, 5, reviewed, 40);

    QCOMPARE(scheduler.retrievability(card, reviewed), 1.0);
    // 40 days is the card's stability, and the stability is defined as the time to fall to 0.9.
    // The checks on day 39 and day 400 then pin the direction of the curve.
    QVERIFY(std::abs(scheduler.retrievability(card, reviewed.addDays(40)) - 0.9) < 1e-7);
    QVERIFY(scheduler.retrievability(card, reviewed.addDays(39)) > 0.9);
    QVERIFY(scheduler.retrievability(card, reviewed.addDays(400)) < 0.7);
    // A card without a review has no date to count from and gets 0, not the 1 of a card just
    // answered.
    QCOMPARE(scheduler.retrievability(FsrsCard(), reviewed), 0.0);
}

void TestFsrs::elapsedDaysAreCalendarDaysInUtc_data()
{
    QTest::addColumn<QDateTime>("from");
    QTest::addColumn<QDateTime>("to");
    QTest::addColumn<int>("days");

    // 23 hours and 40 minutes apart, yet no day has passed: the dates count, not the hours.
    QTest::newRow("the same day") << utc("2026-03-02T00:10:00Z") << utc("2026-03-02T23:50:00Z")
                                  << 0;
    QTest::newRow("twenty minutes over midnight")
        << utc("2026-03-02T23:50:00Z") << utc("2026-03-03T00:10:00Z") << 1;
    // The span holds 29 February 2028. It is also an hour short of 366 full days, so dividing the
    // elapsed time by a day's length would give 365.
    QTest::newRow("a year") << utc("2027-03-02T09:00:00Z") << utc("2028-03-02T08:00:00Z") << 366;
    // Moscow's 01:00 and 04:00 of one day lie on two days in UTC.
    QTest::newRow("a local day over UTC's midnight")
        << utc("2026-03-02T01:00:00+03:00") << utc("2026-03-02T04:00:00+03:00") << 1;
    // The dates differ by -3 days; a clock set back counts as no time passed.
    QTest::newRow("earlier") << utc("2026-03-05T09:00:00Z") << utc("2026-03-02T09:00:00Z") << 0;
}

void TestFsrs::elapsedDaysAreCalendarDaysInUtc()
{
    QFETCH(QDateTime, from);
    QFETCH(QDateTime, to);
    QFETCH(int, days);

    QCOMPARE(FsrsScheduler::elapsedDays(from, to), days);
}

void TestFsrs::answersKeepTheirOrder_data()
{
    QTest::addColumn<FsrsCard>("card");
    QTest::addColumn<int>("afterDays");
    QTest::addColumn<int>("maximum");

    // Has to stay the same date as in answersKeepTheirOrder, which adds `afterDays` to its own
    // copy of it.
    const QDateTime reviewed = utc("2026-03-02T09:00:00Z");
    QTest::newRow("new") << FsrsCard() << 0 << 36500;
    QTest::newRow("unstable, at due") << reviewedCard(0.5, 9, reviewed, 1) << 1 << 36500;
    QTest::newRow("stable, early") << reviewedCard(200, 3, reviewed, 200) << 20 << 36500;
    QTest::newRow("stable, late") << reviewedCard(200, 3, reviewed, 200) << 600 << 36500;
    // A maximum far below the stability, so that several grades may meet at the cap.
    QTest::newRow("at the maximum") << reviewedCard(200, 3, reviewed, 200) << 200 << 30;
}

void TestFsrs::answersKeepTheirOrder()
{
    QFETCH(FsrsCard, card);
    QFETCH(int, afterDays);
    QFETCH(int, maximum);

    FsrsParameters parameters;
    parameters.maximumInterval = maximum;
    const FsrsScheduler scheduler(parameters);
    const QDateTime now = utc("2026-03-02T09:00:00Z").addDays(afterDays);
    int previousDays = 0;
    double previousStability = 0;
    // From hardest to easiest, as each result is compared with the one before. Every grade is
    // applied to the same `card`, not to the previous result.
    for (const Grade grade : {Grade::Again, Grade::Hard, Grade::Good, Grade::Easy}) {
        const FsrsCard next = scheduler.review(card, grade, now);
        const QByteArray which = QByteArray::number(int(grade));
        QVERIFY2(next.scheduledDays >= 1 && next.scheduledDays <= maximum, which);
        // Each grade has to wait at least a day longer than the one below, until that one has
        // reached the maximum: after 29 of 30 days the next must give 30, after 30 it can only
        // give 30 again.
        if (previousDays < maximum) {
            QVERIFY2(next.scheduledDays > previousDays, which);
        }
        // An easier answer never leaves a less stable memory, and in review only Again loses
        // stability.
        QVERIFY2(next.stability >= previousStability, which);
        // Comparing the two truths checks both ways: Again has to lower the stability, and the
        // other grades must not, though they may leave it equal. A new card has no earlier
        // stability to compare with.
        if (card.state == FsrsCard::State::Review) {
            QCOMPARE(next.stability < card.stability, grade == Grade::Again);
        }
        previousDays = next.scheduledDays;
        previousStability = next.stability;
    }
}

void TestFsrs::lapsesAndSameDayAnswers()
{
    const FsrsScheduler scheduler;
    const QDateTime start = utc("2026-03-02T09:00:00Z");

    // Again on a new card is no lapse; the card is in review from its first answer on.
    FsrsCard card = scheduler.review(FsrsCard(), Grade::Again, start);
    QCOMPARE(card.state, FsrsCard::State::Review);
    QCOMPARE(card.lapses, 0);

    // Answered again the same day, nothing has been forgotten: Good keeps the stability.
    const FsrsCard sameDay = scheduler.review(card, Grade::Good, start.addSecs(600));
    QCOMPARE(sameDay.stability, card.stability);
    // The difficulty still moves and the review still counts, so a same-day answer is not simply
    // ignored.
    QVERIFY(sameDay.difficulty < card.difficulty);
    QCOMPARE(sameDay.reps, 2);

    // Reviewed when due, at least a day later, so this Again is a real lapse, unlike the one on
    // the new card.
    card = scheduler.review(card, Grade::Again, card.due);
    QCOMPARE(card.lapses, 1);
    card = scheduler.review(card, Grade::Good, card.due);
    QCOMPARE(card.lapses, 1);
    card = scheduler.review(card, Grade::Again, card.due);
    QCOMPARE(card.lapses, 2);
    // The first answer and the three at due time. The same-day answer went into `sameDay`, a
    // separate card, and does not count here.
    QCOMPARE(card.reps, 4);
}

void TestFsrs::parametersOutsideTheirBounds_data()
{
    QTest::addColumn<int>("weight");
    QTest::addColumn<double>("value");
    QTest::addColumn<double>("retention");
    QTest::addColumn<int>("maximum");
    QTest::addColumn<bool>("valid");

    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Weight 0 at 0.212 is a valid value; the rows on retention and maximum use it again so that
    // only the value they name can make them invalid.
    QTest::newRow("the defaults") << 0 << 0.212 << 0.9 << 36500 << true;
    // Weight 20 is the decay, and the interval formula divides by it.
    QTest::newRow("no decay") << 20 << 0.0 << 0.9 << 36500 << false;
    // Every ordered comparison with NaN is false, so a check that only asks whether a weight is
    // too low or too high would let it through.
    QTest::newRow("a first stability of NaN") << 2 << nan << 0.9 << 36500 << false;
    QTest::newRow("a difficulty beyond 10") << 4 << 10.5 << 0.9 << 36500 << false;
    // The upper bound itself is still allowed.
    QTest::newRow("the highest decay") << 20 << 0.8 << 0.9 << 36500 << true;
    // At 1 the formula gives an interval of zero for every stability; at 0, in the next row, it
    // has no finite answer.
    QTest::newRow("a retention of 1") << 0 << 0.212 << 1.0 << 36500 << false;
    QTest::newRow("a retention of 0") << 0 << 0.212 << 0.0 << 36500 << false;
    QTest::newRow("no interval") << 0 << 0.212 << 0.9 << 0 << false;
}

void TestFsrs::parametersOutsideTheirBounds()
{
    QFETCH(int, weight);
    QFETCH(double, value);
    QFETCH(double, retention);
    QFETCH(int, maximum);
    QFETCH(bool, valid);

    FsrsParameters parameters;
    // `weight` is used as an index unchecked, so each row has to name an existing weight.
    parameters.weights[weight] = value;
    parameters.desiredRetention = retention;
    parameters.maximumInterval = maximum;
    QCOMPARE(parameters.isValid(), valid);
}

void TestFsrs::referenceRuns()
{
    const Reference &asked = reference();
    // Tested before `missing`, which is filled in this case too and would otherwise fail the test.
    if (asked.optedOut) {
        qWarning("FSRS is not compared with ts-fsrs (TORIVAL_FSRS_NO_REFERENCE=1): %s",
                 qPrintable(asked.missing));
        QSKIP("no reference");
    }
    QVERIFY2(asked.missing.isEmpty(), qPrintable(asked.missing));
    // Output that is too short has to fail here, since matchesTheReference skips the rows beyond
    // its end.
    QCOMPARE(asked.results.size(), histories().size());
}

void TestFsrs::matchesTheReference_data()
{
    QTest::addColumn<QJsonObject>("history");
    QTest::addColumn<int>("index");

    const QJsonArray table = histories();
    QVERIFY2(!table.isEmpty(), "histories.json holds no history");
    for (int i = 0; i < table.size(); ++i) {
        const QJsonObject history = table.at(i).toObject();
        // The index travels with the row because the results are found by position.
        QTest::newRow(qPrintable(history.value(QStringLiteral("name")).toString())) << history << i;
    }
}

void TestFsrs::matchesTheReference()
{
    QFETCH(QJsonObject, history);
    QFETCH(int, index);

    const Reference &asked = reference();
    // Skips instead of failing, so that one missing tool shows as one failure and not as one per
    // history.
    if (!asked.missing.isEmpty() || index >= asked.results.size()) {
        QSKIP("no reference output: see referenceRuns");
    }
    const QJsonObject result = asked.results.at(index).toObject();
    // Guards the pairing by index: if the script left out or reordered a history, the numbers
    // would be compared with the wrong one.
    QCOMPARE(result.value(QStringLiteral("name")), history.value(QStringLiteral("name")));
    const QJsonArray steps = result.value(QStringLiteral("steps")).toArray();
    const QJsonArray reviews = history.value(QStringLiteral("reviews")).toArray();
    // Makes steps.at(i) valid for every review in the loop below.
    QCOMPARE(steps.size(), reviews.size());

    FsrsParameters parameters;
    // A history that leaves these out gets 0.9 and 36500 days; the weights stay at their defaults
    // for all of them.
    parameters.desiredRetention = history.value(QStringLiteral("desiredRetention")).toDouble(0.9);
    parameters.maximumInterval = history.value(QStringLiteral("maximumInterval")).toInt(36500);
    const FsrsScheduler scheduler(parameters);

    // Carried from review to review, so each step builds on our own earlier result and not on the
    // reference's; a drift would add up until it passes the tolerance.
    FsrsCard card;
    for (int i = 0; i < reviews.size(); ++i) {
        const QJsonObject review = reviews.at(i).toObject();
        // The first review at the start; each other some minutes after the one before it, or
        // some days before or after its due time.
        QDateTime at;
        if (i == 0) {
            at = QDateTime::fromString(history.value(QStringLiteral("start")).toString(),
                                       Qt::ISODate);
        } else if (review.contains(QStringLiteral("afterMinutes"))) {
            at = card.lastReview.addSecs(60 * review.value(QStringLiteral("afterMinutes")).toInt());
        } else {
            // A negative `dueDays` is an early review: -2 puts it 48 hours before the due time.
            // With neither key present the value is 0, a review exactly when due.
            at = card.due.addMSecs(kDayMs * review.value(QStringLiteral("dueDays")).toInt());
        }
        // Taken before the review, because the next line replaces the card and with it the
        // lastReview to count from.
        const int elapsed = i == 0 ? 0 : FsrsScheduler::elapsedDays(card.lastReview, at);
        card = scheduler.review(card, Grade(review.value(QStringLiteral("grade")).toInt()), at);

        const QJsonObject step = steps.at(i).toObject();
        const auto expect = [&](const char *what) { return step.value(QLatin1String(what)); };
        const QString where = QStringLiteral("review %1: ").arg(i + 1);
        // Shows 15 digits, enough to see a difference near the tolerance. The text is a temporary,
        // so its constData has to be used within the same macro call.
        const auto differ = [&](const char *what, double ours) {
            return (where + QStringLiteral("%1 %2, ts-fsrs %3")
                                .arg(QLatin1String(what))
                                .arg(ours, 0, 'g', 15)
                                .arg(expect(what).toDouble(), 0, 'g', 15))
                .toUtf8();
        };
        // Times come first, since a wrong one would throw off every value after it. Milliseconds
        // since 1970 do not fit an int, hence toInteger; they are small enough for a double to
        // show them exactly.
        QVERIFY2(at.toMSecsSinceEpoch() == expect("reviewedAt").toInteger(),
                 differ("reviewedAt", double(at.toMSecsSinceEpoch())).constData());
        QVERIFY2(elapsed == expect("elapsedDays").toInt(),
                 differ("elapsedDays", elapsed).constData());
        QVERIFY2(std::abs(card.stability - expect("stability").toDouble()) <= kTolerance,
                 differ("stability", card.stability).constData());
        QVERIFY2(std::abs(card.difficulty - expect("difficulty").toDouble()) <= kTolerance,
                 differ("difficulty", card.difficulty).constData());
        // Compared as numbers, so the values of FsrsCard::State have to agree with the state
        // numbers in the reference output.
        QVERIFY2(int(card.state) == expect("state").toInt(),
                 differ("state", int(card.state)).constData());
        QVERIFY2(card.reps == expect("reps").toInt(), differ("reps", card.reps).constData());
        QVERIFY2(card.lapses == expect("lapses").toInt(),
                 differ("lapses", card.lapses).constData());
        QVERIFY2(card.scheduledDays == expect("scheduledDays").toInt(),
                 differ("scheduledDays", card.scheduledDays).constData());
        // The due time to the millisecond, and so its day.
        QVERIFY2(card.due.toMSecsSinceEpoch() == expect("due").toInteger(),
                 differ("due", double(card.due.toMSecsSinceEpoch())).constData());
    }
}

// Runs on a QCoreApplication, so no display is needed. The .moc include has to follow because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_GUILESS_MAIN(TestFsrs)
#include "tst_fsrs.moc"
