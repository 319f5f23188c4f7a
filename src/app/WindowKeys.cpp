// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "app/WindowKeys.h"

#include <QApplication>
#include <QClipboard>
#include <QMouseEvent>
#include <QShortcut>
#include <QWidget>

WindowKeys::WindowKeys(QWidget *window, Actions actions)
    : QObject(window), m_window(window), m_actions(std::move(actions))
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
    bind(QKeySequence(Qt::ALT | Qt::Key_Left), m_actions.back);
    bind(QKeySequence(Qt::ALT | Qt::Key_Right), m_actions.forward);
    bind(QKeySequence(Qt::CTRL | Qt::Key_P), m_actions.print);
    // The question mark is Shift with a key of its own on most layouts: Qt tells it with Shift
    // or without, and some platforms tell the key under it.
    for (const QKeySequence &keys : {QKeySequence(Qt::CTRL | Qt::Key_Question),
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Question),
                                     QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Slash),
                                     QKeySequence(Qt::SHIFT | Qt::Key_F1)}) {
        bind(keys, m_actions.keys);
    }
    // The mouse's side buttons reach whichever control is under the pointer, and many a
    // control takes a press of any button: they are caught before any control of the window.
    qApp->installEventFilter(this);
}

bool WindowKeys::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if ((type == QEvent::MouseButtonPress || type == QEvent::MouseButtonRelease ||
         type == QEvent::MouseButtonDblClick) &&
        watched->isWidgetType() && static_cast<QWidget *>(watched)->window() == m_window) {
        const Qt::MouseButton button = static_cast<QMouseEvent *>(event)->button();
        if (button == Qt::BackButton || button == Qt::ForwardButton) {
            // Each press is a step, the second of a quick pair too; a release is none.
            const std::function<void()> &action =
                button == Qt::BackButton ? m_actions.back : m_actions.forward;
            if (type != QEvent::MouseButtonRelease && action) {
                action();
            }
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowKeys::copyReading() const
{
    // A page that shows no reading leaves the clipboard as it was.
    const QString text = m_actions.reading ? m_actions.reading() : QString();
    if (!text.isEmpty()) {
        QApplication::clipboard()->setText(text);
    }
}
