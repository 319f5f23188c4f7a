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
    if (name == QStringLiteral("tabs")) {
        return fixture.ui.PageControl1->findChild<TTabButtons *>();
    }
    return fixture.form.findChild<QWidget *>(name);
}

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
    for (const QString &step : steps) {
        if (step.startsWith(u'-')) {
            fixture.folder.remove(step.mid(1));
            continue;
        }
        if (!step.contains(u'=')) {
            auto *button = fixture.form.findChild<QAbstractButton *>(step);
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

const QString kEarlierClipboard = QStringLiteral("скопировано раньше");

} // namespace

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

void KeysTest::initTestCase()
{
    // The program's own style and light face, which the frame's contrast is judged on.
    Desktop::prepare();
}

void KeysTest::pageKeysSwitchPagesAndTheKeyboardFollows_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<int>("expectedPage");
    QTest::addColumn<QString>("expectedFocus");

    const QString memo = QStringLiteral("InfootorivalMemo");
    QTest::newRow("Ctrl+Tab in the introduction")
        << 0 << memo << QKeySequence(Qt::CTRL | Qt::Key_Tab) << 1 << "cards";
    QTest::newRow("Ctrl+Tab in a meaning")
        << 3 << "StaticText2" << QKeySequence(Qt::CTRL | Qt::Key_Tab) << 4 << "layoutComboBox";
    QTest::newRow("Ctrl+Tab in the spread's reading")
        << 4 << "Memo2" << QKeySequence(Qt::CTRL | Qt::Key_Tab) << 5 << "searchEdit";
    QTest::newRow("Ctrl+Tab in the search results")
        << 5 << "resultsList" << QKeySequence(Qt::CTRL | Qt::Key_Tab) << 6 << "StaticText3";
    QTest::newRow("Ctrl+Tab round from the last page")
        << 6 << "StaticText3" << QKeySequence(Qt::CTRL | Qt::Key_Tab) << 0 << memo;
    // Shift+Tab reaches the program as Backtab.
    QTest::newRow("Ctrl+Shift+Tab in a list field")
        << 1 << "cards" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab) << 0 << memo;
    QTest::newRow("Ctrl+Shift+Tab round from the first page")
        << 0 << memo << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab) << 6 << "StaticText3";
    QTest::newRow("Ctrl+Shift+Tab on the row of tabs")
        << 3 << "tabs" << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab) << 2 << "Sel1";
    QTest::newRow("Ctrl+PgDown in a list field")
        << 2 << "Sel1" << QKeySequence(Qt::CTRL | Qt::Key_PageDown) << 3 << "triadasComboBox";
    QTest::newRow("Ctrl+PgDown round from the last page")
        << 6 << "tabs" << QKeySequence(Qt::CTRL | Qt::Key_PageDown) << 0 << memo;
    QTest::newRow("Ctrl+PgUp in a memo")
        << 1 << "Memo1" << QKeySequence(Qt::CTRL | Qt::Key_PageUp) << 0 << memo;
    QTest::newRow("Ctrl+PgUp round from the first page")
        << 0 << "tabs" << QKeySequence(Qt::CTRL | Qt::Key_PageUp) << 6 << "StaticText3";
    QTest::newRow("Alt+1 in a list field")
        << 3 << "triadasComboBox" << QKeySequence(Qt::ALT | Qt::Key_1) << 0 << memo;
    QTest::newRow("Alt+2 in the introduction")
        << 0 << memo << QKeySequence(Qt::ALT | Qt::Key_2) << 1 << "cards";
    QTest::newRow("Alt+3 on the row of tabs")
        << 0 << "tabs" << QKeySequence(Qt::ALT | Qt::Key_3) << 2 << "Sel1";
    QTest::newRow("Alt+4 in the About note")
        << 6 << "StaticText3" << QKeySequence(Qt::ALT | Qt::Key_4) << 3 << "triadasComboBox";
    QTest::newRow("Alt+5 in a memo")
        << 1 << "Memo1" << QKeySequence(Qt::ALT | Qt::Key_5) << 4 << "layoutComboBox";
    QTest::newRow("Alt+6 in the spread's card list")
        << 4 << "spreadCards" << QKeySequence(Qt::ALT | Qt::Key_6) << 5 << "searchEdit";
    QTest::newRow("Alt+7 in the search field")
        << 5 << "searchEdit" << QKeySequence(Qt::ALT | Qt::Key_7) << 6 << "StaticText3";
    QTest::newRow("Ctrl+F in a list field")
        << 2 << "Sel1" << QKeySequence(Qt::CTRL | Qt::Key_F) << 5 << "searchEdit";
    QTest::newRow("Ctrl+F in the search results")
        << 5 << "resultsList" << QKeySequence(Qt::CTRL | Qt::Key_F) << 5 << "searchEdit";
    QTest::newRow("Ctrl+F on the row of tabs")
        << 6 << "tabs" << QKeySequence(Qt::CTRL | Qt::Key_F) << 5 << "searchEdit";
    QTest::newRow("F1 in a list field") << 2 << "Sel1" << QKeySequence(Qt::Key_F1) << 0 << memo;
    QTest::newRow("F1 on the row of tabs") << 4 << "tabs" << QKeySequence(Qt::Key_F1) << 0 << memo;
}

