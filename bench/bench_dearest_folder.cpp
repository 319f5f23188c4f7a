// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The dearest data folder the bounds admit, action by action: every picture the dearest GIF
// within the picture bounds, the introduction and every description the dearest text within a
// memo's capacity, the card list the dearest within a list's. Each action a user can take is
// timed as the window does it (the handler, then what it posted and one paint), and printed
// beside the half second the window may stand still. The search reads every description and
// the introduction afresh and indexes their words each time its page is opened, so for it the
// texts are then rewritten as the dearest to index and to find within the same capacity: as
// many words as they hold. Runs on the offscreen platform, on a screen large enough for 200 %
// (run.sh hands it the tests' screen description).
#include "BenchWindow.h"
#include "support/GifWriter.h"

#include "app/MainForm.h"
#include "core/TextFile.h"
#include "imaging/PictureLimits.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TLabel.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPageControl.h"
#include "toolkit/TTabSheet.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QTemporaryDir>

#include <cstdio>
#include <deque>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {

using BenchSupport::peakResidentKb;

constexpr int kRuns = 5;
constexpr double kBudgetMs = 500;
// The one row of the combination table with four cards, and one of three.
constexpr int kFourCards = 67;
constexpr int kThreeCards = 0;

using BenchSupport::control;
using BenchSupport::pick;

void write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
        throw std::runtime_error("cannot write " + path.toStdString());
    }
}

// As many entries as a list takes, each as long as one may be, the first with as many control
// characters as it holds.
QByteArray dearestList(const TextCapacity &capacity)
{
    const QByteArray entry = QByteArray(capacity.LineLength(), '\x97') + "\r\n";
    QByteArray list;
    for (qsizetype i = 0; i < capacity.Lines() && list.size() + entry.size() <= capacity.Bytes();
         ++i) {
        list += entry;
    }
    for (qsizetype i = 0, placed = 0; i < list.size() && placed < capacity.Controls(); ++i) {
        if (list[i] == '\x97') {
            list[i] = '\x98';
            ++placed;
        }
    }
    return list;
}

// As many words never seen before as a memo's capacity holds, so that each is stemmed and
// indexed afresh: four letters and a space, counted on from `next`, so that no two files share
// a word.
QByteArray mostNewWords(const TextCapacity &capacity, qint64 &next)
{
    QByteArray text;
    while (text.size() + 5 <= capacity.Bytes()) {
        qint64 n = next++;
        for (int letter = 0; letter < 4; ++letter) {
            text += char(0xE0 + n % 32); // а to я in Windows-1251
            n /= 32;
        }
        text += ' ';
    }
    return text;
}

// As many words as a memo's capacity holds, one letter and a space each, from а to я over and
// over: every text then holds every one-letter word, and a passage is as full of hits as it can be.
QByteArray mostWords(const TextCapacity &capacity)
{
    QByteArray text;
    for (int i = 0; text.size() + 2 <= capacity.Bytes(); ++i) {
        text += char(0xE0 + i % 32);
        text += ' ';
    }
    return text;
}

// Everything the action posted is part of it, and so is the paint that shows it.
double timed(QWidget &form, const std::function<void()> &action)
{
    QElapsedTimer timer;
    timer.start();
    TApplication::Dispatch(action);
    QCoreApplication::processEvents();
    form.repaint();
    return double(timer.nsecsElapsed()) / 1e6;
}

struct Row {
    const char *action;
    std::vector<double> samples;
    // The peak resident memory once the action's runs are done: where the peak was reached.
    long peakKb = 0;
};

