// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFont>
#include <QMargins>
#include <QRect>
#include <QSize>

#include <array>

class QBoxLayout;
class QLayout;
class QWidget;

// How large a window shows its controls. Every control is placed and lettered by the design
// at 100 %; as a control is placed, its design bounds, font and margins are recorded, and a
// window's zoom scales them all together: each edge and each font height is the design's
// times the factor, rounded to a whole pixel. A control whose look rests on more than these
// (a row of tabs, a frame drawn by hand) is told through Zoomable once the others are done.
//
// A page may lay its controls out with Qt's layouts instead of placing them: the design then
// gives each layout's margins and the room between its items, the gaps added by hand, and the
// least or fixed size of a control whose size hint would not do (a field's width, a picture's
// box); the zoom scales those, the fonts scale the rest, and every layout is laid out afresh.
class Zoom {
public:
    // The steps the keys move through, in per cent.
    static constexpr std::array<int, 8> kSteps{80, 90, 100, 110, 125, 150, 175, 200};
    static constexpr double kMin = 0.8;
    static constexpr double kMax = 2.0;

    // The factor of the control's window: 1 until the window is zoomed.
    static double factor(const QWidget *control);
    // A length of the design, in pixels at the factor of the control's window.
    static int scaled(const QWidget *control, int designPixels);
    static int scaled(double factor, int designPixels);
    // Each edge scaled on its own, so that controls that meet in the design still meet.
    static QRect scaled(double factor, const QRect &design);

    // Record the design's value and show it at the window's present factor.
    static void setDesignGeometry(QWidget *control, const QRect &bounds);
    static void setDesignFont(QWidget *control, const QFont &font);
    static void setDesignMargins(QWidget *control, const QMargins &margins);

    // For controls in layouts. A layout's margins and the room between its items; a nested
    // layout is given its own once it sits in its parent (before, it knows no window).
    static void setDesignLayout(QLayout *layout, const QMargins &margins, int spacing);
    // Room of `pixels` added at the end of a row or a column, as QBoxLayout::addSpacing.
    static void addDesignSpacing(QBoxLayout *layout, int pixels);
    // The least size a layout gives the control; a 0 leaves that direction to its size hint.
    static void setDesignMinimumSize(QWidget *control, const QSize &size);
    // The control's size whatever its layout has room for; a 0 leaves that direction free.
    static void setDesignFixedSize(QWidget *control, const QSize &size);

    // Gives a window a factor and shows every control in it at that factor, its layouts laid
    // out before the Zoomable controls are told and again after; the window's own size is its
    // caller's business.
    static void apply(QWidget *window, double factor);
};

// A control that redraws or re-lays more than its bounds and font at a new factor, or keeps
// something across the change: it is told before any control changes, and after all have.
class Zoomable {
public:
    virtual void ZoomChanging() {}
    virtual void ZoomChanged() = 0;

protected:
    ~Zoomable() = default;
};
