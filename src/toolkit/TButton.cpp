// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TButton.h"

#include "toolkit/ControlFont.h"
#include "toolkit/Zoom.h"

#include <QKeyEvent>

TButton::TButton(QWidget *parent, const QString &caption) : QPushButton(caption, parent)
{
    Zoom::setDesignFont(this, ControlFont::font(13));
    // Enter presses the focused button only: no button of the window is a default one that
    // Enter in a list would press.
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { TApplication::Raise(OnClick, this); });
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
