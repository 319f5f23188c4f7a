// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// How long the Spread page takes from a press to its paint, against the bare decodes and reads
// it rests on. Two presses: «Разложить» on a square of nine (nine pictures decoded side by
// side, nine descriptions read, the reading built and set, one paint of what changed), and a
// card laid with Enter in the card field on a spread of eight (the page shows the whole spread
// afresh, so the work is the same nine). Each sample's floor is taken on the same nine cards
// right after it: the nine decodes side by side and the nine reads, nothing else. The aim is
// under 40 ms. Runs on the offscreen platform with the repository's data folder.
#include "BenchWindow.h"

#include "app/MainForm.h"
#include "core/TextFile.h"
#include "deck/CardNames.h"
#include "deck/DataPaths.h"
#include "deck/Spread.h"
#include "imaging/PictureLoader.h"
#include "pages/SpreadPage.h"
#include "reading/PlainText.h"
#include "reading/SpreadReading.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPageControl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QKeyEvent>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

using BenchSupport::timedMs;

constexpr int kWarmUp = 20;
constexpr int kDefaultPresses = 100;
constexpr int kSpreadPage = 4;

using BenchSupport::control;
using BenchSupport::percentile;

QString readDescription(const DataPaths &paths, int card)
{
    return TextFile::read(paths.cardDescription(card), TextFile::kMemoCapacity,
                          QStringLiteral("Text exceeds memo capacity"));
}

struct Series {
    const char *name;
    std::vector<double> samples;
    double median() const { return percentile(samples, 0.5); }
    double p90() const { return percentile(samples, 0.9); }
    double max() const { return *std::max_element(samples.begin(), samples.end()); }
};

void printRow(const Series &series)
{
    std::printf("%-52s %10.2f %10.2f %10.2f\n", series.name, series.median(), series.p90(),
                series.max());
}

void printRatio(const Series &program, const Series &floor)
{
    std::printf("%-52s %10.2f %10.2f\n", "  ratio", program.median() / floor.median(),
                program.p90() / floor.p90());
}

