// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The Card meanings page, driven through its list as a user drives it.
#include "support/FormFixture.h"
#include "support/GifWriter.h"
#include "support/UserInput.h"

#include "app/MainForm.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPageControl.h"

#include <QLineEdit>
#include <QScrollBar>
#include <QToolButton>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

// Checks that picking a card in the list brings up its picture, name and description, and what the
// page keeps when a pick names no card or a file is missing. Qt Test runs init before and cleanup
// after every test function and data row, so each starts from a new FormFixture held in m_fixture.
// A test drives ui.cards by keyboard or by the open list, compares the recorded errors with those
// it expects, then compares the list's text, the picture as told by shownCard(), the caption and
// the memo. Tests of an unchanged page first show some card, so that "kept" differs from
// "emptied".
class CardMeaningsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startsEmpty();
    void pickByTyping_data();
    void pickByTyping();
    void lastCardFromTheOpenList();
    void promptChangesNothing();
    void editsThatSelectNothingChangeNothing();
    void missingPictureChangesNothing();
    void missingDescriptionKeepsTheOldText();
    void sameCardTwiceReadsAgain();
    void promptReadsNoFilesOfCardZero();
    void pageKeepsItsStateAcrossPages();

private:
    void type(const QString &text);
    int shownCard() const;

    // Owns the form and its data folder. Every helper dereferences it, so none may run before init
    // or after cleanup.
    std::unique_ptr<FormFixture> m_fixture;
};

void CardMeaningsTest::init()
{
    m_fixture = std::make_unique<FormFixture>(PageId::Cards);
    m_fixture->ui.cards->setFocus();
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

void CardMeaningsTest::cleanup()
{
    m_fixture.reset();
}

void CardMeaningsTest::type(const QString &text)
{
    // With the whole text selected, the first key replaces it. Without this the keys would be
    // added to the prompt or to the entry picked before.
    m_fixture->ui.cards->lineEdit()->selectAll();
    QTest::keyClicks(m_fixture->ui.cards, text);
}

// The card whose picture the page shows, told by its colour; 0 for none.
int CardMeaningsTest::shownCard() const
{
    const QImage &picture = m_fixture->ui.karta->Picture();
    // A null image has no pixel (0, 0), so this case must return before the loop reads one.
    if (picture.isNull()) {
        return 0;
    }
    // One pixel is enough only while each card has a colour of its own: if two shared one, the
    // lower number would be returned.
    for (int n = 1; n <= 36; ++n) {
        if (picture.pixel(0, 0) == GifWriter::cardColour(n).rgb()) {
            return n;
        }
    }
    // A picture in no card's colour gives -1, not 0, so a wrong picture is not mistaken for an
    // empty page.
    return -1;
}

void CardMeaningsTest::startsEmpty()
{
    QCOMPARE(m_fixture->ui.cards->Text(), QStringLiteral("Выберите карту:"));
    // The prompt is shown as text without being the chosen entry, although entry 0 reads the same.
    QCOMPARE(m_fixture->ui.cards->ItemIndex(), -1);
    // The prompt and 36 cards: the prompt takes position 0, so position n is card n.
    QCOMPARE(m_fixture->ui.cards->count(), 37);
    QCOMPARE(m_fixture->ui.cards->itemText(0), QStringLiteral("Выберите карту:"));
    // Numbers are padded so that names start in the same column: two digits and two spaces here,
    // one digit and three spaces for card 3.
    QCOMPARE(m_fixture->ui.cards->itemText(12), QStringLiteral("12  Совы (Птицы)"));
    QCOMPARE(m_fixture->ui.cards->itemText(16), QStringLiteral("16  Звёзды"));
    QCOMPARE(m_fixture->ui.cardname->Caption(), QString());
    QVERIFY(m_fixture->ui.karta->Picture().isNull());
    QCOMPARE(m_fixture->ui.Memo1->Text(), QString());
}

void CardMeaningsTest::pickByTyping_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("entry");
    // "3" also begins entries 30 to 36; the first match in list order wins.
    QTest::newRow("3") << "3" << 3 << QStringLiteral("Корабль") << QStringLiteral("3   Корабль");
    // Two picks happen here: "3" completes to card 3 with the rest of the entry selected, then "6"
    // replaces that selection and "36" finds card 36. Files of both cards are read, and the error
    // check covers both.
    QTest::newRow("36") << "36" << 36 << QStringLiteral("Крест") << QStringLiteral("36  Крест");
    QTest::newRow("20") << "20" << 20 << QStringLiteral("Сад (Парк)")
                        << QStringLiteral("20  Сад (Парк)");
    QTest::newRow("1") << "1" << 1 << QStringLiteral("Всадник") << QStringLiteral("1   Всадник");
}

