// SPDX-FileCopyrightText: 2027 The Torival developers
// SPDX-License-Identifier: MIT

// How long the study page takes, in the whole window over a log of 100,000 answers to the
// program's some 1,400 questions given over four years, from what the learner does to its
// paint: bringing the page to the front from another page with the database changed meanwhile
// (every state read afresh, the last 30 days counted, the charts drawn, one paint), under
// 100 ms; in a sitting, «Дальше» pressed with Enter (the next question made, its pictures and
// its four answers shown, one paint), under a frame of 16 ms, for each topic; a topic ticked
// (the progress counted again, both charts drawn, one paint), under 30 ms; and an answer given
// with a key (kept in the database, the outcome and the right answer shown, one paint), which
// had better fit in a frame as well. Each verdict is on the median, the maximum printed beside
// it. Beside them, with no aim of their own: the first opening of a session, the page brought
// to the front with nothing changed, and the floors, what the study's own code costs with
// nothing shown. The database is not to be opened at start-up: a window that opened it fails
// the bench, as does an error shown. Runs on the offscreen platform with the repository's data
// folder, the journal in a folder of its own.
#include "BenchWindow.h"

#include "app/MainForm.h"
#include "core/Exception.h"
#include "core/TextFile.h"
#include "deck/CardNames.h"
#include "deck/DataPaths.h"
#include "imaging/PictureLoader.h"
#include "journal/JournalDatabase.h"
#include "journal/SqliteConnection.h"
#include "journal/SqliteStatement.h"
#include "pages/StudyPage.h"
#include "study/FsrsScheduler.h"
#include "study/QuestionMaker.h"
#include "study/StudyProgress.h"
#include "study/StudySession.h"
#include "study/StudyStore.h"
#include "study/StudyTopic.h"
#include "toolkit/TApplication.h"
#include "toolkit/TBarChart.h"
#include "toolkit/TButton.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TPageControl.h"
#include "toolkit/TStaticText.h"

#include <QApplication>
#include <QHash>
#include <QKeyEvent>
#include <QProgressBar>
#include <QRandomGenerator>
#include <QSet>
#include <QStackedWidget>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using BenchSupport::control;
using BenchSupport::Series;
using BenchSupport::timedMs;

constexpr int kReviews = 100000;
constexpr int kYears = 4;
constexpr int kWarmUp = 10;
constexpr int kDefaultRounds = 60;
constexpr int kWidth = 58;

void printRow(const QString &name, const Series &series, double aimMs)
{
    BenchSupport::printRow(name, series, aimMs, kWidth, 3);
}

void printValue(const QString &name, double ms)
{
    std::printf("%s %10.3f\n", name.leftJustified(kWidth).toUtf8().constData(), ms);
}

// A key pressed and let go on a control, as the keyboard delivers it: a key the control leaves
// goes on to its parents.
void type(QWidget *target, int key, const QString &text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QCoreApplication::sendEvent(target, &release);
}

void settle()
{
    for (int i = 0; i < 10; ++i) {
        QCoreApplication::processEvents();
    }
}

// Where the keyboard is in the window.
QWidget *keyboard(QWidget &form)
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus : form.focusWidget();
}

