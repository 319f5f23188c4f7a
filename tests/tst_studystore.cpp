// SPDX-FileCopyrightText: 2027 The Torival developers
// SPDX-License-Identifier: MIT

// The answers of study in the journal's database: kept and read back, each question's state
// the same as its log gives, the days counted in local time across a change of clocks and
// midnight, and the journal's guarantees kept: nothing made by reading, nothing changed by a
// write that is refused. The test runs in Berlin's time zone, which changes its clocks.
#include "support/JournalFile.h"

#include "core/Exception.h"
#include "journal/Journal.h"
#include "journal/JournalDatabase.h"
#include "study/FsrsScheduler.h"
#include "study/StudyStore.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

#include <sqlite3.h>

#include <ctime>
#include <numeric>
#include <sys/stat.h>

using JournalFile::answer;
using Grade = FsrsScheduler::Grade;

namespace {

// Cards are compared through this text form, so a failed comparison can print both states.
const auto text = JournalFile::stateText;

// A file that cannot be opened gives the same empty bytes as an empty file, so a comparison of
// before and after means something only while the file can be read.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Takes wall-clock time. The callers keep clear of the hour that spring skips, and give autumn's
// doubled hour through utc(), because 02:30 alone would not tell which of the two is meant.
QDateTime berlin(QDate date, QTime time)
{
    return QDateTime(date, time, QTimeZone("Europe/Berlin"));
}

QDateTime utc(QDate date, QTime time)
{
    return QDateTime(date, time, Qt::UTC);
}

// One answer of a history: a question, the day counted from the first and the time of day in
// UTC, the grade.
struct Step {
    QString key;
    int day = 0;
    QTime time;
    Grade grade = Grade::Good;
};

// A Monday in winter time, when Berlin is one hour ahead of UTC.
const QDate kFirstDay(2027, 1, 4);

} // namespace

// A day as a failed comparison shows it.
char *toString(const StudyDay &day)
{
    // Qt Test finds this overload by the argument's type, which is why it stands outside the
    // unnamed namespace. QTest::toString allocates the result, and the comparison macro that asked
    // for it frees it.
    return QTest::toString(QStringLiteral("%1: %2 answers, %3 remembered, %4 new")
                               .arg(day.date.toString(Qt::ISODate))
                               .arg(day.reviews)
                               .arg(day.remembered)
                               .arg(day.newQuestions));
}

class StudyStoreTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test runs init() before and cleanup() after every test function, and again for each row
    // of a data table, so no row sees the journal of another.
    void init();
    void cleanup();
    void keepsWhatIsAnswered();
    void stateIsWhatItsLogGives_data();
    void stateIsWhatItsLogGives();
    void daysAndStreakInLocalTime_data();
    void daysAndStreakInLocalTime();
    void absentJournalReadsEmpty();
    void journalFromBeforeStudy();
    void refusedWriteChangesNothing_data();
    void refusedWriteChangesNothing();
    void damageFoundWhileReading();

private:
    // The folder "torival" does not exist yet when a test starts; the first write makes it, and a
    // test that only reads can check that it is still absent.
    QString file() const { return m_folder->filePath(QStringLiteral("torival/journal.sqlite")); }
    // The log of the answers of the time-zone test, in local time at Berlin.
    void recordAroundClockChanges(StudyStore &store);

    // Owns the folder on disk: destroying the object removes it with the journal inside. file()
    // needs it, so it holds from init() to cleanup().
    std::unique_ptr<QTemporaryDir> m_folder;
};

void StudyStoreTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
}

void StudyStoreTest::cleanup()
{
    // A test that wrote nothing has no file to check, and the damage test spoils its file on
    // purpose. For the rest, the test's own database objects are already destroyed here, so the
    // check sees the file as they left it.
    if (QFileInfo(file()).isFile() &&
        QTest::currentTestFunction() != QByteArray("damageFoundWhileReading")) {
        QCOMPARE(answer(file(), "PRAGMA integrity_check"), QStringLiteral("ok"));
    }
    m_folder.reset();
}

