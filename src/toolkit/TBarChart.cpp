// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TBarChart.h"

#include "toolkit/AccessibleFactory.h"
#include "toolkit/ControlFont.h"
#include "toolkit/Zoom.h"

#include <QAccessible>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace {

// The design's lengths at 100 %.
constexpr int kRowHeight = 18;
constexpr int kPaddingX = 6;
constexpr int kPaddingY = 4;
constexpr int kGap = 6;
// A name takes at most this share of the width; a longer one is cut with «…».
constexpr double kNameShare = 0.45;

} // namespace

TBarChart::TBarChart(QWidget *parent) : QFrame(parent)
{
    AccessibleFactory::Install();
    Zoom::setDesignFont(this, ControlFont::font(13));
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);
    // A reader reaches it with Tab, and hears the table.
    setFocusPolicy(Qt::StrongFocus);
}

void TBarChart::SetBars(const QList<Bar> &bars)
{
    if (bars == m_bars) {
        return;
    }
    m_bars = bars;
    update();
    announce();
}

void TBarChart::SetColumnTitles(const QString &name, const QString &value)
{
    m_nameTitle = name;
    m_valueTitle = value;
}

QString TBarChart::ColumnTitle(int column) const
{
    return column == 0 ? m_nameTitle : column == 1 ? m_valueTitle : QString();
}

void TBarChart::SetEmptyText(const QString &text)
{
    m_emptyText = text;
    update();
    if (m_bars.isEmpty()) {
        announce();
    }
}

void TBarChart::SetMoreText(const QString &text)
{
    m_moreText = text;
    update();
}

void TBarChart::announce()
{
    QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

TBarChart::Geometry TBarChart::geometry() const
{
    Geometry g;
    g.area =
        contentsRect().adjusted(Zoom::scaled(this, kPaddingX), Zoom::scaled(this, kPaddingY),
                                -Zoom::scaled(this, kPaddingX), -Zoom::scaled(this, kPaddingY));
    const QFontMetrics metrics = fontMetrics();
    g.rowHeight = std::max(Zoom::scaled(this, kRowHeight), metrics.height() + 2);
    const int fit = std::max(0, g.area.height() / g.rowHeight);
    const int count = int(m_bars.size());
    g.more = count > fit;
    g.rows = g.more ? std::max(0, fit - 1) : count;
    int largest = 0;
    for (int i = 0; i < g.rows; ++i) {
        g.nameWidth = std::max(g.nameWidth, metrics.horizontalAdvance(m_bars.at(i).name));
        largest = std::max(largest, m_bars.at(i).value);
    }
    // A pixel to spare: a name measured to its fraction of a pixel is drawn whole.
    g.nameWidth = std::min(g.nameWidth + 1, int(g.area.width() * kNameShare));
    g.valueWidth = metrics.horizontalAdvance(QString::number(largest));
    return g;
}

int TBarChart::ShownBars() const
{
    return geometry().rows;
}

QRect TBarChart::RowRect(int row) const
{
    const Geometry g = geometry();
    if (row < 0 || row >= g.rows) {
        return {};
    }
    return {g.area.left(), g.area.top() + row * g.rowHeight, g.area.width(), g.rowHeight};
}

QRect TBarChart::BarRect(int row) const
{
    const Geometry g = geometry();
    if (row < 0 || row >= g.rows) {
        return {};
    }
    int largest = 1;
    for (const Bar &bar : m_bars) {
        largest = std::max(largest, bar.value);
    }
    const int gap = Zoom::scaled(this, kGap);
    const int left = g.area.left() + g.nameWidth + gap;
    const int room = std::max(1, g.area.right() + 1 - gap - g.valueWidth - left);
    const int value = std::max(0, m_bars.at(row).value);
    // Whole pixels: a bar's edges are sharp at every zoom; a value above nothing shows.
    const int length =
        value == 0 ? 0 : std::max(1, int(std::lround(double(room) * value / largest)));
    const int height = std::max(2, int(std::lround(g.rowHeight * 0.6)));
    const int top = g.area.top() + row * g.rowHeight + (g.rowHeight - height) / 2;
    return {left, top, length, height};
}

QString TBarChart::Summary() const
{
    if (m_bars.isEmpty()) {
        return m_emptyText;
    }
    QStringList rows;
    for (const Bar &bar : m_bars) {
        rows << QStringLiteral("%1: %2").arg(bar.name).arg(bar.value);
    }
    return rows.join(QStringLiteral(", "));
}

QSize TBarChart::sizeHint() const
{
    const int row = std::max(Zoom::scaled(this, kRowHeight), fontMetrics().height() + 2);
    const QMargins frame = contentsMargins();
    return {Zoom::scaled(this, 240) + frame.left() + frame.right(),
            row * 6 + 2 * Zoom::scaled(this, kPaddingY) + frame.top() + frame.bottom()};
}

QSize TBarChart::minimumSizeHint() const
{
    const int row = std::max(Zoom::scaled(this, kRowHeight), fontMetrics().height() + 2);
    const QMargins frame = contentsMargins();
    return {Zoom::scaled(this, 120) + frame.left() + frame.right(),
            row * 2 + 2 * Zoom::scaled(this, kPaddingY) + frame.top() + frame.bottom()};
}

void TBarChart::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const Geometry g = geometry();
    painter.setClipRect(contentsRect());
    const QPalette::ColorGroup group =
        isEnabled() ? (isActiveWindow() ? QPalette::Active : QPalette::Inactive)
                    : QPalette::Disabled;
    const QColor ink = palette().color(group, QPalette::Text);
    const QColor bars = palette().color(group, QPalette::Highlight);
    painter.setPen(ink);
    const QFontMetrics metrics = fontMetrics();
    if (m_bars.isEmpty()) {
        painter.drawText(g.area, Qt::AlignCenter | Qt::TextWordWrap, m_emptyText);
        return;
    }
    const int gap = Zoom::scaled(this, kGap);
    for (int row = 0; row < g.rows; ++row) {
        const Bar &bar = m_bars.at(row);
        const QRect line = RowRect(row);
        const QRect name(line.left(), line.top(), g.nameWidth, line.height());
        painter.drawText(name, Qt::AlignRight | Qt::AlignVCenter,
                         metrics.elidedText(bar.name, Qt::ElideRight, g.nameWidth));
        const QRect drawn = BarRect(row);
        painter.fillRect(drawn, bars);
        const QRect value(drawn.right() + 1 + gap, line.top(), g.valueWidth + gap, line.height());
        painter.drawText(value, Qt::AlignLeft | Qt::AlignVCenter, QString::number(bar.value));
    }
    if (g.more) {
        const QRect line(g.area.left(), g.area.top() + g.rows * g.rowHeight, g.area.width(),
                         g.rowHeight);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(m_moreText.arg(m_bars.size() - g.rows), Qt::ElideRight,
                                            line.width()));
    }
}
