// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The window from the keyboard: the keys that switch pages (as Qt delivers them, Shift+Tab as
// Backtab), close the window, bring the introduction and copy a reading, wherever the focus is
// and not while a drop-down or the error box has the keyboard; where the keyboard starts; the
// tab order that reaches the meanings; and the frame that shows which control has the focus.
#include "support/Contrast.h"
#include "support/FormFixture.h"
#include "support/UserInput.h"

#include "app/Desktop.h"
#include "app/ErrorDisplay.h"
#include "meanings/PairMeanings.h"
#include "meanings/TriadTable.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TFocusFrame.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPageControl.h"
#include "toolkit/TStaticText.h"
#include "toolkit/TTabButtons.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAccessible>
#include <QClipboard>
#include <QMessageBox>
#include <QScrollBar>
#include <QtTest>

#include <cmath>

namespace {

// A control by its name; "tabs" is the row of tabs.
QWidget *control(const FormFixture &fixture, const QString &name)
{
    // The row of tabs is found by its type under the page control, the others by object name
    // within the form. A name that matches nothing gives a null pointer, so a data row has to
    // spell its controls exactly as the form does.
    if (name == QStringLiteral("tabs")) {
        return fixture.ui.PageControl1->findChild<TTabButtons *>();
    }
    return fixture.form.findChild<QWidget *>(name);
}

// The reverse of control(): it gives the name a data row would use for the widget that has the
// focus, so a test can compare the two as text. With no focus at all it answers "(none)", which a
// failed comparison then prints.
QString focusName()
{
    QWidget *focused = QApplication::focusWidget();
    if (!focused) {
        return QStringLiteral("(none)");
    }
    return dynamic_cast<TTabButtons *>(focused) ? QStringLiteral("tabs") : focused->objectName();
}

// Picks made in the lists, "list=entry" each; "-file" removes a data file in between, and a
// button's name clicks it.
void pick(FormFixture &fixture, const QStringList &steps)
{
    // The steps run in the order given, and a later one may rely on an earlier. {"cards=3",
    // "-cards/des/5.txt", "cards=5"} shows card 3, removes the description of card 5, and only
    // then chooses card 5, whose description is gone by that time.
    for (const QString &step : steps) {
        // This test comes before the one for "=", since a file's path has no "=" either and would
        // be looked up as the name of a button.
        if (step.startsWith(u'-')) {
            fixture.folder.remove(step.mid(1));
            continue;
        }
        if (!step.contains(u'=')) {
            auto *button = fixture.form.findChild<QAbstractButton *>(step);
            // A failed check in a helper leaves only the helper: the row is marked as failed, but
            // the test that called pick() goes on with the steps that follow. A disabled button
            // fails here rather than swallowing the click unnoticed.
            QVERIFY2(button && button->isEnabled(), qPrintable(step));
            QTest::mouseClick(button, Qt::LeftButton);
            continue;
        }
        const QStringList parts = step.split(u'=');
        auto *list = fixture.form.findChild<TComboBox *>(parts.at(0));
        QVERIFY2(list, qPrintable(step));
        UserInput::pickInOpenList(list, parts.at(1).toInt());
    }
}

// Goes depth first through the tree and compares the object behind each node with the one sought,
// stopping at the first match. A null node, be it a missing child or a root without an interface,
// counts as not found.
bool inAccessibilityTree(QAccessibleInterface *node, const QObject *object)
{
    if (!node) {
        return false;
    }
    if (node->object() == object) {
        return true;
    }
    for (int i = 0; i < node->childCount(); ++i) {
        if (inAccessibilityTree(node->child(i), object)) {
            return true;
        }
    }
    return false;
}

// Put on the clipboard before a key that may be expected to copy nothing. If this text is still
// there afterwards, nothing was copied; an empty clipboard could not be told from a copy of an
// empty text.
const QString kEarlierClipboard = QStringLiteral("скопировано раньше");

} // namespace

// Qt Test pairs each X_data slot with the slot X and runs X once for each row. The windows are
// built inside the test functions, so no row inherits a page, a pick or a focus from another. The
// clipboard is shared by the whole process, so the tests that expect it untouched first set it to
// a known text.
class KeysTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void pageKeysSwitchPagesAndTheKeyboardFollows_data();
    void pageKeysSwitchPagesAndTheKeyboardFollows();
    void keysWaitWhileAListIsOpenOrTheErrorBoxIsShown_data();
    void keysWaitWhileAListIsOpenOrTheErrorBoxIsShown();
    void ctrlQClosesTheWindow_data();
    void ctrlQClosesTheWindow();
    void keyboardStartsInTheIntroduction();
    void keyboardStartsOnTheAboutPageWhenStartUpFails();
    void tabReachesTheMeaningsAfterTheLists_data();
    void tabReachesTheMeaningsAfterTheLists();
    void meaningsAreSelectedWithTheKeyboard_data();
    void meaningsAreSelectedWithTheKeyboard();
    void focusFrameSurroundsTheFocusedControl_data();
    void focusFrameSurroundsTheFocusedControl();
    void copyKeyCopiesTheReadingShown_data();
    void copyKeyCopiesTheReadingShown();
};

