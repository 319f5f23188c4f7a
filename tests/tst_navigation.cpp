// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// Back and forward through what was opened from another page: a card from the spread's
// picture, the journal's card of the day, a search result. Alt+Left and Alt+Right, or the
// mouse's side buttons, return to where the user was, as it was, and go on again; a new jump
// after going back drops the step forward; with no step either way nothing changes.
#include "support/FormFixture.h"
#include "support/UserInput.h"

#include "app/MainForm.h"
#include "pages/CardMeaningsPage.h"
#include "pages/JournalPage.h"
#include "pages/SearchPage.h"
#include "pages/SpreadPage.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TImage.h"
#include "toolkit/TListBox.h"
#include "toolkit/TPageControl.h"

#include <QApplication>
#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

// How the user asks to go back or forward.
enum class Way { Keys, MouseButtons };

} // namespace

Q_DECLARE_METATYPE(Way)

class NavigationTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();

    void backToTheSpreadAndForward_data();
    void backToTheSpreadAndForward();
    void backToTheSearchAsItWas();
    void theCardOfTheDayIsAStep();
    void aNewJumpDropsTheStepForward();
    void nothingToGoBackToDoesNothing();

private:
    void open(PageId page);
    template <class Control> Control *find(const char *name) const
    {
        auto *control = Controls::find<Control>(m_fixture->form, name);
        if (!control) {
            qFatal("no control %s", name);
        }
        return control;
    }
    // Lays a card on the spread from its list, as a reader does.
    void lay(int card) const;
    // Opens the spread's picture at `place` from the keyboard.
    void openPlace(int place) const;
    void back(Way way = Way::Keys) const;
    void forward(Way way = Way::Keys) const;
    PageId front() const { return m_fixture->form.ActivePage(); }
    int shownCard() const { return m_fixture->ui.TabSheet2->ShownCard(); }

    std::unique_ptr<FormFixture> m_fixture;
};

void NavigationTest::open(PageId page)
{
    m_fixture = std::make_unique<FormFixture>(page);
    m_fixture->form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&m_fixture->form));
    m_fixture->form.ShowPage(page);
}

void NavigationTest::cleanup()
{
    if (m_fixture) {
        QCOMPARE(m_fixture->errors.take(), QStringList{});
    }
    m_fixture.reset();
}

void NavigationTest::lay(int card) const
{
    TComboBox *list = m_fixture->ui.spreadCards;
    list->setFocus();
    UserInput::type(list, QString::number(card));
    QTest::keyClick(list, Qt::Key_Return);
}

void NavigationTest::openPlace(int place) const
{
    TImage *picture = m_fixture->ui.PlaceImage(place);
    picture->setFocus(Qt::TabFocusReason);
    UserInput::press(QKeyCombination(Qt::Key_Return));
}

void NavigationTest::back(Way way) const
{
    if (way == Way::Keys) {
        UserInput::press(QKeyCombination(Qt::AltModifier, Qt::Key_Left));
    } else {
        // The side button pressed over whichever control has the keyboard.
        QTest::mouseClick(QApplication::focusWidget(), Qt::BackButton);
    }
}

void NavigationTest::forward(Way way) const
{
    if (way == Way::Keys) {
        UserInput::press(QKeyCombination(Qt::AltModifier, Qt::Key_Right));
    } else {
        QTest::mouseClick(QApplication::focusWidget(), Qt::ForwardButton);
    }
}

void NavigationTest::backToTheSpreadAndForward_data()
{
    QTest::addColumn<Way>("way");
    QTest::newRow("Alt+Left, Alt+Right") << Way::Keys;
    QTest::newRow("the mouse's side buttons") << Way::MouseButtons;
}

void NavigationTest::backToTheSpreadAndForward()
{
    QFETCH(Way, way);
    open(PageId::Spread);
    for (const int card : {7, 8, 9}) {
        lay(card);
    }
    const QList<int> laid = m_fixture->ui.TabSheet6->Shown().cards();
    openPlace(2);
    QCOMPARE(front(), PageId::Cards);
    QCOMPARE(shownCard(), 8);

    back(way);
    QCOMPARE(front(), PageId::Spread);
    QCOMPARE(m_fixture->ui.TabSheet6->Shown().cards(), laid);
    QCOMPARE(QApplication::focusWidget(), m_fixture->ui.PlaceImage(2));

    forward(way);
    QCOMPARE(front(), PageId::Cards);
    QCOMPARE(shownCard(), 8);
    QCOMPARE(m_fixture->ui.cards->ItemIndex(), 8);
    // Forward again goes nowhere: the step forward is taken; back still returns.
    forward(way);
    QCOMPARE(front(), PageId::Cards);
    back(way);
    QCOMPARE(front(), PageId::Spread);
}