void KeysTest::pageKeysSwitchPagesAndTheKeyboardFollows()
{
    QFETCH(int, page);
    QFETCH(QString, focus);
    QFETCH(QKeySequence, key);
    QFETCH(int, expectedPage);
    QFETCH(QString, expectedFocus);
    FormFixture fixture(page);
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form));
    control(fixture, focus)->setFocus(Qt::OtherFocusReason);
    QCOMPARE(focusName(), focus);

    UserInput::press(key[0]);
    QCOMPARE(fixture.ui.PageControl1->ActivePageIndex(), expectedPage);
    QTRY_COMPARE(focusName(), expectedFocus);
    QCOMPARE(fixture.errors.texts(), QStringList{});
}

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

void KeysTest::keysWaitWhileAListIsOpenOrTheErrorBoxIsShown()
{
    QFETCH(bool, errorBox);
    QFETCH(QKeySequence, key);
    // The triads page with a combination shown: every key would have something to do.
    FormFixture fixture(3);
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form));
    pick(fixture, {QStringLiteral("triadasComboBox=0")});
    QVERIFY(!fixture.ui.TabSheet4->CurrentReading().isEmpty());
    QGuiApplication::clipboard()->setText(kEarlierClipboard);

    bool pressed = false;
    if (errorBox) {
        QTimer::singleShot(0, this, [&] {
            auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
            if (!box) {
                return;
            }
            if (QTest::qWaitForWindowActive(box)) {
                UserInput::press(key[0]);
                pressed = true;
            }
            box->buttons().constFirst()->click();
        });
        showErrorBox(QStringLiteral("Cannot open file \"cards/img/1.gif\"."));
    } else {
        TComboBox *list = fixture.ui.triadasComboBox;
        list->showPopup();
        QVERIFY(QTest::qWaitForWindowExposed(list->view()->window()));
        UserInput::press(key[0]);
        pressed = true;
        list->hidePopup();
    }
    QVERIFY(pressed);
    QCOMPARE(fixture.ui.PageControl1->ActivePageIndex(), 3);
    QVERIFY(fixture.form.isVisible());
    QCOMPARE(QGuiApplication::clipboard()->text(), kEarlierClipboard);
}

void KeysTest::ctrlQClosesTheWindow_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("focus");
    QTest::newRow("in the introduction") << 0 << "InfootorivalMemo";
    QTest::newRow("in a list field") << 1 << "cards";
    QTest::newRow("on the row of tabs") << 2 << "tabs";
}

void KeysTest::ctrlQClosesTheWindow()
{
    QFETCH(int, page);
    QFETCH(QString, focus);
    FormFixture fixture(page);
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form));
    control(fixture, focus)->setFocus(Qt::OtherFocusReason);
    UserInput::press(Qt::CTRL | Qt::Key_Q);
    QTRY_VERIFY(!fixture.form.isVisible());
}

void KeysTest::keyboardStartsInTheIntroduction()
{
    DataFolder folder;
    folder.fillComplete();
    QString longText;
    for (int line = 1; line <= 200; ++line) {
        longText += QStringLiteral("Строка %1 знакомства с колодой\r\n").arg(line);
    }
    folder.writeText(QStringLiteral("cards/info.txt"), longText);
    ErrorRecorder errors;
    TMainForm form([&] { return folder.path(); });
    const Controls ui(form);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QCOMPARE(QApplication::focusWidget(), ui.InfootorivalMemo);

    UserInput::press(QKeyCombination(Qt::Key_PageDown));
    QVERIFY(ui.InfootorivalMemo->verticalScrollBar()->value() > 0);
    QCOMPARE(errors.texts(), QStringList{});
}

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
    QCOMPARE(ui.PageControl1->ActivePageIndex(), 6);
    QCOMPARE(QApplication::focusWidget(), ui.StaticText3);
}