void CardMeaningsTest::pickByTyping()
{
    QFETCH(QString, typed);
    QFETCH(int, card);
    QFETCH(QString, name);
    QFETCH(QString, entry);
    type(typed);
    QCOMPARE(m_fixture->errors.take(), QStringList{});
    QCOMPARE(m_fixture->ui.cards->Text(), entry);
    QCOMPARE(shownCard(), card);
    QCOMPARE(m_fixture->ui.cardname->Caption(), name);
    QCOMPARE(m_fixture->ui.Memo1->Text(), DataFolder::descriptionText(card));
    // The name label grows with its text and stays clear of the list.
    QVERIFY(m_fixture->ui.cardname->width() >=
            m_fixture->ui.cardname->fontMetrics().horizontalAdvance(name));
    QVERIFY(m_fixture->ui.cardname->geometry().right() < m_fixture->ui.cards->geometry().left());
}

void CardMeaningsTest::lastCardFromTheOpenList()
{
    // The last valid position: a list that miscounted the prompt would show card 35 or run past
    // the end.
    UserInput::pickInOpenList(m_fixture->ui.cards, 36);
    QCOMPARE(m_fixture->errors.take(), QStringList{});
    QCOMPARE(shownCard(), 36);
    QCOMPARE(m_fixture->ui.cardname->Caption(), QStringLiteral("Крест"));
    QCOMPARE(m_fixture->ui.Memo1->Text(), DataFolder::descriptionText(36));
}

void CardMeaningsTest::promptChangesNothing()
{
    type(QStringLiteral("7"));
    UserInput::pickInOpenList(m_fixture->ui.cards, 0);
    QCOMPARE(m_fixture->errors.take(), QStringList{});
    // The list itself goes back to the prompt; only the picture, the name and the text stay with
    // card 7.
    QCOMPARE(m_fixture->ui.cards->Text(), QStringLiteral("Выберите карту:"));
    QCOMPARE(shownCard(), 7);
    QCOMPARE(m_fixture->ui.cardname->Caption(), QStringLiteral("Змея"));
    QCOMPARE(m_fixture->ui.Memo1->Text(), DataFolder::descriptionText(7));
}

void CardMeaningsTest::editsThatSelectNothingChangeNothing()
{
    type(QStringLiteral("8"));
    // After "8" the completed "   Гроб" is selected. End drops the selection and moves the cursor
    // behind it, so "xy" is appended; without it "x" would replace the name and leave "8x".
    QTest::keyClick(m_fixture->ui.cards, Qt::Key_End);
    QTest::keyClicks(m_fixture->ui.cards, QStringLiteral("xy"));
    QTest::keyClick(m_fixture->ui.cards, Qt::Key_Backspace);
    QCOMPARE(m_fixture->errors.take(), QStringList{});
    QCOMPARE(m_fixture->ui.cards->ItemIndex(), -1);
    QCOMPARE(m_fixture->ui.cards->Text(), QStringLiteral("8   Гробx"));
    QCOMPARE(shownCard(), 8);
    QCOMPARE(m_fixture->ui.cardname->Caption(), QStringLiteral("Гроб"));
    QCOMPARE(m_fixture->ui.Memo1->Text(), DataFolder::descriptionText(8));
}