void NavigationTest::backToTheSearchAsItWas()
{
    open(PageId::Search);
    const Controls &ui = m_fixture->ui;
    ui.searchEdit->setFocus(Qt::MouseFocusReason);
    UserInput::type(ui.searchEdit, QStringLiteral("описание"));
    // Into the list and down to the third card.
    for (int i = 0; i < 3; ++i) {
        UserInput::press(QKeyCombination(Qt::Key_Down));
    }
    QCOMPARE(ui.resultsList->ItemIndex(), 3);
    UserInput::press(QKeyCombination(Qt::Key_Return));
    QCOMPARE(front(), PageId::Cards);
    QCOMPARE(shownCard(), 3);
    // Another card picked on the card page is what forward returns to.
    ui.cards->setFocus(Qt::MouseFocusReason);
    UserInput::pickInOpenList(ui.cards, 5);
    QCOMPARE(shownCard(), 5);

    back();
    QCOMPARE(front(), PageId::Search);
    QCOMPARE(ui.searchEdit->Text(), QStringLiteral("описание"));
    QCOMPARE(ui.resultsList->ItemIndex(), 3);
    QCOMPARE(QApplication::focusWidget(), ui.resultsList);
    forward();
    QCOMPARE(front(), PageId::Cards);
    QCOMPARE(shownCard(), 5);

    // The search page brought to the front by its key and given another query is no step:
    // back returns to the query the result was opened from.
    UserInput::press(QKeyCombination(Qt::ControlModifier, Qt::Key_F));
    QCOMPARE(front(), PageId::Search);
    UserInput::type(ui.searchEdit, QStringLiteral("карта"));
    back();
    QCOMPARE(front(), PageId::Search);
    QCOMPARE(ui.searchEdit->Text(), QStringLiteral("описание"));
    QCOMPARE(ui.resultsList->ItemIndex(), 3);
    // Forward to where back was asked, the other query.
    forward();
    QCOMPARE(ui.searchEdit->Text(), QStringLiteral("карта"));
}

void NavigationTest::theCardOfTheDayIsAStep()
{
    open(PageId::Journal);
    auto *dayImage = find<TImage>("dayImage");
    const int day = Controls::find<JournalPage>(m_fixture->form, "TabSheet8")->DayCardShown();
    QVERIFY(day > 0);
    QTest::mouseClick(dayImage, Qt::LeftButton);
    QCOMPARE(front(), PageId::Cards);
    QCOMPARE(shownCard(), day);
    back();
    QCOMPARE(front(), PageId::Journal);
    forward();
    QCOMPARE(front(), PageId::Cards);
    QCOMPARE(shownCard(), day);
}

void NavigationTest::aNewJumpDropsTheStepForward()
{
    open(PageId::Spread);
    lay(7);
    lay(8);
    openPlace(1);
    QCOMPARE(shownCard(), 7);
    back();
    QCOMPARE(front(), PageId::Spread);
    // Switching pages by tab makes no step and keeps the step forward.
    UserInput::clickTab(m_fixture->ui.PageControl1, m_fixture->form.PageIndex(PageId::About));
    UserInput::clickTab(m_fixture->ui.PageControl1, m_fixture->form.PageIndex(PageId::Spread));
    openPlace(2);
    QCOMPARE(shownCard(), 8);
    // The new jump took the place of the old step forward.
    forward();
    QCOMPARE(front(), PageId::Cards);
    QCOMPARE(shownCard(), 8);
    back();
    QCOMPARE(front(), PageId::Spread);
    QCOMPARE(QApplication::focusWidget(), m_fixture->ui.PlaceImage(2));
    // One step back only: the first jump's start is not kept twice.
    back();
    QCOMPARE(front(), PageId::Spread);
    forward();
    QCOMPARE(front(), PageId::Cards);
    QCOMPARE(shownCard(), 8);
}

void NavigationTest::nothingToGoBackToDoesNothing()
{
    open(PageId::Spread);
    const Controls &ui = m_fixture->ui;
    lay(7);
    // The keys and buttons over a list and a field with no step either way leave them as they
    // are: the list keeps its text and the field its cursor.
    ui.spreadCards->setFocus(Qt::MouseFocusReason);
    UserInput::type(ui.spreadCards, QStringLiteral("12"));
    QLineEdit *typed = ui.spreadCards->lineEdit();
    const QString text = typed->text();
    const int cursor = typed->cursorPosition();
    const QString selected = typed->selectedText();
    back();
    forward();
    back(Way::MouseButtons);
    QCOMPARE(front(), PageId::Spread);
    QCOMPARE(typed->text(), text);
    QCOMPARE(typed->cursorPosition(), cursor);
    QCOMPARE(typed->selectedText(), selected);
    QCOMPARE(QApplication::focusWidget(), ui.spreadCards);

    UserInput::press(QKeyCombination(Qt::ControlModifier, Qt::Key_F));
    UserInput::type(ui.searchEdit, QStringLiteral("дом"));
    ui.searchEdit->setCursorPosition(1);
    back();
    forward(Way::MouseButtons);
    QCOMPARE(front(), PageId::Search);
    QCOMPARE(ui.searchEdit->Text(), QStringLiteral("дом"));
    QCOMPARE(ui.searchEdit->cursorPosition(), 1);
    QCOMPARE(QApplication::focusWidget(), ui.searchEdit);
}

QTEST_MAIN(NavigationTest)
#include "tst_navigation.moc"