void KeysTest::tabReachesTheMeaningsAfterTheLists_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("card page") << 1 << QStringList{}
                               << QStringList{"cards", "Memo1", "tabs", "cards"};
    QTest::newRow("pair page before a first card")
        << 2 << QStringList{} << QStringList{"Sel1", "StaticText1", "tabs", "Sel1"};
    QTest::newRow("pair page with a pair")
        << 2 << QStringList{"Sel1=3", "Sel2=17"}
        << QStringList{"Sel1", "Sel2", "StaticText1", "tabs", "Sel1"};
    QTest::newRow("triads page") << 3 << QStringList{"triadasComboBox=0"}
                                 << QStringList{"triadasComboBox", "StaticText2", "tabs"};
    // Buttons that can do nothing yet and places without a card are passed over.
    QTest::newRow("spread page, nothing laid")
        << 4 << QStringList{}
        << QStringList{"layoutComboBox", "spreadCards", "dealButton", "Memo2", "tabs"};
    QTest::newRow("spread page, two cards laid and a third chosen")
        << 4
        << QStringList{"spreadCards=2", "addButton", "spreadCards=17", "addButton", "spreadCards=9"}
        << QStringList{"layoutComboBox", "spreadCards", "addButton",   "removeButton",
                       "clearButton",    "dealButton",  "place1Image", "place2Image",
                       "Memo2",          "copyButton",  "pdfButton",   "tabs"};
    QTest::newRow("search page") << 5 << QStringList{}
                                 << QStringList{"searchEdit", "resultsList", "tabs", "searchEdit"};
    QTest::newRow("About page") << 6 << QStringList{}
                                << QStringList{"StaticText3", "licenceLine", "tabs"};
}

void KeysTest::tabReachesTheMeaningsAfterTheLists()
{
    QFETCH(int, page);
    QFETCH(QStringList, picks);
    QFETCH(QStringList, order);
    FormFixture fixture(0);
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form));
    UserInput::press(Qt::ALT | Qt::Key(Qt::Key_1 + page));
    pick(fixture, picks);
    control(fixture, order.first())->setFocus(Qt::OtherFocusReason);

    QStringList reached{focusName()};
    for (qsizetype i = 1; i < order.size(); ++i) {
        UserInput::press(QKeyCombination(Qt::Key_Tab));
        reached << focusName();
    }
    QCOMPARE(reached, order);
}

void KeysTest::meaningsAreSelectedWithTheKeyboard_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QString>("text");
    QTest::newRow("pair meaning") << 2 << QStringList{"Sel1=3", "Sel2=17"} << "StaticText1";
    QTest::newRow("triad meaning") << 3 << QStringList{"triadasComboBox=5"} << "StaticText2";
    QTest::newRow("About note") << 6 << QStringList{} << "StaticText3";
}

void KeysTest::meaningsAreSelectedWithTheKeyboard()
{
    QFETCH(int, page);
    QFETCH(QStringList, picks);
    QFETCH(QString, text);
    FormFixture fixture(page);
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form));
    pick(fixture, picks);
    auto *box = fixture.form.findChild<TStaticText *>(text);
    // Reached with Tab from the page's lists.
    fixture.ui.PageControl1->FocusPage(page);
    for (int i = 0; i < 3 && QApplication::focusWidget() != box; ++i) {
        UserInput::press(QKeyCombination(Qt::Key_Tab));
    }
    QCOMPARE(QApplication::focusWidget(), box);

    // The keyboard starts at the text's beginning.
    for (int i = 0; i < 5; ++i) {
        UserInput::press(Qt::SHIFT | Qt::Key_Right);
    }
    QCOMPARE(box->selectedText(), box->Text().left(5));
    UserInput::press(Qt::CTRL | Qt::Key_C);
    QCOMPARE(QGuiApplication::clipboard()->text(), box->Text().left(5));
    UserInput::press(Qt::CTRL | Qt::Key_A);
    QCOMPARE(box->selectedText(), box->Text());
}

void KeysTest::focusFrameSurroundsTheFocusedControl_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QString>("focus");
    const QStringList none;
    QTest::newRow("introduction") << 0 << none << "InfootorivalMemo";
    QTest::newRow("card list") << 1 << none << "cards";
    QTest::newRow("card description") << 1 << none << "Memo1";
    QTest::newRow("pair list") << 2 << none << "Sel1";
    QTest::newRow("pair meaning") << 2 << none << "StaticText1";
    QTest::newRow("triad list") << 3 << none << "triadasComboBox";
    QTest::newRow("triad meaning") << 3 << none << "StaticText2";
    QTest::newRow("spread button") << 4 << none << "dealButton";
    QTest::newRow("spread place") << 4 << QStringList{"dealButton"} << "place2Image";
    QTest::newRow("spread reading") << 4 << QStringList{"dealButton"} << "Memo2";
    QTest::newRow("search field") << 5 << none << "searchEdit";
    QTest::newRow("search results") << 5 << none << "resultsList";
    QTest::newRow("About note") << 6 << none << "StaticText3";
    QTest::newRow("row of tabs") << 2 << none << "tabs";
}

