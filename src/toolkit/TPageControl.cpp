// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TPageControl.h"

#include "toolkit/TTabButtons.h"
#include "toolkit/TTabSheet.h"

#include <QShortcut>

#include <algorithm>

#include <utility>

TPageControl::TPageControl(QWidget *parent, int pageWidth, int pageHeight)
    : QWidget(parent), m_pageWidth(pageWidth), m_pageHeight(pageHeight),
      m_tabs(new TTabButtons(this))
{
    m_tabs->OnChange = [this](int index) { show(index); };
    // The buttons may take the width the pages have, less their own margin at each side.
    m_tabs->SetRowWidth(m_pageWidth + 2 * (kPageLeft - kButtonsLeft));
    bindStepKeys();
}

void TPageControl::AddPage(TTabSheet *page, const QString &caption, bool startsGroup)
{
    page->setParent(this);
    page->hide();
    page->setAccessibleName(caption);
    m_pages.push_back({page, {}});
    bindPageKey(PageCount() - 1);
    // The first tab becomes current as it is added, which shows its page.
    m_tabs->addTab(caption, startsGroup);
    placeTabs();
    // A new row of buttons moves every page down.
    placePages();
}

void TPageControl::AddPage(const QString &caption, PageMaker make, bool startsGroup)
{
    m_pages.push_back({nullptr, std::move(make)});
    bindPageKey(PageCount() - 1);
    // The first tab becomes current as it is added, which makes and shows its page.
    m_tabs->addTab(caption, startsGroup);
    placeTabs();
    placePages();
}

TTabSheet *TPageControl::Page(int index)
{
    Entry &entry = m_pages.at(size_t(index));
    if (!entry.page) {
        adopt(index, std::exchange(entry.make, {})());
        if (OnPageMade) {
            OnPageMade(index);
        }
    }
    return m_pages.at(size_t(index)).page;
}

void TPageControl::adopt(int index, TTabSheet *page)
{
    page->setParent(this);
    page->hide();
    page->setAccessibleName(m_tabs->tabText(index));
    m_pages[size_t(index)].page = page;
    placePages();
}

void TPageControl::ZoomChanging()
{
    // A page is built at the design's size; one made at another zoom would take some of its
    // sizes twice. Before the window first leaves the design's size every page is made, to
    // take each zoom with the others.
    if (Zoom::factor(this) == 1.0) {
        for (int i = 0; i < PageCount(); ++i) {
            Page(i);
        }
    }
}

int TPageControl::IndexOf(const TTabSheet *page) const
{
    const auto found = std::find_if(m_pages.begin(), m_pages.end(),
                                    [page](const Entry &entry) { return entry.page == page; });
    return page == nullptr || found == m_pages.end() ? -1 : int(found - m_pages.begin());
}

int TPageControl::TabRows() const
{
    return m_tabs->Rows();
}

int TPageControl::DesignHeight() const
{
    return kPageTop + (TabRows() - 1) * TTabButtons::kRowPitch + m_pageHeight + kPageBottom;
}

void TPageControl::placePages()
{
    const int top = kPageTop + (TabRows() - 1) * TTabButtons::kRowPitch;
    for (const Entry &entry : m_pages) {
        if (entry.page) {
            Zoom::setDesignGeometry(entry.page, QRect(kPageLeft, top, m_pageWidth, m_pageHeight));
        }
    }
}

void TPageControl::ZoomChanged()
{
    placeTabs();
}

void TPageControl::placeTabs()
{
    const QSize size = m_tabs->sizeHint();
    m_tabs->setGeometry(Zoom::scaled(this, kButtonsLeft), Zoom::scaled(this, kButtonsTop),
                        size.width(), size.height());
}

QString TPageControl::TabCaption(int index) const
{
    return m_tabs->tabText(index);
}

QRect TPageControl::TabRect(int index) const
{
    return m_tabs->ButtonRect(index).translated(m_tabs->pos());
}

void TPageControl::SetActivePageIndex(int index)
{
    if (index >= 0 && index < PageCount()) {
        m_tabs->setCurrentIndex(index);
        show(index);
    }
}

void TPageControl::show(int index)
{
    if (index < 0 || index >= PageCount() || index == m_active) {
        return;
    }
    TTabSheet *page = Page(index);
    if (m_active >= 0) {
        m_pages[size_t(m_active)].page->hide();
    }
    m_active = index;
    page->show();
}

// Keys are window shortcuts: they work wherever the focus is in the window, and not while a
// list's drop-down or a modal box has the keyboard.
void TPageControl::bindStepKeys()
{
    // Under X, Shift+Tab arrives as Backtab, and the shortcut lookup knows the key by its
    // unshifted symbol: Ctrl+Shift+Tab. A key sent without an X key code (a test, a copy of
    // the event) is looked up as it reads, Ctrl+Shift+Backtab.
    const std::pair<QList<QKeySequence>, int> keys[] = {
        {{Qt::CTRL | Qt::Key_Tab, Qt::CTRL | Qt::Key_PageDown}, 1},
        {{Qt::CTRL | Qt::SHIFT | Qt::Key_Tab, Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab,
          Qt::CTRL | Qt::Key_PageUp},
         -1},
    };
    for (const auto &[sequences, delta] : keys) {
        auto *shortcut = new QShortcut(this);
        shortcut->setKeys(sequences);
        connect(shortcut, &QShortcut::activated, this, [this, delta = delta] { step(delta); });
    }
}

void TPageControl::bindPageKey(int index)
{
    // The keys follow the digits along the keyboard: Alt+1 to Alt+9, then Alt+0.
    if (index > 9) {
        return;
    }
    const Qt::Key digit = index == 9 ? Qt::Key_0 : Qt::Key(Qt::Key_1 + index);
    auto *shortcut = new QShortcut(QKeySequence(Qt::ALT | digit), this);
    connect(shortcut, &QShortcut::activated, this, [this, index] { focusPage(index); });
}

void TPageControl::step(int delta)
{
    if (PageCount() > 0) {
        focusPage((m_active + delta + PageCount()) % PageCount());
    }
}

void TPageControl::FocusPage(TTabSheet *page)
{
    focusPage(IndexOf(page));
}

void TPageControl::focusPage(int index)
{
    if (index < 0 || index >= PageCount()) {
        return;
    }
    SetActivePageIndex(index);
    // The keyboard follows the page: focus goes to its first control in tab order.
    QWidget *page = m_pages[size_t(m_active)].page;
    for (QWidget *w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(page)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // A page with nothing to focus leaves the keyboard on the tab buttons.
    m_tabs->setFocus(Qt::TabFocusReason);
}
