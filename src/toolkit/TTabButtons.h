// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

// The tab buttons above a TPageControl's pages, in one row or several. To assistive technology
// it is a tab list whose tabs name the pages, the front one selected; on screen each tab is a
// flat button that lights up under the mouse pointer, with a small gap to the next. A click,
// the arrow keys or the mouse wheel on the buttons choose a tab.
//
// The buttons stand in one row while they fit the width they are given. When they do not, each
// group of tabs (a tab added with `startsGroup`) begins a row of its own, and a group wider than
// the width goes on in the next row: the pages of one kind stay together. Which tab stands in
// which row is decided at the design's size, so that a zoom scales the rows without moving a
// tab from one to another.
class TTabButtons : public QWidget {
public:
    explicit TTabButtons(QWidget *parent);

    static constexpr int kButtonHeight = 23;
    static constexpr int kGap = 3;
    // From the top of one row to the top of the next, at the design's size.
    static constexpr int kRowPitch = kButtonHeight + kGap;

    // Raised with the new current tab whenever it changes, by the user or the program.
    std::function<void(int index)> OnChange;

    // Adds a tab at the end; the first tab added becomes current.
    void addTab(const QString &caption, bool startsGroup = false);
    // The width, at the design's size, that a row may take.
    void SetRowWidth(int designWidth);

    int count() const { return int(m_tabs.size()); }
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);
    QString tabText(int index) const;
    // Where tab `index` is, its gap after it included.
    QRect tabRect(int index) const;
    // Where tab `index`'s button is drawn, without the gap after it.
    QRect ButtonRect(int index) const;
    // The tab at a point, -1 for none.
    int tabAt(const QPoint &point) const;
    // The rows the tabs stand in.
    int Rows() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    struct Tab {
        QString caption;
        bool startsGroup;
        int row = 0;
    };

    // A button's width at the present zoom, its gap included.
    int tabWidth(int index) const;
    // Puts each tab in its row.
    void arrange();

    QList<Tab> m_tabs;
    // Each caption's width in the present font, measured once: the buttons' places are asked
    // for often, and every tab's place sums the widths before it.
    mutable QList<int> m_captionWidths;
    int m_current = -1;
    int m_hovered = -1;
    int m_rowWidth = 0;
    QPoint m_wheel;
};
