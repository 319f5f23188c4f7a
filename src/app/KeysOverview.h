// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QDialog>

class QTextBrowser;
class TButton;

// Every key of the program in one window of its own, grouped by the page it works on («Везде»
// first), each key beside what it does: a text a screen reader reads as it reads any other, in
// the window's face and at its zoom. Esc or «Закрыть» closes it and the keyboard goes back to
// where it was in the window.
class KeysOverview : public QDialog {
public:
    explicit KeysOverview(QWidget *window);

    // Closes the overview and brings the window back to the front, its keyboard where it was:
    // a window manager does so of itself, but not every platform has one.
    void done(int result) override;

private:
    QTextBrowser *keysText;
    TButton *keysCloseButton;
};
