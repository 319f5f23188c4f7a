// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The combo box as a user drives it: which events a pick and an edit raise, and in
// which order.
#include "support/ErrorRecorder.h"
#include "support/UserInput.h"

#include "core/Exception.h"
#include "toolkit/TComboBox.h"

#include <QAbstractItemView>
#include <QLineEdit>
#include <QtTest>

// Records the click and change events of a TComboBox while keys, mouse and program calls act on
// it, and compares the log with the expected sequence. init builds a window with a five-entry box
// and handlers that append the event's name, the index and the text to m_events; cleanup deletes
// the window. A pick, whether by mouse, arrow key or completed typing, is expected to raise click
// and then change, an edit that matches no entry only change with index -1, and a call from the
// program nothing. Tests that need only the later events clear m_events midway.
class ComboBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void pickWithMouse();
    void pickSameEntryAgain();
    void clickOutsideTheListPicksNothing();
    void pickWithArrowKeys();
    void typedPrefixCompletes_data();
    void typedPrefixCompletes();
    void typingFindsWordsAfterANumber_data();
    void typingFindsWordsAfterANumber();
    void typingThatCompletesNothing();
    void deletingTheCompletionIsAnEdit();
    void returnAndLeavingTheFieldAddNothing();
    void programChangesRaiseNothing();
    void replacingAnEntryOutOfRange();
    void errorInAHandlerIsShownAndEndsIt();

private:
    QWidget *m_window = nullptr;
    // A child of m_window, which deletes it.
    TComboBox *m_box = nullptr;
    // One string per event, such as "click 2 Корабль"; an empty text leaves a trailing space, as
    // in "change -1 ".
    QStringList m_events;
};

void ComboBoxTest::init()
{
    m_window = new QWidget;
    m_window->resize(300, 200);
    m_box = new TComboBox(m_window);
    m_box->setGeometry(10, 10, 200, 21);
    m_box->SetItems({QStringLiteral("Всадник"), QStringLiteral("Клевер"), QStringLiteral("Корабль"),
                     QStringLiteral("Дом"), QStringLiteral("Дерево")});
    // This text matches no entry, and the index stays -1 until a test picks something.
    m_box->SetText(QStringLiteral("Выберите карту"));
    // One test object serves all the tests, so the log still holds the events of the previous one.
    m_events.clear();
    // Builds a handler for one event name. Index and text are read when the event comes, so the
    // log shows what a handler would see at that moment.
    const auto record = [this](const char *what) {
        return [this, what](QObject *sender) {
            // A failed QCOMPARE returns from this lambda only: the test goes on, and the event is
            // missing from the log.
            QCOMPARE(sender, m_box);
            m_events
                << QStringLiteral("%1 %2 %3").arg(what).arg(m_box->ItemIndex()).arg(m_box->Text());
        };
    };
    m_box->OnClick = record("click");
    m_box->OnChange = record("change");
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
    m_box->setFocus();
}

void ComboBoxTest::cleanup()
{
    delete m_window;
}

void ComboBoxTest::pickWithMouse()
{
    UserInput::pickInOpenList(m_box, 2);
    // Both events already see the new index and text.
    QCOMPARE(m_events, (QStringList{"click 2 Корабль", "change 2 Корабль"}));
}

void ComboBoxTest::pickSameEntryAgain()
{
    UserInput::pickInOpenList(m_box, 3);
    UserInput::pickInOpenList(m_box, 3);
    // Picking the entry already chosen raises both events again; the card page relies on this to
    // read a card's files anew.
    QCOMPARE(m_events, (QStringList{"click 3 Дом", "change 3 Дом", "click 3 Дом", "change 3 Дом"}));
}

void ComboBoxTest::clickOutsideTheListPicksNothing()
{
    m_box->showPopup();
    QWidget *popup = m_box->view()->window();
    QVERIFY(QTest::qWaitForWindowExposed(popup));
    // A point up and to the left of the popup's corner, thus outside it.
    QTest::mouseClick(popup, Qt::LeftButton, {}, QPoint(-20, -20));
    // Waits for the list to close, so that an event raised on closing would be in the log before
    // it is compared.
    QTRY_VERIFY(!popup->isVisible());
    QCOMPARE(m_events, QStringList{});
    QCOMPARE(m_box->ItemIndex(), -1);
}