void StudyStoreTest::keepsWhatIsAnswered()
{
    JournalDatabase database{FilePath(file())};
    StudyStore store(database);
    // The version is a token to compare for equality: it stays the same while nothing is written,
    // and differs after a write.
    const quint64 empty = store.version();
    QCOMPARE(store.version(), empty);

    const QDateTime monday = utc(kFirstDay, QTime(9, 0));
    const FsrsCard first = store.record(QStringLiteral("pair/3-17"), Grade::Good, monday, 2300);
    QCOMPARE(first.reps, 1);
    QCOMPARE(first.lastReview, monday);
    // Made at the first answer, the reader's alone.
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(file()).constData(), &status), 0);
    // The mask drops the file type bits, leaving the permissions alone.
    QCOMPARE(status.st_mode & 0777, 0600u);
    const quint64 afterFirst = store.version();
    QVERIFY(afterFirst != empty);

    const FsrsCard again =
        store.record(QStringLiteral("pair/3-17"), Grade::Again, monday.addDays(3), 9100);
    const FsrsCard other = store.record(QStringLiteral("name/12"), Grade::Easy, monday, 800);
    // A clock set back before the last answer: logged a millisecond after it, in order.
    const FsrsCard early =
        store.record(QStringLiteral("pair/3-17"), Grade::Hard, monday.addDays(1), 4000);
    QCOMPARE(early.lastReview, monday.addDays(3).addMSecs(1));
    QVERIFY(store.version() != afterFirst);

    const QHash<QString, FsrsCard> states = store.states();
    QCOMPARE(states.size(), 2);
    QCOMPARE(text(states.value(QStringLiteral("pair/3-17"))), text(early));
    QCOMPARE(text(states.value(QStringLiteral("name/12"))), text(other));
    using Review = StudyStore::Review;
    const QString pair = QStringLiteral("pair/3-17");
    // The fourth value is the whole days since the question's previous answer: 0 for the first, 3
    // for the second. The third was given as one day after Monday but is logged a millisecond
    // after the second, so it has 0 rather than a negative count.
    QCOMPARE(store.log(pair),
             (QList<Review>{{pair, monday, Grade::Good, 0, 2300},
                            {pair, monday.addDays(3), Grade::Again, 3, 9100},
                            {pair, monday.addDays(3).addMSecs(1), Grade::Hard, 0, 4000}}));
    QCOMPARE(again.lapses, 1);

    // Read by another instance, as at the next start; its write is seen here.
    JournalDatabase later{FilePath(file())};
    // A second database object on the same file. Its write must change the version the first store
    // reports, so the version cannot be a mere counter inside one instance.
    StudyStore next(later);
    QCOMPARE(text(next.states().value(pair)), text(early));
    const quint64 before = store.version();
    QCOMPARE(store.version(), before);
    next.record(QStringLiteral("name/12"), Grade::Good, monday.addDays(9), 1000);
    QVERIFY(store.version() != before);
    // The first store must also read the new state: Easy through itself, then Good through the
    // other, makes two answers.
    QCOMPARE(store.states().value(QStringLiteral("name/12")).reps, 2);
    // And so is a write of the journal's readings through the same database.
    const quint64 beforeReading = next.version();
    JournalEntry entry;
    entry.layout = QStringLiteral("line-1");
    entry.cards = {5};
    Journal(later).save(entry, monday);
    QVERIFY(next.version() != beforeReading);

    // What no export could carry is refused before it is kept.
    for (const QString &bad : {QStringLiteral("pair"), QStringLiteral("Pair/3-17"),
                               QStringLiteral("pair/3-"), QString()}) {
        QVERIFY_THROWS_EXCEPTION(Exception, store.record(bad, Grade::Good, monday, 1000));
    }
    // The histories below use grades 1 to 4; this is the first number past them.
    QVERIFY_THROWS_EXCEPTION(Exception, store.record(pair, Grade(5), monday, 1000));
    // Three answers to the pair and two to name/12. The five refused calls above added no row.
    QCOMPARE(answer(file(), "SELECT count(*) FROM study_review"), QStringLiteral("5"));
}

