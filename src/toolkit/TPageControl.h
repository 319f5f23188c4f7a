// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/Zoom.h"

#include <QWidget>

#include <vector>

class TTabButtons;
class TTabSheet;

// Pages behind one row of flat tab buttons. The button under the mouse pointer lights up;
// choosing a button, the arrow keys on the row, or Ctrl+Tab and Ctrl+Shift+Tab anywhere in
// the window bring a page to the front and run no code of the program.
class TPageControl : public QWidget, public Zoomable {
public:
    // Each page gets `pageWidth` x `pageHeight` pixels below the row of buttons.
    TPageControl(QWidget *parent, int pageWidth, int pageHeight);

    // Takes the page (created with this control as its parent) and gives it a tab.
    void AddPage(TTabSheet *page, const QString &caption);

    int PageCount() const { return int(m_pages.size()); }
    TTabSheet *Page(int index) const { return m_pages.at(size_t(index)); }
    QString TabCaption(int index) const;
    // Where a page's button is, in this control's coordinates.
    QRect TabRect(int index) const;

    int ActivePageIndex() const { return m_active; }
    void SetActivePageIndex(int index);

    void ZoomChanged() override;

private:
    void show(int index);
    void placeTabs();
    void step(int delta);

    static constexpr int kButtonsLeft = 2;
    static constexpr int kButtonsTop = 2;
    static constexpr int kPageLeft = 4;
    static constexpr int kPageTop = 27;

    int m_pageWidth;
    int m_pageHeight;
    int m_active = -1;
    TTabButtons *m_tabs;
    std::vector<TTabSheet *> m_pages;
};
