// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

#include <vector>

class QButtonGroup;
class QToolButton;
class TTabSheet;

// Pages behind one row of flat tab buttons. The button under the mouse pointer lights up;
// choosing a button, or Ctrl+Tab and Ctrl+Shift+Tab from the keyboard, brings a page to
// the front and runs no code of the program.
class TPageControl : public QWidget {
public:
    // Each page gets `pageWidth` x `pageHeight` pixels below the row of buttons.
    TPageControl(QWidget *parent, int pageWidth, int pageHeight);

    TTabSheet *AddPage(const QString &caption);

    int PageCount() const { return int(m_pages.size()); }
    TTabSheet *Page(int index) const { return m_pages.at(size_t(index)); }
    QToolButton *TabButton(int index) const { return m_buttons.at(size_t(index)); }

    int ActivePageIndex() const { return m_active; }
    void SetActivePageIndex(int index);

private:
    void step(int delta);

    static constexpr int kButtonTop = 2;
    static constexpr int kButtonHeight = 23;
    static constexpr int kPageLeft = 4;
    static constexpr int kPageTop = 27;

    int m_pageWidth;
    int m_pageHeight;
    int m_active = -1;
    int m_nextButtonLeft = 2;
    QButtonGroup *m_group;
    std::vector<TTabSheet *> m_pages;
    std::vector<QToolButton *> m_buttons;
};
