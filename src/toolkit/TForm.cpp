// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TForm.h"

#include "toolkit/AccessibleFactory.h"

#include <QGuiApplication>
#include <QScreen>

TForm::TForm(int clientWidth, int clientHeight, int borderWidth)
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                           Qt::WindowCloseButtonHint),
      m_client(new QWidget(this))
{
    AccessibleFactory::Install();
    setFixedSize(clientWidth + 2 * borderWidth, clientHeight + 2 * borderWidth);
    m_client->setGeometry(borderWidth, borderWidth, clientWidth, clientHeight);
}

void TForm::Show()
{
    if (!m_shown) {
        m_shown = true;
        QScreen *screen = this->screen() ? this->screen() : QGuiApplication::primaryScreen();
        if (screen) {
            QRect frame = frameGeometry();
            frame.moveCenter(screen->geometry().center());
            move(frame.topLeft());
        }
    }
    show();
}
