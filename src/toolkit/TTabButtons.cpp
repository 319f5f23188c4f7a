// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TTabButtons.h"

#include "toolkit/AccessibleFactory.h"
#include "toolkit/TFocusFrame.h"
#include "toolkit/Zoom.h"

#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>

namespace {
// Room beside the caption inside a button.
constexpr int kTextMargin = 16;
} // namespace

TTabButtons::TTabButtons(QWidget *parent) : QTabBar(parent)
{
    AccessibleFactory::Install();
    setDrawBase(false);
    // Tabs keep the width of their size hint instead of stretching to fill the row.
    setExpanding(false);
    setUsesScrollButtons(false);
    setElideMode(Qt::ElideNone);
    // Without tracking, moves arrive only while a mouse button is held, and no button would light
    // up under a passing pointer.
    setMouseTracking(true);
}

QSize TTabButtons::tabSizeHint(int index) const
{
    // The gap belongs to the tab and ButtonRect() takes it off again for drawing. A caption 40
    // pixels wide gives, at 100 %, a tab of 59 and a button of 56.
    return {fontMetrics().horizontalAdvance(tabText(index)) +
                Zoom::scaled(this, kTextMargin + kGap),
            Zoom::scaled(this, kButtonHeight)};
}

QRect TTabButtons::ButtonRect(int index) const
{
    return tabRect(index).adjusted(0, 0, -Zoom::scaled(this, kGap), 0);
}

void TTabButtons::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    for (int i = 0; i < count(); ++i) {
        QStyleOptionToolButton option;
        option.initFrom(this);
        option.rect = ButtonRect(i);
        option.text = tabText(i);
        option.toolButtonStyle = Qt::ToolButtonTextOnly;
        option.subControls = QStyle::SC_ToolButton;
        // initFrom() copies the state of the whole row, so with the pointer or the focus anywhere
        // on it every button would look hovered or focused. Both flags are cleared here and set
        // again below for the one button concerned.
        option.state &= ~(QStyle::State_MouseOver | QStyle::State_HasFocus);
        option.state |= QStyle::State_AutoRaise;
        if (i == m_hovered) {
            option.state |= QStyle::State_MouseOver | QStyle::State_Raised;
        }
        if (i == currentIndex()) {
            option.state |= QStyle::State_On | QStyle::State_Sunken;
            if (hasFocus()) {
                option.state |= QStyle::State_HasFocus;
            }
        }
        painter.drawComplexControl(QStyle::CC_ToolButton, option);
    }
    // The style marks the focus on a flat button hardly at all: the front tab gets the same
    // frame as the window's other controls while the row has the keyboard.
    if (hasFocus() && currentIndex() >= 0) {
        // The clip limits the fill to the ring, which leaves the caption inside it untouched.
        painter.setClipRegion(
            TFocusFrame::ring(ButtonRect(currentIndex()), TFocusFrame::thickness(this)));
        painter.fillRect(ButtonRect(currentIndex()), TFocusFrame::colour(this));
    }
}

void TTabButtons::mouseMoveEvent(QMouseEvent *event)
{
    // tabAt() gives -1 where there is no tab, which puts the light out. The gap after a button
    // counts as its tab.
    const int hovered = tabAt(event->position().toPoint());
    if (hovered != m_hovered) {
        m_hovered = hovered;
        update();
    }
    QTabBar::mouseMoveEvent(event);
}

void TTabButtons::leaveEvent(QEvent *event)
{
    // No move event follows once the pointer is outside, so the last button would stay lit.
    m_hovered = -1;
    update();
    QTabBar::leaveEvent(event);
}
