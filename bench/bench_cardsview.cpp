// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// How long the Card meanings page takes to show a card, against the bare decode of its
// picture and read of its description that the page cannot avoid. What lies between the two
// is the page's own overhead: handing the picture to the box, laying out the text and
// painting both. The program runs on the offscreen platform so that no display is needed
// and the paint is pure CPU work. The data is the repository's own data folder.
#include "BenchWindow.h"

#include "app/MainForm.h"
#include "core/TextFile.h"
#include "deck/CardNames.h"
#include "deck/DataPaths.h"
#include "imaging/PictureLoader.h"
#include "pages/CardMeaningsPage.h"
#include "toolkit/TApplication.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPageControl.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kWarmUp = 36;
constexpr int kDefaultIterations = 300;

// The folder that holds the repository's "cards".
const QString kFolder = QStringLiteral(TORIVAL_CARDS_DIR "/../");

QStringList g_errors;

[[noreturn]] void die(const QString &message)
{
    throw std::runtime_error(message.toStdString());
}

void failOnErrors(const char *when)
{
    if (!g_errors.isEmpty()) {
        die(QStringLiteral("error while %1: %2")
                .arg(QString::fromLatin1(when), g_errors.join(QStringLiteral(" | "))));
    }
}

// A line that tells what data the run used.
QString describeData(const DataPaths &paths)
{
    qint64 pictureBytes = 0;
    qint64 textBytes = 0;
    for (int n = 1; n <= kCardCount; ++n) {
        pictureBytes += QFileInfo(QFile::decodeName(paths.cardPicture(n).bytes())).size();
        textBytes += QFileInfo(QFile::decodeName(paths.cardDescription(n).bytes())).size();
    }
    return QStringLiteral("pictures: %1 KB on average; descriptions: %2 bytes on average")
        .arg(double(pictureBytes) / kCardCount / 1024.0, 0, 'f', 1)
        .arg(textBytes / kCardCount);
}

using BenchSupport::control;
using BenchSupport::percentile;

using Clock = std::chrono::steady_clock;

double microseconds(Clock::duration d)
{
    return std::chrono::duration<double, std::micro>(d).count();
}

// Events the timed work posted (deferred repaints, scroll bar updates) are delivered
// between samples, so that no sample pays for its predecessor.
void settle()
{
    QCoreApplication::processEvents();
}

// Times each step of `steps` once per card, over `iterations` cards; samples[s] gets step
// s's times. With `apart`, each step is a separate sample of its own: `prepare[s]`, if given,
// sets the window up for it first, and the events it posted are delivered before the next;
// all of that outside the timing. Without, the steps of one card run back to back, as the
// page runs them, and only the card's end delivers what they posted. Taking the samples of
// all steps card by card, rather than one step after another, spreads any drift of the
// machine's speed evenly over them.
std::vector<std::vector<double>> timeSteps(int iterations,
                                           const std::vector<std::function<void(int)>> &steps,
                                           bool apart,
                                           const std::vector<std::function<void()>> &prepare = {},
                                           std::vector<double> *deferred = nullptr)
{
    std::vector<std::vector<double>> samples(steps.size());
    for (int i = 0; i < iterations; ++i) {
        const int n = i % kCardCount + 1;
        for (size_t s = 0; s < steps.size(); ++s) {
            if (apart && s < prepare.size() && prepare[s]) {
                prepare[s]();
                settle();
            }
            const Clock::time_point start = Clock::now();
            steps[s](n);
            samples[s].push_back(microseconds(Clock::now() - start));
            if (apart || s + 1 == steps.size()) {
                const Clock::time_point later = Clock::now();
                settle();
                if (deferred && s == 0) {
                    deferred->push_back(microseconds(Clock::now() - later));
                }
            }
        }
    }
    return samples;
}

