// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The Pair combinations page, driven through its two lists as a user drives them.
#include "support/FormFixture.h"
#include "support/UserInput.h"

#include "app/MainForm.h"
#include "deck/CardNames.h"
#include "meanings/PairMeanings.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TImage.h"
#include "toolkit/TPageControl.h"
#include "toolkit/TStaticText.h"

#include <QLineEdit>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

namespace {

// Drives the pairs page of a real form: a test picks cards in the lists Sel1 and Sel2, then reads
// back the two pictures, the text below and the state of the second list. The expected meanings
// come from PairMeanings::lookup, so what is checked here is the page's wiring and not the
// wording. Files in the fixture's folder are removed or rewritten in mid-test to provoke errors,
// which are collected through errors.take(); taking also empties the collection, so a later check
// sees new errors only. The parznach test alone sets list positions directly and calls the page's
// method itself.
const QString kFirstPrompt = QStringLiteral("Выберите первую карту");
const QString kSecondPrompt = QStringLiteral("Выберите вторую карту");
// Five spaces: the entry that stands in the second list where the first card's own name would be.
const QString kBlank = QStringLiteral("     ");
const QString kRefusal = QString::fromUtf8(PairMeanings::kRefusal);

// Both numbers count from 1. The outcome is dropped, so a pair without a reading gives an empty
// string here and not a failure.
QString meaning(int first, int second)
{
    return PairMeanings::lookup(first, second).text;
}

} // namespace

class PairCombinationsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void firstCardThenPair();
    void changingTheFirstCardStartsOver();
    void refusedFirstCardThenAnother();
    void theBlankEntry();
    void menAndWomenAsSecondCards();
    void editsThatSelectNothing();
    void missingFirstPicture();
    void missingSecondPicture();
    void missingCardList();
    void shortenedCardList();
    void longerCardList();
    void cardListIsReadAtEveryFirstChoice();
    void parznach_data();
    void parznach();
    void everyPairThroughThePage();

private:
    // Cards count from 1 and list entries from 0, so card 5 is entry 4. This holds only while the
    // list keeps the order of the deck.
    void pickFirst(int card) { UserInput::pickInOpenList(m_fixture->ui.Sel1, card - 1); }
    void pickSecond(int card) { UserInput::pickInOpenList(m_fixture->ui.Sel2, card - 1); }
    // The card is recognised from the picture on show, not from the list's selection, so the two
    // can be checked against each other. 0 means no card picture.
    int left() const { return DataFolder::cardIn(m_fixture->ui.sel1Image->Picture()); }
    int right() const { return DataFolder::cardIn(m_fixture->ui.sel2Image->Picture()); }

    std::unique_ptr<FormFixture> m_fixture;
};