// Qt Test calls this slot by its name, once and before the other tests, so it is done before the
// first window is built.
void KeysTest::initTestCase()
{
    // The program's own style and light face, which the frame's contrast is judged on.
    Desktop::prepare();
}

// The first two columns say where the keyboard stands, the last two where the key must bring it.
// The expected focus depends on the page reached alone, not on the control left: a row that ends
// on Pairs expects "Sel1" whether it came from the row of tabs or from another page. The pages run
// Introduction, Cards, Pairs, Triads, Spread, Tableau, Search, Journal, Study, About, and the
// stepping keys go round at both ends.
void KeysTest::pageKeysSwitchPagesAndTheKeyboardFollows_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<PageId>("expectedPage");
    QTest::addColumn<QString>("expectedFocus");

    const QString memo = QStringLiteral("InfootorivalMemo");
    QTest::newRow("Ctrl+Tab in the introduction")
        << PageId::Introduction << memo << QKeySequence(Qt::CTRL | Qt::Key_Tab) << PageId::Cards
        << "cards";
    QTest::newRow("Ctrl+Tab in a meaning")
        << PageId::Triads << "StaticText2" << QKeySequence(Qt::CTRL | Qt::Key_Tab) << PageId::Spread
        << "layoutComboBox";
    QTest::newRow("Ctrl+Tab in the spread's reading")
        << PageId::Spread << "Memo2" << QKeySequence(Qt::CTRL | Qt::Key_Tab) << PageId::Tableau
        << "tableauLayout";
    QTest::newRow("Ctrl+Tab in the tableau's notes")
        << PageId::Tableau << "tableauNotes" << QKeySequence(Qt::CTRL | Qt::Key_Tab)
        << PageId::Search << "searchEdit";
    QTest::newRow("Ctrl+Tab in the search results")
        << PageId::Search << "resultsList" << QKeySequence(Qt::CTRL | Qt::Key_Tab)
        << PageId::Journal << "journalFilter";
    QTest::newRow("Ctrl+Tab from the journal to the study page")
        << PageId::Journal << "journalFilter" << QKeySequence(Qt::CTRL | Qt::Key_Tab)
        << PageId::Study << "studyTopic_name";
    QTest::newRow("Ctrl+Tab from the study page to the second row's last")
        << PageId::Study << "startButton" << QKeySequence(Qt::CTRL | Qt::Key_Tab)
        << PageId::About << "StaticText3";
    QTest::newRow("Ctrl+Tab round from the last page")
        << PageId::About << "StaticText3" << QKeySequence(Qt::CTRL | Qt::Key_Tab)
        << PageId::Introduction << memo;
    // Shift+Tab reaches the program as Backtab.
    QTest::newRow("Ctrl+Shift+Tab in a list field")
        << PageId::Cards << "cards" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)
        << PageId::Introduction << memo;
    QTest::newRow("Ctrl+Shift+Tab round from the first page")
        << PageId::Introduction << memo << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)
        << PageId::About << "StaticText3";
    QTest::newRow("Ctrl+Shift+Tab on the row of tabs")
        << PageId::Triads << "tabs" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab)
        << PageId::Pairs << "Sel1";
    QTest::newRow("Ctrl+PgDown in a list field")
        << PageId::Pairs << "Sel1" << QKeySequence(Qt::CTRL | Qt::Key_PageDown) << PageId::Triads
        << "triadasComboBox";
    QTest::newRow("Ctrl+PgDown round from the last page")
        << PageId::About << "tabs" << QKeySequence(Qt::CTRL | Qt::Key_PageDown)
        << PageId::Introduction << memo;
    QTest::newRow("Ctrl+PgUp in a memo")
        << PageId::Cards << "Memo1" << QKeySequence(Qt::CTRL | Qt::Key_PageUp)
        << PageId::Introduction << memo;
    QTest::newRow("Ctrl+PgUp round from the first page")
        << PageId::Introduction << "tabs" << QKeySequence(Qt::CTRL | Qt::Key_PageUp)
        << PageId::About << "StaticText3";
    QTest::newRow("Alt+1 in a list field")
        << PageId::Triads << "triadasComboBox" << QKeySequence(Qt::ALT | Qt::Key_1)
        << PageId::Introduction << memo;
    QTest::newRow("Alt+2 in the introduction")
        << PageId::Introduction << memo << QKeySequence(Qt::ALT | Qt::Key_2) << PageId::Cards
        << "cards";
    QTest::newRow("Alt+3 on the row of tabs")
        << PageId::Introduction << "tabs" << QKeySequence(Qt::ALT | Qt::Key_3) << PageId::Pairs
        << "Sel1";
    QTest::newRow("Alt+4 in the About note")
        << PageId::About << "StaticText3" << QKeySequence(Qt::ALT | Qt::Key_4) << PageId::Triads
        << "triadasComboBox";
    QTest::newRow("Alt+5 in a memo")
        << PageId::Cards << "Memo1" << QKeySequence(Qt::ALT | Qt::Key_5) << PageId::Spread
        << "layoutComboBox";
    QTest::newRow("Alt+6 in the spread's card list")
        << PageId::Spread << "spreadCards" << QKeySequence(Qt::ALT | Qt::Key_6) << PageId::Tableau
        << "tableauLayout";
    QTest::newRow("Alt+7 in the tableau's card field")
        << PageId::Tableau << "tableauCards" << QKeySequence(Qt::ALT | Qt::Key_7) << PageId::Search
        << "searchEdit";
    QTest::newRow("Alt+8 in the search field")
        << PageId::Search << "searchEdit" << QKeySequence(Qt::ALT | Qt::Key_8) << PageId::Journal
        << "journalFilter";
    QTest::newRow("Alt+9 in the journal")
        << PageId::Journal << "journalFilter" << QKeySequence(Qt::ALT | Qt::Key_9) << PageId::Study
        << "studyTopic_name";
    QTest::newRow("Alt+0 in the study page")
        << PageId::Study << "newPerDay" << QKeySequence(Qt::ALT | Qt::Key_0) << PageId::About
        << "StaticText3";
    QTest::newRow("Ctrl+F in a list field")
        << PageId::Pairs << "Sel1" << QKeySequence(Qt::CTRL | Qt::Key_F) << PageId::Search
        << "searchEdit";
    // The page is already the right one here, so the key has only the focus to move, from the list
    // of results back to the field.
    QTest::newRow("Ctrl+F in the search results")
        << PageId::Search << "resultsList" << QKeySequence(Qt::CTRL | Qt::Key_F) << PageId::Search
        << "searchEdit";
    QTest::newRow("Ctrl+F on the row of tabs")
        << PageId::About << "tabs" << QKeySequence(Qt::CTRL | Qt::Key_F) << PageId::Search
        << "searchEdit";
    QTest::newRow("F1 in a list field")
        << PageId::Pairs << "Sel1" << QKeySequence(Qt::Key_F1) << PageId::Introduction << memo;
    QTest::newRow("F1 on the row of tabs")
        << PageId::Spread << "tabs" << QKeySequence(Qt::Key_F1) << PageId::Introduction << memo;
}