int run(int argc, char *argv[])
{
    BenchSupport::offscreenUnlessChosen();
    QApplication application(argc, argv);
    QStringList errors;
    TApplication::SetErrorDisplay([&errors](const QString &text) { errors.append(text); });

    QTemporaryDir folder;
    const QByteArray picture =
        GifWriter::dearestAdmitted(1024, int(PictureLimits::kMaxPixels / 1024));
    const QByteArray text = BenchSupport::dearestText(TextFile::kMemoCapacity);
    write(folder.filePath(QStringLiteral("cards/info.txt")), text);
    write(folder.filePath(QStringLiteral("cards/list.txt")), dearestList(TextFile::kListCapacity));
    for (int n = 1; n <= 36; ++n) {
        write(folder.filePath(QStringLiteral("cards/img/%1.gif").arg(n)), picture);
        write(folder.filePath(QStringLiteral("cards/des/%1.txt").arg(n)), text);
    }
    const QString root = folder.path() + u'/';

    std::deque<Row> rows; // a deque keeps each row where it is as rows are added
    const auto add = [&](const char *action) -> std::vector<double> & {
        if (!rows.empty()) {
            rows.back().peakKb = peakResidentKb();
        }
        rows.push_back({action, {}, 0});
        return rows.back().samples;
    };

    std::vector<double> &startUp = add("start-up: window made, shown, painted");
    std::unique_ptr<TMainForm> form;
    for (int i = 0; i < kRuns; ++i) {
        form.reset();
        QCoreApplication::processEvents();
        QElapsedTimer timer;
        timer.start();
        form = std::make_unique<TMainForm>([root] { return root; });
        form->Show();
        QCoreApplication::processEvents();
        form->repaint();
        startUp.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    auto *pages = control<TPageControl>(*form, "PageControl1");

    std::vector<double> &pageSwitch = add("page switch");
    for (int i = 0; i < kRuns; ++i) {
        for (int page = 0; page < pages->PageCount(); ++page) {
            pageSwitch.push_back(timed(*form, [&] { pages->SetActivePageIndex(page); }));
        }
    }

    pages->SetActivePageIndex(1);
    std::vector<double> &card = add("card pick");
    for (int i = 0; i < kRuns; ++i) {
        card.push_back(timed(*form, [&] { pick(*form, "cards", 1 + i); }));
    }

    pages->SetActivePageIndex(2);
    std::vector<double> &first = add("pair: first card pick");
    std::vector<double> &second = add("pair: second card pick");
    for (int i = 0; i < kRuns; ++i) {
        first.push_back(timed(*form, [&] { pick(*form, "Sel1", i); }));
        second.push_back(timed(*form, [&] { pick(*form, "Sel2", 10 + i); }));
    }
    std::vector<double> &open = add("pair: opening the first list");
    auto *sel1 = control<TComboBox>(*form, "Sel1");
    for (int i = 0; i < kRuns; ++i) {
        open.push_back(timed(*form, [&] { sel1->showPopup(); }));
        sel1->hidePopup();
        QCoreApplication::processEvents();
    }

    pages->SetActivePageIndex(3);
    std::vector<double> &triad = add("triads: pick of four cards");
    for (int i = 0; i < kRuns; ++i) {
        pick(*form, "triadasComboBox", kThreeCards);
        QCoreApplication::processEvents();
        triad.push_back(timed(*form, [&] { pick(*form, "triadasComboBox", kFourCards); }));
    }
    // Four presses of Down that reach the window at once, each a pick: the window answers
    // again when the last is done.
    std::vector<double> &presses = add("triads: four quick Down presses");
    auto *triads = control<TComboBox>(*form, "triadasComboBox");
    triads->setFocus();
    for (int i = 0; i < kRuns; ++i) {
        pick(*form, "triadasComboBox", kFourCards - 4);
        QCoreApplication::processEvents();
        presses.push_back(timed(*form, [&] {
            for (int k = 0; k < 4; ++k) {
                QCoreApplication::postEvent(
                    triads, new QKeyEvent(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier));
            }
        }));
    }

    // Nine of the dearest pictures decoded side by side, nine of the dearest descriptions read.
    pages->SetActivePageIndex(4);
    const QStringList layouts = control<TComboBox>(*form, "layoutComboBox")->Items();
    pick(*form, "layoutComboBox", int(layouts.indexOf(QStringLiteral("Квадрат 3×3"))));
    QCoreApplication::processEvents();
    std::vector<double> &deal = add("spread: deal of nine");
    auto *dealButton = control<TButton>(*form, "dealButton");
    for (int i = 0; i < kRuns; ++i) {
        deal.push_back(timed(*form, [&] { dealButton->click(); }));
    }

    pages->SetActivePageIndex(1);
    std::vector<double> &zoom = add("change of zoom, card page in front");
    for (int i = 0; i < kRuns; ++i) {
        for (const double factor : {1.5, 1.0}) {
            zoom.push_back(timed(*form, [&] { form->SetZoom(factor); }));
        }
    }

    // The search page, opened from another page: it gathers and indexes every text anew.
    int searchPage = -1;
    for (int page = 0; page < pages->PageCount(); ++page) {
        if (pages->Page(page)->objectName() == QStringLiteral("TabSheet7")) {
            searchPage = page;
        }
    }
    if (searchPage < 0) {
        throw std::runtime_error("the window has no search page");
    }
    const auto rewriteTexts = [&](const std::function<QByteArray()> &fileText) {
        write(folder.filePath(QStringLiteral("cards/info.txt")), fileText());
        for (int n = 1; n <= 36; ++n) {
            write(folder.filePath(QStringLiteral("cards/des/%1.txt").arg(n)), fileText());
        }
    };
    auto *unread = control<TLabel>(*form, "unreadLabel");
    const auto openSearch = [&](std::vector<double> &samples) {
        for (int i = 0; i < kRuns; ++i) {
            pages->SetActivePageIndex(0);
            QCoreApplication::processEvents();
            samples.push_back(timed(*form, [&] { pages->SetActivePageIndex(searchPage); }));
        }
        // A text the page could not read would have cost it nothing.
        if (!unread->isHidden()) {
            throw std::runtime_error("the search page could not read " +
                                     unread->Caption().toStdString());
        }
    };
    openSearch(add("search: opening, dashes with no word"));
    qint64 next = 0;
    rewriteTexts([&] { return mostNewWords(TextFile::kMemoCapacity, next); });
    openSearch(add("search: opening, new words only"));
    rewriteTexts([] { return mostWords(TextFile::kMemoCapacity); });
    openSearch(add("search: opening, a word every 2 bytes"));
    // A keystroke in the field that finds the most: «и», in every text of the folder and in
    // hundreds of the pair meanings and combinations. The field is emptied between the runs with
    // Backspace, as a user empties it.
    auto *searchEdit = control<TEdit>(*form, "searchEdit");
    searchEdit->setFocus();
    const auto keyIn = [&](int key, const QString &text) {
        QCoreApplication::postEvent(searchEdit,
                                    new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    };
    std::vector<double> &keystroke = add("search: «и» typed, a word every 2 bytes");
    for (int i = 0; i < kRuns; ++i) {
        keyIn(Qt::Key_Backspace, QString());
        QCoreApplication::processEvents();
        keystroke.push_back(timed(*form, [&] { keyIn(0x0418, QStringLiteral("и")); }));
    }
    const QString found = control<TLabel>(*form, "foundLabel")->Caption();

    rows.back().peakKb = peakResidentKb();
    const int unexpected = int(errors.size());
    std::printf("bench_dearest_folder: %d runs an action, platform %s\n", kRuns,
                qPrintable(QGuiApplication::platformName()));
    std::printf("  pictures: %lld bytes each; texts: %lld bytes; list: %lld entries of %lld\n",
                static_cast<long long>(picture.size()), static_cast<long long>(text.size()),
                static_cast<long long>(TextFile::kListCapacity.Lines()),
                static_cast<long long>(TextFile::kListCapacity.LineLength()));
    std::printf("  search: texts of %lld bytes; «и» typed: %s\n",
                static_cast<long long>(mostWords(TextFile::kMemoCapacity).size()),
                qPrintable(found));
    std::printf("\n%-40s %10s %10s %10s  %-7s %s\n", "action", "median ms", "max ms", "budget",
                "verdict", "peak MB");
    double worst = 0;
    for (const Row &row : rows) {
        const double max = *std::max_element(row.samples.begin(), row.samples.end());
        worst = std::max(worst, max);
        // printf pads by bytes, and a Russian letter is two.
        std::printf("%s %10.1f %10.1f %10.0f  %-7s %7.1f\n",
                    qPrintable(QString::fromUtf8(row.action).leftJustified(40)),
                    BenchSupport::percentile(row.samples, 0.5), max, kBudgetMs,
                    max < kBudgetMs ? "met" : "MISSED", row.peakKb / 1024.0);
    }
    std::printf("\npeak resident memory: %.1f MB (aim < 100 MB)\n", peakResidentKb() / 1024.0);
    if (unexpected > 0) {
        std::printf("error boxes: %d, the first: %s\n", unexpected, qPrintable(errors.first()));
    }
    std::printf("dearest_action_max_ms=%.1f dearest_peak_mb=%.1f\n", worst,
                peakResidentKb() / 1024.0);
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return BenchSupport::guarded("bench_dearest_folder", run, argc, argv);
}
