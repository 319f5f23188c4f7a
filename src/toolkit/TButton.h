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

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