// Puts the focus on the named control, presses the key once, and then looks at the page in front,
// at the focus and at the errors recorded on the way.
void KeysTest::pageKeysSwitchPagesAndTheKeyboardFollows()
{
    QFETCH(PageId, page);
    QFETCH(QString, focus);
    QFETCH(QKeySequence, key);
    QFETCH(PageId, expectedPage);
    QFETCH(QString, expectedFocus);
    FormFixture fixture(page);
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // can be set and read back only after this wait.
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form));
    control(fixture, focus)->setFocus(Qt::OtherFocusReason);
    // Makes sure that the row starts where it says. A control that is hidden or disabled would not
    // take the focus, and the key would then be tried from some other place.
    QCOMPARE(focusName(), focus);

    UserInput::press(key[0]);
    QCOMPARE(fixture.ui.ActivePage(), expectedPage);
    // The page must have changed by the time the key press returns, while the focus is given time
    // to arrive through the event loop.
    QTRY_COMPARE(focusName(), expectedFocus);
    QCOMPARE(fixture.errors.texts(), QStringList{});
}

// Eight keys in two states make sixteen rows, each named by its key and its state, such as "F1,
// list open".
void KeysTest::keysWaitWhileAListIsOpenOrTheErrorBoxIsShown_data()
{
    QTest::addColumn<bool>("errorBox");
    QTest::addColumn<QKeySequence>("key");
    const QKeySequence keys[] = {
        QKeySequence(Qt::CTRL | Qt::Key_Tab),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
        QKeySequence(Qt::CTRL | Qt::Key_PageDown),
        QKeySequence(Qt::ALT | Qt::Key_1),
        QKeySequence(Qt::Key_F1),
        QKeySequence(Qt::CTRL | Qt::Key_F),
        QKeySequence(Qt::CTRL | Qt::Key_Q),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
    };
    for (const bool errorBox : {false, true}) {
        for (const QKeySequence &key : keys) {
            const QString row = key.toString() + (errorBox ? QStringLiteral(", error box")
                                                           : QStringLiteral(", list open"));
            QTest::newRow(qPrintable(row)) << errorBox << key;
        }
    }
}

