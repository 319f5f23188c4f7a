// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TPageControl.h"

#include "toolkit/TTabButtons.h"
#include "toolkit/TTabSheet.h"

#include <QShortcut>

TPageControl::TPageControl(QWidget *parent, int pageWidth, int pageHeight)
    : QWidget(parent), m_pageWidth(pageWidth), m_pageHeight(pageHeight),
      m_tabs(new TTabButtons(this))
{
    connect(m_tabs, &QTabBar::currentChanged, this, [this](int index) { show(index); });
    auto *next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this, [this] { step(1); });
    auto *previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(previous, &QShortcut::activated, this, [this] { step(-1); });
}

void TPageControl::AddPage(TTabSheet *page, const QString &caption)
{
    page->setParent(this);
    Zoom::setDesignGeometry(page, QRect(kPageLeft, kPageTop, m_pageWidth, m_pageHeight));
    page->hide();
    page->setAccessibleName(caption);
    m_pages.push_back(page);
    // The first tab becomes current as it is added, which shows its page.
    m_tabs->addTab(caption);
    placeTabs();
}

void TPageControl::ZoomChanged()
{
    placeTabs();
}

void TPageControl::placeTabs()
{
    m_tabs->setGeometry(Zoom::scaled(this, kButtonsLeft), Zoom::scaled(this, kButtonsTop),
                        m_tabs->sizeHint().width(), Zoom::scaled(this, TTabButtons::kButtonHeight));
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
    if (m_active >= 0) {
        m_pages[size_t(m_active)]->hide();
    }
    m_active = index;
    m_pages[size_t(index)]->show();
}

void TPageControl::step(int delta)
{
    if (PageCount() == 0) {
        return;
    }
    SetActivePageIndex((m_active + delta + PageCount()) % PageCount());
    // The keyboard follows the page: focus goes to its first control in tab order.
    QWidget *page = m_pages[size_t(m_active)];
    for (QWidget *w = page->nextInFocusChain(); w && w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() &&
            w->isVisibleTo(page)) {
            w->setFocus(Qt::TabFocusReason);
            return;
        }
    }
    // A page with nothing to focus leaves the keyboard on the row of tabs.
    m_tabs->setFocus(Qt::TabFocusReason);
}
