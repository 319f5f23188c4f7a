// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// What the window tells assistive technology, through Qt's accessibility interfaces: the
// tabs as a tab list, pictures named after the cards they show, meanings exposed as text,
// lists labelled by their captions, every control of the spread page and of the journal page
// named in Russian, the journal's chart a table. (The end-to-end test reads the same through
// the desktop's accessibility bus, and hears the changes announced there.)
#include "support/FormFixture.h"
#include "support/UserInput.h"

#include "deck/CardNames.h"
#include "journal/Journal.h"
#include "journal/JournalDatabase.h"
#include "toolkit/TBarChart.h"
#include "toolkit/TButton.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TListBox.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPageControl.h"
#include "toolkit/TStaticText.h"

#include <QAccessible>
#include <QLineEdit>
#include <QRegularExpression>
#include <QtTest>

#include <tuple>

namespace {

QAccessibleInterface *of(QObject *object)
{
    return QAccessible::queryAccessibleInterface(object);
}

} // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

private slots:
    void tabsAreATabList();
    void meaningIsReadAsText();
    void picturesAreNamedAfterTheirCards();
    void listsAreLabelledByTheirCaptions();
    void spreadPageForAReader();
    void searchPageForAReader();
    void journalPageForAReader();
};

void AccessibilityTest::tabsAreATabList()
{
    FormFixture fixture(PageId::Introduction);
    QAccessibleInterface *list = nullptr;
    for (QWidget *child : fixture.ui.PageControl1->findChildren<QWidget *>()) {
        if (of(child)->role() == QAccessible::PageTabList) {
            list = of(child);
        }
    }
    QVERIFY(list);
    QCOMPARE(list->childCount(), 10);
    for (int i = 0; i < list->childCount(); ++i) {
        QCOMPARE(list->child(i)->role(), QAccessible::PageTab);
    }
    const auto selected = [&] {
        QList<int> tabs;
        for (int i = 0; i < list->childCount(); ++i) {
            if (list->child(i)->state().selected) {
                tabs << i;
            }
        }
        return tabs;
    };
    QCOMPARE(list->child(2)->text(QAccessible::Name), QStringLiteral("Парные сочетания карт"));
    QCOMPARE(list->child(4)->text(QAccessible::Name), QStringLiteral("Расклад"));
    QCOMPARE(selected(), QList<int>{0});
    UserInput::clickTab(fixture.ui.PageControl1, 3);
    QCOMPARE(selected(), QList<int>{3});
    // Pressing a tab, as a reader does, brings its page to the front.
    list->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(fixture.ui.ActivePage(), PageId::Cards);
    QCOMPARE(selected(), QList<int>{1});
}

void AccessibilityTest::meaningIsReadAsText()
{
    FormFixture fixture(PageId::Pairs);
    QAccessibleInterface *meaning = of(fixture.ui.StaticText1);
    QCOMPARE(meaning->role(), QAccessible::StaticText);
    // Before a pair is picked the blank box is named by its caption.
    QCOMPARE(meaning->text(QAccessible::Name), QStringLiteral("Значение сочетания"));

    UserInput::pickInOpenList(fixture.ui.Sel1, 4);
    UserInput::pickInOpenList(fixture.ui.Sel2, 17);
    const QString shown = fixture.ui.StaticText1->Text();
    QVERIFY(!shown.trimmed().isEmpty());
    QCOMPARE(meaning->text(QAccessible::Name), shown);
    QAccessibleTextInterface *text = meaning->textInterface();
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), shown);

    // The caption names what it labels, and the meaning knows its caption.
    const auto labels = meaning->relations(QAccessible::Label);
    QCOMPARE(labels.size(), 1);
    QCOMPARE(labels.first().first->text(QAccessible::Name), QStringLiteral("Значение сочетания"));
}

void AccessibilityTest::picturesAreNamedAfterTheirCards()
{
    FormFixture fixture(PageId::Pairs);
    QAccessibleInterface *left = of(fixture.ui.sel1Image);
    QAccessibleInterface *right = of(fixture.ui.sel2Image);
    QCOMPARE(left->role(), QAccessible::Graphic);
    QCOMPARE(left->text(QAccessible::Name), QString());

    UserInput::pickInOpenList(fixture.ui.Sel1, 2);
    UserInput::pickInOpenList(fixture.ui.Sel2, 9);
    QCOMPARE(left->text(QAccessible::Name), QStringLiteral("Карта 3 — Корабль"));
    QCOMPARE(right->text(QAccessible::Name), QStringLiteral("Карта 10 — Коса"));

    // A new first card clears the second picture, and its name with it.
    UserInput::pickInOpenList(fixture.ui.Sel1, 5);
    QCOMPARE(left->text(QAccessible::Name), QStringLiteral("Карта 6 — Тучи"));
    QCOMPARE(right->text(QAccessible::Name), QString());
    QCOMPARE(fixture.errors.take(), QStringList{});
}

