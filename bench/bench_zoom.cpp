// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// How long a change of zoom keeps the window still: the whole window re-laid at the new factor
// and painted once, for each page in front, with something picked on every page (the four-card
// combination on the Triads page, a square of nine on the Spread page, the whole deck dealt on the
// big tableau with a place picked). The aim is under 50 ms for every page. Runs on the offscreen
// platform, on a screen large enough for 200 % (run.sh hands it the tests' screen description).
#include "BenchWindow.h"

#include "app/MainForm.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TPageControl.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <stdexcept>
#include <vector>

namespace {

constexpr int kRounds = 20;
// Each step changes the zoom: up, further up, down past the design, back.
constexpr double kCycle[] = {1.5, 2.0, 0.8, 1.0, 1.25, 1.75, 0.9, 1.1};

using BenchSupport::control;
using BenchSupport::percentile;
using BenchSupport::pick;

int run(int argc, char *argv[])
{
    BenchSupport::offscreenUnlessChosen();
    QApplication application(argc, argv);
    QStringList errors;
    TApplication::SetErrorDisplay([&errors](const QString &text) { errors.append(text); });

    TMainForm form([] { return QStringLiteral(TORIVAL_CARDS_DIR "/../"); });
    auto *pages = control<TPageControl>(form, "PageControl1");
    form.Show();
    QCoreApplication::processEvents();
    pages->SetActivePageIndex(1);
    pick(form, "cards", 14);
    pages->SetActivePageIndex(2);
    pick(form, "Sel1", 3);
    pick(form, "Sel2", 17);
    pages->SetActivePageIndex(3);
    pick(form, "triadasComboBox", 67);
    // A square of nine dealt on the Spread page: its most pictures and longest reading.
    pages->SetActivePageIndex(4);
    const QStringList layouts = control<TComboBox>(form, "layoutComboBox")->Items();
    pick(form, "layoutComboBox", int(layouts.indexOf(QStringLiteral("Квадрат 3×3"))));
    control<TButton>(form, "dealButton")->click();
    // The whole deck on the big tableau, a place in its middle picked: 36 pictures and marks.
    pages->SetActivePageIndex(form.PageIndex(PageId::Tableau));
    control<TButton>(form, "tableauDealButton")->click();
    BenchSupport::click(control<QWidget>(form, "tableauPlace14Image"));
    // The results for «деньги» on the Search page, typed into its field.
    pages->SetActivePageIndex(form.PageIndex(PageId::Search));
    for (const QChar letter : QStringLiteral("деньги")) {
        QCoreApplication::postEvent(control<TEdit>(form, "searchEdit"),
                                    new QKeyEvent(QEvent::KeyPress, letter.toUpper().unicode(),
                                                  Qt::NoModifier, QString(letter)));
    }
    QCoreApplication::processEvents();
    if (control<TEdit>(form, "searchEdit")->Text() != QStringLiteral("деньги")) {
        throw std::runtime_error("the search field did not take the typed word");
    }
    if (!errors.isEmpty()) {
        throw std::runtime_error(errors.join(u' ').toStdString());
    }
    form.SetZoom(2.0);
    if (form.ZoomFactor() != 2.0) {
        throw std::runtime_error("the screen is too small for 200 %");
    }

    std::printf("bench_zoom: %d changes of zoom a page, platform %s\n\n", kRounds * 8,
                qPrintable(QGuiApplication::platformName()));
    const char *const names[] = {
        "introduction", "card meanings", "pair combinations", "triads", "spread",
        "big tableau",  "search",        "journal",           "study",  "about"};
    if (pages->PageCount() != int(std::size(names))) {
        throw std::runtime_error("the window has another number of pages than this program names");
    }
    std::printf("%-32s %10s %10s %10s\n", "page in front", "median ms", "p90 ms", "max ms");
    double worst = 0;
    for (int page = 0; page < pages->PageCount(); ++page) {
        pages->SetActivePageIndex(page);
        form.SetZoom(1.0);
        form.repaint();
        QCoreApplication::processEvents();
        std::vector<double> samples;
        for (int round = 0; round < kRounds; ++round) {
            for (const double factor : kCycle) {
                QElapsedTimer timer;
                timer.start();
                form.SetZoom(factor);
                form.repaint();
                // What the change posted (layouts, resizes of the hidden pages' views) is
                // part of it.
                QCoreApplication::processEvents();
                samples.push_back(double(timer.nsecsElapsed()) / 1e6);
            }
        }
        const double max = *std::max_element(samples.begin(), samples.end());
        worst = std::max(worst, max);
        std::printf("%-32s %10.1f %10.1f %10.1f\n", names[page], percentile(samples, 0.5),
                    percentile(samples, 0.9), max);
    }
    std::printf("\nzoom_max_ms=%.1f\n", worst);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return BenchSupport::guarded("bench_zoom", run, argc, argv);
}
