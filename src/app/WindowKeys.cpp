// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "app/WindowKeys.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QShortcut>
#include <QWidget>

WindowKeys::WindowKeys(QWidget *window, Actions actions)
    : QObject(window), m_actions(std::move(actions))
{
    auto *quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), window);
    connect(quit, &QShortcut::activated, window, &QWidget::close);
    const auto bind = [this, window](QKeySequence keys, const std::function<void()> &action) {
        auto *shortcut = new QShortcut(keys, window);
        connect(shortcut, &QShortcut::activated, this, [action] {
            if (action) {
                action();
            }
        });
    };
    bind(QKeySequence(Qt::Key_F1), m_actions.help);
    bind(QKeySequence(Qt::CTRL | Qt::Key_F), m_actions.search);
    bind(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), [this] { copyReading(); });
    // The question mark is Shift with a key of its own on most layouts: Qt tells it with Shift
    // or without, and some platforms tell the key under it.
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_Question),
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Question),
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Slash),
                                     QKeySequence(Qt::SHIFT | Qt::Key_F1)}) {
        bind(keys, m_actions.keys);
    }
}

void WindowKeys::copyReading() const
{
    // A page that shows no reading leaves the clipboard as it was.
    const QString text = m_actions.reading ? m_actions.reading() : QString();
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
    }
}
