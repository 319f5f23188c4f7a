// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/Zoom.h"

#include <QWidget>

// A framed panel: a sunken client edge, a raised outer bevel, a border in the panel's
// colour and a lowered inner bevel. Children go into Client(), whose origin is inside
// the client edge. At a zoom the lines grow by whole pixels, so that they stay crisp.
class TPanel : public QWidget, public Zoomable {
public:
    TPanel(QWidget *parent, int borderWidth);

    QWidget *Client() const { return m_client; }

    void ZoomChanged() override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    static constexpr int kClientEdge = 2;

    // How many pixels wide one line of the frame is drawn.
    int lineWidth() const;
    void placeClient();

    int m_borderWidth;
    QWidget *m_client;
};
