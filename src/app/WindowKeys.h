// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QString>

#include <functional>
#include <vector>

class QWidget;
class TPageControl;

// The window's own keys, wherever the focus is in it (not while a list's drop-down or the
// error box has the keyboard): Ctrl+Q closes the window as its close button does, F1 brings
// the introduction to the front, Ctrl+F the search with its field ready for a new query, and
// Ctrl+Shift+C copies the reading of the page in front with its card names. Qt finds the Latin
// letters under another layout (Й for Q, А for F, С for C).
class WindowKeys : public QObject {
public:
    // What a page shows as a reading to copy; empty when it shows none.
    using Reading = std::function<QString()>;

    // `readings` holds one entry per page, in page order; an empty function for a page that
    // has no readings. `search` brings the search to the front.
    WindowKeys(QWidget *window, TPageControl *pages, std::vector<Reading> readings,
               std::function<void()> search);

private:
    void copyReading() const;

    TPageControl *m_pages;
    std::vector<Reading> m_readings;
    std::function<void()> m_search;
};