void KeysTest::focusFrameSurroundsTheFocusedControl()
{
    QFETCH(int, page);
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
        ring = QRect(focused->mapTo(&fixture.form, QPoint(0, 0)), focused->size())
                   .adjusted(-TFocusFrame::kThickness, -TFocusFrame::kThickness,
                             TFocusFrame::kThickness, TFocusFrame::kThickness);
    }
    const int t = TFocusFrame::kThickness;
    const int midX = ring.center().x();
    const int midY = ring.center().y();
    const QList<QPoint> onRing{{ring.left(), midY},   {ring.left() + t - 1, midY},
                               {ring.right(), midY},  {ring.right() - t + 1, midY},
                               {midX, ring.top()},    {midX, ring.top() + t - 1},
                               {midX, ring.bottom()}, {midX, ring.bottom() - t + 1}};
    const QRgb highlight = TFocusFrame::colour(&fixture.form).rgb();
    const QRgb face = fixture.form.palette().color(QPalette::Active, QPalette::Window).rgb();
    QVERIFY2(Contrast::ratio(highlight, face) >= 3.0,
             qPrintable(QString::number(Contrast::ratio(highlight, face))));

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
    QVERIFY(!inAccessibilityTree(QAccessible::queryAccessibleInterface(&fixture.form), frame));
    if (frame->isVisible()) {
        // The mouse goes through it to what lies under it.
        const QPoint at = frame->parentWidget()->mapFrom(&fixture.form, onRing.first());
        QVERIFY(frame->parentWidget()->childAt(at) != frame);
    }

    // The frame leaves with the focus.
    UserInput::press(QKeyCombination(Qt::Key_Tab));
    QVERIFY(QApplication::focusWidget() != focused);
    image = fixture.form.grab().toImage();
    QVERIFY(image.pixel(onRing.first()) != highlight);
}

void KeysTest::copyKeyCopiesTheReadingShown_data()
{
    QTest::addColumn<int>("page");
    QTest::addColumn<QStringList>("picks");
    QTest::addColumn<QString>("expected");

    QTest::newRow("card 3") << 1 << QStringList{"cards=3"}
                            << QStringLiteral("Карта 3 — Корабль\n\nКарта 3: Корабль\n\n"
                                              "Описание карты.");
    QTest::newRow("no card yet") << 1 << QStringList{} << QString();
    QTest::newRow("a description that failed to load")
        << 1 << QStringList{"cards=3", "-cards/des/5.txt", "cards=5"} << QString();
    QTest::newRow("Дом + Собака") << 2 << QStringList{"Sel1=3", "Sel2=17"}
                                  << QStringLiteral("Дом + Собака — ") +
                                         PairMeanings::lookup(4, 18).text;
    QTest::newRow("only a first card") << 2 << QStringList{"Sel1=3"} << QString();
    QTest::newRow("the refusal") << 2 << QStringList{"Sel1=27"} << QString();
    QTest::newRow("a combination")
        << 3 << QStringList{"triadasComboBox=0"}
        << QStringLiteral("Всадник+Собака+Письмо\nКарта 1 — Всадник\nКарта 18 — Собака\n"
                          "Карта 27 — Письмо\n\n") +
               TriadTable::row(0)->meaning;
    QTest::newRow("no combination yet") << 3 << QStringList{} << QString();
    QTest::newRow("a spread of two cards")
        << 4 << QStringList{"spreadCards=2", "addButton", "spreadCards=17", "addButton"}
        << QStringLiteral("Линия из 3 карт, разложено 2\n\nКарты\nМесто 1. Корабль\n"
                          "Место 2. Собака\n\nПары соседей\nКорабль → Собака: ") +
               PairMeanings::lookup(3, 18).text;
    QTest::newRow("introduction") << 0 << QStringList{} << QString();
    QTest::newRow("search page") << 5 << QStringList{} << QString();
    QTest::newRow("About page") << 6 << QStringList{} << QString();
}

void KeysTest::copyKeyCopiesTheReadingShown()
{
    QFETCH(int, page);
    QFETCH(QStringList, picks);
    QFETCH(QString, expected);
    FormFixture fixture(page);
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form));
    pick(fixture, picks);
    fixture.errors.take();
    QGuiApplication::clipboard()->setText(kEarlierClipboard);

    UserInput::press(Qt::CTRL | Qt::SHIFT | Qt::Key_C, &fixture.form);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             expected.isNull() ? kEarlierClipboard : expected);
}

QTEST_MAIN(KeysTest)
#include "tst_keys.moc"
