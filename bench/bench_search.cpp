// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The search's own work, against the time a user waits for it. The search page gathers its
// texts and builds the index each time it is opened: over the shipped data folder that should
// take under 30 ms, and over the dearest folder the bounds admit under half a second. A query
// over all texts should take under 5 ms, even one pasted of thousands of words; over the
// dearest folder under half a second. Each verdict is on the median of its runs, so that a
// moment of other work on the machine does not decide it; the maximum is printed beside it.
// Prints each figure beside its aim, the peak memory, and a key=value line for run.sh. With
// --links, lists instead the stems a fleeting vowel joins in the shipped texts, beyond the
// stemmer's own forms; with --results, what each query finds in the shipped texts (the queries
// given after it, or the table's), result by result, so that two builds can be compared.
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
#include <QSet>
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

// The whole run's peak: each piece of work below starts the process's peak afresh, to read its
// own, and this keeps the largest.
long g_runPeakKb = 0;

void restartPeak()
{
    g_runPeakKb = std::max(g_runPeakKb, peakResidentKb());
    BenchSupport::restartPeak();
}

long runPeakKb()
{
    return std::max(g_runPeakKb, peakResidentKb());
}

// A query pasted into the field, far beyond what the search takes of it: its time, and the
// memory it takes beyond what the process held before it.
struct Pasted {
    QString what;
    std::vector<double> samples;
    qsizetype found = 0;
    long moreKb = 0;
};

Pasted timePasted(const SearchIndex &index, const QString &what, const QString &query, int runs)
{
    restartPeak();
    const long before = BenchSupport::residentKb();
    Pasted pasted{what, {}, index.find(query).size(), 0};
    for (int i = 0; i < runs; ++i) {
        pasted.samples.push_back(timedMs([&] { index.find(query); }));
    }
    pasted.moreKb = peakResidentKb() - before;
    return pasted;
}

// The pasted queries' table; returns the slowest median.
double printPasted(const std::vector<Pasted> &all, double aimMs)
{
    double slowest = 0;
    for (const Pasted &each : all) {
        const double median = BenchSupport::percentile(each.samples, 0.5);
        slowest = std::max(slowest, median);
        // printf pads by bytes, and a Russian letter is two.
        std::printf(
            "%s %10.3f %10.3f %7.0f ms  %-7s %7.1f\n",
            qPrintable(
                QStringLiteral("%1 (%2 found)").arg(each.what).arg(each.found).leftJustified(48)),
            median, *std::max_element(each.samples.begin(), each.samples.end()), aimMs,
            median < aimMs ? "met" : "MISSED", each.moreKb / 1024.0);
    }
    return slowest;
}

// As many one-letter words as a paste may bring, а to я over and over: in a text of a word
// every two bytes each is found hundreds of times.
QString pastedShortWords()
{
    QString query;
    for (int i = 0; i < 8000; ++i) {
        query += QChar(char16_t(u'а' + i % 32)) + QStringLiteral(" ");
    }
    return query;
}

// The first words mostNewWords makes, as they stand in the first description.
QString pastedNewWords()
{
    QString query;
    for (qint64 n = 0; n < 6000; ++n) {
        qint64 rest = n;
        for (int letter = 0; letter < 4; ++letter) {
            query += QChar(char16_t(u'а' + rest % 32));
            rest /= 32;
        }
        query += u' ';
    }
    return query;
}

// Up to `count` distinct words of the texts, in the order they first stand, one space apart.
QString distinctWords(const QList<SearchText> &texts, int count)
{
    QStringList words;
    QSet<QString> seen;
    for (const SearchText &text : texts) {
        SearchWords::forEach(text.text, [&](int start, int length) {
            const QString word = text.text.mid(start, length);
            if (words.size() < count && !seen.contains(word)) {
                seen.insert(word);
                words << word;
            }
        });
    }
    return words.join(u' ');
}

struct Dearest {
    const char *what;
    std::vector<double> samples;
    long peakKb;
    Pasted pasted;
};

// Gathers and indexes the folder of `fileText`s, then pastes `query` into it.
Dearest timeDearest(const char *what, const std::function<QByteArray()> &fileText,
                    const QString &query)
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
    restartPeak();
    std::vector<double> samples;
    for (int i = 0; i < kDearestRuns; ++i) {
        samples.push_back(timedMs([&] { build(paths); }));
    }
    const long peakKb = peakResidentKb();
    const SearchIndex index = build(paths);
    return {what, samples, peakKb, timePasted(index, QString::fromUtf8(what), query, kDearestRuns)};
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

