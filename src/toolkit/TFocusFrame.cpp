// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TFocusFrame.h"

#include "toolkit/TTabButtons.h"
#include "toolkit/Zoom.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>

namespace {

// The control as placed on its page: the field inside a list hands its focus to the list, so
// the frame goes round the whole list.
QWidget *controlOf(QWidget *focused)
{
    QWidget *control = focused;
    while (QWidget *parent = control->parentWidget()) {
        if (parent->focusProxy() != control && control->focusProxy() != parent) {
            break;
        }
        control = parent;
    }
    return control;
}

} // namespace

TFocusFrame::TFocusFrame(QWidget *window) : QFocusFrame(window), m_window(window)
{
    setObjectName(QStringLiteral("FocusFrame"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget *, QWidget *now) { follow(now); });
}

QColor TFocusFrame::colour(const QWidget *widget)
{
    return widget->palette().color(QPalette::Active, QPalette::Highlight);
}

int TFocusFrame::thickness(const QWidget *widget)
{
    return Zoom::scaled(widget, kThickness);
}

QRegion TFocusFrame::ring(const QRect &outer, int thickness)
{
    return QRegion(outer).subtracted(
        QRegion(outer.adjusted(thickness, thickness, -thickness, -thickness)));
}

void TFocusFrame::follow(QWidget *focused)
{
    if (m_target) {
        m_target->removeEventFilter(this);
    }
    m_target = nullptr;
    QWidget *control = focused ? controlOf(focused) : nullptr;
    // The row of tabs frames its front tab itself; the focus in another window (a list's
    // drop-down, the error box) or on no control at all shows no frame here.
    if (!control || control == m_window || control->window() != m_window ||
        !control->parentWidget() || dynamic_cast<TTabButtons *>(control)) {
        hide();
        return;
    }
    m_target = control;
    if (parentWidget() != control->parentWidget()) {
        setParent(control->parentWidget());
    }
    control->installEventFilter(this);
    place();
}

void TFocusFrame::place()
{
    if (!m_target || m_target->isHidden()) {
        hide();
        return;
    }
    const int t = thickness(m_target);
    setGeometry(m_target->geometry().adjusted(-t, -t, t, t));
    setMask(ring(rect(), t));
    raise();
    show();
}

bool TFocusFrame::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_target) {
        switch (event->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
            place();
            break;
        default:
            break;
        }
    }
    return QFocusFrame::eventFilter(watched, event);
}

void TFocusFrame::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), colour(this));
}