// Presses the key while something else has the keyboard, then checks what the keys could have
// changed: the page for those that switch pages, the window for Ctrl+Q, the clipboard for
// Ctrl+Shift+C. The same checks serve each row, whatever its key.
void KeysTest::keysWaitWhileAListIsOpenOrTheErrorBoxIsShown()
{
    QFETCH(bool, errorBox);
    QFETCH(QKeySequence, key);
    // The triads page with a combination shown: every key would have something to do.
    FormFixture fixture(PageId::Triads);
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form));
    pick(fixture, {QStringLiteral("triadasComboBox=0")});
    // Without a reading the copy key would have nothing to copy, and the check of the clipboard at
    // the end would pass for the wrong reason.
    QVERIFY(!fixture.ui.TabSheet4->CurrentReading().isEmpty());
    QGuiApplication::clipboard()->setText(kEarlierClipboard);

    // Set only after a key press has really been made. If the box never came up or never became
    // active, nothing would have changed and the later checks would pass without having tested
    // anything.
    bool pressed = false;
    if (errorBox) {
        // The error box holds up this function in an event loop of its own, so the key press has
        // to be queued before the box is shown. The timer fires inside that loop, while the locals
        // captured by reference are still alive.
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                return;
            }
            if (QTest::qWaitForWindowActive(box)) {
                UserInput::press(key[0]);
                pressed = true;
            }
            // Clicked even if the box did not become active in time, since showErrorBox() returns
            // only once the box is closed and the test would otherwise hang.
            box->buttons().constFirst()->click();
        });
        showErrorBox(QStringLiteral("Cannot open file \"cards/img/1.gif\"."));
    } else {
        TComboBox *list = fixture.ui.triadasComboBox;
        list->showPopup();
        // The list drops down in a window of its own, so it is that window, not the form, which
        // has to be on the screen before the key is pressed.
        QVERIFY(QTest::qWaitForWindowExposed(list->view()->window()));
        UserInput::press(key[0]);
        pressed = true;
        list->hidePopup();
    }
    QVERIFY(pressed);
    QCOMPARE(fixture.ui.ActivePage(), PageId::Triads);
    QVERIFY(fixture.form.isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text(), kEarlierClipboard);
}

void KeysTest::ctrlQClosesTheWindow_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QString>("focus");
    QTest::newRow("in the introduction") << PageId::Introduction << "InfootorivalMemo";
    QTest::newRow("in a list field") << PageId::Cards << "cards";
    QTest::newRow("on the row of tabs") << PageId::Pairs << "tabs";
}

// The window may close through the event loop, after the key press has returned, so its
// disappearance is waited for instead of being checked at once.
void KeysTest::ctrlQClosesTheWindow()
{
    QFETCH(PageId, page);
    QFETCH(QString, focus);
    FormFixture fixture(page);
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form));
    control(fixture, focus)->setFocus(Qt::OtherFocusReason);
    UserInput::press(Qt::CTRL | Qt::Key_Q);
    QTRY_VERIFY(!fixture.form.isVisible());
}

// Builds the form by hand instead of through FormFixture, because the long introduction must be in
// the folder before the form reads it. No focus is set by the test: the memo must have it as soon
// as the window is active.
void KeysTest::keyboardStartsInTheIntroduction()
{
    DataFolder folder;
    folder.fillComplete();
    QString longText;
    // Two hundred lines are meant to be more than the memo can show at once, so that Page Down has
    // somewhere to go. In a text that fits, the scroll bar would stay at 0 although the key had
    // arrived.
    for (int line = 1; line <= 200; ++line) {
        longText += QStringLiteral("Строка %1 знакомства с колодой\r\n").arg(line);
    }
    folder.writeText(QStringLiteral("cards/info.txt"), longText);
    ErrorRecorder errors;
    // The form keeps a function that refers to the folder, so the folder must outlive it. Locals
    // are destroyed in reverse order, the form before the recorder and the folder, and the
    // declarations should stay in this order.
    TMainForm form([&] { return folder.path(); });
    const Controls ui(form);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), ui.InfootorivalMemo);

    UserInput::press(QKeyCombination(Qt::Key_PageDown));
    QVERIFY(ui.InfootorivalMemo->verticalScrollBar()->value() > 0);
    QCOMPARE(errors.texts(), QStringList{});
}

