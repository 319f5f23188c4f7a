// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// Saves readings into a journal as fast as it can, and says the number of each once its save is
// reported done: the test that kills it in the middle of a save holds the journal to those.
//
//   journal_writer <journal file> <count>
#include "journal/Journal.h"
#include "journal/JournalDatabase.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: journal_writer <journal file> <count>\n");
        return 2;
    }
    JournalDatabase database{FilePath::fromBytes(QByteArray(argv[1]))};
    Journal journal(database);
    const int count = QByteArray(argv[2]).toInt();
    for (int i = 0; i < count; ++i) {
        JournalEntry entry;
        entry.layout = QStringLiteral("line-3");
        entry.cards = {1 + i % 34, 35, 36};
        entry.question = QStringLiteral("Вопрос %1").arg(i);
        entry.notes = QString(200 + i % 500, QChar(u'ж'));
        const JournalEntry saved = journal.save(entry, QDateTime::currentDateTime());
        std::printf("%lld\n", static_cast<long long>(saved.id));
        std::fflush(stdout);
    }
    return 0;
}
