// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TPanel.h"

#include <QPainter>

namespace {

void bevel(QPainter &painter, QRect r, const QColor &topLeft, const QColor &bottomRight)
{
    painter.setPen(topLeft);
    painter.drawLine(r.topLeft(), r.topRight());
    painter.drawLine(r.topLeft(), r.bottomLeft());
    painter.setPen(bottomRight);
    painter.drawLine(r.bottomLeft(), r.bottomRight());
    painter.drawLine(r.topRight(), r.bottomRight());
}

} // namespace

TPanel::TPanel(QWidget *parent, int borderWidth)
    : QWidget(parent), m_borderWidth(borderWidth), m_client(new QWidget(this))
{
}

void TPanel::resizeEvent(QResizeEvent *)
{
    m_client->setGeometry(rect().adjusted(kClientEdge, kClientEdge, -kClientEdge, -kClientEdge));
    m_client->lower();
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &p = palette();
    QRect r = rect();
    // The sunken client edge: two lines of shadow above and left, light below and right.
    bevel(painter, r, p.color(QPalette::Mid), p.color(QPalette::Light));
    r.adjust(1, 1, -1, -1);
    bevel(painter, r, p.color(QPalette::Dark), p.color(QPalette::Midlight));
    r.adjust(1, 1, -1, -1);
    bevel(painter, r, p.color(QPalette::Light), p.color(QPalette::Mid));
    r.adjust(1 + m_borderWidth, 1 + m_borderWidth, -1 - m_borderWidth, -1 - m_borderWidth);
    bevel(painter, r, p.color(QPalette::Mid), p.color(QPalette::Light));
}
