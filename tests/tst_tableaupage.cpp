// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The page of the big tableau, driven as a reader lays the deck by a line of numbers and card by
// card, deals it, reads it for a woman or a man, picks a place with the mouse and moves the pick
// with the arrows, copies the reading, saves it as PDF, keeps it in the journal and opens it
// from the journal's page again, takes back a change with Ctrl+Z, and meets a picture or a
// description that cannot be read.
#include "support/DataFolder.h"
#include "support/FormFixture.h"
#include "support/UserInput.h"

#include "app/MainForm.h"
#include "deck/CardNames.h"
#include "journal/Journal.h"
#include "journal/JournalDatabase.h"
#include "pages/JournalPage.h"
#include "pages/TableauPage.h"
#include "reading/TableauReading.h"
#include "toolkit/TButton.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TListBox.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPageControl.h"

#include <QAccessible>
#include <QClipboard>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

namespace {

using Shape = TImage::Mark::Shape;

// The deck in its order, as a line of numbers.
QString wholeDeck()
{
    QStringList numbers;
    for (int card = 1; card <= kCardCount; ++card) {
        numbers << QString::number(card);
    }
    return numbers.join(u' ');
}

} // namespace

class TableauPageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void aLineAndACardByName();
    void aFaultyLineLaysNothing_data();
    void aFaultyLineLaysNothing();
    void dealAndWhomItIsFor();
    void aPickedPlaceAndTheArrows();
    void theFateRowUnderTheTable();
    void copiedAndSavedAsPdf();
    void keptInTheJournalAndOpenedFromIt();
    void brokenFilesAreToldOnce();
    void ctrlZTakesBackTheCards();
    void aDraftOfTheTableau();
    void forAReader();

private:
    template <class Control> Control *find(const char *name) const
    {
        auto *control = Controls::find<Control>(m_fixture->form, name);
        if (!control) {
            qFatal("no control %s", name);
        }
        return control;
    }
    TableauPage *page() const { return find<TableauPage>("TabSheet9"); }
    TImage *place(int n) const
    {
        return find<TImage>(
            QByteArray("tableauPlace" + QByteArray::number(n) + "Image").constData());
    }
    QString reading() const { return find<TMemo>("tableauReading")->toPlainText(); }
    QString marks() const { return find<TMemo>("tableauMarks")->toPlainText(); }
    QString state() const { return find<TLabel>("tableauStateLabel")->Caption(); }
    QList<int> cards() const { return page()->Shown().cards(); }
    // The cards the places' pictures show, as far as `places`.
    QList<int> shown(int places) const
    {
        QList<int> found;
        for (int n = 1; n <= places; ++n) {
            found << DataFolder::cardIn(place(n)->Picture());
        }
        return found;
    }
    // Types into the card field and presses Enter.
    void lay(const QString &typed) const
    {
        auto *field = find<TComboBox>("tableauCards");
        field->setFocus();
        UserInput::type(field, typed);
        QTest::keyClick(field, Qt::Key_Return);
    }
    void click(const char *button) const
    {
        QTest::mouseClick(find<TButton>(button), Qt::LeftButton);
    }
    void chooseLayout(const QString &name) const
    {
        auto *layouts = find<TComboBox>("tableauLayout");
        UserInput::pickInOpenList(layouts, layouts->Items().indexOf(name));
    }
    QList<JournalEntry> kept() const
    {
        JournalDatabase file(m_fixture->form.JournalFile().path());
        return Journal(file).entries();
    }
    // The marks the place at `place` (from 0) has in words, as the page puts them.
    static QString marksOf(const Spread &spread, int place)
    {
        return TableauReading::place(spread, place, [](int) { return std::nullopt; }).marksText;
    }

    std::unique_ptr<FormFixture> m_fixture;
};