int run(int argc, char *argv[])
{
    BenchSupport::offscreenUnlessChosen();
    QApplication application(argc, argv);
    TApplication::SetErrorDisplay([](const QString &text) { g_errors.append(text); });

    // bench_cardsview [iterations] [--page-only] [--zoom <factor>]; --page-only runs the page's
    // work alone, for a profiler to look at without the comparisons around it; --zoom shows the
    // window at that zoom (the screen must be large enough for it).
    int iterations = kDefaultIterations;
    bool pageOnly = false;
    double zoom = 1.0;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--page-only") == 0) {
            pageOnly = true;
        } else if (qstrcmp(argv[i], "--zoom") == 0 && i + 1 < argc) {
            zoom = std::atof(argv[++i]);
        } else {
            iterations = std::max(kCardCount, std::atoi(argv[i]));
        }
    }

    TMainForm form([] { return kFolder; });
    failOnErrors("creating the window");
    const DataPaths &paths = form.Paths();
    const QString data = describeData(paths);
    auto *page = control<CardMeaningsPage>(form, "TabSheet2");
    auto *karta = control<TImage>(form, "karta");
    auto *cardname = control<TLabel>(form, "cardname");
    auto *memo = control<TMemo>(form, "Memo1");
    form.Show();
    form.SetZoom(zoom);
    if (form.ZoomFactor() != zoom) {
        die(QStringLiteral("the screen is too small for a zoom of %1").arg(zoom));
    }
    // The Card meanings page must be in front, or its controls would not paint at all.
    control<TPageControl>(form, "PageControl1")->SetActivePageIndex(1);
    for (int i = 0; i < 10; ++i) {
        settle();
    }
    if (!karta->isVisible() || !memo->isVisible()) {
        die(QStringLiteral("the Card meanings page is not showing"));
    }

    volatile qsizetype sink = 0;
    // After a handler the event loop paints what it left dirty, once. A synchronous repaint
    // of one control flushes the whole window's dirty area the same way.
    const auto cardsview = [&](int n) {
        page->cardsview(n);
        karta->repaint();
    };
    const auto bare = [&sink, &paths](int n) {
        const QImage picture = PictureLoader::load(paths.cardPicture(n));
        const QString text = TextFile::read(paths.cardDescription(n), TextFile::kMemoCapacity,
                                            QStringLiteral("Text exceeds memo capacity"));
        sink = sink + picture.width() + text.size();
    };

    if (pageOnly) {
        const std::vector<double> page = timeSteps(kWarmUp + iterations, {cardsview}, true)[0];
        failOnErrors("timing the page");
        std::printf("cardsview_median_us=%.0f cardsview_p90_us=%.0f\n", percentile(page, 0.5),
                    percentile(page, 0.9));
        return 0;
    }

    const std::vector<std::function<void(int)>> views = {cardsview, bare};
    timeSteps(kWarmUp, views, true);
    failOnErrors("warming up");
    std::vector<double> deferred;
    const std::vector<std::vector<double>> main = timeSteps(iterations, views, true, {}, &deferred);
    failOnErrors("timing the page");
    settle();
    if (karta->Picture().isNull()) {
        die(QStringLiteral("the picture box does not hold the card"));
    }

    // The same work taken apart, to show where the page's time goes.
    QImage loaded;
    QString read;
    const std::vector<std::function<void(int)>> parts = {
        [&](int n) { loaded = PictureLoader::load(paths.cardPicture(n)); },
        [&](int) { karta->SetPicture(loaded); },
        [&](int n) { cardname->SetCaption(cardName(n)); },
        [&](int n) {
            read = TextFile::read(paths.cardDescription(n), TextFile::kMemoCapacity,
                                  QStringLiteral("Text exceeds memo capacity"));
        },
        [&](int) { memo->SetText(read); },
        [&](int) { karta->repaint(); },
    };
    const char *const partNames[] = {
        "PictureLoader::load (decode)",
        "karta->SetPicture",
        "cardname->SetCaption",
        "TextFile::read",
        "Memo1->SetText",
        "one paint of what changed",
    };
    // A repaint paints whatever the steps before it left dirty in the window, so the steps
    // of a card run back to back in the page's order.
    timeSteps(kWarmUp, parts, false);
    const std::vector<std::vector<double>> split = timeSteps(iterations, parts, false);
    failOnErrors("timing the steps");

    const double aMedian = percentile(main[0], 0.5);
    const double aP90 = percentile(main[0], 0.9);
    const double bMedian = percentile(main[1], 0.5);
    const double bP90 = percentile(main[1], 0.9);

    std::printf("bench_cardsview: %d cards after %d warm-up, platform %s, zoom %.0f %%\n",
                iterations, kWarmUp, qPrintable(QGuiApplication::platformName()), zoom * 100);
    std::printf("%s\n\n", qPrintable(data));
    std::printf("%-48s %10s %10s\n", "", "median us", "p90 us");
    std::printf("%-48s %10.0f %10.0f\n", "(a) cardsview(n) + one paint", aMedian, aP90);
    std::printf("%-48s %10.0f %10.0f\n", "(b) PictureLoader::load + TextFile::read", bMedian, bP90);
    std::printf("%-48s %10.2f %10.2f\n", "ratio (a)/(b)", aMedian / bMedian, aP90 / bP90);
    std::printf("%-48s %10.0f %10.0f\n", "deferred events after (a), not in (a)",
                percentile(deferred, 0.5), percentile(deferred, 0.9));

    std::printf("\nwhere (a) goes, step by step:\n");
    double sum = 0;
    for (size_t s = 0; s < split.size(); ++s) {
        const double median = percentile(split[s], 0.5);
        sum += median;
        std::printf("  %-46s %10.0f %10.0f\n", partNames[s], median, percentile(split[s], 0.9));
    }
    std::printf("  %-46s %10.0f\n", "sum of step medians", sum);

    std::printf("\ncardsview_median_us=%.0f cardsview_p90_us=%.0f bare_median_us=%.0f "
                "bare_p90_us=%.0f\n",
                aMedian, aP90, bMedian, bP90);
    return sink < 0 ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return BenchSupport::guarded("bench_cardsview", run, argc, argv);
}