void AccessibilityTest::listsAreLabelledByTheirCaptions()
{
    FormFixture fixture(PageId::Introduction);
    const QList<QPair<TComboBox *, QString>> lists = {
        {fixture.ui.cards, QStringLiteral("Карта")},
        {fixture.ui.Sel1, QStringLiteral("Первая карта")},
        {fixture.ui.Sel2, QStringLiteral("Вторая карта")},
        {fixture.ui.triadasComboBox, QStringLiteral("Сочетание карт")},
        {fixture.ui.layoutComboBox, QStringLiteral("Расклад")},
        {fixture.ui.spreadCards, QStringLiteral("Карта для расклада")},
    };
    for (const auto &[list, caption] : lists) {
        // A field the user can type into.
        QCOMPARE(of(list)->role(), QAccessible::ComboBox);
        QAccessibleInterface *field = of(list->lineEdit());
        QCOMPARE(field->role(), QAccessible::EditableText);
        QCOMPARE(field->parent()->object(), list);
        // One label, or a reader hears each in turn.
        QStringList labels;
        for (const auto &[label, relation] : of(list)->relations(QAccessible::Label)) {
            labels << label->text(QAccessible::Name);
        }
        QCOMPARE(labels, QStringList{caption});
    }
}

void AccessibilityTest::spreadPageForAReader()
{
    FormFixture fixture(PageId::Spread);
    const Controls &ui = fixture.ui;
    for (const int card : {3, 18}) {
        UserInput::pickInOpenList(ui.spreadCards, card - 1);
        QTest::mouseClick(ui.addButton, Qt::LeftButton);
    }
    const QList<std::tuple<QWidget *, QAccessible::Role, QString>> controls = {
        {ui.addButton, QAccessible::Button, QStringLiteral("Добавить")},
        {ui.removeButton, QAccessible::Button, QStringLiteral("Убрать")},
        {ui.clearButton, QAccessible::Button, QStringLiteral("Очистить")},
        {ui.dealButton, QAccessible::Button, QStringLiteral("Разложить")},
        {ui.copyButton, QAccessible::Button, QStringLiteral("Копировать")},
        {ui.pdfButton, QAccessible::Button, QStringLiteral("Сохранить в PDF…")},
        {ui.stateLabel, QAccessible::StaticText,
         QStringLiteral("Следующая карта ляжет на место 3 из 3")},
        {ui.PlaceImage(1), QAccessible::Graphic, QStringLiteral("Место 1: Корабль")},
        {ui.PlaceImage(2), QAccessible::Graphic, QStringLiteral("Место 2: Собака")},
        {ui.PlaceImage(3), QAccessible::Graphic, QStringLiteral("Место 3: пусто")},
        {ui.Memo2, QAccessible::EditableText, QStringLiteral("Чтение расклада")},
    };
    for (const auto &[control, role, name] : controls) {
        QCOMPARE(of(control)->role(), role);
        QCOMPARE(of(control)->text(QAccessible::Name), name);
    }
    // Nothing the page shows is left without a Russian name; a list is named by its label.
    const QRegularExpression russian(QStringLiteral("[а-яё]"),
                                     QRegularExpression::CaseInsensitiveOption);
    QAccessibleInterface *page = of(ui.TabSheet6);
    for (int i = 0; i < page->childCount(); ++i) {
        QAccessibleInterface *control = page->child(i);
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

    // The reading is read as text.
    QAccessibleTextInterface *reading = of(ui.Memo2)->textInterface();
    QVERIFY(reading);
    QCOMPARE(reading->text(0, reading->characterCount()), ui.TabSheet6->CurrentReading());
    QVERIFY(ui.TabSheet6->CurrentReading().contains(QStringLiteral("Корабль → Собака")));
    // A laid card is pressed to open it on the card page; an empty place offers nothing.
    const QString press = QAccessibleActionInterface::pressAction();
    QVERIFY(!of(ui.PlaceImage(3))->actionInterface()->actionNames().contains(press));
    of(ui.PlaceImage(2))->actionInterface()->doAction(press);
    QCOMPARE(ui.ActivePage(), PageId::Cards);
    QCOMPARE(ui.TabSheet2->ShownCard(), 18);
    QCOMPARE(fixture.errors.take(), QStringList{});
}

void AccessibilityTest::searchPageForAReader()
{
    FormFixture fixture(PageId::Introduction);
    const Controls &ui = fixture.ui;
    UserInput::press(Qt::CTRL | Qt::Key_F, &fixture.form);
    UserInput::type(ui.searchEdit, QStringLiteral("собака"));

    // The field is a text to type into, named and labelled by its caption.
    QAccessibleInterface *field = of(ui.searchEdit);
    QCOMPARE(field->role(), QAccessible::EditableText);
    QCOMPARE(field->text(QAccessible::Name), QStringLiteral("Искать"));
    QCOMPARE(field->relations(QAccessible::Label).value(0).first->text(QAccessible::Name),
             QStringLiteral("Искать:"));
    QCOMPARE(field->textInterface()->text(0, field->textInterface()->characterCount()),
             QStringLiteral("собака"));
    QCOMPARE(of(ui.Label7)->role(), QAccessible::StaticText);
    QAccessibleInterface *count = of(ui.foundLabel);
    QCOMPARE(count->role(), QAccessible::StaticText);
    QCOMPARE(count->text(QAccessible::Name), ui.foundLabel->Caption());
    QVERIFY(ui.foundLabel->Caption().startsWith(QStringLiteral("Найдено: ")));

    // The results are a list of list items, each read with its place and passage.
    QAccessibleInterface *list = of(ui.resultsList);
    QCOMPARE(list->role(), QAccessible::List);
    QCOMPARE(list->text(QAccessible::Name), QStringLiteral("Найденное"));
    QCOMPARE(list->childCount(), ui.resultsList->Count());
    // The group's heading is read as it is shown, the result with its place and passage.
    QCOMPARE(list->child(0)->role(), QAccessible::ListItem);
    QCOMPARE(list->child(0)->text(QAccessible::Name), QStringLiteral("Карты — 1"));
    QCOMPARE(list->child(1)->role(), QAccessible::ListItem);
    QCOMPARE(list->child(1)->text(QAccessible::Name),
             QStringLiteral("Собака: ") + ui.resultsList->ItemText(1));
    QVERIFY(ui.resultsList->ItemText(1).contains(QStringLiteral("Карта 18: Собака")));
    QVERIFY(list->child(1)->state().selected);

    // A file that cannot be read is named in a label, read like any.
    fixture.folder.remove(QStringLiteral("cards/des/5.txt"));
    UserInput::press(Qt::ALT | Qt::Key_1);
    UserInput::press(Qt::CTRL | Qt::Key_F);
    QCOMPARE(of(ui.unreadLabel)->role(), QAccessible::StaticText);
    QCOMPARE(of(ui.unreadLabel)->text(QAccessible::Name),
             QStringLiteral("Не удалось прочитать: des/5.txt"));

    // Nothing the page shows is left without a Russian name, and Tab goes from the field to
    // the list.
    const QRegularExpression russian(QStringLiteral("[а-яё]"),
                                     QRegularExpression::CaseInsensitiveOption);
    QAccessibleInterface *page = of(ui.TabSheet7);
    QList<QAccessibleInterface *> controls;
    for (int i = 0; i < page->childCount(); ++i) {
        controls << page->child(i);
    }
    // The field's own button that empties it too.
    for (int i = 0; i < field->childCount(); ++i) {
        controls << field->child(i);
    }
    for (QAccessibleInterface *control : std::as_const(controls)) {
        if (control->state().invisible) {
            continue;
        }
        const QString name = control->text(QAccessible::Name);
        QVERIFY2(control->role() != QAccessible::Client && name.contains(russian),
                 qPrintable(control->object()->objectName() + u' ' + name));
    }
    QCOMPARE(QApplication::focusWidget(), ui.searchEdit);
    UserInput::press(QKeyCombination(Qt::Key_Tab));
    QCOMPARE(QApplication::focusWidget(), ui.resultsList);
    QCOMPARE(fixture.errors.take(), QStringList{});
}

void AccessibilityTest::journalPageForAReader()
{
    FormFixture fixture(PageId::Introduction);
    {
        JournalDatabase database{
            FilePath(fixture.folder.parent() + QStringLiteral("/data/journal.sqlite"))};
        JournalEntry entry;
        entry.layout = QStringLiteral("line-3");
        entry.cards = {18, 4, 2};
        entry.question = QStringLiteral("Будут ли деньги на ремонт?");
        Journal(database).save(entry, QDateTime(QDate(2027, 1, 4), QTime(10, 15)));
    }
    fixture.form.ShowPage(PageId::Journal);
    const auto control = [&](const char *name) {
        return fixture.form.findChild<QWidget *>(QString::fromLatin1(name));
    };
    const QList<std::tuple<const char *, QAccessible::Role, QString>> controls = {
        {"journalFilter", QAccessible::EditableText, QStringLiteral("Найти в дневнике")},
        {"journalCount", QAccessible::StaticText, QStringLiteral("Записей: 1")},
        {"journalList", QAccessible::List, QStringLiteral("Записи дневника")},
        {"openEntryButton", QAccessible::Button, QStringLiteral("Открыть")},
        {"deleteEntryButton", QAccessible::Button, QStringLiteral("Удалить")},
        {"undoDeleteButton", QAccessible::Button, QStringLiteral("Вернуть")},
        {"journalExportButton", QAccessible::Button, QStringLiteral("Сохранить копию…")},
        {"journalImportButton", QAccessible::Button, QStringLiteral("Добавить из файла…")},
        {"dayCaption", QAccessible::StaticText, QStringLiteral("Карта дня")},
        {"dayNotes", QAccessible::EditableText, QStringLiteral("Заметка к карте дня")},
        {"dayCardButton", QAccessible::Button, QStringLiteral("В дневник")},
        {"chartCaption", QAccessible::StaticText, QStringLiteral("Карты, которые приходят чаще")},
        {"cardChart", QAccessible::Table, QStringLiteral("Сколько раз приходила каждая карта")},
    };
    for (const auto &[name, role, caption] : controls) {
        QAccessibleInterface *node = of(control(name));
        QVERIFY2(node, name);
        QCOMPARE(node->role(), role);
        QCOMPARE(node->text(QAccessible::Name), caption);
    }
    // The filter is labelled by its caption; the period by its own name.
    QCOMPARE(of(control("journalFilter"))
                 ->relations(QAccessible::Label)
                 .value(0)
                 .first->text(QAccessible::Name),
             QStringLiteral("Найти:"));
    QCOMPARE(of(control("chartPeriod"))
                 ->relations(QAccessible::Label)
                 .value(0)
                 .first->text(QAccessible::Name),
             QStringLiteral("За какое время считать карты"));
    // An entry is read by its date, its layout, its question and its cards.
    QAccessibleInterface *list = of(control("journalList"));
    QCOMPARE(list->childCount(), 1);
    QCOMPARE(list->child(0)->role(), QAccessible::ListItem);
    QCOMPARE(list->child(0)->text(QAccessible::Name),
             QStringLiteral("4 января 2027, Линия из 3 карт: Будут ли деньги на ремонт? — "
                            "Собака, Дом, Клевер"));
    // The card of the day is a picture named after its card.
    QAccessibleInterface *day = of(control("dayImage"));
    QCOMPARE(day->role(), QAccessible::Graphic);
    QVERIFY(day->text(QAccessible::Name).startsWith(QStringLiteral("Карта ")));
    // The chart is a table of the cards and how often each came, as often in the deck's order,
    // and its text says as much.
    QAccessibleInterface *chart = of(control("cardChart"));
    QCOMPARE(chart->tableInterface()->rowCount(), 3);
    QCOMPARE(chart->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
             QStringLiteral("Клевер"));
    QCOMPARE(chart->tableInterface()->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("1"));
    QCOMPARE(chart->text(QAccessible::Description), QStringLiteral("Клевер: 1, Дом: 1, Собака: 1"));

    // Nothing the page shows is left without a Russian name, nor without a role of its own.
    const QRegularExpression russian(QStringLiteral("[а-яё]"),
                                     QRegularExpression::CaseInsensitiveOption);
    QAccessibleInterface *page =
        of(fixture.ui.PageControl1->findChild<QWidget *>(QStringLiteral("TabSheet8")));
    for (int i = 0; i < page->childCount(); ++i) {
        QAccessibleInterface *node = page->child(i);
        if (node->state().invisible) {
            continue;
        }
        QString name = node->text(QAccessible::Name);
        if (node->role() == QAccessible::ComboBox) {
            name = node->relations(QAccessible::Label).value(0).first->text(QAccessible::Name);
        }
        QVERIFY2(node->role() != QAccessible::Client && name.contains(russian),
                 qPrintable(node->object()->objectName() + u' ' + name));
    }
    QCOMPARE(fixture.errors.take(), QStringList{});
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
