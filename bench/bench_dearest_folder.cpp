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
#include "pages/TableauPage.h"
#include "toolkit/TApplication.h"
#include "toolkit/TButton.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPageControl.h"
#include "toolkit/TTabSheet.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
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

// The rows of a run, each with the peak memory reached by its end.
class Rows {
public:
    std::vector<double> &add(const char *action)
    {
        close();
        m_rows.push_back({action, {}, 0});
        return m_rows.back().samples;
    }
    // The last row's peak: where the process stands once its runs are done.
    void close()
    {
        if (!m_rows.empty()) {
            m_rows.back().peakKb = peakResidentKb();
        }
    }
    // Prints the table; returns the slowest sample of all.
    double print() const
    {
        std::printf("\n%-40s %10s %10s %10s  %-7s %s\n", "action", "median ms", "max ms", "budget",
                    "verdict", "peak MB");
        double worst = 0;
        for (const Row &row : m_rows) {
            const double max = *std::max_element(row.samples.begin(), row.samples.end());
            worst = std::max(worst, max);
            // printf pads by bytes, and a Russian letter is two.
            std::printf("%s %10.1f %10.1f %10.0f  %-7s %7.1f\n",
                        qPrintable(QString::fromUtf8(row.action).leftJustified(40)),
                        BenchSupport::percentile(row.samples, 0.5), max, kBudgetMs,
                        max < kBudgetMs ? "met" : "MISSED", row.peakKb / 1024.0);
        }
        return worst;
    }

private:
    std::deque<Row> m_rows; // a deque keeps each row where it is as rows are added
};

// The dearest folder on disk: every picture, description, the introduction and the list.
struct Folder {
    Folder()
    {
        write(dir.filePath(QStringLiteral("cards/info.txt")), text);
        write(dir.filePath(QStringLiteral("cards/list.txt")), dearestList(TextFile::kListCapacity));
        for (int n = 1; n <= 36; ++n) {
            write(dir.filePath(QStringLiteral("cards/img/%1.gif").arg(n)), picture);
            write(dir.filePath(QStringLiteral("cards/des/%1.txt").arg(n)), text);
        }
    }
    // The introduction and every description rewritten, each with its own text.
    void rewriteTexts(const std::function<QByteArray()> &fileText) const
    {
        write(dir.filePath(QStringLiteral("cards/info.txt")), fileText());
        for (int n = 1; n <= 36; ++n) {
            write(dir.filePath(QStringLiteral("cards/des/%1.txt").arg(n)), fileText());
        }
    }
    QString root() const { return dir.path() + u'/'; }

    QTemporaryDir dir;
    const QByteArray picture =
        GifWriter::dearestAdmitted(1024, int(PictureLimits::kMaxPixels / 1024));
    const QByteArray text = BenchSupport::dearestText(TextFile::kMemoCapacity);
};

int searchPageOf(TPageControl *pages)
{
    for (int page = 0; page < pages->PageCount(); ++page) {
        if (pages->Page(page)->objectName() == QStringLiteral("TabSheet7")) {
            return page;
        }
    }
    throw std::runtime_error("the window has no search page");
}

// A query pasted into the search field: a few thousand words, of which it searches as many as
// it takes and passes over the rest. One-letter words are in every text of a word every two
// bytes, each hundreds of times: every text holds all of them, its passage full of marks.
QString pastedShortWords()
{
    QString query;
    for (int i = 0; i < 3000; ++i) {
        query += QChar(char16_t(u'а' + i % 32)) + QStringLiteral(" ");
    }
    return query;
}

// The words of the texts of new words, as mostNewWords counts them from 0: each of those the
// field takes is looked for among half a million words, in all their forms.
QString pastedNewWords()
{
    QString query;
    for (qint64 n = 0; n < 3000; ++n) {
        qint64 rest = n;
        for (int letter = 0; letter < 4; ++letter) {
            query += QChar(char16_t(u'а' + rest % 32));
            rest /= 32;
        }
        query += u' ';
    }
    return query;
}

// Puts text into the field as a paste does: from the clipboard, with Ctrl+V.
void paste(QWidget *field, const QString &text)
{
    QGuiApplication::clipboard()->setText(text);
    QCoreApplication::postEvent(field,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_V, Qt::ControlModifier));
}