void StudyStoreTest::stateIsWhatItsLogGives_data()
{
    QTest::addColumn<QList<Step>>("history");
    const QString card = QStringLiteral("card/7");
    const QString pair = QStringLiteral("pair/3-17");
    const QString triad = QStringLiteral("triad/41");
    const QTime morning(8, 0);
    // The histories' times run from 00:00 to 21:30 UTC, so Berlin, one or two hours ahead, has the
    // same date as UTC at each step.
    const QTime evening(21, 30);

    QList<Step> goods;
    // The gap goes 1, 3, 7, 15 and so on, which puts the answers on days 0, 1, 4, 11, 26, 57, 120,
    // 247, 502, 1013 and 2036: eleven in all, with intervals that grow as they do for a well-known
    // card.
    for (int day = 0, gap = 1; day < 3000; day += gap, gap = gap * 2 + 1) {
        goods << Step{card, day, morning, Grade::Good};
    }
    QTest::newRow("a long run of Good") << goods;
    QTest::newRow("lapses and relearning")
        << QList<Step>{{pair, 0, morning, Grade::Good},   {pair, 3, morning, Grade::Good},
                       {pair, 12, evening, Grade::Again}, {pair, 13, morning, Grade::Hard},
                       {pair, 16, morning, Grade::Good},  {pair, 40, morning, Grade::Again},
                       {pair, 41, morning, Grade::Again}, {pair, 42, morning, Grade::Easy}};
    // Covers minutes and hours between answers, then a step past midnight: 21:30 to 00:00 is a new
    // date after two and a half hours.
    QTest::newRow("answers on the same day")
        << QList<Step>{{triad, 0, morning, Grade::Again},    {triad, 0, QTime(8, 1), Grade::Again},
                       {triad, 0, QTime(8, 2), Grade::Good}, {triad, 0, evening, Grade::Easy},
                       {triad, 1, QTime(0, 0), Grade::Hard}, {triad, 5, morning, Grade::Good}};

    // Several questions answered in turn over a year, each with its own pattern, late and
    // early, the same day and many days apart.
    QList<Step> mixed;
    const QStringList keys{QStringLiteral("name/1"), QStringLiteral("words/36"),
                           QStringLiteral("pair/36-1"), QStringLiteral("house/5")};
    // The gaps repeat as 1, 2, 4, 8, 7, 5, giving days 0, 1, 3, 7, 15, 22, 27, 28 and on.
    for (int day = 0; day < 365; day += 1 + day % 9) {
        for (qsizetype k = 0; k < keys.size(); ++k) {
            // Question k comes up when day + k divides by k + 2. On day 7 the remainders are 1, 2,
            // 1 and 0, so just house/5 is answered, at 10:31 with grade 1 + 58 % 4 = 3.
            if ((day + k) % (k + 2) == 0) {
                const Grade grade = Grade(1 + (day * 7 + k * 3) % 4);
                mixed << Step{keys.at(k), day, QTime(7 + int(k), (day * 13) % 60), grade};
                if (grade == Grade::Again) {
                    // The second answer at 20:00 or later follows the first, given between 07:00
                    // and 10:59. Times must rise within a question, because the store moves an
                    // answer that is not later than the last one, while the expected state is
                    // computed from the time as given.
                    mixed << Step{keys.at(k), day, QTime(20, int(k)), Grade::Good};
                }
            }
        }
    }
    QTest::newRow("several questions over a year") << mixed;
}

void StudyStoreTest::stateIsWhatItsLogGives()
{
    QFETCH(QList<Step>, history);
    JournalDatabase database{FilePath(file())};
    StudyStore store(database);
    // Works out the expected states apart from the store. The comparison holds as long as the
    // store schedules with the same default settings.
    const FsrsScheduler scheduler;
    QHash<QString, FsrsCard> expected;
    for (const Step &step : std::as_const(history)) {
        const QDateTime now = utc(kFirstDay.addDays(step.day), step.time);
        // A question met for the first time has no entry, so value() hands the scheduler a default
        // card, the state before any answer.
        expected[step.key] = scheduler.review(expected.value(step.key), step.grade, now);
        QCOMPARE(text(store.record(step.key, step.grade, now, 1500)), text(expected[step.key]));
    }
    // With an empty history the loops below would compare nothing and pass.
    QVERIFY(expected.size() >= 1);
    const QHash<QString, FsrsCard> states = store.states();
    QCOMPARE(states.size(), expected.size());
    for (auto kept = states.cbegin(); kept != states.cend(); ++kept) {
        QCOMPARE(text(kept.value()), text(expected.value(kept.key())));
        // The state is kept beside the log, not derived on reading; replaying the log must give
        // the same card, or the two have drifted apart.
        QCOMPARE(text(store.recompute(kept.key())), text(kept.value()));
    }
    // The logs of all questions together must be as long as the history, which shows that no
    // answer was dropped, merged or written twice.
    const qsizetype logged = std::accumulate(
        states.keyBegin(), states.keyEnd(), qsizetype(0),
        [&](qsizetype sum, const QString &key) { return sum + store.log(key).size(); });
    QCOMPARE(logged, history.size());
}

