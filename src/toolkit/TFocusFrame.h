// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QColor>
#include <QFocusFrame>
#include <QPointer>
#include <QRegion>

// A frame in the palette's highlight colour around the control of one window that has the
// keyboard, where the style draws little or no focus of its own. It lies over the control's
// parent just outside the control's edges (for a list with an edit field, around the whole
// box), follows the control as it moves or changes size, lets the mouse through, and hides
// while the focus is elsewhere. Being a QFocusFrame, it is left out of what assistive
// technology sees: it is no control.
class TFocusFrame : public QFocusFrame {
public:
    // The frame's thickness in pixels at 100 %, which the row of tabs draws too; it grows with
    // the window's zoom.
    static constexpr int kThickness = 2;
    static int thickness(const QWidget *widget);

    explicit TFocusFrame(QWidget *window);

    // The frame's colour and shape, for the controls that draw their own: a ring of the
    // frame's thickness along the inside of `outer`.
    static QColor colour(const QWidget *widget);
    static QRegion ring(const QRect &outer, int thickness);

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void follow(QWidget *focused);
    void place();

    QWidget *m_window;
    QPointer<QWidget> m_target;
};