// A learner's four years: most days studied, a few missed, the last weeks without a break,
// some seventy answers a studied day to questions of every topic drawn at random, most of them
// remembered. The log is written in one transaction as the store writes its answers, and the
// states are worked out from it by the store itself, so that they are what its answers would
// have made.
void makeLog(const FilePath &file, const QStringList &keys, const QDateTime &now)
{
    QRandomGenerator random(20270131);
    const QDate last = now.date().addDays(-1);
    const QDate first = last.addYears(-kYears);
    QList<QDate> studied;
    for (QDate day = first; day <= last; day = day.addDays(1)) {
        if (day.daysTo(last) < 40 || random.bounded(100) < 85) {
            studied << day;
        }
    }
    JournalDatabase database(file);
    database.write([&](SqliteConnection &db) {
        SqliteStatement insert(db, "INSERT INTO study_review (question, reviewed, grade, "
                                   "elapsed_days, answer_ms) VALUES (?, ?, ?, ?, ?)");
        QHash<QString, QDateTime> lastAnswer;
        const qsizetype perDay = (kReviews + studied.size() - 1) / studied.size();
        for (int i = 0; i < kReviews; ++i) {
            const QDate day = studied.at(i / perDay);
            // From eight in the morning, one every few minutes.
            const QDateTime time = QDateTime(day, QTime(8, 0))
                                       .addSecs(qint64(i % perDay) * 600 + random.bounded(500))
                                       .toUTC();
            const QString &key = keys.at(random.bounded(int(keys.size())));
            const int draw = random.bounded(100);
            const int grade = draw < 12 ? 1 : draw < 24 ? 2 : draw < 86 ? 3 : 4;
            const auto before = lastAnswer.constFind(key);
            const int elapsed =
                before == lastAnswer.cend() ? 0 : FsrsScheduler::elapsedDays(*before, time);
            insert.bind(1, key)
                .bind(2, time.toMSecsSinceEpoch())
                .bind(3, qint64(grade))
                .bind(4, qint64(elapsed))
                .bind(5, qint64(1500 + random.bounded(9000)));
            insert.run();
            insert.reset();
            lastAnswer.insert(key, time);
        }
        const QList<QString> answered = lastAnswer.keys();
        StudyStore::recomputeStates(db, QSet<QString>(answered.cbegin(), answered.cend()),
                                    FsrsScheduler());
    });
}

