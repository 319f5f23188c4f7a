// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QTabBar>

// The row of tab buttons above a TPageControl's pages. To assistive technology it is a tab
// list whose tabs name the pages, the front one selected, and the arrow keys move between
// them; on screen each tab is a flat button that lights up under the mouse pointer, with a
// small gap to the next.
class TTabButtons : public QTabBar {
public:
    explicit TTabButtons(QWidget *parent);

    static constexpr int kButtonHeight = 23;
    static constexpr int kGap = 3;

    // Where tab `index`'s button is drawn, without the gap after it.
    QRect ButtonRect(int index) const;

protected:
    QSize tabSizeHint(int index) const override;
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    int m_hovered = -1;
};
