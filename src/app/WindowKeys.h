// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QEvent;
class QWidget;

// The window's own keys, wherever the focus is in it (not while a list's drop-down or the
// error box has the keyboard): Ctrl+Q closes the window as its close button does, F1 brings
// the introduction to the front, Ctrl+? and Shift+F1 show the overview of the keys, Ctrl+F the
// search with its field ready for a new query, Ctrl+Shift+C copies the reading of the page in
// front with its card names, and Ctrl+P prints it. Alt+Left and the mouse's back button go back
// to where the user was before something was opened from there, Alt+Right and the forward button
// forward again. Qt finds the Latin letters under another layout (Й for Q, А for F, С for C).
class WindowKeys : public QObject {
public:
    struct Actions {
        std::function<void()> help;
        std::function<void()> search;
        // The reading the page in front shows, as text to copy; empty when it shows none.
        std::function<QString()> reading;
        std::function<void()> back;
        std::function<void()> forward;
        std::function<void()> print;
        std::function<void()> keys;
    };

    WindowKeys(QWidget *window, Actions actions);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void copyReading() const;

    QWidget *m_window;
    Actions m_actions;
};
