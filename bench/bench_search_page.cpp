// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// How long the Search page takes, in the whole window, from what the user does to its paint:
// opening the page (every text gathered afresh from the data folder and indexed, the query run
// again, one paint) and a key typed into the field (the query run over every text, the list
// refilled, one paint). Each keystroke's floor is the bare query on the same index, so the
// difference is what showing the results costs. A page of text pasted into the field is a
// keystroke too: the search takes its first words. The aims: under 30 ms to open, under 5 ms a
// keystroke or a paste. Runs on the offscreen platform with the repository's data folder.
#include "BenchWindow.h"

#include "app/MainForm.h"
#include "deck/DataPaths.h"
#include "search/SearchIndex.h"
#include "search/SearchTexts.h"
#include "search/SearchWords.h"
#include "toolkit/TApplication.h"
#include "toolkit/TEdit.h"
#include "toolkit/TListBox.h"
#include "toolkit/TPageControl.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QSet>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using BenchSupport::timedMs;

constexpr int kWarmUp = 10;
constexpr int kDefaultRounds = 60;

using BenchSupport::control;
using BenchSupport::Series;

void printRow(const char *name, const Series &series)
{
    std::printf("%-44s %10.3f %10.3f\n", name, series.median(), series.max());
}

int run(int argc, char *argv[])
{
    BenchSupport::offscreenUnlessChosen();
    QApplication application(argc, argv);
    QStringList errors;
    TApplication::SetErrorDisplay([&errors](const QString &text) { errors.append(text); });

    // bench_search_page [rounds]
    const int rounds = argc > 1 ? std::max(10, std::atoi(argv[1])) : kDefaultRounds;

    TMainForm form([] { return QStringLiteral(TORIVAL_CARDS_DIR "/../"); });
    auto *pages = control<TPageControl>(form, "PageControl1");
    auto *field = control<TEdit>(form, "searchEdit");
    auto *list = control<TListBox>(form, "resultsList");
    const int searchPage = form.PageIndex(PageId::Search);
    const int cardPage = form.PageIndex(PageId::Cards);
    form.Show();
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
    }

    // Opening the page from the card page, with a query in the field that it runs again.
    Series opening;
    pages->SetActivePageIndex(searchPage);
    field->SetText(QStringLiteral("деньги"));
    for (int i = 0; i < kWarmUp + rounds; ++i) {
        pages->SetActivePageIndex(cardPage);
        QCoreApplication::processEvents();
        const double ms = timedMs([&] {
            pages->SetActivePageIndex(searchPage);
            list->repaint();
        });
        if (i >= kWarmUp) {
            opening.samples.push_back(ms);
        }
    }
    if (list->Count() == 0) {
        throw std::runtime_error("the opened page lists nothing for «деньги»");
    }

    // The index the page built, for the floor.
    const SearchIndex index(SearchTexts::gather(form.Paths()).texts);
    volatile qsizetype sink = 0;

    const QStringList queries = {QStringLiteral("деньги"), QStringLiteral("дорога работа"),
                                 QStringLiteral("новости из дома"), QStringLiteral("а"),
                                 // Nearly every text: the list at its longest.
                                 QStringLiteral("в")};
    std::printf("%-44s %10s %10s\n", "ms", "median", "max");
    printRow("opening the page, query «деньги» + one paint", opening);
    double worstKey = 0;
    for (const QString &query : queries) {
        Series typed;
        Series floor;
        for (int i = 0; i < kWarmUp + rounds; ++i) {
            // The query but its last letter in the field; the last letter typed is timed.
            field->SetText(query.chopped(1));
            QCoreApplication::processEvents();
            const double ms = timedMs([&] {
                const QString letter = query.right(1);
                QKeyEvent press(QEvent::KeyPress, int(letter.toUpper().at(0).unicode()),
                                Qt::NoModifier, letter);
                QCoreApplication::sendEvent(field, &press);
                list->repaint();
            });
            if (field->Text() != query) {
                throw std::runtime_error("the key typed did not reach the field: " +
                                         field->Text().toStdString());
            }
            const double bare = timedMs([&] { sink = sink + index.find(query).size(); });
            if (i >= kWarmUp) {
                typed.samples.push_back(ms);
                floor.samples.push_back(bare);
            }
        }
        const QByteArray name = QStringLiteral("key: «%1», %2 results + paint")
                                    .arg(query)
                                    .arg(index.find(query).size())
                                    .toUtf8();
        printRow(name.constData(), typed);
        printRow("  floor: the query alone", floor);
        worstKey = std::max(worstKey, typed.median());
    }

    // A page of text pasted over the field's text, Ctrl+V: thousands of words, of which the
    // search takes the first few dozen. The memory is the peak while it was pasted, beyond
    // what the window held before.
    QStringList distinct;
    QSet<QString> seen;
    for (const SearchText &text : index.texts()) {
        SearchWords::forEach(text.text, [&](int start, int length) {
            const QString word = text.text.mid(start, length);
            if (distinct.size() < 6000 && !seen.contains(word)) {
                seen.insert(word);
                distinct << word;
            }
        });
    }
    const std::vector<std::pair<QString, QString>> pastes{
        {QStringLiteral("paste: %1 distinct words").arg(distinct.size()), distinct.join(u' ')},
        {QStringLiteral("paste: 8000 × «и»"), QStringLiteral("и ").repeated(8000)},
    };
    double worstPaste = 0;
    for (const auto &[what, text] : pastes) {
        Series pasted;
        QGuiApplication::clipboard()->setText(text);
        BenchSupport::restartPeak();
        const long before = BenchSupport::residentKb();
        for (int i = 0; i < kWarmUp + rounds; ++i) {
            field->SetText(QStringLiteral("деньги"));
            field->SelectAll();
            QCoreApplication::processEvents();
            const double ms = timedMs([&] {
                QKeyEvent press(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier);
                QCoreApplication::sendEvent(field, &press);
                list->repaint();
            });
            // The field holds as many characters as a line edit does, and no more.
            if (field->Text() != text.left(field->maxLength())) {
                throw std::runtime_error("the paste did not reach the field");
            }
            if (i >= kWarmUp) {
                pasted.samples.push_back(ms);
            }
        }
        const QByteArray name = QStringLiteral("%1, %2 results + paint")
                                    .arg(what)
                                    .arg(index.find(text.left(field->maxLength())).size())
                                    .toUtf8();
        printRow(name.constData(), pasted);
        std::printf("  peak memory beyond what the window held: %.1f MB\n",
                    (BenchSupport::peakResidentKb() - before) / 1024.0);
        worstPaste = std::max(worstPaste, pasted.median());
    }
    if (!errors.isEmpty()) {
        throw std::runtime_error("error shown: " + errors.join(u" | ").toStdString());
    }
    std::printf("search_page_open_median_ms=%.2f search_page_key_median_max_ms=%.3f "
                "search_page_paste_median_max_ms=%.3f\n",
                opening.median(), worstKey, worstPaste);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return BenchSupport::guarded("bench_search_page", run, argc, argv);
}
