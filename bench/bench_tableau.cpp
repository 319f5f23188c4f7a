// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// How long the big tableau takes in the whole window, from what the reader does to its paint,
// in each of its layouts:
// - «Разложить»: the whole deck dealt, the 36 pictures decoded side by side, the descriptions
//   read, the reading built and set, the picked place read again with its marks, one paint of
//   what changed; under 60 ms. Its floor is taken on the same deal right after it: the 36
//   decodes side by side as the page makes them, and TableauReading::build reading each card's
//   description once, nothing shown; what the deal costs beyond that is the showing.
// - a click on a place's picture: the place's reading and its marks on the table, one paint;
//   under 16 ms. Its floor is TableauReading::place over the texts already read.
// - an arrow key moving the pick to the next place, the same work; under 16 ms.
// A round deals, then clicks a place and moves on from it with an arrow, so that every deal
// after the first reads a picked place too, as a reader's next deal does. Each verdict is on
// the median, the maximum printed beside it; the step-by-step medians of a deal show where its
// time goes. An error shown, or a press that does not do what it should, fails the bench. Runs
// on the offscreen platform with the repository's data folder, the journal in a folder of its
// own.
#include "BenchWindow.h"

#include "app/MainForm.h"
#include "core/TextFile.h"
#include "deck/DataPaths.h"
#include "deck/Spread.h"
#include "imaging/PictureLoader.h"
#include "pages/TableauPage.h"
#include "reading/TableauReading.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TImage.h"
#include "toolkit/TMemo.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using BenchSupport::click;
using BenchSupport::control;
using BenchSupport::Series;
using BenchSupport::timedMs;

constexpr int kWarmUp = 10;
constexpr int kDefaultRounds = 60;
constexpr double kDealAimMs = 60;
constexpr double kPickAimMs = 16;

void printRow(const QString &name, const Series &series, double aimMs)
{
    BenchSupport::printRow(name, series, aimMs, 58, 2);
}

// Counts the paints a control receives, so that each timed press is seen to end in one.
class PaintCounter : public QObject {
public:
    explicit PaintCounter(QWidget *watched) : QObject(watched)
    {
        watched->installEventFilter(this);
    }
    int paints = 0;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        return QObject::eventFilter(watched, event);
    }
};

// A key pressed and let go on a control, as the keyboard delivers it.
void type(QWidget *target, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

void settle()
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
    }
}

// What a layout's rows are called in the results line.
const char *layoutKey(const Layout &layout)
{
    return layout == Layout::tableau9x4() ? "9x4" : "8x4";
}

struct Results {
    QString layout;
    const char *key = nullptr;
    Series deal;
    Series dealFloor;
    Series clicked;
    Series clickFloor;
    Series arrow;
    // The deal taken apart.
    Series handler;
    Series firstPaint;
    Series decode;
    Series read;
    Series build;
    Series place;
    Series paint;
};