void StudyStoreTest::recordAroundClockChanges(StudyStore &store)
{
    struct Answer {
        const char *key;
        QDateTime time;
        Grade grade;
    };
    const QDate spring(2027, 3, 28);  // 02:00 is 03:00
    const QDate autumn(2027, 10, 31); // 03:00 is 02:00 again
    // The answers sit at the edges of local days. The one at 00:00 on 29 March is 22:00 UTC on the
    // 28th, so counting by UTC would put it a day early. Within each question the times rise, so
    // the store logs them unmoved.
    const QList<Answer> answers{
        {"name/1", berlin(spring.addDays(-1), QTime(23, 59, 59, 999)), Grade::Good},
        {"name/1", berlin(spring, QTime(0, 0)), Grade::Again},
        {"name/2", berlin(spring, QTime(1, 59)), Grade::Hard},
        {"name/2", berlin(spring, QTime(3, 0)), Grade::Again},
        {"name/3", berlin(spring, QTime(23, 30)), Grade::Easy},
        {"name/1", berlin(spring.addDays(1), QTime(0, 0)), Grade::Good},
        // 02:30 twice: in summer time, then in winter time an hour later.
        {"pair/3-17", utc(autumn, QTime(0, 30)), Grade::Good},
        {"pair/3-17", utc(autumn, QTime(1, 30)), Grade::Again},
        // The last hour of a day of 25 hours.
        {"pair/17-3", berlin(autumn, QTime(23, 30)), Grade::Good},
        {"pair/3-17", berlin(autumn.addDays(1), QTime(0, 10)), Grade::Good},
    };
    for (const Answer &given : answers) {
        store.record(QString::fromLatin1(given.key), given.grade, given.time, 3000);
    }
}

void StudyStoreTest::daysAndStreakInLocalTime_data()
{
    QTest::addColumn<QDate>("from");
    QTest::addColumn<QList<StudyDay>>("days"); // from `from` on
    // A day without answers does not yet end a streak, since it may still be answered; a second
    // such day in a row does. Answers after the day asked about do not count.
    QTest::addColumn<QList<int>>("streaks");   // ending on each of those days
    // Two days before the change, unlike the date of the same name in recordAroundClockChanges().
    // On the 28th there are four answers: Hard and Easy count as remembered and two Again do not,
    // and name/2 and name/3 are new, which gives 4, 2, 2.
    const QDate spring(2027, 3, 26);
    QTest::newRow("the spring change") << spring
                                       << QList<StudyDay>{{spring, 0, 0, 0},
                                                          {spring.addDays(1), 1, 1, 1},
                                                          {spring.addDays(2), 4, 2, 2},
                                                          {spring.addDays(3), 1, 1, 0},
                                                          {spring.addDays(4), 0, 0, 0},
                                                          {spring.addDays(5), 0, 0, 0}}
                                       << QList<int>{0, 1, 2, 3, 3, 0};
    // On the 31st both answers at 02:30 and the one at 23:30 fall on one day: three answers, two
    // remembered, two questions new. The answer at 00:10 belongs to the next day and its question
    // is no longer new.
    const QDate autumn(2027, 10, 30);
    QTest::newRow("the autumn change") << autumn
                                       << QList<StudyDay>{{autumn, 0, 0, 0},
                                                          {autumn.addDays(1), 3, 2, 2},
                                                          {autumn.addDays(2), 1, 1, 0},
                                                          {autumn.addDays(3), 0, 0, 0},
                                                          {autumn.addDays(4), 0, 0, 0}}
                                       << QList<int>{0, 1, 2, 2, 0};
}