// Takes one file out of an otherwise complete folder, so that exactly one error is to be expected.
// The form must still open, with the About page in front and the keyboard in its text.
void KeysTest::keyboardStartsOnTheAboutPageWhenStartUpFails()
{
    DataFolder folder;
    folder.fillComplete();
    folder.remove(QStringLiteral("cards/info.txt"));
    ErrorRecorder errors;
    TMainForm form([&] { return folder.path(); });
    const Controls ui(form);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(errors.texts().size(), 1);
    QCOMPARE(ui.ActivePage(), PageId::About);
    QCOMPARE(QApplication::focusWidget(), ui.StaticText3);
}

// Each order begins with the control that is given the focus, and each further name is one press
// of Tab away. Where the first name comes back at the end, as in "cards", "Memo1", "tabs",
// "cards", the row also checks that the order closes into a ring; the others stop at the row of
// tabs.
void KeysTest::tabReachesTheMeaningsAfterTheLists_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("card page") << PageId::Cards << QStringList{}
                               << QStringList{"cards", "Memo1", "tabs", "cards"};
    // "Sel2" is missing here and present in the next row: the second list joins the tab order only
    // when a first card has been chosen.
    QTest::newRow("pair page before a first card")
        << PageId::Pairs << QStringList{} << QStringList{"Sel1", "StaticText1", "tabs", "Sel1"};
    QTest::newRow("pair page with a pair")
        << PageId::Pairs << QStringList{"Sel1=3", "Sel2=17"}
        << QStringList{"Sel1", "Sel2", "StaticText1", "tabs", "Sel1"};
    QTest::newRow("triads page") << PageId::Triads << QStringList{"triadasComboBox=0"}
                                 << QStringList{"triadasComboBox", "StaticText2", "tabs"};
    // Buttons that can do nothing yet and places without a card are passed over.
    QTest::newRow("spread page, nothing laid")
        << PageId::Spread << QStringList{}
        << QStringList{"layoutComboBox", "spreadCards", "dealButton", "questionEdit",
                       "Memo2",          "notesMemo",   "tabs"};
    // The last pick, entry 9, is deliberately not laid. A card chosen and waiting keeps
    // "addButton" in the order, while the third place, still without a card, is left out of it.
    QTest::newRow("spread page, two cards laid and a third chosen")
        << PageId::Spread
        << QStringList{"spreadCards=2", "addButton", "spreadCards=17", "addButton", "spreadCards=9"}
        << QStringList{"layoutComboBox", "spreadCards",   "addButton",    "removeButton",
                       "clearButton",    "dealButton",    "questionEdit", "place1Image",
                       "place2Image",    "Memo2",         "notesMemo",    "copyButton",
                       "pdfButton",      "journalButton", "tabs"};
    QTest::newRow("search page") << PageId::Search << QStringList{}
                                 << QStringList{"searchEdit", "resultsList", "tabs", "searchEdit"};
    // An empty journal: past the line that says so and the list to the one button that can do
    // anything, then the card of the day and the chart.
    QTest::newRow("journal page, nothing kept yet")
        << PageId::Journal << QStringList{}
        << QStringList{"journalFilter", "journalMessage", "journalList",   "journalImportButton",
                       "dayImage",      "dayNotes",       "dayCardButton", "chartPeriod",
                       "cardChart",     "tabs",           "journalFilter"};
    // Compared with the empty journal, the message has left the order, and the buttons that open,
    // delete and export have joined it, now that there is an entry for them to work on.
    QTest::newRow("journal page, a card of the day kept")
        << PageId::Journal << QStringList{"dayCardButton"}
        << QStringList{
               "journalFilter",       "journalList",         "openEntryButton", "deleteEntryButton",
               "journalExportButton", "journalImportButton", "dayImage",        "dayNotes",
               "dayCardButton",       "chartPeriod",         "cardChart",       "tabs"};
    // Between sittings: what to study, then what the page says and the progress.
    QTest::newRow("study page")
        << PageId::Study << QStringList{}
        << QStringList{"studyTopic_name", "studyTopic_words", "studyTopic_card", "studyTopic_pair",
                       "studyTopic_triad", "studyTopic_house", "studyCards",      "newPerDay",
                       "reviewsPerDay",    "answerMode",       "startButton",     "studyMessage",
                       "progressCounts",   "dueChart",         "monthChart",      "monthText",
                       "tabs",             "studyTopic_name"};
    QTest::newRow("About page") << PageId::About << QStringList{}
                                << QStringList{"StaticText3", "licenceLine", "tabs"};
}

