// SPDX-FileCopyrightText: 2027 The Torival developers
// SPDX-License-Identifier: MIT

// The study page as a learner uses it: a sitting answered with the keys 1 to 4 and Enter, the
// answers kept in the journal's database the moment they are given, the right answer shown
// after each, a summary at the end; recalling and rating instead of choosing; nothing more
// asked once the day's questions are done, and the questions answered wrong back the next day;
// the progress counted from what was kept; a database that cannot be used named on the page;
// and every control whole at every zoom, the longest answers included.
#include "support/FormFixture.h"
#include "support/UserInput.h"

#include "journal/JournalDatabase.h"
#include "meanings/PairTable.h"
#include "pages/JournalPage.h"
#include "pages/StudyPage.h"
#include "study/StudyStore.h"
#include "toolkit/TBarChart.h"
#include "toolkit/TButton.h"
#include "toolkit/TCheckBox.h"
#include "toolkit/TChoiceButton.h"
#include "toolkit/TStaticText.h"

#include <QAccessible>
#include <QFile>
#include <QFocusFrame>
#include <QProgressBar>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtTest>

namespace {

const QTimeZone kMoscow(3 * 3600);

QDateTime on(int year, int month, int day, int hour = 10)
{
    return QDateTime(QDate(year, month, day), QTime(hour, 15), kMoscow);
}

// The window on the study page, its clock stopped at `now`.
struct StudyWindow {
    explicit StudyWindow(const QDateTime &now = on(2027, 1, 6))
        : fixture(PageId::Introduction), time(now)
    {
        page = find<StudyPage>("TabSheet10");
        page->CurrentTime = [this] { return time; };
        page->SetSeed(20270104);
        start = find<TButton>("startButton");
        stop = find<TButton>("stopButton");
        message = find<TStaticText>("studyMessage");
        panes = find<QStackedWidget>("studyPanes");
        progress = find<QProgressBar>("sessionProgress");
        prompt = find<TStaticText>("promptText");
        outcome = find<TStaticText>("outcomeText");
        answer = find<TStaticText>("answerText");
        next = find<TButton>("nextButton");
        showAnswer = find<TButton>("showAnswerButton");
        counts = find<TStaticText>("progressCounts");
        due = find<TBarChart>("dueChart");
        month = find<TBarChart>("monthChart");
        for (int i = 0; i < 4; ++i) {
            choices[size_t(i)] =
                find<TChoiceButton>(QStringLiteral("choiceButton%1").arg(i + 1).toLatin1());
        }
    }

    template <class Control> Control *find(const char *name) const
    {
        Control *control = Controls::find<Control>(fixture.form, name);
        if (!control) {
            qFatal("no control %s", name);
        }
        return control;
    }

    QString journalPath() const
    {
        return fixture.folder.parent() + QStringLiteral("/data/journal.sqlite");
    }
    // Brings the page to the front, as Alt+9 does.
    void show()
    {
        fixture.form.ShowPage(PageId::Introduction);
        fixture.form.ShowPage(PageId::Study);
        QApplication::processEvents();
    }
    void choose(const StudyPage::Choice &choice)
    {
        page->RestoreChoice(choice);
        QApplication::processEvents();
    }
    void begin()
    {
        start->setFocus(Qt::TabFocusReason);
        UserInput::press(QKeyCombination(Qt::Key_Space));
        QApplication::processEvents();
    }
    bool sitting() const { return panes->currentWidget()->objectName() == u"sessionPane"; }
    // The key that picks the right answer, or a wrong one.
    Qt::Key keyFor(bool right) const
    {
        const int shown = page->CurrentQuestion()->right;
        return Qt::Key(Qt::Key_1 + (right ? shown : (shown + 1) % 4));
    }

    FormFixture fixture;
    QDateTime time;
    StudyPage *page;
    TButton *start;
    TButton *stop;
    TStaticText *message;
    QStackedWidget *panes;
    QProgressBar *progress;
    TStaticText *prompt;
    TStaticText *outcome;
    TStaticText *answer;
    TButton *next;
    TButton *showAnswer;
    TStaticText *counts;
    TBarChart *due;
    TBarChart *month;
    std::array<TChoiceButton *, 4> choices{};
};

StudyPage::Choice names(int newPerDay = 5)
{
    StudyPage::Choice choice;
    choice.topics = {StudyTopic::CardNames};
    choice.newPerDay = newPerDay;
    return choice;
}

// The answers kept in the window's journal, read as another copy of the program would.
struct Kept {
    explicit Kept(const QString &path) : database(FilePath(path)), store(database) {}
    JournalDatabase database;
    StudyStore store;
};

QString accessibleName(QWidget *control)
{
    QAccessibleInterface *face = QAccessible::queryAccessibleInterface(control);
    return face ? face->text(QAccessible::Name) : QString();
}

} // namespace

class StudyPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void aSittingAnsweredByKeys();
    void recallingAndRating();
    void theDayDoneAndTheNextDay();
    void tickingWhatToStudy();
    void aJournalThatCannotBeUsed();
    void theAnswersMoveWithTheJournalsCopy();
    void laidOutAtEveryZoom_data();
    void laidOutAtEveryZoom();
};

void StudyPageTest::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
}

// Five questions: three right, two wrong, each said and shown, each kept at once with its grade;
// the summary counts them and the progress shows them due.
void StudyPageTest::aSittingAnsweredByKeys()
{
    StudyWindow window;
    window.choose(names());
    window.show();
    QVERIFY(!QFile::exists(window.journalPath()));
    window.begin();
    QVERIFY(window.sitting());
    QCOMPARE(window.progress->format(), QStringLiteral("1 из 5"));

    QStringList asked;
    for (int i = 0; i < 5; ++i) {
        const std::optional<StudyQuestion> question = window.page->CurrentQuestion();
        QVERIFY(question);
        asked << question->key;
        QCOMPARE(window.prompt->Text(), QStringLiteral("Какая это карта?"));
        QCOMPARE(QApplication::focusWidget(), window.choices[0]);
        // Each answer is a button that says its text and its key.
        for (int c = 0; c < 4; ++c) {
            const QString name = accessibleName(window.choices[size_t(c)]);
            QVERIFY2(name.contains(question->choices.at(c)) &&
                         name.contains(QString::number(c + 1)),
                     qPrintable(name));
        }
        const bool right = i < 3;
        const int chosen = window.keyFor(right) - Qt::Key_1;
        UserInput::press(QKeyCombination(window.keyFor(right)));
        QApplication::processEvents();
        QCOMPARE(window.outcome->Text(),
                 right ? QStringLiteral("Верно.") : QStringLiteral("Неверно."));
        QVERIFY(window.answer->Text().startsWith(question->answerTitle));
        QCOMPARE(window.choices[size_t(question->right)]->mark(), TChoiceButton::Mark::Right);
        QCOMPARE(window.choices[size_t(chosen)]->mark(),
                 right ? TChoiceButton::Mark::Right : TChoiceButton::Mark::Wrong);
        // A second key changes nothing once the question is answered.
        UserInput::press(QKeyCombination(Qt::Key_4));
        QCOMPARE(window.outcome->Text(),
                 right ? QStringLiteral("Верно.") : QStringLiteral("Неверно."));
        // Kept the moment it was given.
        QCOMPARE(Kept(window.journalPath()).store.log(question->key).size(), 1);
        QCOMPARE(QApplication::focusWidget(), window.next);
        UserInput::press(QKeyCombination(i % 2 ? Qt::Key_Return : Qt::Key_Space));
        QApplication::processEvents();
    }
    QVERIFY(!window.sitting());
    QVERIFY2(window.message->Text().startsWith(QStringLiteral("Верно 3 из 5.")),
             qPrintable(window.message->Text()));
    QVERIFY2(window.message->Text().contains(QStringLiteral("Завтра к повторению — 2 вопроса.")),
             qPrintable(window.message->Text()));

    Kept kept(window.journalPath());
    const QHash<QString, FsrsCard> states = kept.store.states();
    QCOMPARE(states.size(), 5);
    for (int i = 0; i < 5; ++i) {
        const QList<StudyStore::Review> log = kept.store.log(asked.at(i));
        QCOMPARE(log.size(), 1);
        // Answered at once: right is Easy.
        QCOMPARE(log.first().grade,
                 i < 3 ? FsrsScheduler::Grade::Easy : FsrsScheduler::Grade::Again);
    }
    QVERIFY2(
        window.counts->Text().startsWith(QStringLiteral("Новых — 31, изучаются — 5, выучено — 0.")),
        qPrintable(window.counts->Text()));
    QCOMPARE(window.due->Bars().value(0).value, 0);
    QCOMPARE(window.due->Bars().value(1).value, 2);
    QCOMPARE(window.month->Bars().size(), 30);
    QCOMPARE(window.month->Bars().last().value, 5);
}

