// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TButton.h"

#include "toolkit/ControlFont.h"
#include "toolkit/Zoom.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QToolTip>

TButton::TButton(QWidget *parent, const QString &caption) : QPushButton(caption, parent)
{
    Zoom::setDesignFont(this, ControlFont::font(13));
    // Enter presses the focused button only: no button of the window is a default one that
    // Enter in a list would press.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { TApplication::Raise(OnClick, this); });
}

bool TButton::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip && toolTip().isEmpty() && !m_mouseTip.isEmpty()) {
        QToolTip::showText(static_cast<QHelpEvent *>(event)->globalPos(), m_mouseTip, this);
        return true;
    }
    return QPushButton::event(event);
}

void TButton::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && isEnabled() &&
        event->modifiers() == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
