// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The help the window gives beside the introduction: every button of every page says what it
// does, and its key when it has one, in its tooltip; Ctrl+? and Shift+F1 open the overview of
// the keys, grouped by page, in the window's face and zoom, and Esc gives the keyboard back
// where it was.
#include "support/FormFixture.h"
#include "support/UserInput.h"

#include "app/KeysOverview.h"
#include "toolkit/TButton.h"
#include "toolkit/TPageControl.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QHelpEvent>
#include <QPointer>
#include <QTextBrowser>
#include <QToolTip>
#include <QtTest>

namespace {

// What a button shows when the mouse rests on it.
QString tipOf(const QAbstractButton *button)
{
    if (const auto *own = dynamic_cast<const TButton *>(button);
        own && button->toolTip().isEmpty()) {
        return own->MouseTip();
    }
    return button->toolTip();
}

} // namespace

class HelpTest : public QObject {
    Q_OBJECT

private slots:
    void everyButtonHasATooltip();
    void buttonTooltipsNameTheirKeys_data();
    void buttonTooltipsNameTheirKeys();
    void anAnswersTipLeavesItsDescriptionToItsMark();
    void keysOpenTheOverviewAndEscGivesTheKeyboardBack_data();
    void keysOpenTheOverviewAndEscGivesTheKeyboardBack();
};

void HelpTest::everyButtonHasATooltip()
{
    FormFixture fixture(PageId::Introduction);
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form));
    // Every page made, as the user meets them; hidden buttons too (the ones of a study sitting,
    // the one that sets a damaged journal aside), for they show in their time.
    for (int index = 0; index < fixture.ui.PageControl1->PageCount(); ++index) {
        fixture.ui.PageControl1->SetActivePageIndex(index);
    }
    const QList<QAbstractButton *> buttons = fixture.form.findChildren<QAbstractButton *>();
    QVERIFY(buttons.size() >= 25);
    QStringList silent;
    for (const QAbstractButton *button : buttons) {
        if (tipOf(button).trimmed().isEmpty()) {
            silent << button->objectName() + QStringLiteral(" «") + button->text() +
                          QStringLiteral("»");
        }
    }
    QCOMPARE(silent, QStringList{});
}

void HelpTest::buttonTooltipsNameTheirKeys_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("key");
    QTest::newRow("spread, to the journal") << PageId::Spread << "journalButton"
                                            << "(Ctrl+S)";
    QTest::newRow("spread, copy") << PageId::Spread << "copyButton"
                                  << "(Ctrl+Shift+C)";
    QTest::newRow("spread, add") << PageId::Spread << "addButton"
                                 << "(Enter)";
    QTest::newRow("tableau, to the journal") << PageId::Tableau << "tableauJournalButton"
                                             << "(Ctrl+S)";
    QTest::newRow("tableau, take back") << PageId::Tableau << "tableauRemoveButton"
                                        << "(Backspace в пустом поле)";
    QTest::newRow("journal, delete") << PageId::Journal << "deleteEntryButton"
                                     << "(Delete)";
    QTest::newRow("journal, bring back") << PageId::Journal << "undoDeleteButton"
                                         << "(Ctrl+Z)";
    QTest::newRow("study, first answer") << PageId::Study << "choiceButton1"
                                         << "(1)";
    QTest::newRow("study, fourth answer") << PageId::Study << "choiceButton4"
                                          << "(4)";
    QTest::newRow("study, next") << PageId::Study << "nextButton"
                                 << "(Enter или пробел)";
}

void HelpTest::buttonTooltipsNameTheirKeys()
{
    QFETCH(PageId, page);
    QFETCH(QString, button);
    QFETCH(QString, key);
    FormFixture fixture(page);
    auto *found = fixture.form.findChild<QAbstractButton *>(button);
    QVERIFY2(found, qPrintable(button));
    QVERIFY2(tipOf(found).endsWith(key), qPrintable(tipOf(found)));
}

