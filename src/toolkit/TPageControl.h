// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/Zoom.h"

#include <QWidget>

#include <vector>

class TTabButtons;
class TTabSheet;

// Pages behind one row of flat tab buttons. The button under the mouse pointer lights up;
// choosing a button or the arrow keys on the row bring a page to the front and run no code of
// the program. So do these keys anywhere in the window, and the keyboard follows to the page's
// first control: Ctrl+Tab and Ctrl+PgDown the next page, Ctrl+Shift+Tab and Ctrl+PgUp the one
// before (both round the ends), Alt+1 to Alt+9 the page of that number.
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

    // Brings a page to the front with the keyboard on its first control that takes focus, or
    // on the row of tabs when it has none.
    void FocusPage(int index);

    void ZoomChanged() override;

private:
    void show(int index);
    void placeTabs();
    void bindStepKeys();
    void bindPageKey(int index);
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
