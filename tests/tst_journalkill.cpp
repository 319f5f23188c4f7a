// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// A program saving readings is killed in the middle of its saves, again and again: afterwards
// the journal is whole and holds every reading whose save was reported done. So is one keeping
// answers of study (this test itself, started with --answer): every answer reported kept is in
// the log, and every question's state is the one its log gives.
#include "journal/Journal.h"
#include "journal/JournalDatabase.h"
#include "study/StudyStore.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <csignal>
#include <cstdio>

namespace {

const QStringList kQuestions{QStringLiteral("name/1"), QStringLiteral("pair/3-17"),
                             QStringLiteral("pair/17-3"), QStringLiteral("triad/40"),
                             QStringLiteral("house/36")};
const QDateTime kStart(QDate(2027, 1, 4), QTime(9, 0), Qt::UTC);

// The question and the time of the answer numbered `n`: a few hours after the one before.
QString questionOf(qint64 n)
{
    return kQuestions.at(n % kQuestions.size());
}

QDateTime timeOf(qint64 n)
{
    return kStart.addSecs(n * 7 * 3600);
}

// Keeps answers as fast as it can, going on from those already kept, and says the number of
// each once it is.
int answerQuestions(const QByteArray &path, int count)
{
    JournalDatabase database{FilePath::fromBytes(path)};
    StudyStore store(database);
    qint64 n = 0;
    for (const FsrsCard &card : store.states()) {
        n += card.reps;
    }
    for (const qint64 last = n + count; n < last; ++n) {
        store.record(questionOf(n), FsrsScheduler::Grade(1 + n * 7 % 4), timeOf(n), 1000);
        std::printf("%lld\n", static_cast<long long>(n));
        std::fflush(stdout);
    }
    return 0;
}

} // namespace

class JournalKillTest : public QObject {
    Q_OBJECT

private slots:
    void killedWhileSavingLosesNothingReported();
    void killedWhileAnsweringLosesNothingReported();
};

namespace {

// Runs `program` with `arguments` and kills it after a while, `kills` times; each time, the
// file is whole. The numbers it reported, from all its runs.
QSet<qint64> killed(const QString &file, const QString &program, const QStringList &arguments,
                    int kills)
{
    // Reproducible: the moments of the kills come from a fixed seed.
    QRandomGenerator random(20270104);
    QSet<qint64> reported;
    for (int kill = 0; kill < kills; ++kill) {
        QProcess writer;
        writer.start(program, arguments);
        if (!writer.waitForStarted()) {
            qFatal("%s does not start", qPrintable(program));
        }
        // The first kill may come before the journal is made, the others while it grows.
        QTest::qWait(5 + random.bounded(120));
        ::kill(pid_t(writer.processId()), SIGKILL);
        writer.waitForFinished();
        for (const QByteArray &line : writer.readAllStandardOutput().split('\n')) {
            if (!line.isEmpty()) {
                reported.insert(line.toLongLong());
            }
        }

        sqlite3 *db = nullptr;
        if (sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE,
                            nullptr) != SQLITE_OK) {
            qFatal("the journal does not open");
        }
        sqlite3_stmt *check = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
        const bool row = sqlite3_step(check) == SQLITE_ROW;
        const QString verdict =
            row ? QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(check, 0)))
                : QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(check);
        sqlite3_close_v2(db);
        if (QFile::exists(file) && !reported.isEmpty() && verdict != u"ok") {
            qFatal("the journal is damaged after kill %d: %s", kill, qPrintable(verdict));
        }
    }
    return reported;
}

} // namespace

void JournalKillTest::killedWhileSavingLosesNothingReported()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("journal.sqlite"));
    constexpr int kKills = 30;
    const QSet<qint64> reported = killed(file, QStringLiteral(TORIVAL_JOURNAL_WRITER),
                                         {file, QStringLiteral("100000")}, kKills);
    QVERIFY2(reported.size() > kKills, "the writer was killed before it saved much");

    JournalDatabase database{FilePath(file)};
    QSet<qint64> kept;
    for (const JournalEntry &entry : Journal(database).entries()) {
        kept.insert(entry.id);
        QCOMPARE(entry.cards.size(), 3);
    }
    const QSet<qint64> lost = reported - kept;
    QVERIFY2(lost.isEmpty(),
             qPrintable(QStringLiteral("%1 reported saved and lost").arg(lost.size())));
    qInfo("%lld readings reported saved over %d kills, every one kept",
          static_cast<long long>(reported.size()), kKills);
}

void JournalKillTest::killedWhileAnsweringLosesNothingReported()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("journal.sqlite"));
    constexpr int kKills = 20;
    const QSet<qint64> reported =
        killed(file, QCoreApplication::applicationFilePath(),
               {QStringLiteral("--answer"), file, QStringLiteral("100000")}, kKills);
    QVERIFY2(reported.size() > kKills, "the writer was killed before it answered much");

    JournalDatabase database{FilePath(file)};
    StudyStore store(database);
    QSet<qint64> logged;
    const QHash<QString, FsrsCard> states = store.states();
    for (const QString &key : kQuestions) {
        const QList<StudyStore::Review> log = store.log(key);
        for (const StudyStore::Review &review : log) {
            logged.insert(kStart.secsTo(review.time) / (7 * 3600));
        }
        const FsrsCard kept = states.value(key);
        const FsrsCard recomputed = store.recompute(key);
        QCOMPARE(kept.reps, int(log.size()));
        QCOMPARE(kept.stability, recomputed.stability);
        QCOMPARE(kept.difficulty, recomputed.difficulty);
        QCOMPARE(kept.due, recomputed.due);
        QCOMPARE(kept.lapses, recomputed.lapses);
    }
    const QSet<qint64> lost = reported - logged;
    QVERIFY2(lost.isEmpty(),
             qPrintable(QStringLiteral("%1 reported kept and lost").arg(lost.size())));
    qInfo("%lld answers reported kept over %d kills, every one kept",
          static_cast<long long>(reported.size()), kKills);
}

// Started with --answer <journal file> <count>, it is the program answering questions that its
// own test kills.
int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc == 4 && qstrcmp(argv[1], "--answer") == 0) {
        return answerQuestions(QByteArray(argv[2]), QByteArray(argv[3]).toInt());
    }
    JournalKillTest test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_journalkill.moc"