void PairCombinationsTest::init()
{
    // QtTest calls init() before each test function and each data row, so files that one test
    // removes are back for the next.
    m_fixture = std::make_unique<FormFixture>(PageId::Pairs);
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

void PairCombinationsTest::cleanup()
{
    // Runs even when a failed check has left the test early. Without it the old form would still
    // exist while init() builds the next one.
    m_fixture.reset();
}

void PairCombinationsTest::startState()
{
    QCOMPARE(m_fixture->ui.Sel1->Text(), kFirstPrompt);
    QCOMPARE(m_fixture->ui.Sel1->ItemIndex(), -1);
    QCOMPARE(m_fixture->ui.Sel1->count(), 36);
    QVERIFY(!m_fixture->ui.Sel2->isEnabled());
    QCOMPARE(m_fixture->ui.Sel2->Text(), kSecondPrompt);
    // The second list is empty until a first card is chosen; that choice fills it.
    QCOMPARE(m_fixture->ui.Sel2->count(), 0);
    QCOMPARE(left(), 0);
    QCOMPARE(right(), 0);
    // Empty only at the start: once a first card is chosen the cleared text is a single space.
    QCOMPARE(m_fixture->ui.StaticText1->Text(), QString());
}

void PairCombinationsTest::firstCardThenPair()
{
    pickFirst(5);
    QCOMPARE(m_fixture->ui.Sel1->Text(), QStringLiteral("Дерево"));
    QCOMPARE(left(), 5);
    QVERIFY(m_fixture->ui.Sel2->isEnabled());
    QCOMPARE(m_fixture->ui.Sel2->Text(), kSecondPrompt);
    QCOMPARE(m_fixture->ui.Sel2->ItemIndex(), -1);
    QCOMPARE(m_fixture->ui.Sel2->count(), 36);
    // The chosen card's entry is blanked, not removed, so the entries after it keep their
    // positions: card 6 is still entry 5.
    QCOMPARE(m_fixture->ui.Sel2->itemText(4), kBlank);
    QCOMPARE(m_fixture->ui.Sel2->itemText(5), QStringLiteral("Тучи"));
    QCOMPARE(right(), 0);
    QCOMPARE(m_fixture->ui.StaticText1->Text(), QStringLiteral(" "));

    // The second card by keyboard: the first arrow key picks the first entry.
    m_fixture->ui.Sel2->setFocus();
    QTest::keyClick(m_fixture->ui.Sel2, Qt::Key_Down);
    QCOMPARE(right(), 1);
    QCOMPARE(m_fixture->ui.StaticText1->Text(), meaning(5, 1));
    pickSecond(24);
    QCOMPARE(right(), 24);
    QCOMPARE(m_fixture->ui.Sel2->Text(), QStringLiteral("Сердце"));
    QCOMPARE(m_fixture->ui.StaticText1->Text(), meaning(5, 24));
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

void PairCombinationsTest::changingTheFirstCardStartsOver()
{
    pickFirst(5);
    pickSecond(1);
    pickFirst(8);
    QCOMPARE(left(), 8);
    QCOMPARE(right(), 0);
    QCOMPARE(m_fixture->ui.Sel2->Text(), kSecondPrompt);
    QCOMPARE(m_fixture->ui.Sel2->ItemIndex(), -1);
    QCOMPARE(m_fixture->ui.StaticText1->Text(), QStringLiteral(" "));
    QCOMPARE(m_fixture->ui.Sel2->itemText(7), kBlank);
    QCOMPARE(m_fixture->ui.Sel2->itemText(4), QStringLiteral("Дерево"));
    // One blank only: the list was filled afresh, so the blank left at entry 4 by card 5 is gone.
    QCOMPARE(m_fixture->ui.Sel2->Items().count(kBlank), 1);

    // The same first card again starts over as well.
    pickSecond(2);
    pickFirst(8);
    QCOMPARE(right(), 0);
    QCOMPARE(m_fixture->ui.StaticText1->Text(), QStringLiteral(" "));
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

void PairCombinationsTest::refusedFirstCardThenAnother()
{
    pickFirst(28);
    QCOMPARE(left(), 28);
    // The refusal depends on the first card alone and shows before a second one is picked.
    QCOMPARE(m_fixture->ui.StaticText1->Text(), kRefusal);
    QVERIFY(!m_fixture->ui.Sel2->isEnabled());
    QCOMPARE(m_fixture->ui.Sel2->Text(), kSecondPrompt);
    // The list is refilled and blanked even for a refused card, though it stays disabled.
    QCOMPARE(m_fixture->ui.Sel2->itemText(27), kBlank);

    pickFirst(5);
    // An accepted card must undo both effects of the refusal: the disabled list and the text.
    QVERIFY(m_fixture->ui.Sel2->isEnabled());
    QCOMPARE(m_fixture->ui.StaticText1->Text(), QStringLiteral(" "));

    pickFirst(29);
    QCOMPARE(m_fixture->ui.StaticText1->Text(), kRefusal);
    QVERIFY(!m_fixture->ui.Sel2->isEnabled());
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

void PairCombinationsTest::theBlankEntry()
{
    pickFirst(3);
    // The blank entry can still be picked; it stands for the same card twice and has a fixed
    // message.
    pickSecond(3);
    QCOMPARE(m_fixture->ui.Sel2->Text(), kBlank);
    QCOMPARE(right(), 3);
    QCOMPARE(m_fixture->ui.StaticText1->Text(), QString::fromUtf8(PairMeanings::kSameCard));
}

void PairCombinationsTest::menAndWomenAsSecondCards()
{
    pickFirst(1);
    pickSecond(28);
    QCOMPARE(right(), 28);
    const QString withMan = m_fixture->ui.StaticText1->Text();
    pickSecond(29);
    QCOMPARE(right(), 29);
    // Cards 28 and 29 share one text as second cards, while their pictures differ.
    QCOMPARE(m_fixture->ui.StaticText1->Text(), withMan);
    QCOMPARE(withMan, meaning(1, 28));
    // The refusal concerns 28 and 29 as first cards only, so here the list must stay usable.
    QVERIFY(m_fixture->ui.Sel2->isEnabled());
}

void PairCombinationsTest::editsThatSelectNothing()
{
    pickFirst(6);
    pickSecond(7);
    const QString shown = m_fixture->ui.StaticText1->Text();

    // An edit of the first list names no card: nothing moves, no file is read.
    m_fixture->ui.Sel1->lineEdit()->selectAll();
    // The selected text is replaced by a letter that matches no entry, which leaves the list with
    // text but no position.
    UserInput::type(m_fixture->ui.Sel1, QStringLiteral("Ы"));
    QCOMPARE(m_fixture->errors.take(), QStringList{});
    QCOMPARE(m_fixture->ui.Sel1->ItemIndex(), -1);
    QCOMPARE(left(), 6);
    QCOMPARE(right(), 7);
    // The second list keeps its own position: entry 6 is card 7.
    QCOMPARE(m_fixture->ui.Sel2->ItemIndex(), 6);
    QCOMPARE(m_fixture->ui.StaticText1->Text(), shown);

    // Nor does an edit of the second; the meaning stays.
    m_fixture->ui.Sel2->lineEdit()->selectAll();
    UserInput::type(m_fixture->ui.Sel2, QStringLiteral("Ы"));
    QCOMPARE(m_fixture->errors.take(), QStringList{});
    QCOMPARE(m_fixture->ui.Sel2->ItemIndex(), -1);
    QVERIFY(m_fixture->ui.Sel2->isEnabled());
    QCOMPARE(right(), 7);
    QCOMPARE(m_fixture->ui.StaticText1->Text(), shown);
}

void PairCombinationsTest::missingFirstPicture()
{
    pickFirst(3);
    pickSecond(1);
    // The picture is read when its card is chosen, so removing the file now is early enough to
    // make the next choice fail.
    m_fixture->folder.remove(QStringLiteral("cards/img/5.gif"));
    pickFirst(5);
    QCOMPARE(m_fixture->errors.take(),
             QStringList{m_fixture->cannotOpen(QStringLiteral("cards/img/5.gif"))});
    // A picture that fails to load leaves the previous one in place.
    QCOMPARE(left(), 3);
    // The click had already cleared the second choice; the list is still the old one.
    QCOMPARE(right(), 0);
    QCOMPARE(m_fixture->ui.StaticText1->Text(), QStringLiteral(" "));
    QCOMPARE(m_fixture->ui.Sel2->itemText(2), kBlank);
    QCOMPARE(m_fixture->ui.Sel2->itemText(4), QStringLiteral("Дерево"));
    // A second card now pairs with the first card chosen, though its picture failed.
    pickSecond(9);
    // The meaning follows the position in the first list, which is already card 5, and not the
    // picture, which is still card 3.
    QCOMPARE(m_fixture->ui.StaticText1->Text(), meaning(5, 9));
}

void PairCombinationsTest::missingSecondPicture()
{
    pickFirst(3);
    pickSecond(1);
    m_fixture->folder.remove(QStringLiteral("cards/img/9.gif"));
    pickSecond(9);
    QCOMPARE(m_fixture->errors.take(),
             QStringList{m_fixture->cannotOpen(QStringLiteral("cards/img/9.gif"))});
    QCOMPARE(right(), 1);
    // The failed picture stops the choice before the text is changed, so picture and meaning still
    // belong to the pair 3, 1.
    QCOMPARE(m_fixture->ui.StaticText1->Text(), meaning(3, 1));
}

void PairCombinationsTest::missingCardList()
{
    pickFirst(3);
    m_fixture->folder.remove(QStringLiteral("cards/list.txt"));
    pickFirst(28);
    QCOMPARE(m_fixture->errors.take(),
             QStringList{m_fixture->cannotOpen(QStringLiteral("cards/list.txt"))});
    // Losing the card list does not hold back the new picture or the refusal; only the second list
    // keeps its old entries, with the blank still at card 3.
    QCOMPARE(left(), 28);
    QVERIFY(!m_fixture->ui.Sel2->isEnabled());
    QCOMPARE(m_fixture->ui.StaticText1->Text(), kRefusal);
    QCOMPARE(m_fixture->ui.Sel2->itemText(2), kBlank);
    QCOMPARE(m_fixture->ui.Sel2->itemText(27), QStringLiteral("Мужчина"));
}

void PairCombinationsTest::shortenedCardList()
{
    m_fixture->folder.writeText(QStringLiteral("cards/list.txt"),
                                QStringLiteral("Всадник\r\nКлевер\r\nКорабль\r\n"));
    pickFirst(5);
    // Card 5 needs entry 4, but three lines give entries 0 to 2. The number in the message is the
    // position, not the card.
    QCOMPARE(m_fixture->errors.take(), QStringList{QStringLiteral("List index out of bounds (4)")});
    // The names were already in the list when blanking failed, so all three stand unblanked.
    QCOMPARE(m_fixture->ui.Sel2->Items(),
             (QStringList{QStringLiteral("Всадник"), QStringLiteral("Клевер"),
                          QStringLiteral("Корабль")}));
    QVERIFY(m_fixture->ui.Sel2->isEnabled());
}

// A line beyond the deck is an entry like any other: its card's picture is asked for, and the
// error box tells that it is missing.
void PairCombinationsTest::longerCardList()
{
    m_fixture->folder.writeText(QStringLiteral("cards/list.txt"),
                                DataFolder::cardListText() + QStringLiteral("Лишняя карта\r\n"));
    // The first list does not follow the file by itself. Without this call it would have no entry
    // 36 for pickFirst(37) below.
    m_fixture->ui.TabSheet3->LoadFirstCards();
    pickFirst(3);
    pickSecond(37);
    QCOMPARE(m_fixture->errors.take(),
             QStringList{m_fixture->cannotOpen(QStringLiteral("cards/img/37.gif"))});
    // No second picture was up before, so the failed one leaves the place empty.
    QCOMPARE(right(), 0);
    QCOMPARE(m_fixture->ui.StaticText1->Text(), QStringLiteral(" "));
    pickFirst(37);
    QCOMPARE(m_fixture->errors.take(),
             QStringList{m_fixture->cannotOpen(QStringLiteral("cards/img/37.gif"))});
    QCOMPARE(left(), 3);
}

void PairCombinationsTest::cardListIsReadAtEveryFirstChoice()
{
    pickFirst(1);
    m_fixture->folder.writeText(
        QStringLiteral("cards/list.txt"),
        DataFolder::cardListText().replace(QStringLiteral("Клевер"),
                                           QStringLiteral("Клевер четырёхлистный")));
    pickFirst(1);
    QCOMPARE(m_fixture->ui.Sel2->itemText(1), QStringLiteral("Клевер четырёхлистный"));
    // The first list keeps the names it was filled with; only the second is read again.
    QCOMPARE(m_fixture->ui.Sel1->itemText(1), QStringLiteral("Клевер"));
}

void PairCombinationsTest::parznach_data()
{
    QTest::addColumn<int>("firstPosition");
    QTest::addColumn<int>("secondPosition");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("secondEnabled");
    // The same words that parznach() puts in the text beforehand. A row that expects them claims
    // the call leaves the text alone, so the two literals must stay equal.
    const QString before = QStringLiteral("прежний текст");
    // The columns hold list positions, the meaning takes card numbers: positions 4 and 5 are cards
    // 5 and 6.
    QTest::newRow("a pair") << 4 << 5 << meaning(5, 6) << true;
    QTest::newRow("first card 28") << 27 << 5 << kRefusal << false;
    QTest::newRow("first card 29, no second card") << 28 << -1 << kRefusal << false;
    QTest::newRow("no second card") << 4 << -1 << before << true;
    QTest::newRow("no first card") << -1 << 5 << before << true;
    // Position 36 is card 37, which has no reading; it can be selected only because the test adds
    // a line to the list.
    QTest::newRow("second beyond the deck") << 4 << 36 << before << true;
}

void PairCombinationsTest::parznach()
{
    QFETCH(int, firstPosition);
    QFETCH(int, secondPosition);
    QFETCH(QString, text);
    QFETCH(bool, secondEnabled);
    QStringList longer =
        DataFolder::cardListText().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    longer << QStringLiteral("Лишняя строка");
    m_fixture->ui.Sel2->SetItems(longer);
    // The list starts out disabled. Enabling it here means that a disabled list afterwards is the
    // work of parznach().
    m_fixture->ui.Sel2->setEnabled(true);
    m_fixture->ui.Sel1->SetItemIndex(firstPosition);
    m_fixture->ui.Sel2->SetItemIndex(secondPosition);
    // Set after both positions, so nothing that selecting an entry might do to the text can pass
    // for a result of the call.
    m_fixture->ui.StaticText1->SetText(QStringLiteral("прежний текст"));
    m_fixture->ui.TabSheet3->parznach();
    QCOMPARE(m_fixture->ui.StaticText1->Text(), text);
    QCOMPARE(m_fixture->ui.Sel2->isEnabled(), secondEnabled);
}

void PairCombinationsTest::everyPairThroughThePage()
{
    for (int first = 1; first <= kCardCount; ++first) {
        pickFirst(first);
        // Refused cards leave the second list disabled, so there is nothing to step through. The
        // other 34 cards meet 36 second cards each, 1224 meanings in all.
        if (first == 28 || first == 29) {
            QCOMPARE(m_fixture->ui.StaticText1->Text(), kRefusal);
            continue;
        }
        m_fixture->ui.Sel2->setFocus();
        for (int second = 1; second <= kCardCount; ++second) {
            // Choosing the first card has reset the position to -1, so the first key press lands
            // on entry 0 and press n shows card n.
            QTest::keyClick(m_fixture->ui.Sel2, Qt::Key_Down);
            QCOMPARE(right(), second);
            QCOMPARE(m_fixture->ui.StaticText1->Text(), meaning(first, second));
        }
    }
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

// The class with Q_OBJECT lives in this source file, so the moc output has to be included below
// it.
QTEST_MAIN(PairCombinationsTest)
#include "tst_paircombinations.moc"
