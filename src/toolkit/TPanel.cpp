// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TPanel.h"

#include <QPainter>

#include <cmath>

namespace {

// One bevel line `width` pixels wide on each side of `r`, drawn inwards.
void bevel(QPainter &painter, const QRect &r, int width, const QColor &topLeft,
           const QColor &bottomRight)
{
    painter.fillRect(QRect(r.left(), r.top(), r.width(), width), topLeft);
    painter.fillRect(QRect(r.left(), r.top(), width, r.height()), topLeft);
    // bottom() is the last row inside the rectangle, hence the + 1: with rows 0 to 19 and a width
    // of 2 the strip starts at 18. These two strips are painted last, so they own the shared
    // corners.
    painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), bottomRight);
    painter.fillRect(QRect(r.right() - width + 1, r.top(), width, r.height()), bottomRight);
}

} // namespace

TPanel::TPanel(QWidget *parent, int borderWidth)
    : QWidget(parent), m_borderWidth(borderWidth), m_client(new QWidget(this))
{
}

int TPanel::lineWidth() const
{
    // Rounding keeps the lines at whole pixels: a factor of 1.25 still gives 1, while 1.5 gives 2.
    // The lower bound keeps a line visible at any small factor.
    return std::max(1, int(std::lround(Zoom::factor(this))));
}

void TPanel::ZoomChanged()
{
    // A new factor can change the line width without changing the panel's size, so the client
    // can't wait for a resize event.
    placeClient();
    update();
}

void TPanel::resizeEvent(QResizeEvent *)
{
    placeClient();
}

void TPanel::placeClient()
{
    // The inset covers just the two sunken lines, 4 pixels a side at 1.5.
    const int edge = kClientEdge * lineWidth();
    m_client->setGeometry(rect().adjusted(edge, edge, -edge, -edge));
    m_client->lower();
}

void TPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QPalette &p = palette();
    const int line = lineWidth();
    QRect r = rect();
    // The sunken client edge: two lines of shadow above and left, light below and right.
    bevel(painter, r, line, p.color(QPalette::Mid), p.color(QPalette::Light));
    r.adjust(line, line, -line, -line);
    bevel(painter, r, line, p.color(QPalette::Dark), p.color(QPalette::Midlight));
    r.adjust(line, line, -line, -line);
    bevel(painter, r, line, p.color(QPalette::Light), p.color(QPalette::Mid));
    // Steps over the raised bevel just drawn as well as the border.
    const int border = line + Zoom::scaled(this, m_borderWidth);
    r.adjust(border, border, -border, -border);
    bevel(painter, r, line, p.color(QPalette::Mid), p.color(QPalette::Light));
}