int run(int argc, char *argv[])
{
    BenchSupport::offscreenUnlessChosen();
    QApplication application(argc, argv);
    const BenchSupport::ShownErrors errorsShown;

    // bench_study [rounds]
    const int rounds = argc > 1 ? std::max(10, std::atoi(argv[1])) : kDefaultRounds;

    // The program's own questions, as its page makes them.
    DataPaths paths;
    paths.Fix(FilePath(QStringLiteral(TORIVAL_CARDS_DIR "/../")));
    QHash<int, std::optional<QString>> descriptions;
    const QuestionMaker maker([&](int card) -> std::optional<QString> {
        auto known = descriptions.constFind(card);
        if (known == descriptions.cend()) {
            std::optional<QString> text;
            try {
                text = TextFile::readMemoText(paths.cardDescription(card));
            } catch (const Exception &) {
            }
            known = descriptions.insert(card, text);
        }
        return *known;
    });
    const QList<StudyTopic> topics = StudyTopics::all();
    QList<QStringList> topicKeys;
    QStringList keys;
    for (const StudyTopic topic : topics) {
        topicKeys << maker.keys(topic);
        keys << topicKeys.last();
        if (topicKeys.last().isEmpty()) {
            throw std::runtime_error("no questions of " + StudyTopics::key(topic).toStdString());
        }
    }

    const QDateTime now(QDate::currentDate(), QTime(18, 30));
    QTemporaryDir folder;
    if (!folder.isValid()) {
        throw std::runtime_error("no temporary folder for the journal");
    }
    const FilePath file(folder.filePath(QStringLiteral("journal.sqlite")));
    // A question in thirteen is not met yet: the page's count of new questions shows that it
    // has read the states again when one of them is answered.
    QStringList answered;
    QStringList unmet;
    for (int i = 0; i < int(keys.size()); ++i) {
        (i % 13 == 6 ? unmet : answered) << keys.at(i);
    }
    if (unmet.size() < kWarmUp + rounds) {
        throw std::runtime_error("too few questions left new for the rounds");
    }
    const double making = timedMs([&] { makeLog(file, answered, now); });
    QHash<QString, FsrsCard> kept;
    {
        JournalDatabase database(file);
        StudyStore store(database);
        kept = store.states();
        if (database.connection()->number("SELECT count(*) FROM study_review") != kReviews) {
            throw std::runtime_error("the log was not made whole");
        }
        // The states are the log's: a few of them worked out again by the store.
        for (int i = 0; i < int(answered.size()); i += 97) {
            const QString &key = answered.at(i);
            if (!kept.contains(key) || store.recompute(key) != kept.value(key)) {
                throw std::runtime_error("the state of " + key.toStdString() + " is not its log's");
            }
        }
    }

    TMainForm form([] { return QStringLiteral(TORIVAL_CARDS_DIR "/../"); }, file);
    errorsShown.failIfAny("creating the window");
    auto *pages = control<TPageControl>(form, "PageControl1");
    auto *page = control<StudyPage>(form, "TabSheet10");
    auto *panes = control<QStackedWidget>(form, "studyPanes");
    auto *counts = control<TStaticText>(form, "progressCounts");
    auto *dueChart = control<TBarChart>(form, "dueChart");
    auto *monthChart = control<TBarChart>(form, "monthChart");
    auto *start = control<TButton>(form, "startButton");
    auto *next = control<TButton>(form, "nextButton");
    auto *outcome = control<TStaticText>(form, "outcomeText");
    auto *progress = control<QProgressBar>(form, "sessionProgress");
    auto *pairs = control<TCheckBox>(form, "studyTopic_pair");
    QDateTime clock = now;
    page->CurrentTime = [&clock] { return clock; };
    page->SetSeed(20270201);
    // Every topic ticked: the progress counts all the questions there are.
    StudyPage::Choice everything;
    everything.topics = topics;
    page->RestoreChoice(everything);
    form.Show();
    settle();
    errorsShown.failIfAny("showing the window");
    // Start-up costs what it cost before there was study: the file is not even opened.
    if (form.JournalFile().state() != JournalDatabase::State::Closed) {
        throw std::runtime_error("the journal was opened at start-up");
    }

    const int cardPage = form.PageIndex(PageId::Cards);
    const int studyIndex = form.PageIndex(PageId::Study);

    // Another copy of the program answering a new question meanwhile, so that the page finds
    // the database changed each time it comes to the front and reads every state again.
    JournalDatabase otherDatabase(file);
    StudyStore other(otherDatabase);
    const auto answerElsewhere = [&](int round) {
        other.record(unmet.at(round), FsrsScheduler::Grade::Good, clock.addSecs(-3600), 3000);
    };
    const auto bringToFront = [&] {
        pages->SetActivePageIndex(studyIndex);
        QCoreApplication::processEvents();
        page->repaint();
    };

    // The first time in a session the file is opened as well and the key words read; it is not
    // counted among the rest, only shown.
    Series opening;
    double firstOpening = 0;
    QString countsBefore;
    for (int i = 0; i < kWarmUp + rounds; ++i) {
        pages->SetActivePageIndex(cardPage);
        if (i > 0) {
            answerElsewhere(i);
        }
        settle();
        const double ms = timedMs(bringToFront);
        if (counts->Text() == countsBefore) {
            throw std::runtime_error("the page did not read the answer given meanwhile: " +
                                     counts->Text().toStdString());
        }
        countsBefore = counts->Text();
        if (i == 0) {
            firstOpening = ms;
        } else if (i >= kWarmUp) {
            opening.samples.push_back(ms);
        }
    }
    errorsShown.failIfAny("opening the study page");
    if (panes->currentWidget()->objectName() != u"progressPane" || dueChart->Bars().isEmpty() ||
        monthChart->Bars().size() != StudyProgress::kDaysBack) {
        throw std::runtime_error("the opened page shows no progress: " +
                                 counts->Text().toStdString());
    }
    const QString countsShown = countsBefore;
    int dueShown = 0;
    for (const TBarChart::Bar &bar : dueChart->Bars()) {
        dueShown += bar.value;
    }
    // Brought to the front with nothing changed since: the states kept, the days read again.
    Series unchanged;
    for (int i = 0; i < kWarmUp + rounds; ++i) {
        pages->SetActivePageIndex(cardPage);
        settle();
        const double ms = timedMs(bringToFront);
        if (i >= kWarmUp) {
            unchanged.samples.push_back(ms);
        }
    }
    errorsShown.failIfAny("opening the study page unchanged");

    // A topic ticked and unticked with Space: the figures counted again over the questions ticked,
    // both charts drawn.
    Series ticked;
    for (int i = 0; i < kWarmUp + rounds; ++i) {
        settle();
        const bool was = pairs->Checked();
        const double ms = timedMs([&] {
            type(pairs, Qt::Key_Space, QStringLiteral(" "));
            page->repaint();
        });
        if (pairs->Checked() == was) {
            throw std::runtime_error("Space did not tick «Пары»");
        }
        if (i >= kWarmUp) {
            ticked.samples.push_back(ms);
        }
    }
    errorsShown.failIfAny("ticking a topic");
    if (!pairs->Checked()) {
        type(pairs, Qt::Key_Space, QStringLiteral(" "));
        settle();
    }

    // What the page cannot do without when it opens or counts, with nothing shown: the states
    // and the 30 days read, the figures counted.
    const QDate today = StudySession::dayOf(clock, clock);
    const QDate monthStart = today.addDays(1 - StudyProgress::kDaysBack);
    Series readStates;
    Series readDays;
    Series counted;
    {
        JournalDatabase database(file);
        StudyStore store(database);
        for (int i = 0; i < kWarmUp + rounds; ++i) {
            QHash<QString, FsrsCard> states;
            QList<StudyDay> days;
            const double s = timedMs([&] { states = store.states(); });
            const double d = timedMs([&] { days = store.days(monthStart, today); });
            const double c =
                timedMs([&] { const StudyProgress figures(keys, states, days, clock); });
            if (i >= kWarmUp) {
                readStates.samples.push_back(s);
                readDays.samples.push_back(d);
                counted.samples.push_back(c);
            }
        }
    }

    std::printf("%s %10s %10s\n",
                QStringLiteral("%1 answers to %2 of %3 questions; ms")
                    .arg(kReviews)
                    .arg(kept.size())
                    .arg(keys.size())
                    .leftJustified(kWidth)
                    .toUtf8()
                    .constData(),
                "median", "max");
    printRow(QStringLiteral("opening the page, read afresh + charts + paint"), opening, 100);
    printValue(QStringLiteral("  the first time, the file opened too"), firstOpening);
    printRow(QStringLiteral("  nothing changed since (reported)"), unchanged, 0);
    printRow(QStringLiteral("  floor: every state read"), readStates, 0);
    printRow(QStringLiteral("  floor: 30 days counted"), readDays, 0);
    printRow(QStringLiteral("  floor: the figures of %1 questions").arg(keys.size()), counted, 0);
    printRow(QStringLiteral("«Пары» ticked or not: recounted + charts + paint"), ticked, 30);

    // A sitting of each topic alone, as long as the day's limits allow: an answer given with a
    // key, then «Дальше» with Enter. A sitting that runs out is followed by another a while
    // later, when its questions are due again.
    StudyPage::Choice sitting;
    sitting.newPerDay = 50;
    sitting.reviewsPerDay = 1000;
    QRandomGenerator choosing(20270203);
    double slowestNext = 0;
    Series answers;
    int questions = 0;
    for (const StudyTopic topic : topics) {
        sitting.topics = {topic};
        page->RestoreChoice(sitting);
        Series shown;
        Series made;
        QRandomGenerator making(20270204);
        const QStringList &ofTopic = topicKeys.at(topics.indexOf(topic));
        while (int(shown.samples.size()) < kWarmUp + rounds) {
            if (!page->InSession()) {
                clock = clock.addYears(2);
                start->click();
                settle();
                if (!page->InSession()) {
                    throw std::runtime_error("no sitting of " +
                                             StudyTopics::key(topic).toStdString());
                }
            }
            const QString asked = page->CurrentQuestion()->key;
            if (StudyTopics::ofQuestion(asked) != topic) {
                throw std::runtime_error("a sitting of one topic asked " + asked.toStdString());
            }
            // Right three times in four.
            const int right = page->CurrentQuestion()->right;
            const int chosen = choosing.bounded(4) == 0 ? (right + 1) % 4 : right;
            settle();
            QWidget *choices = keyboard(form);
            const double answering = timedMs([&] {
                type(choices, Qt::Key_1 + chosen, QString::number(chosen + 1));
                page->repaint();
            });
            if (outcome->Text().isEmpty() || keyboard(form) != next) {
                throw std::runtime_error("the key gave no answer to " + asked.toStdString());
            }
            ++questions;
            answers.samples.push_back(answering);
            const bool last = progress->value() == progress->maximum();
            settle();
            const double ms = timedMs([&] {
                type(next, Qt::Key_Return);
                page->repaint();
            });
            if (last) {
                if (page->InSession()) {
                    throw std::runtime_error("the sitting went on past its last question");
                }
                continue;
            }
            if (!page->CurrentQuestion() || page->CurrentQuestion()->key == asked ||
                !outcome->Text().isEmpty()) {
                throw std::runtime_error("Enter did not ask the next question after " +
                                         asked.toStdString());
            }
            shown.samples.push_back(ms);
            // The question alone, made by the program's own maker.
            const QString &key = ofTopic.at(making.bounded(int(ofTopic.size())));
            made.samples.push_back(timedMs([&] {
                if (!maker.make(key, making)) {
                    throw std::runtime_error("no question for " + key.toStdString());
                }
            }));
        }
        errorsShown.failIfAny("answering in a sitting");
        if (page->InSession()) {
            control<TButton>(form, "stopButton")->click();
            settle();
        }
        shown.samples.erase(shown.samples.begin(), shown.samples.begin() + kWarmUp);
        made.samples.erase(made.samples.begin(), made.samples.begin() + kWarmUp);
        printRow(QStringLiteral("«Дальше»: %1 + paint").arg(StudyTopics::title(topic)), shown, 16);
        printRow(QStringLiteral("  floor: the question made"), made, 0);
        slowestNext = std::max(slowestNext, shown.median());
    }
    answers.samples.erase(answers.samples.begin(), answers.samples.begin() + kWarmUp);
    printRow(QStringLiteral("an answer by key: kept + outcome + paint"), answers, 16);

    // What a question's pictures cost the first time a sitting shows them.
    Series decoded;
    for (int i = 0; i < kWarmUp + rounds; ++i) {
        const int card = 1 + i % kCardCount;
        const double ms = timedMs([&] { PictureLoader::loadAll({paths.cardPicture(card)}); });
        if (i >= kWarmUp) {
            decoded.samples.push_back(ms);
        }
    }
    printRow(QStringLiteral("  floor: a card's picture decoded"), decoded, 0);
    {
        JournalDatabase database(file);
        if (database.open() != JournalDatabase::State::Ready ||
            database.connection()->number("SELECT count(*) FROM study_review") <
                kReviews + questions) {
            throw std::runtime_error("the sittings' answers were not all kept");
        }
    }
    std::printf("the log made in %.0f ms; the progress said «%s», %d due in the week\n", making,
                countsShown.toUtf8().constData(), dueShown);

    std::printf("study_closed_at_start=1 study_open_median_ms=%.2f study_first_open_ms=%.2f "
                "study_unchanged_median_ms=%.2f study_next_median_max_ms=%.3f "
                "study_charts_median_ms=%.2f study_answer_median_ms=%.2f\n",
                opening.median(), firstOpening, unchanged.median(), slowestNext, ticked.median(),
                answers.median());
    return 0;
}

} // namespace

int main(int argc, char *argv[])
{
    return BenchSupport::guarded("bench_study", run, argc, argv);
}