// Starts on the introduction and goes to the page by its key, as a user at the keyboard would,
// then collects the name of the focused control after each Tab. The whole list is compared at the
// end, so one wrong stop shows up together with its place in the order.
void KeysTest::tabReachesTheMeaningsAfterTheLists()
{
    QFETCH(PageId, page);
    QFETCH(QStringList, picks);
    QFETCH(QStringList, order);
    FormFixture fixture(PageId::Introduction);
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form));
    // Alt+1 to Alt+9, then Alt+0 for the tenth.
    const int index = fixture.ui.PageIndex(page);
    // PageIndex() counts from 0, so Triads, the fourth page, has index 3 and gives Key_1 + 3,
    // which is Key_4. For index 9 the sum would be the key after the 9, a colon, and that is why
    // the tenth page is a case of its own.
    UserInput::press(Qt::ALT | Qt::Key(index < 9 ? Qt::Key_1 + index : Qt::Key_0));
    pick(fixture, picks);
    // The picks leave the focus on whatever they last used, so it is put back on the first control
    // of the order before any Tab is pressed.
    control(fixture, order.first())->setFocus(Qt::OtherFocusReason);

    // The list starts from the focus as it really is, not from order.first(), so a first control
    // that refused the focus also fails the comparison. An order of four names takes three
    // presses.
    QStringList reached{focusName()};
    for (qsizetype i = 1; i < order.size(); ++i) {
        UserInput::press(QKeyCombination(Qt::Key_Tab));
        reached << focusName();
    }
    QCOMPARE(reached, order);
}

void KeysTest::meaningsAreSelectedWithTheKeyboard_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QString>("text");
    QTest::newRow("pair meaning") << PageId::Pairs << QStringList{"Sel1=3", "Sel2=17"}
                                  << "StaticText1";
    QTest::newRow("triad meaning")
        << PageId::Triads << QStringList{"triadasComboBox=5"} << "StaticText2";
    QTest::newRow("About note") << PageId::About << QStringList{} << "StaticText3";
}

// Reaches the text with Tab, then selects and copies in it with the usual editing keys. Ctrl+C
// must copy just the selection, unlike Ctrl+Shift+C, which is for the whole reading.
void KeysTest::meaningsAreSelectedWithTheKeyboard()
{
    QFETCH(PageId, page);
    QFETCH(QStringList, picks);
    QFETCH(QString, text);
    FormFixture fixture(page);
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form));
    pick(fixture, picks);
    auto *box = fixture.form.findChild<TStaticText *>(text);
    // Reached with Tab from the page's lists.
    fixture.form.ShowPage(page);
    // The longest way is the pair page with both cards chosen: "Sel1", "Sel2", then the meaning,
    // two presses of Tab. On the About page the text has the focus at once and no press is made.
    // The limit of three ends the loop if the text is never reached, and the comparison below then
    // fails.
    for (int i = 0; i < 3 && QApplication::focusWidget() != box; ++i) {
        UserInput::press(QKeyCombination(Qt::Key_Tab));
    }
    QCOMPARE(QApplication::focusWidget(), box);

    // The keyboard starts at the text's beginning.
    for (int i = 0; i < 5; ++i) {
        // Five steps to the right select the first five characters only if the cursor stood at 0.
        // From any other place the selection would differ from left(5).
        UserInput::press(Qt::SHIFT | Qt::Key_Right);
    }
    QCOMPARE(box->selectedText(), box->Text().left(5));
    UserInput::press(Qt::CTRL | Qt::Key_C);
    QCOMPARE(QGuiApplication::clipboard()->text(), box->Text().left(5));
    UserInput::press(Qt::CTRL | Qt::Key_A);
    QCOMPARE(box->selectedText(), box->Text());
}

