// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/Zoom.h"

#include <QWidget>

#include <functional>
#include <vector>

class TTabButtons;
class TTabSheet;

// Pages behind flat tab buttons, in one row while they fit and otherwise a row for each group of
// pages (TTabButtons). The button under the mouse pointer lights up; choosing a button or the
// arrow keys on the buttons bring a page to the front and run no code of the program. So do
// these keys anywhere in the window, and the keyboard follows to the page's first control:
// Ctrl+Tab and Ctrl+PgDown the next page, Ctrl+Shift+Tab and Ctrl+PgUp the one before (both
// round the ends), Alt+1 to Alt+9 the page of that number and Alt+0 the tenth.
//
// A page may be given as the way to make it rather than made: its tab shows from the start,
// and the page is made and placed the first time it is asked for (brought to the front, or
// Page()), so that a window shows its first page without building the others. Pages are
// built at the design's size: the window's first zoom away from it makes every page first.
class TPageControl : public QWidget, public Zoomable {
public:
    // Each page gets `pageWidth` x `pageHeight` pixels below the row of buttons.
    TPageControl(QWidget *parent, int pageWidth, int pageHeight);

    // Takes the page (created with this control as its parent) and gives it a tab; a page that
    // starts a group begins a row of buttons of its own once the buttons no longer fit one row.
    void AddPage(TTabSheet *page, const QString &caption, bool startsGroup = false);
    // Makes a page with this control as its parent.
    using PageMaker = std::function<TTabSheet *()>;
    // Gives a tab to a page made when it is first needed.
    void AddPage(const QString &caption, PageMaker make, bool startsGroup = false);
    // Raised with a page's position once the page is made and placed, before it first
    // comes to the front: what the page needs from its owner is given to it then.
    std::function<void(int index)> OnPageMade;

    int PageCount() const { return int(m_pages.size()); }
    // The page at that position, made now if it is not yet.
    TTabSheet *Page(int index);
    // Whether the page at that position has been made.
    bool PageMade(int index) const { return m_pages.at(size_t(index)).page != nullptr; }
    // The page's position among the tabs; -1 for a page not added (or not made yet).
    int IndexOf(const TTabSheet *page) const;
    // The rows of tab buttons.
    int TabRows() const;
    // The control's height at the design's size: its buttons, the page below them.
    int DesignHeight() const;
    QString TabCaption(int index) const;
    // Where a page's button is, in this control's coordinates.
    QRect TabRect(int index) const;

    int ActivePageIndex() const { return m_active; }
    void SetActivePageIndex(int index);

    // Brings a page to the front with the keyboard on its first control that takes focus, or
    // on the tab buttons when it has none.
    void FocusPage(TTabSheet *page);

    void ZoomChanging() override;
    void ZoomChanged() override;

private:
    struct Entry {
        TTabSheet *page = nullptr;
        PageMaker make;
    };

    // Takes a page made for the tab at `index` in: hidden, named after its tab, placed.
    void adopt(int index, TTabSheet *page);
    void show(int index);
    void focusPage(int index);
    void placeTabs();
    void placePages();
    void bindStepKeys();
    void bindPageKey(int index);
    void step(int delta);

    static constexpr int kButtonsLeft = 2;
    static constexpr int kButtonsTop = 2;
    static constexpr int kPageLeft = 4;
    static constexpr int kPageTop = 27;
    static constexpr int kPageBottom = 4;

    int m_pageWidth;
    int m_pageHeight;
    int m_active = -1;
    TTabButtons *m_tabs;
    std::vector<Entry> m_pages;
};
