// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The Triads page, driven through its list as a user drives it.
#include "support/FormFixture.h"
#include "support/UserInput.h"

#include "app/MainForm.h"
#include "meanings/TriadTable.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TImage.h"
#include "toolkit/TPageControl.h"
#include "toolkit/TStaticText.h"

#include <QLineEdit>
#include <QtTest>

#include <cerrno>
#include <cstring>
#include <memory>

// Picks entries in the combo box and compares the four picture boxes and the meaning text with the
// row at the same position in TriadTable. Qt Test runs init() before and cleanup() after each test
// slot, so a test starts from a new form with nothing picked. The tests read the pictures through
// shown() and also check the fixture's error list, so a failure to load shows even where the boxes
// look right.
class TriadsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void startState();
    void threeCardRow();
    void fourCardRowThenThree();
    void leadingSpaceKept();
    void editThatSelectsNothing();
    void missingPictureStopsAtIt();
    void everyRowThroughThePage();

private:
    QList<int> shown() const;

    // Made anew for each test, because one of them deletes a picture from the fixture's folder.
    std::unique_ptr<FormFixture> m_fixture;
};

void TriadsTest::init()
{
    m_fixture = std::make_unique<FormFixture>(PageId::Triads);
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

void TriadsTest::cleanup()
{
    // Runs after a failed test too, as a failing QCOMPARE only returns from the test slot.
    m_fixture.reset();
}

// The cards the four boxes show, 0 for an empty box.
QList<int> TriadsTest::shown() const
{
    QList<int> cards;
    for (const TImage *box : {m_fixture->ui.tr1Image, m_fixture->ui.tr2Image,
                              m_fixture->ui.tr3Image, m_fixture->ui.tr4Image}) {
        cards << DataFolder::cardIn(box->Picture());
    }
    return cards;
}

void TriadsTest::startState()
{
    QCOMPARE(m_fixture->ui.triadasComboBox->Text(), QStringLiteral("Выберите сочетание:"));
    QCOMPARE(m_fixture->ui.triadasComboBox->ItemIndex(), -1);
    QCOMPARE(m_fixture->ui.triadasComboBox->Items(), TriadTable::entryNames());
    QCOMPARE(shown(), (QList<int>{0, 0, 0, 0}));
    QCOMPARE(m_fixture->ui.StaticText2->Text(), QString());
}

void TriadsTest::threeCardRow()
{
    UserInput::pickInOpenList(m_fixture->ui.triadasComboBox, 0);
    QCOMPARE(m_fixture->ui.triadasComboBox->Text(), QStringLiteral("Всадник+Собака+Письмо"));
    QCOMPARE(shown(), (QList<int>{1, 18, 27, 0}));
    QCOMPARE(m_fixture->ui.StaticText2->Text(), TriadTable::row(0)->meaning);
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

void TriadsTest::fourCardRowThenThree()
{
    // Row 67 fills all four boxes, so the three-card pick after it has to empty the fourth: a
    // leftover 33 would show there.
    UserInput::pickInOpenList(m_fixture->ui.triadasComboBox, 67);
    QCOMPARE(shown(), (QList<int>{4, 11, 23, 33}));
    QCOMPARE(m_fixture->ui.StaticText2->Text(), QStringLiteral("Крупная кража в доме (квартире)"));
    UserInput::pickInOpenList(m_fixture->ui.triadasComboBox, 5);
    QCOMPARE(shown(), (QList<int>{4, 15, 19, 0}));
    QCOMPARE(m_fixture->ui.StaticText2->Text(), TriadTable::row(5)->meaning);
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

void TriadsTest::leadingSpaceKept()
{
    UserInput::pickInOpenList(m_fixture->ui.triadasComboBox, 63);
    QCOMPARE(m_fixture->ui.StaticText2->Text(), QStringLiteral(" Упущенные возможности."));
}

void TriadsTest::editThatSelectsNothing()
{
    UserInput::pickInOpenList(m_fixture->ui.triadasComboBox, 10);
    // With everything selected, the typed letter replaces the entry's text instead of being added
    // to it. The index then drops to -1, while row 10's pictures and meaning stay.
    m_fixture->ui.triadasComboBox->lineEdit()->selectAll();
    UserInput::type(m_fixture->ui.triadasComboBox, QStringLiteral("Ы"));
    QCOMPARE(m_fixture->ui.triadasComboBox->ItemIndex(), -1);
    QCOMPARE(shown(), (QList<int>{8, 24, 31, 0}));
    QCOMPARE(m_fixture->ui.StaticText2->Text(), TriadTable::row(10)->meaning);
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

void TriadsTest::missingPictureStopsAtIt()
{
    UserInput::pickInOpenList(m_fixture->ui.triadasComboBox, 67);
    // Removed only now, since row 67 needs the same picture for its third box.
    m_fixture->folder.remove(QStringLiteral("cards/img/23.gif"));
    UserInput::pickInOpenList(m_fixture->ui.triadasComboBox, 2); // Клевер+Крысы+Коса: 2, 23, 10
    QCOMPARE(m_fixture->errors.take(),
             QStringList{m_fixture->cannotOpen(QStringLiteral("cards/img/23.gif"))});
    // The first box took card 2 and loading stopped at 23, so the other boxes and the meaning are
    // still those of row 67.
    QCOMPARE(shown(), (QList<int>{2, 11, 23, 33}));
    QCOMPARE(m_fixture->ui.StaticText2->Text(), QStringLiteral("Крупная кража в доме (квартире)"));
}

void TriadsTest::everyRowThroughThePage()
{
    m_fixture->ui.triadasComboBox->setFocus();
    for (int p = 0; p < TriadTable::kRowCount; ++p) {
        // The first press goes from index -1 to row 0, so press p lands on row p.
        QTest::keyClick(m_fixture->ui.triadasComboBox, Qt::Key_Down);
        const auto triad = TriadTable::row(p);
        QList<int> expected = triad->cards;
        // Pads three cards with a zero, as shown() reports an empty box: 1, 18, 27 becomes 1, 18,
        // 27, 0.
        expected.resize(4);
        QCOMPARE(shown(), expected);
        QCOMPARE(m_fixture->ui.StaticText2->Text(), triad->meaning);
    }
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

QTEST_MAIN(TriadsTest)
#include "tst_triads.moc"
