// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/TApplication.h"

#include <QLineEdit>

// A one-line field the user types into, in the window's face. An edit by the user raises
// OnChange; what the program sets raises nothing.
class TEdit : public QLineEdit {
public:
    explicit TEdit(QWidget *parent);

    TNotifyEvent OnChange;
    // Every key pressed in the field, before the field acts on it.
    TKeyEvent OnKeyDown;

    QString Text() const { return text(); }
    void SetText(const QString &text);
    // Selects the whole text, so that the next key typed replaces it.
    void SelectAll() { selectAll(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