// The picks bring about what a control needs to take the focus: "dealButton" lays the cards for a
// place and its reading, and "dayCardButton" keeps an entry for the journal's list and chart.
void KeysTest::focusFrameSurroundsTheFocusedControl_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QString>("focus");
    const QStringList none;
    QTest::newRow("introduction") << PageId::Introduction << none << "InfootorivalMemo";
    QTest::newRow("card list") << PageId::Cards << none << "cards";
    QTest::newRow("card description") << PageId::Cards << none << "Memo1";
    QTest::newRow("pair list") << PageId::Pairs << none << "Sel1";
    QTest::newRow("pair meaning") << PageId::Pairs << none << "StaticText1";
    QTest::newRow("triad list") << PageId::Triads << none << "triadasComboBox";
    QTest::newRow("triad meaning") << PageId::Triads << none << "StaticText2";
    QTest::newRow("spread button") << PageId::Spread << none << "dealButton";
    QTest::newRow("spread place") << PageId::Spread << QStringList{"dealButton"} << "place2Image";
    QTest::newRow("spread reading") << PageId::Spread << QStringList{"dealButton"} << "Memo2";
    QTest::newRow("search field") << PageId::Search << none << "searchEdit";
    QTest::newRow("search results") << PageId::Search << none << "resultsList";
    QTest::newRow("journal filter") << PageId::Journal << none << "journalFilter";
    QTest::newRow("journal entries")
        << PageId::Journal << QStringList{"dayCardButton"} << "journalList";
    QTest::newRow("journal chart")
        << PageId::Journal << QStringList{"dayCardButton"} << "cardChart";
    QTest::newRow("About note") << PageId::About << none << "StaticText3";
    QTest::newRow("row of tabs") << PageId::Pairs << none << "tabs";
}

// Works out where the frame has to be from the control's own geometry, not by asking the frame,
// and then looks for its colour in a picture of the window. So it holds whether the frame is a
// widget over the form or is painted by the control.
void KeysTest::focusFrameSurroundsTheFocusedControl()
{
    QFETCH(PageId, page);
    QFETCH(QStringList, picks);
    QFETCH(QString, focus);
    FormFixture fixture(page);
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form));
    pick(fixture, picks);
    QWidget *focused = control(fixture, focus);
    focused->setFocus(Qt::TabFocusReason);

    // Where the frame must be, in the window: just outside the control's edges, or, on the row
    // of tabs, along the inside of the front tab's edges.
    QRect ring;
    if (auto *tabs = dynamic_cast<TTabButtons *>(focused)) {
        const QRect button = tabs->ButtonRect(tabs->currentIndex());
        ring = QRect(tabs->mapTo(&fixture.form, button.topLeft()), button.size());
    } else {
        // With a thickness of 2, a control at (10, 20) of 100 x 30 gives a ring at (8, 18) of 104
        // x 34: the frame's inner edge touches the control and covers none of it.
        ring = QRect(focused->mapTo(&fixture.form, QPoint(0, 0)), focused->size())
                   .adjusted(-TFocusFrame::kThickness, -TFocusFrame::kThickness,
                             TFocusFrame::kThickness, TFocusFrame::kThickness);
    }
    const int t = TFocusFrame::kThickness;
    const int midX = ring.center().x();
    const int midY = ring.center().y();
    // For each side, its outermost and innermost pixel at the middle of its length, eight points
    // in all. QRect::right() is the last column inside, so a ring of thickness 2 from x = 8 and
    // 104 wide is checked at 8 and 9 on the left, at 111 and 110 on the right. Both pixels
    // together show that the frame has its full thickness and lies where it should.
    const QList<QPoint> onRing{{ring.left(), midY},   {ring.left() + t - 1, midY},
                               {ring.right(), midY},  {ring.right() - t + 1, midY},
                               {midX, ring.top()},    {midX, ring.top() + t - 1},
                               {midX, ring.bottom()}, {midX, ring.bottom() - t + 1}};
    const QRgb highlight = TFocusFrame::colour(&fixture.form).rgb();
    const QRgb face = fixture.form.palette().color(QPalette::Active, QPalette::Window).rgb();
    QVERIFY2(Contrast::ratio(highlight, face) >= 3.0,
             qPrintable(QString::number(Contrast::ratio(highlight, face))));

    // The picture is of the form with its children, and the points are in the form's coordinates.
    // They can be used as pixels of the image as long as the device pixel ratio is 1.
    QImage image = fixture.form.grab().toImage();
    for (const QPoint &point : onRing) {
        QVERIFY2(image.pixel(point) == highlight,
                 qPrintable(QStringLiteral("(%1, %2) is %3")
                                .arg(point.x())
                                .arg(point.y())
                                .arg(QColor(image.pixel(point)).name())));
    }

    auto *frame = fixture.form.findChild<TFocusFrame *>();
    QVERIFY(frame);
    // The frame is only decoration: a screen reader that walks the window must not come upon it as
    // one more object.
    QVERIFY(!inAccessibilityTree(QAccessible::queryAccessibleInterface(&fixture.form), frame));
    // A hidden frame is passed over here, since childAt() would not find it in any case. childAt()
    // takes a point in the parent's own coordinates, hence the mapping, and it skips widgets that
    // let the mouse through.
    if (frame->isVisible()) {
        // The mouse goes through it to what lies under it.
        const QPoint at = frame->parentWidget()->mapFrom(&fixture.form, onRing.first());
        QVERIFY(frame->parentWidget()->childAt(at) != frame);
    }

    // The frame leaves with the focus.
    UserInput::press(QKeyCombination(Qt::Key_Tab));
    // If Tab had not moved the focus, the frame would rightly still be there, so this is checked
    // first. The window must then be grabbed again, because the earlier image is a snapshot. One
    // point of the old ring is enough to show that the frame has gone.
    QVERIFY(QApplication::focusWidget() != focused);
    image = fixture.form.grab().toImage();
    QVERIFY(image.pixel(onRing.first()) != highlight);
}

