// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// How long the journal page takes, in the whole window over a journal of 10,000 readings, from
// what the reader does to its paint: opening the page from the card page (every entry read and
// indexed, the list filled, the chart counted and drawn, one paint), under 50 ms; a key typed
// into its filter (the list refilled, one paint), under 5 ms for the slowest of several
// queries; «Этот год» chosen for the chart (the cards counted, the chart drawn), under 30 ms;
// and a reading kept from the spread page with «В дневник», new or updated, under 20 ms. Each
// verdict is on the median, the maximum printed beside it. Beside them, with no aim of their
// own: the first opening of a session, the filter's last letter taken back (the whole journal
// listed again), and the floors, what the journal's own code costs with nothing shown. The
// journal is not to be opened at start-up: a window that opened it fails the bench, as does an
// error shown. Runs on the offscreen platform with the repository's data folder, the journal
// in a folder of its own.
#include "BenchWindow.h"
#include "GeneratedJournal.h"

#include "app/MainForm.h"
#include "journal/Journal.h"
#include "journal/JournalDatabase.h"
#include "journal/JournalFilter.h"
#include "journal/JournalJson.h"
#include "pages/JournalPage.h"
#include "pages/SpreadPage.h"
#include "toolkit/TApplication.h"
#include "toolkit/TBarChart.h"
#include "toolkit/TButton.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TLabel.h"
#include "toolkit/TListBox.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPageControl.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using BenchSupport::control;
using BenchSupport::Series;
using BenchSupport::timedMs;

constexpr int kEntries = 10000;
constexpr int kYears = 30;
constexpr int kWarmUp = 10;
constexpr int kDefaultRounds = 60;
// The chart's periods, in the order of its list.
constexpr int kWholeJournal = 0;
constexpr int kThisYear = 2;

void printRow(const QString &name, const Series &series, double aimMs)
{
    BenchSupport::printRow(name, series, aimMs, 56, 3);
}

// A key typed into a control, as the keyboard delivers it.
void type(QWidget *control, int key, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(control, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(control, &release);
}

void settle()
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
    }
}

