// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The journal's own work over a journal of 10,000 readings, against the time a reader waits for
// it: a save (one transaction, synced to the disk) under 20 ms; reading every entry and indexing
// them for the filter, as the journal page does when it is shown, under 50 ms; a query of the
// filter under 5 ms; the cards counted for a year under 30 ms. Each verdict is on the median of
// its runs, the maximum printed beside it. Prints each figure beside its aim, and a key=value
// line for run.sh.
#include "BenchSupport.h"

#include "journal/Journal.h"
#include "journal/JournalDatabase.h"
#include "journal/JournalFilter.h"
#include "journal/JournalJson.h"

#include <QCoreApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using BenchSupport::percentile;
using BenchSupport::timedMs;

constexpr int kEntries = 10000;
constexpr int kRuns = 50;

// Questions and notes as readers write them, varied so that the index holds many words.
const QStringList kQuestions{
    QStringLiteral("Что ждёт меня на работе в этом месяце?"),
    QStringLiteral("Как сложатся отношения с сестрой?"),
    QStringLiteral("Стоит ли переезжать весной?"),
    QStringLiteral("Чего ждать от новой встречи?"),
    QStringLiteral("Как быть с деньгами до лета?"),
    QString(),
};
const QStringList kNotes{
    QStringLiteral("Вышло почти так: письмо пришло через неделю, разговор был долгим."),
    QStringLiteral("Ничего не случилось, подожду ещё."),
    QStringLiteral("Дорога оказалась короче, чем думала; дома ждали гости."),
    QString(),
};

JournalEntry generated(QRandomGenerator &random, int i)
{
    JournalEntry entry;
    const int places = 2 + int(random.bounded(8));
    entry.layout = QStringLiteral("line-%1").arg(places);
    QList<int> deck;
    for (int card = 1; card <= 36; ++card) {
        deck << card;
    }
    std::shuffle(deck.begin(), deck.end(), random);
    entry.cards = deck.first(places);
    entry.dealt = random.bounded(2) == 0;
    entry.question = kQuestions.at(i % kQuestions.size());
    entry.notes = kNotes.at(i % kNotes.size()) + QStringLiteral(" Запись %1.").arg(i);
    return entry;
}

struct Figure {
    const char *what;
    std::vector<double> samples;
    double aimMs;
};

void print(const Figure &figure)
{
    const double median = percentile(figure.samples, 0.5);
    const double most = *std::max_element(figure.samples.begin(), figure.samples.end());
    std::printf("%-44s %10.2f %10.2f   < %4.0f ms  %s\n", figure.what, median, most, figure.aimMs,
                median < figure.aimMs ? "met" : "MISSED");
}

int run(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QTemporaryDir folder;
    const FilePath file(folder.filePath(QStringLiteral("journal.sqlite")));
    QRandomGenerator random(20270104);

    // The journal of 10,000 readings, one a day for 27 years back, made in one transaction.
    {
        JournalDatabase database(file);
        Journal journal(database);
        QList<JournalEntry> entries;
        const QDateTime now = QDateTime::currentDateTime();
        for (int i = 0; i < kEntries; ++i) {
            JournalEntry entry = generated(random, i);
            entry.uid = QStringLiteral("bench-%1").arg(i);
            entry.created = now.addDays(-i);
            entry.modified = entry.created;
            entries << entry;
        }
        Journal::Imported imported;
        const double made =
            timedMs([&] { imported = journal.importJson(JournalJson::write(entries)); });
        std::printf("journal of %d readings made in %.0f ms\n", imported.added, made);
    }

    JournalDatabase database(file);
    Journal journal(database);
    Figure save{"a reading saved (new entry, synced)", {}, 20};
    for (int i = 0; i < kRuns; ++i) {
        JournalEntry entry = generated(random, i);
        save.samples.push_back(timedMs([&] { journal.save(entry, QDateTime::currentDateTime()); }));
    }

    Figure open{"every entry read and indexed for the filter", {}, 50};
    QList<JournalEntry> entries;
    JournalFilter filter;
    for (int i = 0; i < kRuns; ++i) {
        // As the page does when it is shown: afresh, from a connection opened anew.
        JournalDatabase again(file);
        Journal fresh(again);
        open.samples.push_back(timedMs([&] {
            entries = fresh.entries();
            filter = JournalFilter(entries);
        }));
    }

    Figure find{"a query of the filter (slowest of five)", {}, 5};
    const QStringList queries{QStringLiteral("деньгах"), QStringLiteral("работа"),
                              QStringLiteral("письмо дом"), QStringLiteral("собака"),
                              QStringLiteral("вертолёт")};
    for (int i = 0; i < kRuns; ++i) {
        double slowest = 0;
        for (const QString &query : queries) {
            slowest = std::max(slowest, timedMs([&] { filter.find(query); }));
        }
        find.samples.push_back(slowest);
    }

    Figure year{"the cards counted for a year", {}, 30};
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < kRuns; ++i) {
        year.samples.push_back(timedMs([&] { journal.cardCounts(now.addYears(-1), now); }));
    }

    std::printf("%d entries; ms                                  median        max\n",
                int(entries.size()));
    for (const Figure &figure : {save, open, find, year}) {
        print(figure);
    }
    std::printf("journal_save_median_ms=%.2f journal_open_median_ms=%.2f "
                "journal_find_median_ms=%.3f journal_year_median_ms=%.2f\n",
                percentile(save.samples, 0.5), percentile(open.samples, 0.5),
                percentile(find.samples, 0.5), percentile(year.samples, 0.5));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return BenchSupport::guarded("bench_journal", run, argc, argv);
}