void HelpTest::anAnswersTipLeavesItsDescriptionToItsMark()
{
    FormFixture fixture(PageId::Study);
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form));
    auto *answer = fixture.form.findChild<QAbstractButton *>(QStringLiteral("choiceButton2"));
    QVERIFY(answer);
    answer->show();
    QHelpEvent hover(QEvent::ToolTip, QPoint(4, 4), answer->mapToGlobal(QPoint(4, 4)));
    QApplication::sendEvent(answer, &hover);
    QTRY_COMPARE(QToolTip::text(), QStringLiteral("Выбрать этот ответ (2)"));
    // A screen reader hears of an answer's mark in its description, and of nothing else.
    QCOMPARE(QAccessible::queryAccessibleInterface(answer)->text(QAccessible::Description),
             QString());
    QToolTip::hideText();
}

void HelpTest::keysOpenTheOverviewAndEscGivesTheKeyboardBack_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QKeyCombination>("key");
    QTest::addColumn<double>("zoom");
    QTest::newRow("Shift+F1 in a list field")
        << PageId::Pairs << "Sel1" << QKeyCombination(Qt::SHIFT | Qt::Key_F1) << 1.0;
    // A US layout: the question mark is Shift with the slash key.
    QTest::newRow("Ctrl+Shift+? in the spread's question")
        << PageId::Spread << "questionEdit"
        << QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_Question) << 1.5;
    QTest::newRow("Ctrl+? in the journal's list")
        << PageId::Journal << "journalList" << QKeyCombination(Qt::CTRL | Qt::Key_Question) << 1.0;
    QTest::newRow("Ctrl+Shift+/ in the search field")
        << PageId::Search << "searchEdit" << QKeyCombination(Qt::CTRL | Qt::SHIFT | Qt::Key_Slash)
        << 1.25;
}

void HelpTest::keysOpenTheOverviewAndEscGivesTheKeyboardBack()
{
    QFETCH(PageId, page);
    QFETCH(QString, focus);
    QFETCH(QKeyCombination, key);
    QFETCH(double, zoom);
    FormFixture fixture(page);
    fixture.form.SetZoom(zoom);
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form));
    auto *control = fixture.form.findChild<QWidget *>(focus);
    QVERIFY2(control, qPrintable(focus));
    control->setFocus(Qt::OtherFocusReason);
    QCOMPARE(QApplication::focusWidget(), control);

    UserInput::press(key);
    QPointer<KeysOverview> overview = fixture.form.findChild<KeysOverview *>();
    QVERIFY(overview);
    QVERIFY(QTest::qWaitForWindowActive(overview));
    // Every control in it is named and the keyboard is in its text, which reads the groups in
    // the order of the pages, each with its keys.
    auto *text = overview->findChild<QTextBrowser *>(QStringLiteral("keysText"));
    QVERIFY(text);
    QTRY_COMPARE(QApplication::focusWidget(), text);
    QVERIFY(overview->findChild<QAbstractButton *>(QStringLiteral("keysCloseButton")));
    const QString shown = text->toPlainText();
    const QStringList lines = shown.split(u'\n');
    qsizetype at = 0;
    for (const QString &group :
         {QStringLiteral("Везде"), QStringLiteral("Значения карт"), QStringLiteral("Расклад"),
          QStringLiteral("Большой расклад"), QStringLiteral("Поиск"), QStringLiteral("Дневник"),
          QStringLiteral("Учёба")}) {
        at = lines.indexOf(group, at);
        QVERIFY2(at >= 0, qPrintable(group));
    }
    for (const QString &keys :
         {QStringLiteral("Ctrl+S"), QStringLiteral("Ctrl+Z"), QStringLiteral("Ctrl+?, Shift+F1"),
          QStringLiteral("Alt+1 … Alt+9, Alt+0"), QStringLiteral("Delete")}) {
        QVERIFY2(shown.contains(keys), qPrintable(keys));
    }
    // The window's face at the window's zoom: as large as a button's caption on the page.
    const auto *button = fixture.form.findChild<QAbstractButton *>();
    QVERIFY(button);
    QCOMPARE(text->font().family(), button->font().family());
    QCOMPARE(text->font().pixelSize(), button->font().pixelSize());
    QVERIFY(overview->width() <= overview->screen()->availableGeometry().width());

    UserInput::press(QKeyCombination(Qt::Key_Escape));
    QTRY_VERIFY(!overview);
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form));
    QTRY_COMPARE(QApplication::focusWidget(), control);
    QCOMPARE(fixture.ui.ActivePage(), page);
    QCOMPARE(fixture.errors.texts(), QStringList{});
}

QTEST_MAIN(HelpTest)
#include "tst_help.moc"
