// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TPageControl.h"

#include "toolkit/TTabSheet.h"

#include <QButtonGroup>
#include <QShortcut>
#include <QToolButton>

TPageControl::TPageControl(QWidget *parent, int pageWidth, int pageHeight)
    : QWidget(parent), m_pageWidth(pageWidth), m_pageHeight(pageHeight),
      m_group(new QButtonGroup(this))
{
    m_group->setExclusive(true);
    connect(m_group, &QButtonGroup::idClicked, this, [this](int id) { SetActivePageIndex(id); });
    auto *next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    connect(next, &QShortcut::activated, this, [this] { step(1); });
    auto *previous = new QShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab), this);
    connect(previous, &QShortcut::activated, this, [this] { step(-1); });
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
    // A page with nothing to focus leaves the keyboard on its own tab button.
    m_buttons[size_t(m_active)]->setFocus(Qt::TabFocusReason);
}

TTabSheet *TPageControl::AddPage(const QString &caption)
{
    const int index = PageCount();
    auto *page = new TTabSheet(this, caption);
    page->setGeometry(kPageLeft, kPageTop, m_pageWidth, m_pageHeight);
    page->hide();
    m_pages.push_back(page);

    auto *button = new QToolButton(this);
    button->setText(caption);
    button->setAutoRaise(true);
    button->setCheckable(true);
    button->setFocusPolicy(Qt::TabFocus);
    const int width = button->fontMetrics().horizontalAdvance(caption) + 16;
    button->setGeometry(m_nextButtonLeft, kButtonTop, width, kButtonHeight);
    m_nextButtonLeft += width + 3;
    m_group->addButton(button, index);
    m_buttons.push_back(button);

    if (m_active < 0) {
        SetActivePageIndex(index);
    }
    return page;
}

void TPageControl::SetActivePageIndex(int index)
{
    if (index < 0 || index >= PageCount()) {
        return;
    }
    if (m_active >= 0 && m_active != index) {
        m_pages[size_t(m_active)]->hide();
    }
    m_active = index;
    m_pages[size_t(index)]->show();
    m_buttons[size_t(index)]->setChecked(true);
}