void StudyStoreTest::daysAndStreakInLocalTime()
{
    QFETCH(QDate, from);
    QFETCH(QList<StudyDay>, days);
    QFETCH(QList<int>, streaks);
    JournalDatabase database{FilePath(file())};
    StudyStore store(database);
    recordAroundClockChanges(store);
    // Both ends of the range are included, and a day without answers still has its entry with
    // zeros.
    QCOMPARE(store.days(from, days.last().date), days);
    // One day alone, as the page asks for today.
    for (const StudyDay &day : std::as_const(days)) {
        QCOMPARE(store.days(day.date, day.date), QList<StudyDay>{day});
    }
    // A range that ends before it begins gives an empty list, not an error.
    QCOMPARE(store.days(from, from.addDays(-1)), QList<StudyDay>{});
    for (qsizetype i = 0; i < streaks.size(); ++i) {
        QCOMPARE(store.streak(from.addDays(i)), streaks.at(i));
    }
}

void StudyStoreTest::absentJournalReadsEmpty()
{
    JournalDatabase database{FilePath(file())};
    StudyStore store(database);
    const quint64 version = store.version();
    QVERIFY(store.states().isEmpty());
    QCOMPARE(store.log(QStringLiteral("name/1")), QList<StudyStore::Review>{});
    // Replaying an empty log gives the card of a question not yet answered.
    QCOMPARE(store.recompute(QStringLiteral("name/1")).state, FsrsCard::State::New);
    QCOMPARE(store.days(kFirstDay, kFirstDay.addDays(1)),
             (QList<StudyDay>{{kFirstDay}, {kFirstDay.addDays(1)}}));
    QCOMPARE(store.streak(kFirstDay), 0);
    QCOMPARE(store.version(), version);
    QCOMPARE(database.state(), JournalDatabase::State::Absent);
    // Checked after all the reads: not even the folder may have been made by them.
    QVERIFY(!QFileInfo::exists(m_folder->filePath(QStringLiteral("torival"))));
}

// A journal kept before study: read as one with no answers, without a write; brought up to date
// by the first answer, its readings kept.
void StudyStoreTest::journalFromBeforeStudy()
{
    {
        // With just the first step of the schema the file is made at version 1. The block closes
        // this database before the bytes are taken below.
        JournalDatabase database{FilePath(file()), JournalDatabase::schema().first(1)};
        JournalEntry entry;
        entry.layout = QStringLiteral("line-2");
        entry.cards = {4, 18};
        Journal(database).save(entry, utc(kFirstDay, QTime(10, 0)));
    }
    const QByteArray bytes = contents(file());
    JournalDatabase database{FilePath(file())};
    StudyStore store(database);
    QCOMPARE(store.states().size(), 0);
    QCOMPARE(store.days(kFirstDay, kFirstDay).first().reviews, 0);
    QCOMPARE(store.streak(kFirstDay), 0);
    // Opening with the full schema and reading must not bring the file up to date; that waits for
    // the first write, after which user_version is the schema's last.
    QCOMPARE(contents(file()), bytes);
    QCOMPARE(answer(file(), "PRAGMA user_version"), QStringLiteral("1"));

    store.record(QStringLiteral("words/4"), Grade::Good, utc(kFirstDay, QTime(11, 0)), 2000);
    QCOMPARE(answer(file(), "PRAGMA user_version"),
             QString::number(JournalDatabase::schema().last().version));
    QCOMPARE(store.states().size(), 1);
    QCOMPARE(Journal(database).entries().size(), 1);
}

void StudyStoreTest::refusedWriteChangesNothing_data()
{
    QTest::addColumn<QString>("condition");
    // The words that tell this refusal from the other two; the beginning of the message is common
    // to all three.
    QTest::addColumn<QString>("says");
    QTest::newRow("locked by another copy") << "locked"
                                            << "другая копия";
    QTest::newRow("written by a newer version") << "newer"
                                                << "более новой версией";
    QTest::newRow("a file the reader may not write") << "mode"
                                                     << "только для чтения";
}