// Recalling: Space shows the answer, the keys rate it, and the next question follows at once.
void StudyPageTest::recallingAndRating()
{
    StudyWindow window;
    StudyPage::Choice choice = names(5);
    choice.recall = true;
    window.choose(choice);
    window.show();
    window.begin();
    const QString first = window.page->CurrentQuestion()->key;
    QVERIFY(!window.choices[0]->isVisible());
    QCOMPARE(QApplication::focusWidget(), window.showAnswer);
    // No key rates a question whose answer is not shown yet.
    UserInput::press(QKeyCombination(Qt::Key_3));
    QCOMPARE(window.page->CurrentQuestion()->key, first);
    UserInput::press(QKeyCombination(Qt::Key_Space));
    QApplication::processEvents();
    QVERIFY(window.answer->Text().startsWith(window.page->CurrentQuestion()->answerTitle));
    QCOMPARE(window.choices[2]->ChoiceText(), QStringLiteral("Хорошо"));
    QVERIFY(accessibleName(window.choices[0]).contains(QStringLiteral("Снова")));
    UserInput::press(QKeyCombination(Qt::Key_2));
    QApplication::processEvents();
    QCOMPARE(window.progress->format(), QStringLiteral("2 из 5"));
    QVERIFY(window.page->CurrentQuestion()->key != first);
    const QList<StudyStore::Review> log = Kept(window.journalPath()).store.log(first);
    QCOMPARE(log.size(), 1);
    QCOMPARE(log.first().grade, FsrsScheduler::Grade::Hard);
    // «Закончить» ends the sitting with what was answered.
    window.stop->click();
    QApplication::processEvents();
    QVERIFY(!window.sitting());
    QVERIFY2(window.message->Text().startsWith(QStringLiteral("Верно 1 из 1.")),
             qPrintable(window.message->Text()));
}

// Once the day's new questions are answered nothing more is asked that day; the next day the
// ones answered wrong come back with new ones.
void StudyPageTest::theDayDoneAndTheNextDay()
{
    StudyWindow window;
    window.choose(names(5));
    window.show();
    window.begin();
    for (const bool right : {true, false, true, true, true}) {
        UserInput::press(QKeyCombination(window.keyFor(right)));
        UserInput::press(QKeyCombination(Qt::Key_Return));
        QApplication::processEvents();
    }
    QVERIFY(!window.sitting());
    window.begin();
    QVERIFY(!window.sitting());
    QVERIFY2(window.message->Text().startsWith(QStringLiteral("На сегодня всё")),
             qPrintable(window.message->Text()));

    window.time = window.time.addDays(1);
    window.show();
    window.begin();
    QVERIFY(window.sitting());
    // The one answered wrong, and five new ones.
    QCOMPARE(window.progress->format(), QStringLiteral("1 из 6"));
}

// The topics are ticked with the mouse or Space; with none ticked nothing can begin.
void StudyPageTest::tickingWhatToStudy()
{
    StudyWindow window;
    window.choose(names());
    window.show();
    auto *names = window.find<TCheckBox>("studyTopic_name");
    auto *pairs = window.find<TCheckBox>("studyTopic_pair");
    QVERIFY(names->Checked());
    QTest::mouseClick(names, Qt::LeftButton);
    QVERIFY(!names->Checked());
    QVERIFY(!window.start->isEnabled());
    QCOMPARE(window.message->Text(), QStringLiteral("Отметьте, что учить."));
    pairs->setFocus(Qt::TabFocusReason);
    UserInput::press(QKeyCombination(Qt::Key_Space));
    QVERIFY(pairs->Checked());
    QVERIFY(window.start->isEnabled());
    QCOMPARE(window.page->CurrentChoice().topics, QList<StudyTopic>{StudyTopic::Pairs});
    window.begin();
    QVERIFY(window.sitting());
    QVERIFY(window.page->CurrentQuestion()->key.startsWith(u"pair/"));
    QVERIFY(window.page->CurrentQuestion()->prompt.contains(u'→'));
}

// A file at the journal's place that is no journal: the page says so and begins nothing, and
// the file is left as it is.
void StudyPageTest::aJournalThatCannotBeUsed()
{
    StudyWindow window;
    QDir().mkpath(QFileInfo(window.journalPath()).path());
    QFile file(window.journalPath());
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(4096, 'x'));
    file.close();
    window.choose(names());
    window.show();
    QVERIFY(!window.start->isEnabled());
    QVERIFY2(window.message->Text().contains(QStringLiteral("занятие не начать")),
             qPrintable(window.message->Text()));
    QFile again(window.journalPath());
    QVERIFY(again.open(QIODevice::ReadOnly));
    QCOMPARE(again.readAll(), QByteArray(4096, 'x'));
}

