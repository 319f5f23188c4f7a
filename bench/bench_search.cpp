// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The search's own work, against the time a user waits for it. The search page gathers its
// texts and builds the index each time it is opened: over the shipped data folder that should
// take under 30 ms, and over the dearest folder the bounds admit under half a second. A query
// over all texts should take under 5 ms. Each verdict is on the median of its runs, so that a
// moment of other work on the machine does not decide it; the maximum is printed beside it.
// Prints each figure beside its aim, the peak memory, and a key=value line for run.sh. With
// --links, lists instead the stems a fleeting vowel joins in the shipped texts, beyond the
// stemmer's own forms.
#include "BenchSupport.h"

#include "core/TextFile.h"
#include "deck/DataPaths.h"
#include "meanings/PairTable.h"
#include "meanings/TriadTable.h"
#include "search/FleetingVowel.h"
#include "search/RussianStemmer.h"
#include "search/SearchIndex.h"
#include "search/SearchTexts.h"
#include "search/SearchWords.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using BenchSupport::peakResidentKb;
using BenchSupport::timedMs;

constexpr int kBuildRuns = 30;
constexpr int kQueryRuns = 200;
constexpr int kDearestRuns = 5;
constexpr double kBuildAimMs = 30;
constexpr double kQueryAimMs = 5;
constexpr double kDearestAimMs = 500;

void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

DataPaths pathsTo(const QString &folderOfCards)
{
    DataPaths paths;
    paths.Fix(FilePath(folderOfCards));
    return paths;
}

SearchIndex build(const DataPaths &paths)
{
    return SearchIndex(SearchTexts::gather(paths).texts);
}

// The texts a data folder may hold at the memo's capacity, each dear to the index in its own
// way; every file of a folder is one of them.

// As many words as the bytes hold: one letter, one space.
QByteArray mostWords(const TextCapacity &capacity)
{
    QByteArray text;
    for (int i = 0; text.size() + 2 <= capacity.Bytes(); ++i) {
        text += char(0xE0 + i % 32); // а to я in Windows-1251
        text += ' ';
    }
    return text;
}

// As many words never seen before as the bytes hold, each stemmed afresh: four letters and a
// space, counted on from `next` so that no two files share a word.
QByteArray mostNewWords(const TextCapacity &capacity, qint64 &next)
{
    QByteArray text;
    while (text.size() + 5 <= capacity.Bytes()) {
        qint64 n = next++;
        for (int letter = 0; letter < 4; ++letter) {
            text += char(0xE0 + n % 32);
            n /= 32;
        }
        text += ' ';
    }
    return text;
}

struct Dearest {
    const char *what;
    std::vector<double> samples;
    long peakKb;
};

Dearest timeDearest(const char *what, const std::function<QByteArray()> &fileText)
{
    QTemporaryDir folder;
    for (int n = 1; n <= 36; ++n) {
        write(folder.filePath(QStringLiteral("cards/des/%1.txt").arg(n)), fileText());
    }
    write(folder.filePath(QStringLiteral("cards/info.txt")), fileText());
    const DataPaths paths = pathsTo(folder.path() + u'/');
    if (!SearchTexts::gather(paths).unreadable.isEmpty()) {
        throw std::runtime_error(std::string("the memo refuses the text: ") + what);
    }
    std::vector<double> samples;
    for (int i = 0; i < kDearestRuns; ++i) {
        samples.push_back(timedMs([&] { build(paths); }));
    }
    return {what, samples, peakResidentKb()};
}

// The pairs of stems a fleeting vowel joins in the texts («денег», «деньг»): what the search
// finds beyond the stemmer's own forms. A stem with the vowel joins one without it only when
// some word of the texts shows the vowel.
QList<std::pair<QString, QString>> fleetingLinks(const QList<SearchText> &texts)
{
    RussianStemmer stemmer;
    QHash<QString, bool> shown; // by stem: some word of it shows the vowel
    const auto add = [&](const QString &string) {
        SearchWords::forEach(string, [&](int start, int length) {
            const QString word = SearchWords::fold(QStringView(string).sliced(start, length));
            const QString stem = stemmer.stem(word).toString();
            bool &shows = shown[stem];
            shows = shows || FleetingVowel::shownIn(word, stem);
        });
    };
    for (const SearchText &text : texts) {
        add(text.text);
        if (text.kind == SearchText::Kind::Card || text.kind == SearchText::Kind::Triad) {
            add(text.place);
        }
    }
    QList<std::pair<QString, QString>> links;
    for (auto stem = shown.cbegin(); stem != shown.cend(); ++stem) {
        if (!stem.value()) {
            continue;
        }
        for (const QString &without : FleetingVowel::dropped(stem.key())) {
            if (shown.contains(without)) {
                links.append({stem.key(), without});
            }
        }
    }
    std::sort(links.begin(), links.end());
    return links;
}

int listLinks(const DataPaths &shipped)
{
    const QList<std::pair<QString, QString>> links =
        fleetingLinks(SearchTexts::gather(shipped).texts);
    for (const auto &[withVowel, without] : links) {
        std::printf("%s\t%s\n", qPrintable(withVowel), qPrintable(without));
    }
    std::printf("%lld pairs of stems\n", static_cast<long long>(links.size()));
    return 0;
}