// Each result of the query as one line: where it lives, its passage and its marks.
void printResults(const SearchIndex &index, const QString &query)
{
    std::printf("%s\n", qPrintable(query));
    for (const SearchResult &result : index.find(query)) {
        QString marks;
        for (const SearchSpan &mark : result.marks) {
            marks += QStringLiteral(" %1+%2").arg(mark.start).arg(mark.length);
        }
        std::printf("  %d %s | %s |%s | %d+%d\n", result.index,
                    qPrintable(index.texts().at(result.index).place), qPrintable(result.passage),
                    qPrintable(marks), result.firstHit.start, result.firstHit.length);
    }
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
        {"two cards' names", QStringLiteral("письмо дом"), {}},
    };
    const QStringList arguments = application.arguments();
    if (const qsizetype results = arguments.indexOf(QStringLiteral("--results")); results > 0) {
        // The queries given after it, or the table's.
        const QStringList given = arguments.mid(results + 1);
        for (const QString &query : given) {
            printResults(index, query);
        }
        for (const Query &query : given.isEmpty() ? queries : std::vector<Query>{}) {
            printResults(index, query.text);
        }
        return 0;
    }
    double slowestQuery = 0;
    for (Query &query : queries) {
        query.found = index.find(query.text).size();
        for (int i = 0; i < kQueryRuns; ++i) {
            query.samples.push_back(timedMs([&] { index.find(query.text); }));
        }
        slowestQuery = std::max(slowestQuery, BenchSupport::percentile(query.samples, 0.5));
    }
    const long shippedPeakKb = peakResidentKb();
    // A page of text pasted into the field: thousands of words, of which the search takes its
    // first few dozen.
    const QString words = distinctWords(index.texts(), 6000);
    const std::vector<Pasted> pasted{
        timePasted(index,
                   QStringLiteral("%1 distinct words of the texts").arg(words.count(u' ') + 1),
                   words, kQueryRuns),
        timePasted(index, QStringLiteral("8000 × «и»"), QStringLiteral("и ").repeated(8000),
                   kQueryRuns),
    };

    qint64 next = 0;
    const std::vector<Dearest> dearest{
        timeDearest(
            "the memo's dearest, no word",
            [] { return BenchSupport::dearestText(TextFile::kMemoCapacity); }, words),
        timeDearest(
            "a word every two bytes", [] { return mostWords(TextFile::kMemoCapacity); },
            pastedShortWords()),
        timeDearest(
            "new words only", [&] { return mostNewWords(TextFile::kMemoCapacity, next); },
            pastedNewWords()),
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
    std::printf("\n%s %10s %10s %10s  %-7s %s\n", row(QStringLiteral("shipped folder, pasted")),
                "median ms", "max ms", "aim", "verdict", "more MB");
    const double slowestPasted = printPasted(pasted, kQueryAimMs);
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
    std::printf("\n%s %10s %10s %10s  %-7s %s\n",
                row(QStringLiteral("dearest folder, pasted (as above)")), "median ms", "max ms",
                "aim", "verdict", "more MB");
    std::vector<Pasted> dearestPasted;
    for (const Dearest &each : dearest) {
        dearestPasted.push_back(each.pasted);
    }
    const double slowestDearestPasted = printPasted(dearestPasted, kDearestAimMs);
    std::printf("\n%s\n", "more MB: the peak while the query ran, beyond what the process held "
                          "before it");
    std::printf("peak resident memory: %.1f MB over the shipped folder, %.1f MB in all\n",
                shippedPeakKb / 1024.0, runPeakKb() / 1024.0);
    std::printf("search_build_median_ms=%.2f search_query_median_max_ms=%.3f "
                "search_dearest_median_max_ms=%.1f search_pasted_median_max_ms=%.3f "
                "search_dearest_pasted_median_max_ms=%.1f search_peak_mb=%.1f\n",
                buildMedian, slowestQuery, dearestMedian, slowestPasted, slowestDearestPasted,
                runPeakKb() / 1024.0);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return BenchSupport::guarded("bench_search", run, argc, argv);
}