int run(int argc, char *argv[])
{
    BenchSupport::offscreenUnlessChosen();
    QApplication application(argc, argv);
    QStringList errors;
    TApplication::SetErrorDisplay([&errors](const QString &text) { errors.append(text); });
    const auto failOnErrors = [&errors](const char *when) {
        if (!errors.isEmpty()) {
            throw std::runtime_error(std::string("error while ") + when + ": " +
                                     errors.join(QStringLiteral(" | ")).toStdString());
        }
    };

    // bench_spread [presses]
    const int presses = argc > 1 ? std::max(10, std::atoi(argv[1])) : kDefaultPresses;

    TMainForm form([] { return QStringLiteral(TORIVAL_CARDS_DIR "/../"); });
    failOnErrors("creating the window");
    const DataPaths &paths = form.Paths();
    auto *page = control<SpreadPage>(form, "TabSheet6");
    auto *layouts = control<TComboBox>(form, "layoutComboBox");
    auto *field = control<TComboBox>(form, "spreadCards");
    auto *deal = control<TButton>(form, "dealButton");
    auto *remove = control<TButton>(form, "removeButton");
    auto *memo = control<TMemo>(form, "Memo2");
    form.Show();
    control<TPageControl>(form, "PageControl1")->SetActivePageIndex(kSpreadPage);
    BenchSupport::pick(form, "layoutComboBox",
                       int(layouts->Items().indexOf(QStringLiteral("Квадрат 3×3"))));
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
    }
    const int nine = Layout::square().places();
    if (!page->isVisible() || page->Shown().places() != nine) {
        throw std::runtime_error("the Spread page does not show a square of nine");
    }

    qint64 pictureBytes = 0;
    qint64 textBytes = 0;
    for (int n = 1; n <= kCardCount; ++n) {
        pictureBytes += QFileInfo(QFile::decodeName(paths.cardPicture(n).bytes())).size();
        textBytes += QFileInfo(QFile::decodeName(paths.cardDescription(n).bytes())).size();
    }

    volatile qsizetype sink = 0;
    // What the page cannot avoid for the cards it shows: their pictures decoded side by side,
    // as the page decodes them, and their descriptions read.
    const auto floor = [&](const QList<int> &cards) {
        QList<FilePath> files;
        for (const int card : cards) {
            files << paths.cardPicture(card);
        }
        for (const PictureLoader::Loaded &loaded : PictureLoader::loadAll(files)) {
            sink = sink + loaded.picture.width();
        }
        for (const int card : cards) {
            sink = sink + readDescription(paths, card).size();
        }
    };
    // After a handler the event loop paints what it left dirty, once; a synchronous repaint of
    // one control flushes the whole window's dirty area the same way.
    const auto pressDeal = [&] {
        deal->click();
        memo->repaint();
    };
    const auto pressEnter = [&] {
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QCoreApplication::sendEvent(field, &enter);
        memo->repaint();
    };
    // A fresh deal with its last card taken back: a spread of eight, the ninth in the field.
    const auto eightLaid = [&] {
        deal->click();
        const int ninth = page->Shown().cards().last();
        remove->click();
        field->setFocus();
        BenchSupport::pick(form, "spreadCards", ninth - 1);
        QCoreApplication::processEvents();
        return ninth;
    };

    Series dealt{"(a) the deal button on a square of nine + one paint", {}};
    Series dealtFloor{"(b) floor: nine decodes side by side + nine reads", {}};
    Series laid{"(c) Enter lays the ninth card on eight + one paint", {}};
    Series laidFloor{"(d) floor on the same nine cards", {}};
    for (int i = 0; i < kWarmUp + presses; ++i) {
        const bool counted = i >= kWarmUp;
        QCoreApplication::processEvents();
        const double a = timedMs(pressDeal);
        const QList<int> cards = page->Shown().cards();
        QCoreApplication::processEvents();
        const double b = timedMs([&] { floor(cards); });

        const int ninth = eightLaid();
        const double c = timedMs(pressEnter);
        if (page->Shown().cards().size() != nine || page->Shown().cards().last() != ninth) {
            throw std::runtime_error("Enter in the card field did not lay the ninth card");
        }
        const QList<int> now = page->Shown().cards();
        QCoreApplication::processEvents();
        const double d = timedMs([&] { floor(now); });
        if (counted) {
            dealt.samples.push_back(a);
            dealtFloor.samples.push_back(b);
            laid.samples.push_back(c);
            laidFloor.samples.push_back(d);
        }
    }
    failOnErrors("timing the page");

    // The deal taken apart, to show where its time goes.
    Series decode{"PictureLoader::loadAll, nine side by side", {}};
    Series read{"TextFile::read, nine descriptions", {}};
    Series build{"SpreadReading::build from the texts read", {}};
    Series set{"PlainText::of + Memo2->SetText", {}};
    Series paint{"a paint of the whole page", {}};
    for (int i = 0; i < presses; ++i) {
        deal->click();
        QCoreApplication::processEvents();
        const Spread spread = page->Shown();
        QList<FilePath> files;
        for (const int card : spread.cards()) {
            files << paths.cardPicture(card);
        }
        decode.samples.push_back(
            timedMs([&] { sink = sink + PictureLoader::loadAll(files).size(); }));
        QHash<int, QString> texts;
        read.samples.push_back(timedMs([&] {
            for (const int card : spread.cards()) {
                texts.insert(card, readDescription(paths, card));
            }
        }));
        Reading reading;
        build.samples.push_back(timedMs([&] {
            reading = SpreadReading::build(spread, [&](int card) { return texts.value(card); });
        }));
        set.samples.push_back(timedMs([&] { memo->SetText(PlainText::of(reading)); }));
        paint.samples.push_back(timedMs([&] { page->repaint(); }));
        QCoreApplication::processEvents();
    }
    failOnErrors("timing the steps");

    std::printf("bench_spread: %d presses each after %d warm-up, platform %s\n", presses, kWarmUp,
                qPrintable(QGuiApplication::platformName()));
    std::printf("pictures: %.1f KB on average; descriptions: %lld bytes on average\n\n",
                double(pictureBytes) / kCardCount / 1024.0,
                static_cast<long long>(textBytes / kCardCount));
    std::printf("%-52s %10s %10s %10s\n", "", "median ms", "p90 ms", "max ms");
    printRow(dealt);
    printRow(dealtFloor);
    printRatio(dealt, dealtFloor);
    printRow(laid);
    printRow(laidFloor);
    printRatio(laid, laidFloor);
    std::printf("\nwhere (a) goes, step by step:\n");
    double sum = 0;
    for (const Series *step : {&decode, &read, &build, &set, &paint}) {
        sum += step->median();
        std::printf("  ");
        printRow(*step);
    }
    std::printf("  %-50s %10.2f\n", "sum of step medians", sum);

    std::printf(
        "\nspread_deal_median_ms=%.2f spread_deal_p90_ms=%.2f spread_deal_floor_median_ms=%.2f "
        "spread_deal_floor_p90_ms=%.2f spread_lay_median_ms=%.2f spread_lay_p90_ms=%.2f "
        "spread_lay_floor_median_ms=%.2f spread_lay_floor_p90_ms=%.2f\n",
        dealt.median(), dealt.p90(), dealtFloor.median(), dealtFloor.p90(), laid.median(),
        laid.p90(), laidFloor.median(), laidFloor.p90());
    return sink < 0 ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return BenchSupport::guarded("bench_spread", run, argc, argv);
}
