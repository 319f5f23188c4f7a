// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TEdit.h"

#include <QKeyEvent>
#include <QSignalBlocker>

TEdit::TEdit(QWidget *parent) : QLineEdit(parent)
{
    // The window's face and size come from the window, at its zoom.
    connect(this, &QLineEdit::textEdited, this, [this] { TApplication::Raise(OnChange, this); });
}

void TEdit::SetText(const QString &text)
{
    const QSignalBlocker blocker(this);
    setText(text);
}

void TEdit::keyPressEvent(QKeyEvent *event)
{
    if (TApplication::RaiseKeyDown(OnKeyDown, this, event)) {
        return;
    }
    QLineEdit::keyPressEvent(event);
}
