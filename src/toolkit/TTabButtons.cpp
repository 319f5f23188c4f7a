// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TTabButtons.h"

#include "toolkit/AccessibleFactory.h"
#include "toolkit/TFocusFrame.h"
#include "toolkit/Zoom.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyleOptionToolButton>
#include <QStylePainter>
#include <QWheelEvent>

#include <algorithm>

namespace {
// Room beside the caption inside a button.
constexpr int kTextMargin = 16;
} // namespace

// Tab focus lets the keyboard in without a click taking it. Mouse tracking is needed because
// mouseMoveEvent() must run with no button held for the hover light to follow the pointer.
TTabButtons::TTabButtons(QWidget *parent) : QWidget(parent)
{
    AccessibleFactory::Install();
    setFocusPolicy(Qt::TabFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
}

// Rows are worked out before the first tab is made current, because setCurrentIndex() calls
// OnChange at once and a listener may ask for the new layout.
void TTabButtons::addTab(const QString &caption, bool startsGroup)
{
    m_tabs.append({caption, startsGroup});
    arrange();
    if (m_current < 0) {
        setCurrentIndex(0);
    }
}

// May be called before or after tabs are added. A width of 0 or less means no limit, so everything
// stays in one row.
void TTabButtons::SetRowWidth(int designWidth)
{
    m_rowWidth = designWidth;
    arrange();
}

QString TTabButtons::tabText(int index) const
{
    return index >= 0 && index < count() ? m_tabs.at(index).caption : QString();
}

// Needs a valid index. Cached widths exclude margin and gap, which are scaled afresh on each call.
// A cache whose size differs from the tab count is stale and is measured again whole.
int TTabButtons::tabWidth(int index) const
{
    if (m_captionWidths.size() != count()) {
        m_captionWidths.clear();
        for (const Tab &tab : m_tabs) {
            m_captionWidths << fontMetrics().horizontalAdvance(tab.caption);
        }
    }
    return m_captionWidths.at(index) + Zoom::scaled(this, kTextMargin + kGap);
}

// Row numbers rise from 0 in tab order, so a row is an unbroken run of tabs; tabRect() and Rows()
// rely on that.
void TTabButtons::arrange()
{
    // Widths at the design's size: the present zoom's divided by its factor.
    const double factor = Zoom::factor(this);
    QList<double> widths;
    double total = 0;
    for (int i = 0; i < count(); ++i) {
        widths << tabWidth(i) / factor;
        total += widths.last();
    }
    const bool oneRow = m_rowWidth <= 0 || total <= m_rowWidth;
    int row = 0;
    double x = 0;
    for (int i = 0; i < count(); ++i) {
        // With a row width of 100 and tabs of 40, 50 and 30 in one group, the total of 120 rules
        // out one row. The third tab would reach 120, so it opens row 1. A tab wider than the
        // limit still gets a row, since x is 0 there.
        const bool wraps = m_rowWidth > 0 && x > 0 && x + widths.at(i) > m_rowWidth;
        if (i > 0 && !oneRow && (m_tabs.at(i).startsGroup || wraps)) {
            ++row;
            x = 0;
        }
        m_tabs[i].row = row;
        x += widths.at(i);
    }
    updateGeometry();
    update();
}

int TTabButtons::Rows() const
{
    // The last tab has the highest row. An empty control counts as one row, which keeps the height
    // here and the page offset in TPageControl from going negative.
    return m_tabs.isEmpty() ? 1 : m_tabs.last().row + 1;
}

QRect TTabButtons::tabRect(int index) const
{
    if (index < 0 || index >= count()) {
        return {};
    }
    const int row = m_tabs.at(index).row;
    int x = 0;
    // Walks back to the start of the row, adding the widths before this tab.
    for (int i = index - 1; i >= 0 && m_tabs.at(i).row == row; --i) {
        x += tabWidth(i);
    }
    const int top = Zoom::scaled(this, row * kRowPitch);
    // The height is the difference of two scaled edges, so rounding cannot make the last row's
    // bottom disagree with sizeHint(). Unzoomed, row 1 runs from 26 to 49.
    return {x, top, tabWidth(index), Zoom::scaled(this, row * kRowPitch + kButtonHeight) - top};
}

QRect TTabButtons::ButtonRect(int index) const
{
    return tabRect(index).adjusted(0, 0, -Zoom::scaled(this, kGap), 0);
}

// The horizontal gap after a button belongs to its tab, while the space between rows hits nothing
// and gives -1.
int TTabButtons::tabAt(const QPoint &point) const
{
    for (int i = 0; i < count(); ++i) {
        if (tabRect(i).contains(point)) {
            return i;
        }
    }
    return -1;
}

QSize TTabButtons::sizeHint() const
{
    int width = 0;
    for (int i = 0; i < count(); ++i) {
        // QRect::right() is the last pixel inside, hence the 1 added. The widest row decides.
        width = std::max(width, tabRect(i).right() + 1);
    }
    return {width, Zoom::scaled(this, Rows() * kRowPitch - kGap)};
}

void TTabButtons::setCurrentIndex(int index)
{
    if (index < 0 || index >= count() || index == m_current) {
        return;
    }
    // Stored before any notice goes out, so a listener reading currentIndex() sees the new tab,
    // and setting the same index again from OnChange returns early.
    m_current = index;
    update();
    if (QAccessible::isActive()) {
        // The widget keeps the real focus as the tab changes, so the move to another child has to
        // be announced here.
        if (hasFocus()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(index);
            QAccessible::updateAccessibility(&focus);
        }
        QAccessibleEvent selection(this, QAccessible::Selection);
        selection.setChild(index);
        QAccessible::updateAccessibility(&selection);
    }
    if (OnChange) {
        OnChange(index);
    }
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
        // initFrom() copies hover and focus from the whole widget; left in, they would mark all
        // the buttons instead of the one concerned.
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
    // frame as the window's other controls while the buttons have the keyboard.
    if (hasFocus() && currentIndex() >= 0) {
        // The clip limits the fill to the ring, leaving the caption inside untouched.
        painter.setClipRegion(
            TFocusFrame::ring(ButtonRect(currentIndex()), TFocusFrame::thickness(this)));
        painter.fillRect(ButtonRect(currentIndex()), TFocusFrame::colour(this));
    }
}

void TTabButtons::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        // Ignored presses go on to the parent widget.
        event->ignore();
        return;
    }
    const int index = tabAt(event->position().toPoint());
    if (index >= 0) {
        setCurrentIndex(index);
    }
}

