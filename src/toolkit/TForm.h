// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

#include <functional>

// A top-level window whose controls are laid out by the design: a client area surrounded by an
// inner margin, shown at a zoom. The window is as large as its layout at that zoom; Ctrl+=,
// Ctrl++, Ctrl+-, Ctrl+0 and Ctrl with the mouse wheel change the zoom and the window's size
// with it. A window made larger than its layout (maximised, or by hand) shows its layout at
// the largest zoom that fits, centred; made smaller, the zoom that fits too. The window never
// starts larger than its screen's available area.
class TForm : public QWidget {
public:
    TForm(int clientWidth, int clientHeight, int borderWidth);

    void SetCaption(const QString &caption) { setWindowTitle(caption); }
    // Another size of the client area at the design's size, for a layout that grew before the
    // window is shown.
    void SetClientSize(int clientWidth, int clientHeight);

    // Where the controls go: the client area, inside the margin.
    QWidget *Client() const { return m_client; }

    // Shows the window at its zoom, centred on its screen's available area the first time.
    void Show();

    // The zoom the window shows its layout at, 1 for the design's size.
    double ZoomFactor() const { return m_zoom; }
    // The zoom of the window when it is neither maximised nor full screen: what it returns to.
    double NormalZoomFactor() const { return m_normalZoom; }
    // Zooms to `factor` (within the zoom steps' range, and no larger than the screen allows)
    // and sizes the window to its layout.
    void SetZoom(double factor);
    void ZoomIn();
    void ZoomOut();
    void ResetZoom();
    // Raised after a key or the wheel asked for another zoom, once the window shows it:
    // `factor` is the zoom shown, `screenStops` true when the screen allowed less than was
    // asked for.
    std::function<void(double factor, bool screenStops)> OnZoomAsked;

    // The size of the window's layout at a zoom.
    QSize LayoutSize(double factor) const;
    // The largest zoom whose window, frame included, fits `area`: the largest zoom step that
    // does, or below the steps the exact factor that fits.
    double FittingZoom(const QSize &area) const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void applyZoom(double factor);
    void placeClient();
    void keepOnScreen();
    // The screen's area for windows; empty when there is no screen.
    QRect availableArea() const;
    // Neither maximised nor full screen.
    bool isNormal() const;
    double screenZoom() const;
    QMargins frameMargins() const;
    bool ownsEvent(QObject *watched) const;
    bool zoomKey(const QKeyEvent *event);
    void tellZoom();

    QSize m_designClient;
    int m_borderWidth;
    QWidget *m_client;
    double m_zoom = 1.0;
    double m_normalZoom = 1.0;
    // The zoom last asked for: the screen may allow less for now.
    double m_wanted = 1.0;
    int m_wheel = 0;
    bool m_shown = false;
    bool m_frameKnown = false;
};