void StudyStoreTest::refusedWriteChangesNothing()
{
    QFETCH(QString, condition);
    QFETCH(QString, says);
    const QString key = QStringLiteral("card/9");
    const QDateTime now = utc(kFirstDay, QTime(12, 0));
    {
        JournalDatabase database{FilePath(file())};
        StudyStore(database).record(key, Grade::Good, now, 1000);
    }
    // Stays null except in the locked case, and so also tells below whether there is a lock to
    // release.
    sqlite3 *other = nullptr;
    if (condition == u"locked") {
        sqlite3_open(QFile::encodeName(file()).constData(), &other);
        // Held from here until after the refused write. The reading of states below must still
        // succeed under it.
        QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    } else if (condition == u"newer") {
        answer(file(), "PRAGMA user_version = 99");
    } else {
        // Root writes to a file whatever its mode, so the refusal could not be brought about.
        if (::geteuid() == 0) {
            QSKIP("the file's mode does not hold back root");
        }
        QVERIFY(QFile::setPermissions(file(), QFile::ReadOwner));
    }
    // Taken after the condition is set up, because changing user_version itself alters the file.
    const QByteArray bytes = contents(file());

    JournalDatabase database{FilePath(file()), JournalDatabase::schema(), 200};
    StudyStore store(database);
    const FsrsCard kept = store.states().value(key);
    // Caught by hand rather than with the throwing macro, because the message is checked too.
    // QFAIL returns from the function and is not caught below.
    try {
        store.record(key, Grade::Again, now.addDays(2), 1000);
        QFAIL("an answer was kept where none may be written");
    } catch (const Exception &e) {
        QVERIFY2(e.message().startsWith(QStringLiteral("Не удалось сохранить дневник")),
                 qPrintable(e.message()));
        QVERIFY2(e.message().contains(says), qPrintable(e.message()));
    }
    if (other) {
        // The other connection changed nothing, and it lets go before the bytes are compared and
        // the store is read again.
        sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
        sqlite3_close(other);
    }
    QCOMPARE(contents(file()), bytes);
    QCOMPARE(text(store.states().value(key)), text(kept));
    QCOMPARE(store.log(key).size(), 1);
    // Gives back the right to write before cleanup() opens the file for its check.
    QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner);
}

// A file whose header is sound but whose pages are not: found damaged at the first read, as
// the journal finds it, then left alone.
void StudyStoreTest::damageFoundWhileReading()
{
    {
        JournalDatabase database{FilePath(file())};
        StudyStore(database).record(QStringLiteral("name/1"), Grade::Good,
                                    utc(kFirstDay, QTime(8, 0)), 1000);
    }
    // Enough states for many pages.
    answer(file(), "WITH RECURSIVE n (i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < "
                   "3000) INSERT INTO study_state SELECT 'name/' || i, 1.5, 5, 0, 0, 2, 1, 0, 1 "
                   "FROM n");
    // Moves what is still in the write-ahead log into the main file and empties the log. Otherwise
    // the new rows could be read from the log, past the damage.
    answer(file(), "PRAGMA wal_checkpoint(TRUNCATE)");
    QFile damaged(file());
    QVERIFY(damaged.open(QIODevice::ReadWrite));
    const qint64 size = damaged.size();
    QVERIFY(size > 8 * 4096);
    damaged.seek(2 * 4096);
    // Leaves the first two blocks of 4096 bytes and the last one as they were, and keeps the
    // file's size. With ten blocks, 28672 bytes are written from offset 8192 up to 36864.
    damaged.write(QByteArray(int(size - 3 * 4096), '\xa5'));
    damaged.close();
    const QByteArray bytes = contents(file());

    // Opened after the damage, so that no page read earlier can hide it.
    JournalDatabase database{FilePath(file())};
    StudyStore store(database);
    QVERIFY_THROWS_EXCEPTION(Exception, store.states());
    QCOMPARE(database.state(), JournalDatabase::State::Unusable);
    QVERIFY(database.problem().contains(QStringLiteral("повреждён")));
    // Once found damaged, the journal refuses writes as well, and the comparison of bytes below
    // shows that nothing tried to mend it.
    QVERIFY_THROWS_EXCEPTION(Exception, store.record(QStringLiteral("name/2"), Grade::Good,
                                                     utc(kFirstDay, QTime(9, 0)), 1000));
    QCOMPARE(contents(file()), bytes);
}

// Berlin's time zone, set before anything reads the local time.
int main(int argc, char *argv[])
{
    // The C library reads TZ when tzset() runs, and Qt takes the local zone from the system, so
    // both lines come before the application object. This order is why the test has its own
    // main().
    qputenv("TZ", "Europe/Berlin");
    ::tzset();
    QCoreApplication application(argc, argv);
    StudyStoreTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_studystore.moc"