// Answers alone are worth a copy: the journal page offers it, and another journal that adds it
// shows the same progress, each question's state as it was.
void StudyPageTest::theAnswersMoveWithTheJournalsCopy()
{
    QTemporaryDir folder;
    const QString copy = folder.filePath(QStringLiteral("Учёба.json"));
    QHash<QString, FsrsCard> states;
    {
        StudyWindow window;
        window.choose(names());
        window.show();
        window.begin();
        while (window.sitting()) {
            UserInput::press(QKeyCombination(window.keyFor(window.progress->value() % 2 == 1)));
            UserInput::press(QKeyCombination(Qt::Key_Return));
        }
        states = Kept(window.journalPath()).store.states();
        QCOMPARE(states.size(), 5);
        window.fixture.form.ShowPage(PageId::Journal);
        QApplication::processEvents();
        auto *exportButton = window.find<TButton>("journalExportButton");
        QVERIFY(exportButton->isEnabled());
        window.find<JournalPage>("TabSheet8")->AskExportPath = [&](const QString &) {
            return copy;
        };
        exportButton->click();
        QVERIFY(QFileInfo::exists(copy));
    }
    StudyWindow other;
    other.fixture.form.ShowPage(PageId::Journal);
    QApplication::processEvents();
    other.find<JournalPage>("TabSheet8")->AskImportPath = [&] { return copy; };
    other.find<TButton>("journalImportButton")->click();
    QCOMPARE(Kept(other.journalPath()).store.states(), states);
    other.choose(names());
    other.show();
    QVERIFY2(other.counts->Text().startsWith(QStringLiteral("Новых — 31, изучаются — 5")),
             qPrintable(other.counts->Text()));
}

void StudyPageTest::laidOutAtEveryZoom_data()
{
    QTest::addColumn<double>("factor");
    for (const int percent : {80, 100, 150, 200}) {
        QTest::addRow("%d %%", percent) << percent / 100.0;
    }
}

// At every zoom each control of a sitting is whole within the page, a pair's four long
// meanings with it, and so is every control of the progress.
void StudyPageTest::laidOutAtEveryZoom()
{
    QFETCH(double, factor);
    StudyWindow window;
    StudyPage::Choice longestRow;
    longestRow.topics = {StudyTopic::Pairs};
    longestRow.newPerDay = 50;
    qsizetype longest = 0;
    for (int first = 1; first <= kCardCount; ++first) {
        for (int second = 1; second <= kCardCount; ++second) {
            const QString text = PairTable::builtIn().cell(first, second);
            if (text.size() > longest) {
                longest = text.size();
                longestRow.card = first;
            }
        }
    }
    window.choose(names());
    window.fixture.form.SetZoom(factor);
    window.show();
    const auto checkWhole = [&window](QWidget *pane) {
        const QRect page = window.page->rect();
        for (QWidget *control : pane->findChildren<QWidget *>()) {
            if (!control->isVisible() || qobject_cast<QFocusFrame *>(control) ||
                control->parentWidget() != pane) {
                continue;
            }
            const QRect bounds(control->mapTo(window.page, QPoint()), control->size());
            const QSize least = control->minimumSizeHint();
            // A text that wraps needs its height at the width it was given.
            const int height = control->hasHeightForWidth()
                                   ? control->heightForWidth(bounds.width())
                                   : least.height();
            QVERIFY2(page.contains(bounds) && bounds.width() >= least.width() &&
                         bounds.height() >= height,
                     qPrintable(QStringLiteral("%1: %2,%3 %4x%5 for at least %6x%7")
                                    .arg(control->objectName())
                                    .arg(bounds.x())
                                    .arg(bounds.y())
                                    .arg(bounds.width())
                                    .arg(bounds.height())
                                    .arg(least.width())
                                    .arg(height)));
        }
    };
    checkWhole(window.find<QWidget>("progressPane"));
    // Every question of the row that holds the table's longest meaning, answered wrong so that
    // the right answer is shown as well.
    window.choose(longestRow);
    window.begin();
    QVERIFY(window.sitting());
    while (window.sitting()) {
        QApplication::processEvents();
        checkWhole(window.find<QWidget>("sessionPane"));
        UserInput::press(QKeyCombination(window.keyFor(false)));
        QApplication::processEvents();
        checkWhole(window.find<QWidget>("sessionPane"));
        UserInput::press(QKeyCombination(Qt::Key_Return));
    }
}

QTEST_MAIN(StudyPageTest)
#include "tst_studypage.moc"