int run(int argc, char *argv[])
{
    BenchSupport::offscreenUnlessChosen();
    QApplication application(argc, argv);
    const BenchSupport::ShownErrors errorsShown;

    // bench_journal_page [rounds]
    const int rounds = argc > 1 ? std::max(10, std::atoi(argv[1])) : kDefaultRounds;

    // The page's clock stands late in a year, so that «Этот год» holds nearly a whole year's
    // readings, a few hundred, whatever the day the bench is run.
    const QDateTime now(QDate(QDate::currentDate().year() - 1, 12, 20), QTime(18, 30));
    QTemporaryDir folder;
    if (!folder.isValid()) {
        throw std::runtime_error("no temporary folder for the journal");
    }
    const FilePath file(folder.filePath(QStringLiteral("journal.sqlite")));
    {
        JournalDatabase database(file);
        Journal journal(database);
        GeneratedJournal generated(20270104);
        const Journal::Imported imported =
            journal.importJson(JournalJson::write(generated.entries(kEntries, now, kYears)));
        if (imported.added != kEntries) {
            throw std::runtime_error("the generated journal was not made whole");
        }
    }

    TMainForm form([] { return QStringLiteral(TORIVAL_CARDS_DIR "/../"); }, file);
    errorsShown.failIfAny("creating the window");
    auto *pages = control<TPageControl>(form, "PageControl1");
    auto *journalPage = control<JournalPage>(form, "TabSheet8");
    auto *filter = control<TEdit>(form, "journalFilter");
    auto *list = control<TListBox>(form, "journalList");
    auto *period = control<TComboBox>(form, "chartPeriod");
    auto *chart = control<TBarChart>(form, "cardChart");
    auto *spreadPage = control<SpreadPage>(form, "TabSheet6");
    auto *deal = control<TButton>(form, "dealButton");
    auto *save = control<TButton>(form, "journalButton");
    auto *question = control<TEdit>(form, "questionEdit");
    auto *notes = control<TMemo>(form, "notesMemo");
    auto *spreadState = control<TLabel>(form, "stateLabel");
    journalPage->CurrentTime = [now] { return now; };
    form.Show();
    settle();
    errorsShown.failIfAny("showing the window");
    // Start-up costs what it cost before there was a journal: the file is not even opened.
    if (form.JournalFile().state() != JournalDatabase::State::Closed) {
        throw std::runtime_error("the journal was opened at start-up");
    }

    const int cardPage = form.PageIndex(PageId::Cards);
    const int journalIndex = form.PageIndex(PageId::Journal);
    const int spreadIndex = form.PageIndex(PageId::Spread);

    // Opened from the card page with the filter empty: every entry listed. The first time in a
    // session the file is opened as well and the card of the day drawn; it is not counted
    // among the rest, only shown.
    Series opening;
    double firstOpening = 0;
    for (int i = 0; i < kWarmUp + rounds; ++i) {
        pages->SetActivePageIndex(cardPage);
        settle();
        const double ms = timedMs([&] {
            pages->SetActivePageIndex(journalIndex);
            list->repaint();
        });
        if (i == 0) {
            firstOpening = ms;
        } else if (i >= kWarmUp) {
            opening.samples.push_back(ms);
        }
    }
    errorsShown.failIfAny("opening the journal page");
    if (list->Count() != kEntries || chart->Bars().isEmpty()) {
        throw std::runtime_error("the opened page lists " + std::to_string(list->Count()) +
                                 " entries and a chart of " + std::to_string(chart->Bars().size()) +
                                 " cards");
    }
    settle();
    // What the page cannot do without when it opens: every entry read afresh, indexed for the
    // filter, and the whole journal's cards counted, with nothing shown.
    Series read;
    Series indexed;
    Series counted;
    for (int i = 0; i < kWarmUp + rounds; ++i) {
        JournalDatabase database(file);
        Journal journal(database);
        QList<JournalEntry> entries;
        const double reading = timedMs([&] { entries = journal.entries(); });
        const double indexing = timedMs([&] { const JournalFilter filter(entries); });
        const double counting = timedMs([&] { journal.cardCounts(QDateTime(), QDateTime()); });
        if (i >= kWarmUp) {
            read.samples.push_back(reading);
            indexed.samples.push_back(indexing);
            counted.samples.push_back(counting);
        }
    }

    std::printf("%s %10s %10s\n",
                QStringLiteral("journal of %1 entries; ms")
                    .arg(kEntries)
                    .leftJustified(56)
                    .toUtf8()
                    .constData(),
                "median", "max");
    printRow(QStringLiteral("opening the page, %1 listed + chart + one paint").arg(list->Count()),
             opening, 50);
    std::printf("%s %10.3f\n",
                QStringLiteral("  the first time, the file opened too")
                    .leftJustified(56)
                    .toUtf8()
                    .constData(),
                firstOpening);
    printRow(QStringLiteral("  floor: every entry read"), read, 0);
    printRow(QStringLiteral("  floor: indexed for the filter"), indexed, 0);
    printRow(QStringLiteral("  floor: the whole journal's cards counted"), counted, 0);

    // The filter over the same entries, for each key's floor: the query alone.
    JournalDatabase again(file);
    Journal reread(again);
    const JournalFilter bare(reread.entries());
    volatile qsizetype sink = 0;

    // The last letter of each query typed, the rest of it already in the field.
    const QStringList queries{
        // Another form of «деньги», «денег», «деньгами».
        QStringLiteral("деньгах"),
        QStringLiteral("письмо дорога"),
        // A card's name: every entry where it lies.
        QStringLiteral("Корабль"),
        QStringLiteral("вертолёт"),
        // One letter, a word of its own in many questions and notes.
        QStringLiteral("в"),
    };
    double worstKey = 0;
    for (const QString &query : queries) {
        Series typed;
        Series floor;
        for (int i = 0; i < kWarmUp + rounds; ++i) {
            filter->SetText(query.chopped(1));
            settle();
            const QString letter = query.right(1);
            const double ms = timedMs([&] {
                type(filter, int(letter.toUpper().at(0).unicode()), letter);
                list->repaint();
            });
            if (filter->Text() != query) {
                throw std::runtime_error("the key typed did not reach the field: " +
                                         filter->Text().toStdString());
            }
            const double alone = timedMs([&] { sink = sink + bare.find(query).size(); });
            if (i >= kWarmUp) {
                typed.samples.push_back(ms);
                floor.samples.push_back(alone);
            }
        }
        printRow(QStringLiteral("key: «%1», %2 found + paint").arg(query).arg(list->Count()), typed,
                 5);
        printRow(QStringLiteral("  floor: the query alone"), floor, 0);
        worstKey = std::max(worstKey, typed.median());
    }
    // The last letter taken back: the whole journal listed again.
    Series cleared;
    for (int i = 0; i < kWarmUp + rounds; ++i) {
        filter->SetText(QStringLiteral("в"));
        settle();
        const double ms = timedMs([&] {
            type(filter, Qt::Key_Backspace);
            list->repaint();
        });
        if (!filter->Text().isEmpty()) {
            throw std::runtime_error("Backspace did not empty the field");
        }
        if (i >= kWarmUp) {
            cleared.samples.push_back(ms);
        }
    }
    printRow(
        QStringLiteral("key: Backspace to an empty field, %1 listed + paint").arg(list->Count()),
        cleared, 0);
    errorsShown.failIfAny("typing in the filter");

    // «Этот год» chosen for the chart, the whole journal counted before it.
    Series year;
    for (int i = 0; i < kWarmUp + rounds; ++i) {
        BenchSupport::pick(form, "chartPeriod", kWholeJournal);
        settle();
        const double ms = timedMs([&] {
            BenchSupport::pick(form, "chartPeriod", kThisYear);
            chart->repaint();
        });
        if (i >= kWarmUp) {
            year.samples.push_back(ms);
        }
    }
    errorsShown.failIfAny("choosing the chart's period");
    int inYear = 0;
    for (const TBarChart::Bar &bar : chart->Bars()) {
        inYear += bar.value;
    }
    printRow(QStringLiteral("«Этот год» chosen: %1 cards of %2 + paint")
                 .arg(inYear)
                 .arg(chart->Bars().size()),
             year, 30);
    if (period->ItemIndex() != kThisYear || inYear == 0) {
        throw std::runtime_error("the chart counts no card for this year");
    }

    // A reading kept from the spread page: dealt afresh with a question typed, saved as a new
    // entry (the page asks, and the reader keeps both), then its notes written and saved again.
    spreadPage->AskSaveOver = [] { return SpreadPage::SaveOver::AsNew; };
    pages->SetActivePageIndex(spreadIndex);
    settle();
    Series added;
    Series updated;
    GeneratedJournal readings(20270105);
    for (int i = 0; i < kWarmUp + rounds; ++i) {
        const JournalEntry reading = readings.spread();
        deal->click();
        question->SetText(reading.question);
        notes->SetText(QString());
        settle();
        const double asNew = timedMs([&] {
            save->click();
            save->repaint();
        });
        if (spreadState->Caption() != QStringLiteral("Сохранено в дневник")) {
            throw std::runtime_error("the reading was not saved: " +
                                     spreadState->Caption().toStdString());
        }
        notes->SetText(reading.notes);
        settle();
        const double again = timedMs([&] {
            save->click();
            save->repaint();
        });
        if (spreadState->Caption() != QStringLiteral("Запись в дневнике обновлена")) {
            throw std::runtime_error("the reading was not updated: " +
                                     spreadState->Caption().toStdString());
        }
        if (i >= kWarmUp) {
            added.samples.push_back(asNew);
            updated.samples.push_back(again);
        }
    }
    errorsShown.failIfAny("saving from the spread page");
    const int saves = kWarmUp + rounds;
    {
        JournalDatabase database(file);
        Journal journal(database);
        if (journal.entries().size() != kEntries + saves) {
            throw std::runtime_error("the journal does not hold every reading saved");
        }
    }
    printRow(QStringLiteral("«В дневник»: a new reading + paint"), added, 20);
    printRow(QStringLiteral("«В дневник»: its notes saved again + paint"), updated, 20);

    std::printf("journal_page_closed_at_start=1 journal_page_open_median_ms=%.2f "
                "journal_page_first_open_ms=%.2f journal_page_key_median_max_ms=%.3f "
                "journal_page_clear_median_ms=%.2f journal_page_year_median_ms=%.2f "
                "journal_page_save_median_ms=%.2f\n",
                opening.median(), firstOpening, worstKey, cleared.median(), year.median(),
                std::max(added.median(), updated.median()));
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return BenchSupport::guarded("bench_journal_page", run, argc, argv);
}