void ComboBoxTest::pickWithArrowKeys()
{
    // From -1 the first Down goes to 0, the second to 1, and Up returns to 0; each step counts as
    // a pick.
    QTest::keyClick(m_box, Qt::Key_Down);
    QTest::keyClick(m_box, Qt::Key_Down);
    QTest::keyClick(m_box, Qt::Key_Up);
    QCOMPARE(m_events, (QStringList{"click 0 Всадник", "change 0 Всадник", "click 1 Клевер",
                                    "change 1 Клевер", "click 0 Всадник", "change 0 Всадник"}));
}

void ComboBoxTest::typedPrefixCompletes_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("selected");
    QTest::newRow("first entry that begins with it")
        << QStringLiteral("К") << QStringList{"click 1 Клевер", "change 1 Клевер"}
        << QStringLiteral("левер");
    // "К" completes to "Клевер" with "левер" selected; "о" replaces the selection, and "Ко" then
    // finds "Корабль".
    QTest::newRow("each key completes anew")
        << QStringLiteral("Ко")
        << QStringList{"click 1 Клевер", "change 1 Клевер", "click 2 Корабль", "change 2 Корабль"}
        << QStringLiteral("рабль");
    // "д" also begins "Дерево", but "Дом" stands earlier in the list. The second key finds the
    // same entry and still raises both events.
    QTest::newRow("letter case ignored")
        << QStringLiteral("до")
        << QStringList{"click 3 Дом", "change 3 Дом", "click 3 Дом", "change 3 Дом"}
        << QStringLiteral("м");
    // Three keys give three picks of one entry; after the last nothing is left to complete, so
    // nothing is selected.
    QTest::newRow("the whole entry")
        << QStringLiteral("Дом") << QStringList{"click 3 Дом",  "change 3 Дом", "click 3 Дом",
                                                "change 3 Дом", "click 3 Дом",  "change 3 Дом"}
        << QString();
}

void ComboBoxTest::typedPrefixCompletes()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, events);
    QFETCH(QString, selected);
    m_box->lineEdit()->selectAll();
    UserInput::type(m_box, typed);
    QCOMPARE(m_events, events);
    QCOMPARE(m_box->lineEdit()->selectedText(), selected);
}

void ComboBoxTest::typingFindsWordsAfterANumber_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QStringList>("events");
    QTest::addColumn<QString>("selected");
    // The prompt begins with "В" too and stands first, yet completion must pass over it and find
    // entry 1.
    QTest::newRow("never the prompt")
        << QStringLiteral("В") << QStringList{"click 1 1   Всадник", "change 1 1   Всадник"}
        << QStringLiteral("садник");
    // After "К" the field reads "2   К"; the next letter finds a card of another number.
    QTest::newRow("the number follows the name")
        << QStringLiteral("Ко")
        << QStringList{"click 2 2   Клевер", "change 2 2   Клевер", "click 3 3   Корабль",
                       "change 3 3   Корабль"}
        << QStringLiteral("рабль");
    // The events carry position 4, not 16: in this short list the position and the card's number
    // differ.
    QTest::newRow("«е» for «ё», in lower case")
        << QStringLiteral("зве")
        << QStringList{"click 4 16  Звёзды",  "change 4 16  Звёзды", "click 4 16  Звёзды",
                       "change 4 16  Звёзды", "click 4 16  Звёзды",  "change 4 16  Звёзды"}
        << QStringLiteral("зды");
    // Digits match from the start of the entry, so the selection left after "16" includes the two
    // spaces before the name.
    QTest::newRow("a number alone") << QStringLiteral("16")
                                    << QStringList{"click 1 1   Всадник", "change 1 1   Всадник",
                                                   "click 4 16  Звёзды", "change 4 16  Звёзды"}
                                    << QStringLiteral("  Звёзды");
}

void ComboBoxTest::typingFindsWordsAfterANumber()
{
    QFETCH(QString, typed);
    QFETCH(QStringList, events);
    QFETCH(QString, selected);
    m_box->SetItems({QStringLiteral("Выберите карту"), QStringLiteral("1   Всадник"),
                     QStringLiteral("2   Клевер"), QStringLiteral("3   Корабль"),
                     QStringLiteral("16  Звёзды")});
    // Marks which entry is the prompt; the "В" row depends on it.
    m_box->SetPrompt(QStringLiteral("Выберите карту"));
    m_box->lineEdit()->selectAll();
    UserInput::type(m_box, typed);
    QCOMPARE(m_events, events);
    QCOMPARE(m_box->lineEdit()->selectedText(), selected);
}