int run(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    const DataPaths shipped = pathsTo(QStringLiteral(TORIVAL_CARDS_DIR "/../"));
    if (application.arguments().contains(QStringLiteral("--links"))) {
        return listLinks(shipped);
    }

    // The tables built into the program are read once, at their first use by any page.
    const double tablesMs = timedMs([] {
        PairTable::builtIn();
        TriadTable::row(0);
    });
    const double firstMs = timedMs([&] { build(shipped); });
    std::vector<double> builds;
    for (int i = 0; i < kBuildRuns; ++i) {
        builds.push_back(timedMs([&] { build(shipped); }));
    }
    const SearchIndex index = build(shipped);

    struct Query {
        const char *what;
        QString text;
        std::vector<double> samples;
        qsizetype found = 0;
    };
    std::vector<Query> queries{
        {"one word", QStringLiteral("деньги"), {}},
        {"a fleeting vowel", QStringLiteral("денег"), {}},
        {"two words", QStringLiteral("дорога работа"), {}},
        {"three words", QStringLiteral("новости из дома"), {}},
        {"a phrase", QStringLiteral("«на чёрный день»"), {}},
        {"a short word", QStringLiteral("за"), {}},
        {"a word nowhere", QStringLiteral("вертолёт"), {}},
    };
    double slowestQuery = 0;
    for (Query &query : queries) {
        query.found = index.find(query.text).size();
        for (int i = 0; i < kQueryRuns; ++i) {
            query.samples.push_back(timedMs([&] { index.find(query.text); }));
        }
        slowestQuery = std::max(slowestQuery, BenchSupport::percentile(query.samples, 0.5));
    }
    const long shippedPeakKb = peakResidentKb();

    qint64 next = 0;
    const std::vector<Dearest> dearest{
        timeDearest("the memo's dearest, no word",
                    [] { return BenchSupport::dearestText(TextFile::kMemoCapacity); }),
        timeDearest("a word every two bytes", [] { return mostWords(TextFile::kMemoCapacity); }),
        timeDearest("new words only", [&] { return mostNewWords(TextFile::kMemoCapacity, next); }),
    };

    // printf pads by bytes, and a Russian letter is two.
    const auto row = [](const QString &what) { return qPrintable(what.leftJustified(48)); };
    std::printf("bench_search: %d builds, %d runs a query, %d a dearest folder\n", kBuildRuns,
                kQueryRuns, kDearestRuns);
    std::printf("  texts: %lld; the built-in tables read once, at first use: %.1f ms\n\n",
                static_cast<long long>(index.texts().size()), tablesMs);
    std::printf("%s %10s %10s %10s  %s\n", row(QString()), "median ms", "p90 ms", "aim", "verdict");
    const double buildMedian = BenchSupport::percentile(builds, 0.5);
    std::printf("%s %10.2f %10.2f %10s  %s\n",
                row(QStringLiteral("gather + index, shipped folder")), buildMedian,
                BenchSupport::percentile(builds, 0.9), "< 30 ms",
                buildMedian < kBuildAimMs ? "met" : "MISSED");
    std::printf("%s %10.2f\n", row(QStringLiteral("  the first, after the tables")), firstMs);
    for (const Query &query : queries) {
        const double median = BenchSupport::percentile(query.samples, 0.5);
        const QString label = QStringLiteral("find %1: %2 (%3 found)")
                                  .arg(QString::fromUtf8(query.what), query.text)
                                  .arg(query.found);
        std::printf("%s %10.3f %10.3f %10s  %s\n", row(label), median,
                    BenchSupport::percentile(query.samples, 0.9), "< 5 ms",
                    median < kQueryAimMs ? "met" : "MISSED");
    }
    std::printf("\n%s %10s %10s %10s  %-7s %s\n",
                row(QStringLiteral("dearest folder, gather + index")), "median ms", "max ms", "aim",
                "verdict", "peak MB");
    double dearestMedian = 0;
    for (const Dearest &each : dearest) {
        const double median = BenchSupport::percentile(each.samples, 0.5);
        dearestMedian = std::max(dearestMedian, median);
        std::printf("%s %10.1f %10.1f %10s  %-7s %7.1f\n", row(QString::fromUtf8(each.what)),
                    median, *std::max_element(each.samples.begin(), each.samples.end()), "< 500 ms",
                    median < kDearestAimMs ? "met" : "MISSED", each.peakKb / 1024.0);
    }
    std::printf("\npeak resident memory: %.1f MB over the shipped folder, %.1f MB in all\n",
                shippedPeakKb / 1024.0, peakResidentKb() / 1024.0);
    std::printf("search_build_median_ms=%.2f search_query_median_max_ms=%.3f "
                "search_dearest_median_max_ms=%.1f search_peak_mb=%.1f\n",
                buildMedian, slowestQuery, dearestMedian, peakResidentKb() / 1024.0);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return BenchSupport::guarded("bench_search", run, argc, argv);
}
