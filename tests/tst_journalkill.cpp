// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// A program saving readings is killed in the middle of its saves, again and again: afterwards
// the journal is whole and holds every reading whose save was reported done.
#include "journal/Journal.h"
#include "journal/JournalDatabase.h"

#include <QProcess>
#include <QRandomGenerator>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <sqlite3.h>

#include <csignal>

class JournalKillTest : public QObject {
    Q_OBJECT

private slots:
    void killedWhileSavingLosesNothingReported();
};

void JournalKillTest::killedWhileSavingLosesNothingReported()
{
    QTemporaryDir folder;
    const QString file = folder.filePath(QStringLiteral("journal.sqlite"));
    // Reproducible: the moments of the kills come from a fixed seed.
    QRandomGenerator random(20270104);
    QSet<qint64> reported;
    constexpr int kKills = 30;
    for (int kill = 0; kill < kKills; ++kill) {
        QProcess writer;
        writer.start(QStringLiteral(TORIVAL_JOURNAL_WRITER), {file, QStringLiteral("100000")});
        QVERIFY(writer.waitForStarted());
        // The first kill may come before the journal is made, the others while it grows.
        QTest::qWait(5 + random.bounded(120));
        ::kill(pid_t(writer.processId()), SIGKILL);
        QVERIFY(writer.waitForFinished());
        for (const QByteArray &line : writer.readAllStandardOutput().split('\n')) {
            if (!line.isEmpty()) {
                reported.insert(line.toLongLong());
            }
        }

        sqlite3 *db = nullptr;
        QCOMPARE(sqlite3_open_v2(QFile::encodeName(file).constData(), &db, SQLITE_OPEN_READWRITE,
                                 nullptr),
                 SQLITE_OK);
        sqlite3_stmt *check = nullptr;
        sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr);
        const bool row = sqlite3_step(check) == SQLITE_ROW;
        const QString verdict = row ? QString::fromUtf8(reinterpret_cast<const char *>(
                                          sqlite3_column_text(check, 0)))
                                    : QString::fromUtf8(sqlite3_errmsg(db));
        sqlite3_finalize(check);
        sqlite3_close_v2(db);
        if (!QFile::exists(file) || reported.isEmpty()) {
            continue;
        }
        QCOMPARE(verdict, QStringLiteral("ok"));
    }
    QVERIFY2(reported.size() > kKills, "the writer was killed before it saved much");

    JournalDatabase database{FilePath(file)};
    QSet<qint64> kept;
    for (const JournalEntry &entry : Journal(database).entries()) {
        kept.insert(entry.id);
        QCOMPARE(entry.cards.size(), 3);
    }
    const QSet<qint64> lost = reported - kept;
    QVERIFY2(lost.isEmpty(), qPrintable(QStringLiteral("%1 reported saved and lost").arg(lost.size())));
    qInfo("%lld readings reported saved over %d kills, every one kept",
          static_cast<long long>(reported.size()), kKills);
}

QTEST_GUILESS_MAIN(JournalKillTest)
#include "tst_journalkill.moc"
