// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

class QLayout;

// One page of a TPageControl: a plain area below the row of tabs. Each page of the window is
// a class of its own built on it, holding its controls.
class TTabSheet : public QWidget {
public:
    explicit TTabSheet(QWidget *parent) : QWidget(parent) {}

protected:
    // Lays the page's controls out with `layout`, made the page's own, instead of placing each:
    // its margins and the room between its items are the design's, at the window's zoom (see
    // Zoom). The page keeps the page area's size whatever its controls would ask for.
    void setDesignLayout(QLayout *layout, const QMargins &margins, int spacing);
};
