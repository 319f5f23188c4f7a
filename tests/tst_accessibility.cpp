// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// What the window tells assistive technology, through Qt's accessibility interfaces: the
// tabs as a tab list, pictures named after the cards they show, meanings exposed as text,
// lists labelled by their captions. (The end-to-end test reads the same through the
// desktop's accessibility bus, and hears the changes announced there.)
#include "support/FormFixture.h"
#include "support/UserInput.h"

#include "deck/CardNames.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TImage.h"
#include "toolkit/TPageControl.h"
#include "toolkit/TStaticText.h"

#include <QAccessible>
#include <QtTest>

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
};

void AccessibilityTest::tabsAreATabList()
{
    FormFixture fixture(0);
    QAccessibleInterface *list = nullptr;
    for (QWidget *child : fixture.ui.PageControl1->findChildren<QWidget *>()) {
        if (of(child)->role() == QAccessible::PageTabList) {
            list = of(child);
        }
    }
    QVERIFY(list);
    QCOMPARE(list->childCount(), 5);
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
    QCOMPARE(selected(), QList<int>{0});
    UserInput::clickTab(fixture.ui.PageControl1, 3);
    QCOMPARE(selected(), QList<int>{3});
    // Pressing a tab, as a reader does, brings its page to the front.
    list->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(fixture.ui.PageControl1->ActivePageIndex(), 1);
    QCOMPARE(selected(), QList<int>{1});
}

void AccessibilityTest::meaningIsReadAsText()
{
    FormFixture fixture(2);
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
    FormFixture fixture(2);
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
    FormFixture fixture(0);
    const QList<QPair<TComboBox *, QString>> lists = {
        {fixture.ui.cards, QStringLiteral("Карта")},
        {fixture.ui.Sel1, QStringLiteral("Первая карта")},
        {fixture.ui.Sel2, QStringLiteral("Вторая карта")},
        {fixture.ui.triadasComboBox, QStringLiteral("Сочетание карт")},
    };
    for (const auto &[list, caption] : lists) {
        const auto labels = of(list)->relations(QAccessible::Label);
        QCOMPARE(labels.size(), 1);
        QCOMPARE(labels.first().first->text(QAccessible::Name), caption);
    }
}

QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