// A null QString in the last column means that the key must copy nothing and leave the clipboard
// as it was. The meanings are taken from the program's own tables, so these rows check how a
// reading is put together, not the wording of its meanings.
void KeysTest::copyKeyCopiesTheReadingShown_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QString>("expected");

    // Entry 3 of this list is card 3. In the pair and spread lists the entries run one behind:
    // "Sel1=3" is card 4 and "spreadCards=2" is card 3, as the lookups in those rows show.
    QTest::newRow("card 3") << PageId::Cards << QStringList{"cards=3"}
                            << QStringLiteral("Карта 3 — Корабль\n\nКарта 3: Корабль\n\n"
                                              "Описание карты.");
    QTest::newRow("no card yet") << PageId::Cards << QStringList{} << QString();
    // Card 3 is shown first, so there is an earlier reading that could be copied by mistake. After
    // the failure neither that one nor a heading without its description may reach the clipboard.
    QTest::newRow("a description that failed to load")
        << PageId::Cards << QStringList{"cards=3", "-cards/des/5.txt", "cards=5"} << QString();
    QTest::newRow("Дом + Собака") << PageId::Pairs << QStringList{"Sel1=3", "Sel2=17"}
                                  << QStringLiteral("Дом + Собака — ") +
                                         PairMeanings::lookup(4, 18).text;
    QTest::newRow("only a first card") << PageId::Pairs << QStringList{"Sel1=3"} << QString();
    // A refusal puts text on the page too, but it is no reading, so it must not be copied.
    QTest::newRow("the refusal") << PageId::Pairs << QStringList{"Sel1=27"} << QString();
    QTest::newRow("a combination")
        << PageId::Triads << QStringList{"triadasComboBox=0"}
        << QStringLiteral("Всадник+Собака+Письмо\nКарта 1 — Всадник\nКарта 18 — Собака\n"
                          "Карта 27 — Письмо\n\n") +
               TriadTable::row(0)->meaning;
    QTest::newRow("no combination yet") << PageId::Triads << QStringList{} << QString();
    // Two cards on a line of three have one pair of neighbours, cards 3 and 18, and the empty
    // third place is not listed.
    QTest::newRow("a spread of two cards")
        << PageId::Spread
        << QStringList{"spreadCards=2", "addButton", "spreadCards=17", "addButton"}
        << QStringLiteral("Линия из 3 карт, разложено 2\n\nКарты\nМесто 1. Корабль\n"
                          "Место 2. Собака\n\nПары соседей\nКорабль → Собака: ") +
               PairMeanings::lookup(3, 18).text;
    QTest::newRow("introduction") << PageId::Introduction << QStringList{} << QString();
    QTest::newRow("search page") << PageId::Search << QStringList{} << QString();
    QTest::newRow("journal page") << PageId::Journal << QStringList{"dayCardButton"} << QString();
    QTest::newRow("study page") << PageId::Study << QStringList{} << QString();
    QTest::newRow("About page") << PageId::About << QStringList{} << QString();
}

void KeysTest::copyKeyCopiesTheReadingShown()
{
    QFETCH(PageId, page);
    QFETCH(QStringList, picks);
    QFETCH(QString, expected);
    FormFixture fixture(page);
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form));
    pick(fixture, picks);
    // The row that removes a description file causes an error while its picks run. It belongs to
    // the preparation, so it is taken off before the key is pressed.
    fixture.errors.take();
    QGuiApplication::clipboard()->setText(kEarlierClipboard);

    UserInput::press(Qt::CTRL | Qt::SHIFT | Qt::Key_C, &fixture.form);
    // The test is for null, not for empty: an expected text that came out empty would still be
    // compared as such, instead of passing for "nothing copied".
    QCOMPARE(QGuiApplication::clipboard()->text(),
             expected.isNull() ? kEarlierClipboard : expected);
}

// The tests need widgets, focus and a clipboard, so the main function has to create a full
// QApplication, which this macro does when the widgets module is in use.
QTEST_MAIN(KeysTest)
#include "tst_keys.moc"
