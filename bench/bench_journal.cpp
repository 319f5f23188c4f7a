// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The journal's own work over a journal of 10,000 readings, against the time a reader waits for
// it: a save (one transaction, synced to the disk) under 20 ms; reading every entry and indexing
// them for the filter, as the journal page does when it is shown, under 50 ms; a query of the
// filter under 5 ms; the cards counted for a year under 30 ms. Each verdict is on the median of
// its runs, the maximum printed beside it. Prints each figure beside its aim, and a key=value
// line for run.sh.
#include "BenchSupport.h"
#include "GeneratedJournal.h"

#include "journal/Journal.h"
#include "journal/JournalDatabase.h"
#include "journal/JournalFilter.h"
#include "journal/JournalJson.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using BenchSupport::percentile;
using BenchSupport::timedMs;

constexpr int kEntries = 10000;
constexpr int kYears = 30;
constexpr int kRuns = 50;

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
    GeneratedJournal generated(20270104);

    // The journal of 10,000 readings over 30 years back, made in one transaction.
    {
        JournalDatabase database(file);
        Journal journal(database);
        const QList<JournalEntry> entries =
            generated.entries(kEntries, QDateTime::currentDateTime(), kYears);
        Journal::Imported imported;
        const double made =
            timedMs([&] { imported = journal.importJson(JournalJson::write(entries)); });
        std::printf("journal of %d readings made in %.0f ms\n", imported.added, made);
    }

    JournalDatabase database(file);
    Journal journal(database);
    Figure save{"a reading saved (new entry, synced)", {}, 20};
    for (int i = 0; i < kRuns; ++i) {
        const JournalEntry entry = generated.spread();
        save.samples.push_back(timedMs([&] { journal.save(entry, QDateTime::currentDateTime()); }));
    }

    Figure open{"every entry read and indexed for the filter", {}, 50};
    QList<JournalEntry> entries;
    JournalFilter filter;
    for (int i = 0; i < kRuns; ++i) {
        // As the page does when it is shown and then idle: afresh, from a connection opened
        // anew, and indexed.
        JournalDatabase again(file);
        Journal fresh(again);
        open.samples.push_back(timedMs([&] {
            entries = fresh.entries();
            filter = JournalFilter(entries);
            filter.prepare();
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
