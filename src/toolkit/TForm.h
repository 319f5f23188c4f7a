// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

// A top-level window of fixed size: a client area surrounded by an inner margin, a title
// bar with the system menu, close and minimise, and no way to maximise or resize it.
class TForm : public QWidget {
public:
    TForm(int clientWidth, int clientHeight, int borderWidth);

    void SetCaption(const QString &caption) { setWindowTitle(caption); }

    // Where the controls go: the client area, inside the margin.
    QWidget *Client() const { return m_client; }

    // Shows the window, centred on its screen the first time.
    void Show();

private:
    QWidget *m_client;
    bool m_shown = false;
};
