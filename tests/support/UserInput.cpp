// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "support/UserInput.h"

#include "toolkit/TComboBox.h"
#include "toolkit/TPageControl.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QtTest>

namespace UserInput {

// Sends synthetic key and mouse events through QTest to the widget a user would reach. A QVERIFY
// that fails in a helper records the failure and returns from that helper alone, so the calling
// test runs on.
void type(QWidget *widget, const QString &text)
{
    for (const QChar c : text) {
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void pickInOpenList(TComboBox *box, int index)
{
    box->showPopup();
    QAbstractItemView *view = box->view();
    QVERIFY(QTest::qWaitForWindowExposed(view->window()));
    const QModelIndex item = view->model()->index(index, 0);
    // Scroll first: the rectangle of an entry outside the view would give a point that cannot be
    // clicked.
    view->scrollTo(item);
    const QRect rect = view->visualRect(item);
    QTest::mouseMove(view->viewport(), rect.center());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, rect.center());
    QTRY_VERIFY(!view->isVisible());
}

void clickTab(TPageControl *pages, int index)
{
    const QPoint at = pages->TabRect(index).center();
    QWidget *button = pages->childAt(at);
    // childAt() finds the widget under the tab's centre, and the click position is then translated
    // into that widget's own coordinates.
    QTest::mouseClick(button, Qt::LeftButton, {}, button->mapFrom(pages, at));
}

void press(QKeyCombination key, QWidget *window)
{
    QWidget *target = QApplication::focusWidget();
    if (!target) {
        target = QApplication::activePopupWidget() ? QApplication::activePopupWidget()
                                                   : QApplication::activeWindow();
    }
    if (!target) {
        target = window;
    }
    QVERIFY2(target, "no widget has the keyboard");
    QTest::keyClick(target, key.key(), key.keyboardModifiers());
}

} // namespace UserInput
