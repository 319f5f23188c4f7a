// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/TApplication.h"

#include <QPushButton>

// A push button with a caption in the window's face. A press by the mouse, Space or Enter
// raises OnClick through the application's one dispatch point.
class TButton : public QPushButton {
public:
    TButton(QWidget *parent, const QString &caption);

    TNotifyEvent OnClick;

    // A tooltip for the mouse alone. Assistive technology takes a tooltip for a button's
    // description when it has none; a button whose description is kept for what it alone says
    // (an answer's mark) shows this one instead.
    void SetMouseTip(const QString &text) { m_mouseTip = text; }
    const QString &MouseTip() const { return m_mouseTip; }

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QString m_mouseTip;
};