void TTabButtons::mouseMoveEvent(QMouseEvent *event)
{
    const int hovered = tabAt(event->position().toPoint());
    // Repaints when the pointer crosses to another tab, not at each small move.
    if (hovered != m_hovered) {
        m_hovered = hovered;
        update();
    }
    QWidget::mouseMoveEvent(event);
}

void TTabButtons::leaveEvent(QEvent *event)
{
    m_hovered = -1;
    update();
    QWidget::leaveEvent(event);
}

void TTabButtons::keyPressEvent(QKeyEvent *event)
{
    // Along the tabs in their order, from row to row; not round the ends.
    int step = 0;
    if (event->key() == Qt::Key_Left) {
        step = layoutDirection() == Qt::RightToLeft ? 1 : -1;
    } else if (event->key() == Qt::Key_Right) {
        step = layoutDirection() == Qt::RightToLeft ? -1 : 1;
    }
    // Arrows with Ctrl or Alt, and all other keys, are passed on to the parent.
    if (step == 0 || event->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
        event->ignore();
        return;
    }
    // At either end the clamp yields the current index, which setCurrentIndex() ignores.
    setCurrentIndex(std::clamp(m_current + step, 0, count() - 1));
}

void TTabButtons::wheelEvent(QWheelEvent *event)
{
    // A notch of the wheel goes one tab on, as a tab bar does; a touch pad's small moves add up.
    QPoint &accumulated = m_wheel;
    accumulated += event->angleDelta();
    int step = 0;
    // Three moves of 40 reach the step of 120 and go one tab back; negative sums go forward.
    if (accumulated.x() >= QWheelEvent::DefaultDeltasPerStep ||
        accumulated.y() >= QWheelEvent::DefaultDeltasPerStep) {
        step = -1;
    } else if (accumulated.x() <= -QWheelEvent::DefaultDeltasPerStep ||
               accumulated.y() <= -QWheelEvent::DefaultDeltasPerStep) {
        step = 1;
    }
    if (step != 0) {
        // Any remainder is dropped, so one event of 240 still moves a single tab.
        accumulated = QPoint();
        setCurrentIndex(std::clamp(m_current + step, 0, count() - 1));
    }
    event->accept();
}

void TTabButtons::changeEvent(QEvent *event)
{
    // Emptying the cache makes its size differ from the tab count, so tabWidth() measures again
    // when next asked.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange) {
        // The rows stay; the buttons take the new font's widths.
        m_captionWidths.clear();
        updateGeometry();
        update();
    }
    QWidget::changeEvent(event);
}
