// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The page control with as many pages as the window will have: its tab buttons in one row while
// they fit, else a row for each group of pages, every button within the width at every zoom, the
// pages below the last row, and every page reached by a click, the arrow keys and its Alt key.
#include "support/UserInput.h"

#include "toolkit/ControlFont.h"
#include "toolkit/TPageControl.h"
#include "toolkit/TTabButtons.h"
#include "toolkit/TTabSheet.h"
#include "toolkit/Zoom.h"

#include <QApplication>
#include <QtTest>

#include <memory>

namespace {

constexpr int kWidth = 790;
constexpr int kPageWidth = 782;
constexpr int kPageHeight = 468;

// The captions of the pages the window is to have, the reader's work with the cards starting a
// group of its own.
const QStringList kCaptions{
    QStringLiteral("Знакомство с системой Ториваль"),
    QStringLiteral("Значения карт"),
    QStringLiteral("Парные сочетания карт"),
    QStringLiteral("Кармическое значение триад"),
    QStringLiteral("Расклад"),
    QStringLiteral("Большой расклад"),
    QStringLiteral("Поиск"),
    QStringLiteral("Дневник"),
    QStringLiteral("Учёба"),
    QStringLiteral("О программе"),
};
constexpr int kSecondGroup = 4;

// A window of the design's face holding a page control of `pages` pages.
struct Window {
    explicit Window(int pages)
    {
        window.setObjectName(QStringLiteral("window"));
        Zoom::setDesignFont(&window, ControlFont::font(11));
        control = new TPageControl(&window, kPageWidth, kPageHeight);
        for (int i = 0; i < pages; ++i) {
            auto *page = new TTabSheet(control);
            page->setObjectName(QStringLiteral("page%1").arg(i + 1));
            auto *field = new QWidget(page);
            field->setFocusPolicy(Qt::StrongFocus);
            field->setObjectName(QStringLiteral("field%1").arg(i + 1));
            control->AddPage(page, kCaptions.at(i), i == kSecondGroup);
        }
        Zoom::setDesignGeometry(control, QRect(0, 0, kWidth, control->DesignHeight()));
        window.resize(kWidth, control->DesignHeight());
        window.show();
        if (!QTest::qWaitForWindowActive(&window)) {
            qWarning("the window was not activated");
        }
    }

    TTabButtons *buttons() const { return control->findChild<TTabButtons *>(); }

    QWidget window;
    TPageControl *control;
};

} // namespace

class PageControlTest : public QObject {
    Q_OBJECT

private slots:
    void tenPagesStandInTwoRowsOfTheirGroups_data();
    void tenPagesStandInTwoRowsOfTheirGroups();
    void sevenPagesKeepOneRow();
    void everyPageIsReached();
};

void PageControlTest::tenPagesStandInTwoRowsOfTheirGroups_data()
{
    QTest::addColumn<double>("factor");
    QTest::newRow("100 %") << 1.0;
    QTest::newRow("150 %") << 1.5;
    QTest::newRow("200 %") << 2.0;
}

void PageControlTest::tenPagesStandInTwoRowsOfTheirGroups()
{
    QFETCH(double, factor);
    Window ten(10);
    Zoom::apply(&ten.window, factor);
    TTabButtons *buttons = ten.buttons();

    QCOMPARE(ten.control->TabRows(), 2);
    // One row more than the window has now: the control grows by a row, the pages keep their size.
    QCOMPARE(ten.control->DesignHeight(), 499 + TTabButtons::kRowPitch);
    const QRect firstRow = ten.control->TabRect(0);
    const QRect secondRow = ten.control->TabRect(kSecondGroup);
    QVERIFY(secondRow.top() > firstRow.bottom());
    for (int i = 0; i < 10; ++i) {
        const QRect button = ten.control->TabRect(i);
        QCOMPARE(button.top(), (i < kSecondGroup ? firstRow : secondRow).top());
        QVERIFY2(button.right() < Zoom::scaled(factor, kWidth), qPrintable(kCaptions.at(i)));
        QVERIFY(buttons->fontMetrics().horizontalAdvance(kCaptions.at(i)) < button.width());
        QCOMPARE(ten.control->TabCaption(i), kCaptions.at(i));
        // Each page stands below the last row, at its full size.
        const TTabSheet *page = ten.control->Page(i);
        QVERIFY(page->geometry().top() > secondRow.bottom());
        QCOMPARE(page->size(), Zoom::scaled(factor, QRect(0, 0, kPageWidth, kPageHeight)).size());
        QVERIFY(page->geometry().bottom() < ten.control->height());
    }
    // The rows start at the same left edge, and a group's buttons follow each other.
    QCOMPARE(secondRow.left(), firstRow.left());
    QCOMPARE(buttons->tabRect(kSecondGroup + 1).left(), buttons->tabRect(kSecondGroup).right() + 1);
}

void PageControlTest::sevenPagesKeepOneRow()
{
    Window seven(7);
    QCOMPARE(seven.control->TabRows(), 1);
    QCOMPARE(seven.control->DesignHeight(), 499);
    QCOMPARE(seven.control->Page(0)->geometry(), QRect(4, 27, kPageWidth, kPageHeight));
    for (int i = 0; i < 7; ++i) {
        QCOMPARE(seven.control->TabRect(i).top(), seven.control->TabRect(0).top());
        QVERIFY(seven.control->TabRect(i).right() < kWidth);
    }
}

void PageControlTest::everyPageIsReached()
{
    Window ten(10);
    TTabButtons *buttons = ten.buttons();
    const auto front = [&] { return ten.control->ActivePageIndex(); };
    const auto focused = [] {
        return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString();
    };

    // A click on a button of the second row.
    UserInput::clickTab(ten.control, 7);
    QCOMPARE(front(), 7);
    // The arrow keys go along the tabs from row to row, and stop at the ends.
    buttons->setFocus(Qt::TabFocusReason);
    ten.control->SetActivePageIndex(kSecondGroup - 1);
    UserInput::press(QKeyCombination(Qt::Key_Right), &ten.window);
    QCOMPARE(front(), kSecondGroup);
    UserInput::press(QKeyCombination(Qt::Key_Left), &ten.window);
    QCOMPARE(front(), kSecondGroup - 1);
    ten.control->SetActivePageIndex(9);
    UserInput::press(QKeyCombination(Qt::Key_Right), &ten.window);
    QCOMPARE(front(), 9);

    // Alt with a digit: 1 to 9, then 0 for the tenth; the keyboard goes along to the page.
    for (int i = 0; i < 10; ++i) {
        const Qt::Key digit = i == 9 ? Qt::Key_0 : Qt::Key(Qt::Key_1 + i);
        UserInput::press(Qt::ALT | digit, &ten.window);
        QCOMPARE(front(), i);
        QCOMPARE(focused(), QStringLiteral("field%1").arg(i + 1));
    }
    // Ctrl+Tab round from the tenth.
    UserInput::press(Qt::CTRL | Qt::Key_Tab, &ten.window);
    QCOMPARE(front(), 0);
}

QTEST_MAIN(PageControlTest)
#include "tst_pagecontrol.moc"