void ComboBoxTest::typingThatCompletesNothing()
{
    // Starts from a chosen entry, so that the -1 in the first event shows the choice being
    // dropped.
    m_box->SetItemIndex(1);
    m_box->lineEdit()->selectAll();
    UserInput::type(m_box, QStringLiteral("Жу"));
    QCOMPARE(m_events, (QStringList{"change -1 Ж", "change -1 Жу"}));
    QCOMPARE(m_box->count(), 5);
}

void ComboBoxTest::deletingTheCompletionIsAnEdit()
{
    m_box->lineEdit()->selectAll();
    UserInput::type(m_box, QStringLiteral("Д"));
    m_events.clear();
    // "Д" has completed to "Дом" with "ом" selected. Backspace removes only that part, and the
    // remaining "Д" must not complete again, or the completion could never be deleted.
    QTest::keyClick(m_box, Qt::Key_Backspace);
    QCOMPARE(m_events, QStringList{"change -1 Д"});
    QTest::keyClick(m_box, Qt::Key_Backspace);
    QCOMPARE(m_events, (QStringList{"change -1 Д", "change -1 "}));
}

void ComboBoxTest::returnAndLeavingTheFieldAddNothing()
{
    m_box->lineEdit()->selectAll();
    UserInput::type(m_box, QStringLiteral("Жук"));
    QTest::keyClick(m_box, Qt::Key_Return);
    // An editable QComboBox by default adds unknown text to its list on Return, which would make
    // six entries here.
    QCOMPARE(m_box->count(), 5);

    // Text equal to an entry, put there by the program, is not a pick when editing ends.
    m_events.clear();
    m_box->SetText(QStringLiteral("Дом"));
    QTest::keyClick(m_box, Qt::Key_Return);
    // Losing the focus ends editing as Return does, so both ways are tried before the log is
    // compared.
    m_box->clearFocus();
    QCOMPARE(m_events, QStringList{});
    QCOMPARE(m_box->ItemIndex(), -1);
    QCOMPARE(m_box->count(), 5);
}

void ComboBoxTest::programChangesRaiseNothing()
{
    m_box->SetItemIndex(2);
    QCOMPARE(m_box->Text(), QStringLiteral("Корабль"));
    m_box->SetText(QStringLiteral("Выберите вторую карту"));
    // Text and index are separate: setting the text leaves the chosen index alone.
    QCOMPARE(m_box->ItemIndex(), 2);
    m_box->SetItem(2, QStringLiteral("     "));
    // Replacing the chosen entry does not rewrite the field.
    QCOMPARE(m_box->Text(), QStringLiteral("Выберите вторую карту"));
    m_box->SetItems({QStringLiteral("a"), QStringLiteral("b")});
    // A new list drops the choice but keeps the text in the field.
    QCOMPARE(m_box->ItemIndex(), -1);
    QCOMPARE(m_box->Text(), QStringLiteral("Выберите вторую карту"));
    // The index is -1 already, yet setting it again must still empty the field.
    m_box->SetItemIndex(-1);
    QCOMPARE(m_box->Text(), QString());
    QCOMPARE(m_events, QStringList{});
}

void ComboBoxTest::replacingAnEntryOutOfRange()
{
    try {
        // The five entries have indexes 0 to 4, so 5 is the first one out of range.
        m_box->SetItem(5, QStringLiteral("x"));
        QFAIL("no error");
    } catch (const Exception &e) {
        QCOMPARE(e.message(), QStringLiteral("List index out of bounds (5)"));
    }
}

void ComboBoxTest::errorInAHandlerIsShownAndEndsIt()
{
    ErrorRecorder recorder;
    // Replaces the recording handler, which is why the log below holds no click event.
    m_box->OnClick = [](QObject *) { throw Exception(QStringLiteral("Сбой")); };
    QTest::keyClick(m_box, Qt::Key_Down);
    // The message is shown with a full stop added.
    QCOMPARE(recorder.texts(), QStringList{QStringLiteral("Сбой.")});
    // The change event still comes: each event is a handler of its own.
    QCOMPARE(m_events, QStringList{"change 0 Всадник"});
}

QTEST_MAIN(ComboBoxTest)
#include "tst_combobox.moc"