void TableauPageTest::init()
{
    m_fixture = std::make_unique<FormFixture>(PageId::Tableau);
    QCOMPARE(m_fixture->ui.PageControl1->TabCaption(5), QStringLiteral("Большой расклад"));
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

void TableauPageTest::cleanup()
{
    m_fixture.reset();
}

void TableauPageTest::aLineAndACardByName()
{
    QCOMPARE(state(), QStringLiteral("Следующая карта ляжет на место 1 из 36"));
    QCOMPARE(place(1)->accessibleName(), QStringLiteral("Дом 1 (Всадник): пусто"));
    lay(QStringLiteral("12 5, 33 1"));
    QCOMPARE(cards(), (QList<int>{12, 5, 33, 1}));
    QCOMPARE(shown(5), (QList<int>{12, 5, 33, 1, 0}));
    // The field is empty again, ready for the next card.
    QCOMPARE(find<TComboBox>("tableauCards")->Text(), QString());
    QCOMPARE(place(1)->accessibleName(), QStringLiteral("Дом 1 (Всадник): Совы (Птицы)"));
    QCOMPARE(place(4)->accessibleName(), QStringLiteral("Дом 4 (Дом): Всадник"));
    QCOMPARE(place(5)->accessibleName(), QStringLiteral("Дом 5 (Дерево): пусто"));
    QVERIFY(reading().startsWith(QStringLiteral("4 ряда по 9, разложено 4\n")));
    QVERIFY(
        reading().contains(QStringLiteral("Самочувствие: Дерево\nМесто 2, дом Клевера: Дерево")));

    lay(QStringLiteral("лис"));
    QCOMPARE(cards(), (QList<int>{12, 5, 33, 1, 14}));
    QCOMPARE(place(5)->accessibleName(), QStringLiteral("Дом 5 (Дерево): Лиса"));
    QCOMPARE(state(), QStringLiteral("Следующая карта ляжет на место 6 из 36"));

    // A card laid already is named with its place and not laid again.
    auto *field = find<TComboBox>("tableauCards");
    field->setFocus();
    UserInput::type(field, QStringLiteral("33"));
    QCOMPARE(state(), QStringLiteral("Ключ уже лежит на месте 3"));
    QVERIFY(!find<TButton>("tableauAddButton")->isEnabled());
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(cards(), (QList<int>{12, 5, 33, 1, 14}));

    // Backspace in the empty field takes the last card back; «Убрать» the one before.
    field->SetItemIndex(-1);
    QTest::keyClick(field, Qt::Key_Backspace);
    QCOMPARE(cards(), (QList<int>{12, 5, 33, 1}));
    click("tableauRemoveButton");
    QCOMPARE(cards(), (QList<int>{12, 5, 33}));
    QCOMPARE(shown(4), (QList<int>{12, 5, 33, 0}));
    QCOMPARE(place(4)->accessibleName(), QStringLiteral("Дом 4 (Дом): пусто"));
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

void TableauPageTest::aFaultyLineLaysNothing_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("told");
    QTest::newRow("a card laid already")
        << QStringLiteral("7 12") << QStringLiteral("Совы (Птицы) уже лежит на месте 1");
    QTest::newRow("a card twice") << QStringLiteral("7 8 7")
                                  << QStringLiteral("Змея в строке дважды");
    QTest::newRow("a number beyond the deck")
        << QStringLiteral("7, 40") << QStringLiteral("Карты с номером 40 нет: номера от 1 до 36");
    QTest::newRow("no number at all")
        << QStringLiteral("0") << QStringLiteral("Карты с номером 0 нет: номера от 1 до 36");
}

// A line with a fault lays none of its cards, says what is wrong, and stays in the field to be
// mended.
void TableauPageTest::aFaultyLineLaysNothing()
{
    QFETCH(QString, line);
    QFETCH(QString, told);
    lay(QStringLiteral("12"));
    lay(line);
    QCOMPARE(cards(), QList<int>{12});
    QCOMPARE(state(), told);
    QCOMPARE(find<TComboBox>("tableauCards")->Text(), line);
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

void TableauPageTest::dealAndWhomItIsFor()
{
    click("tableauDealButton");
    const QList<int> dealt = shown(36);
    QCOMPARE(QSet<int>(dealt.begin(), dealt.end()).size(), 36);
    QVERIFY(!dealt.contains(0));
    QCOMPARE(dealt, cards());
    QVERIFY(page()->Dealt());
    QCOMPARE(state(), QStringLiteral("Все места заняты"));
    const int woman = cards().indexOf(kWomanCard);
    QVERIFY(reading().contains(
        QStringLiteral("Карта спрашивающей: Женщина\nМесто %1, дом ").arg(woman + 1)));
    QVERIFY(reading().contains(QStringLiteral("\nПартнёр: Мужчина\n")));

    auto *querent = find<TComboBox>("querentComboBox");
    UserInput::pickInOpenList(querent, querent->Items().indexOf(QStringLiteral("Мужчина")));
    QCOMPARE(page()->Significator(), kManCard);
    const int man = cards().indexOf(kManCard);
    QVERIFY(reading().contains(
        QStringLiteral("Карта спрашивающего: Мужчина\nМесто %1, дом ").arg(man + 1)));
    QVERIFY(reading().contains(QStringLiteral("\nПартнёрша: Женщина\n")));
    QVERIFY(!reading().contains(QStringLiteral("Карта спрашивающей")));
    // The cards stay where they lie.
    QCOMPARE(cards(), dealt);
    QCOMPARE(m_fixture->form.CurrentSettings().tableauQuerent, kManCard);

    click("tableauDealButton");
    QVERIFY(cards() != dealt);
    QCOMPARE(shown(36), cards());
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

void TableauPageTest::aPickedPlaceAndTheArrows()
{
    lay(wholeDeck());
    QCOMPARE(cards().size(), 36);
    const Spread &spread = page()->Shown();
    // A click on the house of Лиса, where Лиса lies.
    QTest::mouseClick(place(14), Qt::LeftButton);
    QCOMPARE(page()->Picked(), 13);
    QCOMPARE(QApplication::focusWidget(), place(14));
    QCOMPARE(place(14)->accessibleName(), QStringLiteral("Дом 14 (Лиса): Лиса"));
    const QString told = marksOf(spread, 13);
    QVERIFY(told.startsWith(QStringLiteral("соседи: Дом (место 4), Дерево (место 5)")));
    QVERIFY(told.contains(QStringLiteral("ход коня: ")));
    QCOMPARE(marks(), QStringLiteral("Дом 14 (Лиса): %1.").arg(told));
    QCOMPARE(place(14)->accessibleDescription(), QStringLiteral("выбрано; ") + told);
    QVERIFY(reading().startsWith(QStringLiteral("4 ряда по 9\n\nМесто 14: Лиса\n\nКарта и её дом\n"
                                                "Место 14, дом Лисы, центр стола: Лиса")));
    QVERIFY(reading().contains(QStringLiteral("\n\nВесь расклад\n\nКарта спрашивающей: Женщина")));

    // Each relation marked in its own way: the place itself, one above it (a neighbour in its
    // column), one beside it two steps away (its row), a diagonal's, a knight's move and the
    // mirror below it.
    const auto shapes = [this](int n) {
        QList<Shape> found;
        for (const TImage::Mark &mark : place(n)->Marks()) {
            found << mark.shape;
        }
        return found;
    };
    QCOMPARE(shapes(14), QList<Shape>{Shape::HeavyFrame});
    QCOMPARE(shapes(5), (QList<Shape>{Shape::Frame, Shape::Post}));
    QCOMPARE(shapes(16), QList<Shape>{Shape::Bar});
    QCOMPARE(shapes(6), (QList<Shape>{Shape::Frame, Shape::Triangle}));
    QCOMPARE(shapes(25), QList<Shape>{Shape::Dot});
    QCOMPARE(shapes(23), (QList<Shape>{Shape::Frame, Shape::Post, Shape::Diamond}));
    QCOMPARE(shapes(1), QList<Shape>{});
    QCOMPARE(place(16)->accessibleDescription(), QStringLiteral("в ряду"));
    // Each mark has its colour, and the legend shows each once.
    QSet<QRgb> colours;
    for (const char *name :
         {"Picked", "Around", "Row", "Column", "Diagonals", "Knights", "Mirrors"}) {
        auto *sample = find<TImage>(QByteArray("legend" + QByteArray(name) + "Image").constData());
        QCOMPARE(sample->Marks().size(), 1);
        colours.insert(sample->Marks().first().colour.rgb());
    }
    QCOMPARE(colours.size(), 7);

    // The arrows move the pick as across the table, and the keyboard with it.
    UserInput::press(QKeyCombination(Qt::Key_Right));
    QCOMPARE(page()->Picked(), 14);
    QCOMPARE(QApplication::focusWidget(), place(15));
    QCOMPARE(marks(), QStringLiteral("Дом 15 (Медведь): %1.").arg(marksOf(spread, 14)));
    QCOMPARE(shapes(15), QList<Shape>{Shape::HeavyFrame});
    QCOMPARE(shapes(14), (QList<Shape>{Shape::Frame, Shape::Bar}));
    QVERIFY(place(14)->accessibleDescription().startsWith(QStringLiteral("сосед, в ряду")));
    UserInput::press(QKeyCombination(Qt::Key_Down));
    QCOMPARE(page()->Picked(), 23);
    QVERIFY(marks().startsWith(QStringLiteral("Дом 24 (Сердце): соседи: ")));
    UserInput::press(QKeyCombination(Qt::Key_Down));
    UserInput::press(QKeyCombination(Qt::Key_Down));
    // At the table's edge the pick stays.
    QCOMPARE(page()->Picked(), 32);
    for (int i = 0; i < 9; ++i) {
        UserInput::press(QKeyCombination(Qt::Key_Left));
    }
    QCOMPARE(page()->Picked(), 27);
    QCOMPARE(QApplication::focusWidget(), place(28));
    // Tab reaches the table once, at the picked place.
    QCOMPARE(place(28)->focusPolicy(), Qt::StrongFocus);
    QCOMPARE(place(1)->focusPolicy(), Qt::ClickFocus);
    // Space and Enter pick the place that has the keyboard.
    place(3)->setFocus();
    UserInput::press(QKeyCombination(Qt::Key_Space));
    QCOMPARE(page()->Picked(), 2);
    QVERIFY(marks().startsWith(QStringLiteral("Дом 3 (Корабль): соседи: Клевер (место 2)")));

    // A pick of a place taken back: the place is empty, and nothing is marked.
    find<TComboBox>("tableauCards")->setFocus();
    click("tableauClearButton");
    QCOMPARE(page()->Picked(), -1);
    QCOMPARE(shapes(3), QList<Shape>{});
    QCOMPARE(marks(), QString());
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

void TableauPageTest::theFateRowUnderTheTable()
{
    lay(wholeDeck());
    chooseLayout(QStringLiteral("8 × 4 и 4"));
    // The cards keep their places; the table takes its new shape.
    QCOMPARE(cards().size(), 36);
    QCOMPARE(page()->Shown().layout(), Layout::tableau8x4and4());
    QVERIFY(reading().startsWith(QStringLiteral("8 × 4 и 4\n")));
    QVERIFY(reading().contains(QStringLiteral("Карта судьбы: Ключ (место 33)")));
    // The cards of fate stand under the middle of the table, a little apart.
    const QRect left = place(25)->geometry();
    const QRect fate = place(33)->geometry();
    QCOMPARE(fate.left(), place(27)->geometry().left());
    QVERIFY(fate.top() > left.bottom() + 5);
    QCOMPARE(place(36)->geometry().left(), place(30)->geometry().left());

    // From the bottom row's corner down to the nearest card of fate, and back up above it.
    QTest::mouseClick(place(25), Qt::LeftButton);
    UserInput::press(QKeyCombination(Qt::Key_Down));
    QCOMPARE(page()->Picked(), 32);
    QCOMPARE(marks(), QStringLiteral("Дом 33 (Ключ): %1.").arg(marksOf(page()->Shown(), 32)));
    QVERIFY(marks().startsWith(QStringLiteral("Дом 33 (Ключ): соседи: Рыбы (место 34)")));
    UserInput::press(QKeyCombination(Qt::Key_Right));
    UserInput::press(QKeyCombination(Qt::Key_Up));
    QCOMPARE(page()->Picked(), 27);

    // Back to four rows of nine, and Ctrl+Z to the layout before.
    chooseLayout(QStringLiteral("4 ряда по 9"));
    QCOMPARE(page()->Shown().layout(), Layout::tableau9x4());
    QCOMPARE(place(33)->geometry().top(), place(28)->geometry().top());
    page()->Undo();
    QCOMPARE(page()->Shown().layout(), Layout::tableau8x4and4());
    QCOMPARE(find<TComboBox>("tableauLayout")->Text(), QStringLiteral("8 × 4 и 4"));
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

void TableauPageTest::copiedAndSavedAsPdf()
{
    click("tableauDealButton");
    QTest::mouseClick(place(14), Qt::LeftButton);
    QGuiApplication::clipboard()->clear();
    UserInput::press(QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_C), &m_fixture->form);
    QCOMPARE(QGuiApplication::clipboard()->text(), reading());
    QVERIFY(reading().contains(QStringLiteral("\nМесто 14: %1\n").arg(cardName(cards().at(13)))));

    UserInput::type(find<TEdit>("tableauQuestionEdit"), QStringLiteral("Что ждёт меня весной?"));
    find<TMemo>("tableauNotes")->setFocus();
    UserInput::type(find<TMemo>("tableauNotes"), QStringLiteral("Лиса у Дома."));
    QGuiApplication::clipboard()->clear();
    click("tableauCopyButton");
    const QString copied = QGuiApplication::clipboard()->text();
    QCOMPARE(copied, page()->CurrentReading());
    QVERIFY(copied.startsWith(QStringLiteral("Вопрос: Что ждёт меня весной?\n")));
    QVERIFY(copied.contains(QStringLiteral("\n\n4 ряда по 9\n\nМесто 14: ")));
    QVERIFY(copied.endsWith(QStringLiteral("\n\nЗаметки\nЛиса у Дома.")));
    QCOMPARE(state(), QStringLiteral("Чтение скопировано"));

    QTemporaryDir out;
    QString offered;
    page()->AskPdfPath = [&](const QString &suggested) {
        offered = suggested;
        return out.filePath(QStringLiteral("весна"));
    };
    click("tableauPdfButton");
    QVERIFY(offered.endsWith(QStringLiteral("/Большой расклад.pdf")));
    QFile pdf(out.filePath(QStringLiteral("весна.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    // The whole deck's pictures go into the file.
    QCOMPARE(bytes.count("/Subtype /Image"), 36);
    QCOMPARE(state(), QStringLiteral("Файл PDF сохранён: весна.pdf"));
    QCOMPARE(m_fixture->errors.take(), QStringList{});
    // The news goes by itself after a few seconds, and the line tells the table's state.
    auto *timer = m_fixture->form.findChild<QTimer *>(QStringLiteral("tableauSavedPdfTimer"));
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 8000);
    QVERIFY(timer->isActive());
    timer->setInterval(20);
    timer->start();
    QTRY_COMPARE(state(), QStringLiteral("Все места заняты"));
}

void TableauPageTest::keptInTheJournalAndOpenedFromIt()
{
    QVERIFY(!find<TButton>("tableauJournalButton")->isEnabled());
    UserInput::type(find<TEdit>("tableauQuestionEdit"), QStringLiteral("Как сложится год?"));
    click("tableauDealButton");
    find<TMemo>("tableauNotes")->setFocus();
    UserInput::type(find<TMemo>("tableauNotes"), QStringLiteral("Сердце рядом."));
    const QList<int> dealt = cards();
    UserInput::press(QKeyCombination(Qt::CTRL, Qt::Key_S), &m_fixture->form);
    QCOMPARE(state(), QStringLiteral("Сохранено в дневник"));
    QList<JournalEntry> entries = kept();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().layout, QStringLiteral("tableau-9x4"));
    QCOMPARE(entries.first().cards, dealt);
    QVERIFY(entries.first().dealt);
    QCOMPARE(entries.first().question, QStringLiteral("Как сложится год?"));
    QCOMPARE(entries.first().notes, QStringLiteral("Сердце рядом."));
    QVERIFY(!page()->Draft());

    // Another layout is another reading: asked, it is kept as a new entry.
    int asked = 0;
    page()->AskSaveOver = [&] {
        ++asked;
        return TableauPage::SaveOver::AsNew;
    };
    chooseLayout(QStringLiteral("8 × 4 и 4"));
    click("tableauJournalButton");
    QCOMPARE(asked, 1);
    entries = kept();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.first().layout, QStringLiteral("tableau-8x4-4"));

    // The page is cleared, and the first entry opened from the journal's page comes back here.
    click("tableauClearButton");
    find<TEdit>("tableauQuestionEdit")->SetText(QString());
    find<TMemo>("tableauNotes")->SetText(QString());
    m_fixture->form.ShowPage(PageId::Journal);
    auto *list = find<TListBox>("journalList");
    QCOMPARE(list->Count(), 2);
    list->SetItemIndex(1);
    click("openEntryButton");
    QCOMPARE(m_fixture->ui.ActivePage(), PageId::Tableau);
    QCOMPARE(cards(), dealt);
    QCOMPARE(shown(36), dealt);
    QCOMPARE(page()->Shown().layout(), Layout::tableau9x4());
    QCOMPARE(find<TComboBox>("tableauLayout")->Text(), QStringLiteral("4 ряда по 9"));
    QCOMPARE(find<TEdit>("tableauQuestionEdit")->Text(), QStringLiteral("Как сложится год?"));
    QCOMPARE(find<TMemo>("tableauNotes")->toPlainText(), QStringLiteral("Сердце рядом."));
    QVERIFY(state().startsWith(QStringLiteral("Запись дневника от ")));
    QVERIFY(page()->CurrentReading().startsWith(QStringLiteral("Вопрос: Как сложится год?\n")));

    // What happened is added to the same entry.
    find<TMemo>("tableauNotes")->setFocus();
    QTest::keyClick(find<TMemo>("tableauNotes"), Qt::Key_End, Qt::ControlModifier);
    UserInput::type(find<TMemo>("tableauNotes"), QStringLiteral(" Сбылось."));
    UserInput::press(QKeyCombination(Qt::CTRL, Qt::Key_S), &m_fixture->form);
    QCOMPARE(asked, 1);
    QCOMPARE(state(), QStringLiteral("Запись в дневнике обновлена"));
    entries = kept();
    QCOMPARE(entries.size(), 2);
    QCOMPARE(entries.last().notes, QStringLiteral("Сердце рядом. Сбылось."));

    // The spread page's Ctrl+S is its own: the tableau's entries stay two.
    m_fixture->form.ShowPage(PageId::Spread);
    UserInput::press(QKeyCombination(Qt::CTRL, Qt::Key_S), &m_fixture->form);
    QCOMPARE(kept().size(), 2);
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

void TableauPageTest::brokenFilesAreToldOnce()
{
    // Змея lies in the corner, whose card the reading names with its key words.
    m_fixture->folder.remove(QStringLiteral("cards/img/7.gif"));
    m_fixture->folder.remove(QStringLiteral("cards/des/7.txt"));
    lay(QStringLiteral("7 8"));
    // Both faults in one box.
    QCOMPARE(m_fixture->errors.take(),
             QStringList{m_fixture->cannotOpen(QStringLiteral("cards/img/7.gif")) + u'\n' +
                         m_fixture->cannotOpen(QStringLiteral("cards/des/7.txt"))});
    QCOMPARE(cards(), (QList<int>{7, 8}));
    QCOMPARE(shown(2), (QList<int>{0, 8}));
    QCOMPARE(place(1)->accessibleName(), QStringLiteral("Дом 1 (Всадник): Змея"));
    // The card is read without its key words.
    QVERIFY(reading().contains(QStringLiteral("Угол сверху слева: Змея (место 1)")));
    QVERIFY(!reading().contains(QStringLiteral("Змея (место 1) — ")));

    // Neither is told again while the tableau is laid; a pick reads no more of them.
    lay(QStringLiteral("9"));
    QTest::mouseClick(place(1), Qt::LeftButton);
    QCOMPARE(page()->Picked(), 0);
    QCOMPARE(m_fixture->errors.take(), QStringList{});
    QVERIFY(reading().contains(QStringLiteral("Место 1: Змея\n")));

    // A deal is a new tableau, which tells its faults anew, in one box.
    m_fixture->folder.writeText(QStringLiteral("cards/des/7.txt"), TextFolder::descriptionText(7));
    click("tableauDealButton");
    QCOMPARE(m_fixture->errors.take(),
             QStringList{m_fixture->cannotOpen(QStringLiteral("cards/img/7.gif"))});
    QCOMPARE(shown(36).count(0), 1);
    // A folder of many faults is told by its first files and their count.
    for (int card = 1; card <= 6; ++card) {
        m_fixture->folder.remove(QStringLiteral("cards/img/%1.gif").arg(card));
    }
    click("tableauDealButton");
    const QStringList told = m_fixture->errors.take();
    QCOMPARE(told.size(), 1);
    QCOMPARE(told.first().count(u'\n'), 5);
    QVERIFY(told.first().endsWith(QStringLiteral("\nНе прочитано ещё файлов: 2.")));
    QCOMPARE(shown(36).count(0), 7);
}

void TableauPageTest::ctrlZTakesBackTheCards()
{
    lay(QStringLiteral("3 4 5"));
    lay(QStringLiteral("6"));
    click("tableauDealButton");
    const QList<int> dealt = cards();
    click("tableauClearButton");
    QCOMPARE(cards(), QList<int>{});
    find<TButton>("tableauDealButton")->setFocus();
    UserInput::press(QKeyCombination(Qt::CTRL, Qt::Key_Z), &m_fixture->form);
    QCOMPARE(cards(), dealt);
    QCOMPARE(shown(36), dealt);
    UserInput::press(QKeyCombination(Qt::CTRL, Qt::Key_Z), &m_fixture->form);
    QCOMPARE(cards(), (QList<int>{3, 4, 5, 6}));
    QVERIFY(!page()->Dealt());
    // In the empty card field Ctrl+Z is the cards' too; a line of numbers is one change.
    auto *field = find<TComboBox>("tableauCards");
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cards(), (QList<int>{3, 4, 5}));
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(cards(), QList<int>{});
    QTest::keyClick(field, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(state(), QStringLiteral("Отменять нечего"));
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

// A question left unsaved on the tableau is kept at close and taken up by this page at the next
// start.
void TableauPageTest::aDraftOfTheTableau()
{
    QVERIFY(!m_fixture->form.CurrentDraft());
    lay(QStringLiteral("20 21 22"));
    UserInput::type(find<TEdit>("tableauQuestionEdit"), QStringLiteral("Будет ли сад?"));
    const std::optional<JournalEntry> draft = m_fixture->form.CurrentDraft();
    QVERIFY(draft);
    QCOMPARE(draft->layout, QStringLiteral("tableau-9x4"));
    QCOMPARE(draft->cards, (QList<int>{20, 21, 22}));

    FormFixture next(PageId::Introduction);
    next.form.RestoreDraft(draft);
    auto *taken = Controls::find<TableauPage>(next.form, "TabSheet9");
    QCOMPARE(taken->Shown().cards(), (QList<int>{20, 21, 22}));
    QCOMPARE(Controls::find<TEdit>(next.form, "tableauQuestionEdit")->Text(),
             QStringLiteral("Будет ли сад?"));
    // The spread page leaves it be.
    QVERIFY(Controls::find<SpreadPage>(next.form, "TabSheet6")->Shown().isEmpty());
    QCOMPARE(next.form.CurrentDraft(), draft);
    QCOMPARE(next.errors.take(), QStringList{});
}

void TableauPageTest::forAReader()
{
    lay(QStringLiteral("3 18"));
    const auto of = [](QObject *object) { return QAccessible::queryAccessibleInterface(object); };
    QCOMPARE(of(place(1))->role(), QAccessible::Graphic);
    QCOMPARE(of(place(1))->text(QAccessible::Name), QStringLiteral("Дом 1 (Всадник): Корабль"));
    // An empty place is pressed as well: the reader picks it to see it is empty.
    const QString press = QAccessibleActionInterface::pressAction();
    QVERIFY(of(place(30))->actionInterface()->actionNames().contains(press));
    of(place(2))->actionInterface()->doAction(press);
    QCOMPARE(page()->Picked(), 1);
    QCOMPARE(of(find<TMemo>("tableauMarks"))->text(QAccessible::Name),
             QStringLiteral("Отмеченные места"));
    QAccessibleTextInterface *text = of(find<TMemo>("tableauMarks"))->textInterface();
    QCOMPARE(text->text(0, text->characterCount()), marks());
    QVERIFY(marks().startsWith(QStringLiteral("Дом 2 (Клевер): соседи: Корабль (место 1)")));
    of(place(30))->actionInterface()->doAction(press);
    QCOMPARE(marks(), QStringLiteral("Дом 30 (Лилии): пусто"));

    // Nothing the page shows is left without a Russian name; a list is named by its label.
    const QRegularExpression russian(QStringLiteral("[а-яё]"),
                                     QRegularExpression::CaseInsensitiveOption);
    QAccessibleInterface *whole = of(page());
    for (int i = 0; i < whole->childCount(); ++i) {
        QAccessibleInterface *control = whole->child(i);
        if (control->state().invisible) {
            continue;
        }
        QString name = control->text(QAccessible::Name);
        if (control->role() == QAccessible::ComboBox) {
            name = control->relations(QAccessible::Label).value(0).first->text(QAccessible::Name);
        }
        QVERIFY2(control->role() != QAccessible::Client && name.contains(russian),
                 qPrintable(control->object()->objectName() + u' ' + name));
    }
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

QTEST_MAIN(TableauPageTest)
#include "tst_tableaupage.moc"
