// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QWidget>

// A framed panel: a sunken client edge, a raised outer bevel, a border in the panel's
// colour and a lowered inner bevel. Children go into Client(), whose origin is inside
// the client edge.
class TPanel : public QWidget {
public:
    TPanel(QWidget *parent, int borderWidth);

    QWidget *Client() const { return m_client; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    static constexpr int kClientEdge = 2;

    int m_borderWidth;
    QWidget *m_client;
};