void CardMeaningsTest::missingPictureChangesNothing()
{
    type(QStringLiteral("4"));
    // Removed only after card 4 is on the page, so that there is an old state to keep.
    m_fixture->folder.remove(QStringLiteral("cards/img/5.gif"));
    type(QStringLiteral("5"));
    QCOMPARE(m_fixture->errors.take(),
             QStringList{m_fixture->cannotOpen(QStringLiteral("cards/img/5.gif"))});
    // The list already names card 5 while the rest still shows card 4: a failed picture must stop
    // the pick before the name or the text is replaced. The single expected error also rules out a
    // second failure.
    QCOMPARE(m_fixture->ui.cards->Text(), QStringLiteral("5   Дерево"));
    QCOMPARE(shownCard(), 4);
    QCOMPARE(m_fixture->ui.cardname->Caption(), QStringLiteral("Дом"));
    QCOMPARE(m_fixture->ui.Memo1->Text(), DataFolder::descriptionText(4));
}

void CardMeaningsTest::missingDescriptionKeepsTheOldText()
{
    type(QStringLiteral("4"));
    m_fixture->folder.remove(QStringLiteral("cards/des/6.txt"));
    type(QStringLiteral("6"));
    QCOMPARE(m_fixture->errors.take(),
             QStringList{m_fixture->cannotOpen(QStringLiteral("cards/des/6.txt"))});
    // Unlike a missing picture, a missing description leaves the new picture and name in place,
    // and only the memo stays behind with card 4.
    QCOMPARE(shownCard(), 6);
    QCOMPARE(m_fixture->ui.cardname->Caption(), QStringLiteral("Тучи"));
    QCOMPARE(m_fixture->ui.Memo1->Text(), DataFolder::descriptionText(4));
}

void CardMeaningsTest::sameCardTwiceReadsAgain()
{
    UserInput::pickInOpenList(m_fixture->ui.cards, 9);
    m_fixture->folder.writeText(QStringLiteral("cards/des/9.txt"),
                                QStringLiteral("Новый текст\r\n"));
    // Card 9's file gets card 10's colour, so shownCard() returns 10 only if the picture was read
    // from disk again.
    m_fixture->folder.write(QStringLiteral("cards/img/9.gif"),
                            GifWriter::solid(33, 43, GifWriter::cardColour(10)));
    UserInput::pickInOpenList(m_fixture->ui.cards, 9);
    QCOMPARE(m_fixture->errors.take(), QStringList{});
    QCOMPARE(m_fixture->ui.Memo1->Text(), QStringLiteral("Новый текст\r\n"));
    QCOMPARE(shownCard(), 10);
}

// The prompt stands at position 0 of the list, yet names no card 0, even when the data
// folder holds files under that number.
void CardMeaningsTest::promptReadsNoFilesOfCardZero()
{
    type(QStringLiteral("2"));
    // Card 30's colour differs from that of card 2, so reading this file by mistake would show up
    // as 30.
    m_fixture->folder.write(QStringLiteral("cards/img/0.gif"),
                            GifWriter::solid(33, 43, GifWriter::cardColour(30)));
    m_fixture->folder.writeText(QStringLiteral("cards/des/0.txt"), QStringLiteral("Нулевая"));
    UserInput::pickInOpenList(m_fixture->ui.cards, 0);
    QCOMPARE(m_fixture->errors.take(), QStringList{});
    QCOMPARE(shownCard(), 2);
    QCOMPARE(m_fixture->ui.cardname->Caption(), QStringLiteral("Клевер"));
    QCOMPARE(m_fixture->ui.Memo1->Text(), DataFolder::descriptionText(2));
}

void CardMeaningsTest::pageKeepsItsStateAcrossPages()
{
    type(QStringLiteral("31"));
    m_fixture->ui.Memo1->verticalScrollBar()->setValue(0);
    // The round ends on Cards, so the comparisons after the loop are made with that page open
    // again.
    for (PageId page :
         {PageId::Introduction, PageId::Pairs, PageId::Triads, PageId::Spread, PageId::Cards}) {
        UserInput::clickTab(m_fixture->ui.PageControl1, m_fixture->ui.PageIndex(page));
        QCOMPARE(m_fixture->ui.ActivePage(), page);
    }
    QCOMPARE(m_fixture->errors.take(), QStringList{});
    QCOMPARE(m_fixture->ui.cards->Text(), QStringLiteral("31  Солнце"));
    QCOMPARE(shownCard(), 31);
    QCOMPARE(m_fixture->ui.cardname->Caption(), QStringLiteral("Солнце"));
}

QTEST_MAIN(CardMeaningsTest)
#include "tst_cardmeanings.moc"