int run(int argc, char *argv[])
{
    BenchSupport::offscreenUnlessChosen();
    QApplication application(argc, argv);
    const BenchSupport::ShownErrors errorsShown;

    // bench_tableau [rounds]
    const int rounds = argc > 1 ? std::max(10, std::atoi(argv[1])) : kDefaultRounds;

    QTemporaryDir journal;
    if (!journal.isValid()) {
        throw std::runtime_error("no temporary folder for the journal");
    }
    TMainForm form([] { return QStringLiteral(TORIVAL_CARDS_DIR "/../"); },
                   FilePath(journal.filePath(QStringLiteral("journal.sqlite"))));
    errorsShown.failIfAny("creating the window");
    const DataPaths &paths = form.Paths();
    auto *page = control<TableauPage>(form, "TabSheet9");
    auto *layouts = control<TComboBox>(form, "tableauLayout");
    auto *deal = control<TButton>(form, "tableauDealButton");
    auto *reading = control<TMemo>(form, "tableauReading");
    QList<TImage *> places;
    for (int n = 1; n <= kCardCount; ++n) {
        places << control<TImage>(form, qPrintable(QStringLiteral("tableauPlace%1Image").arg(n)));
    }
    form.Show();
    form.activateWindow();
    form.ShowPage(PageId::Tableau);
    settle();
    errorsShown.failIfAny("showing the page");
    if (!page->isVisible()) {
        throw std::runtime_error("the big tableau is not in front");
    }
    auto *paints = new PaintCounter(reading->viewport());

    // The event loop, after a handler, runs what it posted (the window's update among it) and
    // paints what was left dirty, once. A press whose paint did not come in that way is painted
    // at once by a synchronous repaint, which flushes the whole window's dirty area.
    const auto shown = [&](const std::function<void()> &press) {
        paints->paints = 0;
        const double ms = timedMs([&] {
            press();
            QCoreApplication::processEvents();
            if (paints->paints == 0) {
                reading->repaint();
            }
        });
        if (paints->paints != 1) {
            throw std::runtime_error("a press painted the reading " +
                                     std::to_string(paints->paints) + " times");
        }
        return ms;
    };

    volatile qsizetype sink = 0;
    // The descriptions as the page reads them for a showing: each card's once. The repository's
    // are all readable; one that is not fails the bench.
    const auto reader = [&paths](QHash<int, std::optional<QString>> &texts) {
        return [&paths, &texts](int card) -> std::optional<QString> {
            const auto known = texts.constFind(card);
            if (known != texts.constEnd()) {
                return *known;
            }
            return *texts.insert(card, TextFile::readMemoText(paths.cardDescription(card)));
        };
    };
    const auto files = [&paths](const Spread &spread) {
        QList<FilePath> pictures;
        for (const int card : spread.cards()) {
            pictures << paths.cardPicture(card);
        }
        return pictures;
    };

    std::vector<Results> results;
    for (const Layout &layout : {Layout::tableau9x4(), Layout::tableau8x4and4()}) {
        BenchSupport::pick(form, "tableauLayout", int(layouts->Items().indexOf(layout.name())));
        settle();
        if (!(page->Shown().layout() == layout)) {
            throw std::runtime_error("the page does not lay " + layout.name().toStdString());
        }
        Results row;
        row.layout = layout.name();
        row.key = layoutKey(layout);
        for (int i = 0; i < kWarmUp + rounds; ++i) {
            const bool counted = i >= kWarmUp;
            settle();
            const double dealt = shown([&] { deal->click(); });
            const Spread spread = page->Shown();
            if (spread.cards().size() != kCardCount || !page->Dealt()) {
                throw std::runtime_error("«Разложить» did not deal the whole deck");
            }
            settle();
            const double dealtFloor = timedMs([&] {
                for (const PictureLoader::Loaded &loaded : PictureLoader::loadAll(files(spread))) {
                    sink = sink + loaded.picture.width();
                }
                QHash<int, std::optional<QString>> texts;
                sink = sink + TableauReading::build(spread, page->Significator(), reader(texts))
                                  .sections.size();
            });

            // Each round another place, so that every place of the table is clicked.
            const int target = (i * 7 + 3) % kCardCount;
            settle();
            const double clicked = shown([&] { click(places.at(target)); });
            if (page->Picked() != target) {
                throw std::runtime_error("a click on place " + std::to_string(target + 1) +
                                         " did not pick it");
            }
            QHash<int, std::optional<QString>> texts;
            const auto described = reader(texts);
            sink = sink +
                   TableauReading::build(spread, page->Significator(), described).sections.size();
            const double clickFloor = timedMs([&] {
                sink = sink + TableauReading::place(spread, target, described).marks.row.size();
            });

            // On along the row, back at its end.
            const Layout::Cell at = layout.cell(target);
            const int right = layout.placeAt(at.row, at.column + 1);
            const int key = right >= 0 ? Qt::Key_Right : Qt::Key_Left;
            const int next = right >= 0 ? right : layout.placeAt(at.row, at.column - 1);
            settle();
            const double arrow = shown([&] { type(places.at(target), key); });
            if (page->Picked() != next) {
                throw std::runtime_error("an arrow from place " + std::to_string(target + 1) +
                                         " did not move the pick to " + std::to_string(next + 1));
            }
            if (counted) {
                row.deal.samples.push_back(dealt);
                row.dealFloor.samples.push_back(dealtFloor);
                row.clicked.samples.push_back(clicked);
                row.clickFloor.samples.push_back(clickFloor);
                row.arrow.samples.push_back(arrow);
            }
        }
        errorsShown.failIfAny("timing the page");

        // A deal taken apart, on the deal the page shows, to show where its time goes.
        for (int i = 0; i < rounds; ++i) {
            settle();
            row.handler.samples.push_back(timedMs([&] { deal->click(); }));
            row.firstPaint.samples.push_back(timedMs([&] { QCoreApplication::processEvents(); }));
            settle();
            const Spread spread = page->Shown();
            const QList<FilePath> pictures = files(spread);
            row.decode.samples.push_back(
                timedMs([&] { sink = sink + PictureLoader::loadAll(pictures).size(); }));
            QHash<int, std::optional<QString>> texts;
            const auto described = reader(texts);
            row.read.samples.push_back(timedMs([&] {
                for (const int card : spread.cards()) {
                    sink = sink + described(card).value_or(QString()).size();
                }
            }));
            row.build.samples.push_back(timedMs([&] {
                sink =
                    sink +
                    TableauReading::build(spread, page->Significator(), described).sections.size();
            }));
            row.place.samples.push_back(timedMs([&] {
                sink = sink +
                       TableauReading::place(spread, page->Picked(), described).marks.row.size();
            }));
            row.paint.samples.push_back(timedMs([&] { page->repaint(); }));
        }
        errorsShown.failIfAny("timing the steps");
        results.push_back(row);
    }

    std::printf("bench_tableau: %d rounds each after %d warm-up, platform %s, page %d x %d, "
                "a place's picture %d x %d\n\n",
                rounds, kWarmUp, qPrintable(QGuiApplication::platformName()), page->width(),
                page->height(), places.first()->width(), places.first()->height());
    std::printf("%s %10s %10s\n", QStringLiteral("ms").leftJustified(58).toUtf8().constData(),
                "median", "max");
    for (const Results &row : results) {
        std::printf("«%s»\n", row.layout.toUtf8().constData());
        printRow(QStringLiteral("(a) «Разложить»: 36 decoded, read, built, one paint"), row.deal,
                 kDealAimMs);
        printRow(QStringLiteral("(b) floor: 36 decodes side by side + build with reads"),
                 row.dealFloor, 0);
        std::printf("%s %10.2f\n",
                    QStringLiteral("    (a) − (b): what showing costs")
                        .leftJustified(58)
                        .toUtf8()
                        .constData(),
                    row.deal.median() - row.dealFloor.median());
        printRow(QStringLiteral("(c) a click on a place: its reading, marks, one paint"),
                 row.clicked, kPickAimMs);
        printRow(QStringLiteral("(d) floor: TableauReading::place, texts read"), row.clickFloor, 0);
        printRow(QStringLiteral("(e) an arrow key moves the pick, one paint"), row.arrow,
                 kPickAimMs);
        std::printf("    where (a) goes, step by step:\n");
        const double sum = row.handler.median() + row.firstPaint.median();
        const std::pair<const char *, const Series *> steps[] = {
            {"the handler alone (the deal button's click)", &row.handler},
            {"the paint after it, each box drawing anew", &row.firstPaint},
            {"PictureLoader::loadAll, 36 side by side", &row.decode},
            {"TextFile::readMemoText, 36 descriptions", &row.read},
            {"TableauReading::build, texts read", &row.build},
            {"TableauReading::place, the picked place", &row.place},
            {"the page painted again, nothing new", &row.paint},
        };
        for (const auto &[name, series] : steps) {
            printRow(QStringLiteral("      ") + QString::fromLatin1(name), *series, 0);
        }
        std::printf("%s %10.2f\n",
                    QStringLiteral("      the handler and its paint, summed")
                        .leftJustified(58)
                        .toUtf8()
                        .constData(),
                    sum);
    }

    std::printf("\n");
    for (const Results &row : results) {
        const auto field = [&row](const char *name, double value) {
            std::printf("tableau_%s_%s_ms=%.2f ", name, row.key, value);
        };
        field("deal_median", row.deal.median());
        field("deal_max", row.deal.max());
        field("deal_floor_median", row.dealFloor.median());
        field("deal_floor_max", row.dealFloor.max());
        field("click_median", row.clicked.median());
        field("click_max", row.clicked.max());
        field("key_median", row.arrow.median());
        field("key_max", row.arrow.max());
        std::printf("\n");
    }
    return sink < 0 ? 1 : 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return BenchSupport::guarded("bench_tableau", run, argc, argv);
}