// Every action a user can take, each timed.
double everyAction(Folder &folder, Rows &rows)
{
    const QString root = folder.root();
    std::vector<double> &startUp = rows.add("start-up: window made, shown, painted");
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

    std::vector<double> &pageSwitch = rows.add("page switch");
    for (int i = 0; i < kRuns; ++i) {
        for (int page = 0; page < pages->PageCount(); ++page) {
            pageSwitch.push_back(timed(*form, [&] { pages->SetActivePageIndex(page); }));
        }
    }

    pages->SetActivePageIndex(1);
    std::vector<double> &card = rows.add("card pick");
    for (int i = 0; i < kRuns; ++i) {
        card.push_back(timed(*form, [&] { pick(*form, "cards", 1 + i); }));
    }

    pages->SetActivePageIndex(2);
    std::vector<double> &first = rows.add("pair: first card pick");
    std::vector<double> &second = rows.add("pair: second card pick");
    for (int i = 0; i < kRuns; ++i) {
        first.push_back(timed(*form, [&] { pick(*form, "Sel1", i); }));
        second.push_back(timed(*form, [&] { pick(*form, "Sel2", 10 + i); }));
    }
    std::vector<double> &open = rows.add("pair: opening the first list");
    auto *sel1 = control<TComboBox>(*form, "Sel1");
    for (int i = 0; i < kRuns; ++i) {
        open.push_back(timed(*form, [&] { sel1->showPopup(); }));
        sel1->hidePopup();
        QCoreApplication::processEvents();
    }

    pages->SetActivePageIndex(3);
    std::vector<double> &triad = rows.add("triads: pick of four cards");
    for (int i = 0; i < kRuns; ++i) {
        pick(*form, "triadasComboBox", kThreeCards);
        QCoreApplication::processEvents();
        triad.push_back(timed(*form, [&] { pick(*form, "triadasComboBox", kFourCards); }));
    }
    // Four presses of Down that reach the window at once, each a pick: the window answers
    // again when the last is done.
    std::vector<double> &presses = rows.add("triads: four quick Down presses");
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
    std::vector<double> &deal = rows.add("spread: deal of nine");
    auto *dealButton = control<TButton>(*form, "dealButton");
    for (int i = 0; i < kRuns; ++i) {
        deal.push_back(timed(*form, [&] { dealButton->click(); }));
    }

    // The whole deck of the dearest pictures decoded four at a time, 36 of the dearest
    // descriptions read; then a place picked by a click and by an arrow, and the other layout.
    form->ShowPage(PageId::Tableau);
    QCoreApplication::processEvents();
    std::vector<double> &tableauDeal = rows.add("tableau: deal of 36");
    auto *tableauDealButton = control<TButton>(*form, "tableauDealButton");
    // What the page holds for its 36 pictures once they are shown, and what a deal takes
    // while it decodes.
    const long beforeTableauKb = BenchSupport::residentKb();
    const long peakBeforeTableauKb = peakResidentKb();
    for (int i = 0; i < kRuns; ++i) {
        tableauDeal.push_back(timed(*form, [&] { tableauDealButton->click(); }));
    }
    const long afterTableauKb = BenchSupport::residentKb();
    std::vector<double> &place = rows.add("tableau: a click on a place");
    std::vector<double> &arrow = rows.add("tableau: an arrow moving the pick");
    auto *tableauPage = control<TableauPage>(*form, "TabSheet9");
    for (int i = 0; i < kRuns; ++i) {
        // Places 1, 8, 15, 22 and 29, none at the right end of a row.
        const int picked = i * 7;
        auto *image = control<TImage>(
            *form, qPrintable(QStringLiteral("tableauPlace%1Image").arg(picked + 1)));
        place.push_back(timed(*form, [&] { BenchSupport::click(image); }));
        arrow.push_back(timed(*form, [&] {
            QCoreApplication::postEvent(
                image, new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
        }));
        if (tableauPage->Picked() != picked + 1) {
            throw std::runtime_error("the click and the arrow did not move the tableau's pick");
        }
    }
    std::vector<double> &relaid = rows.add("tableau: the other layout chosen");
    const QStringList tableauLayouts = control<TComboBox>(*form, "tableauLayout")->Items();
    for (int i = 0; i < kRuns; ++i) {
        relaid.push_back(timed(
            *form, [&] { pick(*form, "tableauLayout", (i + 1) % int(tableauLayouts.size())); }));
    }

    pages->SetActivePageIndex(1);
    std::vector<double> &zoom = rows.add("change of zoom, card page in front");
    for (int i = 0; i < kRuns; ++i) {
        for (const double factor : {1.5, 1.0}) {
            zoom.push_back(timed(*form, [&] { form->SetZoom(factor); }));
        }
    }

    // The search page, opened from another page: it gathers and indexes every text anew.
    const int searchPage = searchPageOf(pages);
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
    openSearch(rows.add("search: opening, dashes with no word"));
    qint64 next = 0;
    folder.rewriteTexts([&] { return mostNewWords(TextFile::kMemoCapacity, next); });
    openSearch(rows.add("search: opening, new words only"));
    folder.rewriteTexts([] { return mostWords(TextFile::kMemoCapacity); });
    openSearch(rows.add("search: opening, a word every 2 bytes"));
    // A keystroke in the field that finds the most: «и», in every text of the folder and in
    // hundreds of the pair meanings and combinations. The field is emptied between the runs with
    // Backspace, as a user empties it.
    auto *searchEdit = control<TEdit>(*form, "searchEdit");
    searchEdit->setFocus();
    const auto keyIn = [&](int key, const QString &text) {
        QCoreApplication::postEvent(searchEdit,
                                    new QKeyEvent(QEvent::KeyPress, key, Qt::NoModifier, text));
    };
    std::vector<double> &keystroke = rows.add("search: «и» typed, a word every 2 bytes");
    for (int i = 0; i < kRuns; ++i) {
        keyIn(Qt::Key_Backspace, QString());
        QCoreApplication::processEvents();
        keystroke.push_back(timed(*form, [&] { keyIn(0x0418, QStringLiteral("и")); }));
    }
    const QString typed = control<TLabel>(*form, "foundLabel")->Caption();
    // A huge query pasted over the text selected whole, and the last of it taken back with
    // Backspace: each a query run afresh.
    const QString query = pastedShortWords();
    std::vector<double> &pasted = rows.add("search: a huge query pasted");
    std::vector<double> &erased = rows.add("search: Backspace after it");
    for (int i = 0; i < kRuns; ++i) {
        searchEdit->SelectAll();
        pasted.push_back(timed(*form, [&] { paste(searchEdit, query); }));
        erased.push_back(timed(*form, [&] { keyIn(Qt::Key_Backspace, QString()); }));
    }
    if (searchEdit->Text() != query.left(searchEdit->maxLength()).chopped(1)) {
        throw std::runtime_error("the field does not hold the query pasted");
    }
    const QString found = control<TLabel>(*form, "foundLabel")->Caption();
    rows.close();
    std::printf("  tableau: resident %.1f MB before its deals and %.1f MB after them, the peak "
                "%.1f MB before them\n",
                beforeTableauKb / 1024.0, afterTableauKb / 1024.0, peakBeforeTableauKb / 1024.0);
    std::printf("  search: texts of %lld bytes; «и» typed: %s; the huge query: %s\n",
                static_cast<long long>(mostWords(TextFile::kMemoCapacity).size()),
                qPrintable(typed), qPrintable(found));
    const double worst = rows.print();
    const auto slowest = [](const std::vector<double> &samples) {
        return *std::max_element(samples.begin(), samples.end());
    };
    std::printf("\ndearest_tableau_deal_max_ms=%.1f dearest_tableau_click_max_ms=%.1f\n",
                slowest(tableauDeal), slowest(place));
    return worst;
}

// Every page that shows pictures showing the dearest, and the search page opened over the
// dearest texts to index, all at once at 175 %: the most the window holds at one time.
double everyPicture(Folder &folder, Rows &rows)
{
    qint64 next = 0;
    folder.rewriteTexts([&] { return mostNewWords(TextFile::kMemoCapacity, next); });
    const QString root = folder.root();
    TMainForm form([root] { return root; });
    form.Show();
    QCoreApplication::processEvents();
    form.SetZoom(1.75);
    auto *pages = control<TPageControl>(form, "PageControl1");

    std::vector<double> &card = rows.add("card pick");
    pages->SetActivePageIndex(1);
    card.push_back(timed(form, [&] { pick(form, "cards", 1); }));
    std::vector<double> &pair = rows.add("pair: both cards picked");
    pages->SetActivePageIndex(2);
    pair.push_back(timed(form, [&] {
        pick(form, "Sel1", 0);
        pick(form, "Sel2", 10);
    }));
    std::vector<double> &triad = rows.add("triads: pick of four cards");
    pages->SetActivePageIndex(3);
    triad.push_back(timed(form, [&] { pick(form, "triadasComboBox", kFourCards); }));
    std::vector<double> &deal = rows.add("spread: deal of nine");
    pages->SetActivePageIndex(4);
    const QStringList layouts = control<TComboBox>(form, "layoutComboBox")->Items();
    pick(form, "layoutComboBox", int(layouts.indexOf(QStringLiteral("Квадрат 3×3"))));
    QCoreApplication::processEvents();
    deal.push_back(timed(form, [&] { control<TButton>(form, "dealButton")->click(); }));
    std::vector<double> &tableau = rows.add("tableau: deal of 36");
    form.ShowPage(PageId::Tableau);
    tableau.push_back(timed(form, [&] { control<TButton>(form, "tableauDealButton")->click(); }));
    // Each page in front again: every box has drawn its picture at 175 %.
    std::vector<double> &shown = rows.add("each of those pages in front again");
    for (const PageId page :
         {PageId::Cards, PageId::Pairs, PageId::Triads, PageId::Spread, PageId::Tableau}) {
        shown.push_back(timed(form, [&] { form.ShowPage(page); }));
    }
    const long picturesKb = peakResidentKb();

    std::vector<double> &search = rows.add("search: opening, new words only");
    search.push_back(timed(form, [&] { pages->SetActivePageIndex(searchPageOf(pages)); }));
    std::vector<double> &pasted = rows.add("search: a huge query pasted");
    auto *searchEdit = control<TEdit>(form, "searchEdit");
    searchEdit->setFocus();
    pasted.push_back(timed(form, [&] { paste(searchEdit, pastedNewWords()); }));
    rows.close();
    std::printf("  zoom %.0f %%: pictures alone, peak %.1f MB\n", form.ZoomFactor() * 100,
                picturesKb / 1024.0);
    return rows.print();
}

int run(int argc, char *argv[])
{
    BenchSupport::offscreenUnlessChosen();
    QApplication application(argc, argv);
    QStringList errors;
    TApplication::SetErrorDisplay([&errors](const QString &text) { errors.append(text); });
    // bench_dearest_folder [--every-picture]
    const bool pictures = application.arguments().contains(QStringLiteral("--every-picture"));

    Folder folder;
    Rows rows;
    std::printf("bench_dearest_folder: %s, platform %s\n",
                pictures ? "every picture shown and the search opened, at once"
                         : "5 runs an action",
                qPrintable(QGuiApplication::platformName()));
    std::printf("  pictures: %lld bytes each; texts: %lld bytes; list: %lld entries of %lld\n",
                static_cast<long long>(folder.picture.size()),
                static_cast<long long>(folder.text.size()),
                static_cast<long long>(TextFile::kListCapacity.Lines()),
                static_cast<long long>(TextFile::kListCapacity.LineLength()));
    const double worst = pictures ? everyPicture(folder, rows) : everyAction(folder, rows);

    const double peakMb = peakResidentKb() / 1024.0;
    std::printf("\npeak resident memory: %.1f MB (aim < 100 MB)\n", peakMb);
    if (!errors.isEmpty()) {
        std::printf("error boxes: %lld, the first: %s\n", static_cast<long long>(errors.size()),
                    qPrintable(errors.first()));
    }
    if (pictures) {
        std::printf("dearest_pictures_action_max_ms=%.1f dearest_pictures_peak_mb=%.1f\n", worst,
                    peakMb);
    } else {
        std::printf("dearest_action_max_ms=%.1f dearest_peak_mb=%.1f\n", worst, peakMb);
    }
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return BenchSupport::guarded("bench_dearest_folder", run, argc, argv);
}
