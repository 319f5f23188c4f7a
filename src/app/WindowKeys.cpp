// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "app/WindowKeys.h"

#include "toolkit/TPageControl.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QShortcut>
#include <QWidget>

// Sets up four shortcuts as children of the window, which also owns this object, so Qt deletes
// them all with it. Readings and search are held as functions and called only when a key is
// pressed, so the copied text is what the page shows at that moment.
WindowKeys::WindowKeys(QWidget *window, TPageControl *pages, std::vector<Reading> readings,
                       std::function<void()> search)
    : QObject(window), m_pages(pages), m_readings(std::move(readings)), m_search(std::move(search))
{
    auto *quit = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q), window);
    connect(quit, &QShortcut::activated, window, &QWidget::close);
    auto *help = new QShortcut(QKeySequence(Qt::Key_F1), window);
    connect(help, &QShortcut::activated, this, [this] { m_pages->FocusPage(0); });
    auto *find = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), window);
    connect(find, &QShortcut::activated, this, [this] {
        // Calling an empty std::function throws, hence the test.
        if (m_search) {
            m_search();
        }
    });
    auto *copy = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), window);
    connect(copy, &QShortcut::activated, this, [this] { copyReading(); });
}

void WindowKeys::copyReading() const
{
    // A negative index, should no page be active, turns into a huge size_t and fails the bound
    // check below.
    const size_t page = size_t(m_pages->ActivePageIndex());
    if (page >= m_readings.size() || !m_readings[page]) {
        return;
    }
    // A page that shows no reading leaves the clipboard as it was.
    const QString text = m_readings[page]();
    if (!text.isEmpty()) {
        QGuiApplication::clipboard()->setText(text);
    }
}
