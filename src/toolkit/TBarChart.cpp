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
// Separates name, bar and value in a row; under columns it is the least clearance between two
// names.
constexpr int kGap = 6;
// A name takes at most this share of the width; a longer one is cut with «…».
constexpr double kNameShare = 0.45;
// The narrowest column, in pixels at any zoom, and the least room beside it.
constexpr int kLeastColumn = 2;
// Together with kLeastColumn this makes three pixels for each column, so an area 90 pixels wide
// draws at most 30.
constexpr int kLeastColumnGap = 1;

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
    // Names, values and order are compared; setting the same bars again causes neither a repaint
    // nor a second announcement.
    if (bars == m_bars) {
        return;
    }
    // The new bars are stored before announce(), so a reader that queries the chart on the event
    // gets them.
    m_bars = bars;
    update();
    announce();
}

void TBarChart::SetColumnTitles(const QString &name, const QString &value)
{
    // Nothing painted uses the titles, so no repaint is asked for.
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
    // The empty text is what Summary() returns only while there are no bars; with bars, a reader
    // has nothing new to hear.
    if (m_bars.isEmpty()) {
        announce();
    }
}

void TBarChart::SetMoreText(const QString &text)
{
    m_moreText = text;
    update();
}

void TBarChart::SetColumns(bool on)
{
    if (on == m_columns) {
        return;
    }
    m_columns = on;
    // minimumSizeHint() asks for four rows' height as columns and two as rows, so the layout must
    // query it again.
    updateGeometry();
    update();
}

void TBarChart::announce()
{
    QAccessibleTableModelChangeEvent reset(this, QAccessibleTableModelChangeEvent::ModelReset);
    QAccessible::updateAccessibility(&reset);
    QAccessibleEvent described(this, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&described);
}

// Worked out afresh at each call from the current size, font, zoom and bars, so nothing has to be
// invalidated when one of them changes. Painting and the public rectangles both start from it,
// which keeps them in agreement.
TBarChart::Geometry TBarChart::geometry() const
{
    if (m_columns) {
        return columnGeometry();
    }
    Geometry g;
    g.area =
        contentsRect().adjusted(Zoom::scaled(this, kPaddingX), Zoom::scaled(this, kPaddingY),
                                -Zoom::scaled(this, kPaddingX), -Zoom::scaled(this, kPaddingY));
    const QFontMetrics metrics = fontMetrics();
    // A font taller than the design's row raises the row, so that text isn't cut. The height is
    // also above zero, which the division below needs.
    g.rowHeight = std::max(Zoom::scaled(this, kRowHeight), metrics.height() + 2);
    const int fit = std::max(0, g.area.height() / g.rowHeight);
    const int count = int(m_bars.size());
    g.more = count > fit;
    // When the bars don't fit, one row is given up for the line that counts the rest: 10 bars with
    // room for 6 draw 5 rows, and the last line counts 5.
    g.rows = g.more ? std::max(0, fit - 1) : count;
    int largest = 0;
    for (int i = 0; i < g.rows; ++i) {
        // Only drawn rows are measured, so a long name in a hidden row doesn't take width from the
        // bars.
        g.nameWidth = std::max(g.nameWidth, metrics.horizontalAdvance(m_bars.at(i).name));
        largest = std::max(largest, m_bars.at(i).value);
    }
    // A pixel to spare: a name measured to its fraction of a pixel is drawn whole.
    g.nameWidth = std::min(g.nameWidth + 1, int(g.area.width() * kNameShare));
    g.valueWidth = metrics.horizontalAdvance(QString::number(largest));
    return g;
}

TBarChart::Geometry TBarChart::columnGeometry() const
{
    Geometry g;
    g.area =
        contentsRect().adjusted(Zoom::scaled(this, kPaddingX), Zoom::scaled(this, kPaddingY),
                                -Zoom::scaled(this, kPaddingX), -Zoom::scaled(this, kPaddingY));
    const QFontMetrics metrics = fontMetrics();
    g.rowHeight = std::max(Zoom::scaled(this, kRowHeight), metrics.height() + 2);
    const int count = int(m_bars.size());
    // Bars beyond this number are left out at the end; unlike rows, columns don't set `more`, so
    // no line counts them.
    g.rows = std::min(count, std::max(0, g.area.width()) / (kLeastColumn + kLeastColumnGap));
    // Without bars, or in too narrow an area, this returns before the divisions by rows and before
    // columnNames(), which needs at least one column.
    if (g.rows == 0) {
        return g;
    }
    // Whole pixels: every column is as wide as the next and begins on a pixel of its own; what
    // the width does not share out evenly is left on both sides.
    g.slot = g.area.width() / g.rows;
    g.gap = std::max(kLeastColumnGap, g.slot / 4);
    g.left = g.area.left() + (g.area.width() - g.rows * g.slot) / 2;
    // Bars that aren't drawn count here too. The field starts at 1, so columnBar() never divides
    // by zero.
    for (const Bar &bar : m_bars) {
        g.largest = std::max(g.largest, bar.value);
    }
    int widest = 0;
    for (int i = 0; i < g.rows; ++i) {
        widest = std::max(widest, metrics.horizontalAdvance(QString::number(m_bars.at(i).value)));
    }
    // The values are drawn when the widest of them fits above its column, or none is.
    g.valueWidth = widest + 1;
    g.values = g.valueWidth <= g.slot;
    // QRect::bottom() is the last row inside the area, hence the + 1. One row's height below the
    // baseline is kept for the names.
    g.baseline = g.area.bottom() + 1 - g.rowHeight;
    // The room above the ceiling holds the value of the tallest column, which is drawn on top of
    // its bar.
    g.ceiling = g.area.top() + (g.values ? metrics.height() : 0);
    // Must come after the slot, left edge, baseline and row height are set, since columnNames()
    // places its rectangles by them.
    g.names = columnNames(g);
    return g;
}

QList<QRect> TBarChart::columnNames(const Geometry &g) const
{
    const QFontMetrics metrics = fontMetrics();
    QList<QRect> all;
    for (int i = 0; i < g.rows; ++i) {
        // Centred under its column, but within the chart at its ends.
        const QRect strip = columnRect(g, i);
        // The width is capped at the area's, so the clamp below never gets a lower bound above its
        // upper one, which std::clamp doesn't allow.
        const int width =
            std::min(metrics.horizontalAdvance(m_bars.at(i).name) + 1, g.area.width());
        int left = strip.left() + (strip.width() - width) / 2;
        left = std::clamp(left, g.area.left(), g.area.right() + 1 - width);
        all << QRect(left, g.baseline, width, g.rowHeight);
    }
    const int spacing = Zoom::scaled(this, kGap);
    // right() is a name's last pixel: with one ending at 50 and a spacing of 6, the next must
    // begin at 57 or later.
    const auto clear = [&](int before, int after) {
        return all.at(before).right() + spacing < all.at(after).left();
    };
    // The first and every k-th, the smallest k whose names keep clear of one another.
    QList<int> drawn;
    // With 10 columns, step 3 tries 0, 3, 6 and 9. One collision clears the list, which ends the
    // inner loop, and the next step is tried. A step equal to the number of columns leaves just
    // the first name, so the list isn't empty afterwards.
    for (int step = 1; step <= g.rows; ++step) {
        drawn = {0};
        for (int i = step; i < g.rows && !drawn.isEmpty(); i += step) {
            if (!clear(drawn.last(), i)) {
                drawn.clear();
            } else {
                drawn << i;
            }
        }
        if (!drawn.isEmpty()) {
            break;
        }
    }
    // And the last, in place of those before it that it would touch, the first kept.
    const int last = g.rows - 1;
    // With 12 columns and step 5 the list is 0, 5, 10. If 11 touches 10, then 10 is dropped and 11
    // is tested against 5. Should it touch even the first name, it is left out.
    if (drawn.last() != last) {
        while (drawn.size() > 1 && !clear(drawn.last(), last)) {
            drawn.removeLast();
        }
        if (clear(drawn.last(), last)) {
            drawn << last;
        }
    }
    // One entry for each drawn column, so callers can index by column; a skipped name stays a null
    // rectangle, which paintColumns() takes as not drawn.
    QList<QRect> names(g.rows);
    for (const int i : std::as_const(drawn)) {
        names[i] = all.at(i);
    }
    return names;
}

QRect TBarChart::columnRect(const Geometry &g, int column)
{
    return {g.left + column * g.slot, g.area.top(), g.slot, g.area.height()};
}

QRect TBarChart::columnBar(const Geometry &g, int column) const
{
    // A negative value is drawn like zero, without a bar.
    const int value = std::max(0, m_bars.at(column).value);
    // At least one pixel, even when the chart is too low for names and values.
    const int room = std::max(1, g.baseline - g.ceiling);
    // Whole pixels, as the rows; a value above nothing shows.
    const int height =
        value == 0 ? 0 : std::max(1, int(std::lround(double(room) * value / g.largest)));
    const QRect strip = columnRect(g, column);
    // The bar ends on the pixel row just above the baseline. With a slot of 28 and a gap of 7 it
    // begins 3 pixels into its strip and is 21 wide, leaving 4 on the right.
    return {strip.left() + g.gap / 2, g.baseline - height, g.slot - g.gap, height};
}

int TBarChart::ShownBars() const
{
    return geometry().rows;
}

QRect TBarChart::RowRect(int row) const
{
    const Geometry g = geometry();
    // The test is against the rows drawn, not the number of bars, so a hidden bar also gets an
    // empty rectangle.
    if (row < 0 || row >= g.rows) {
        return {};
    }
    if (m_columns) {
        return columnRect(g, row);
    }
    return {g.area.left(), g.area.top() + row * g.rowHeight, g.area.width(), g.rowHeight};
}

QRect TBarChart::BarRect(int row) const
{
    const Geometry g = geometry();
    if (row < 0 || row >= g.rows) {
        return {};
    }
    if (m_columns) {
        return columnBar(g, row);
    }
    // Bars are scaled against every value, hidden ones included, so a drawn bar keeps its true
    // proportion even when the largest isn't shown. Starting at 1 avoids dividing by zero.
    int largest = 1;
    for (const Bar &bar : m_bars) {
        largest = std::max(largest, bar.value);
    }
    const int gap = Zoom::scaled(this, kGap);
    const int left = g.area.left() + g.nameWidth + gap;
    // Keeps a gap and the value's width free to the right of the longest bar. In an area 200 wide
    // from 0, with names of 50, a gap of 6 and values of 20, bars begin at 56 and have 118 pixels.
    const int room = std::max(1, g.area.right() + 1 - gap - g.valueWidth - left);
    const int value = std::max(0, m_bars.at(row).value);
    // Whole pixels: a bar's edges are sharp at every zoom; a value above nothing shows.
    const int length =
        value == 0 ? 0 : std::max(1, int(std::lround(double(room) * value / largest)));
    // A row of 18 gets a bar 11 high, 3 pixels below the row's top.
    const int height = std::max(2, int(std::lround(g.rowHeight * 0.6)));
    const int top = g.area.top() + row * g.rowHeight + (g.rowHeight - height) / 2;
    return {left, top, length, height};
}

QRect TBarChart::NameRect(int row) const
{
    const Geometry g = geometry();
    if (row < 0 || row >= g.rows) {
        return {};
    }
    if (m_columns) {
        return g.names.at(row);
    }
    return {g.area.left(), g.area.top() + row * g.rowHeight, g.nameWidth, g.rowHeight};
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
    // The same row height as in geometry(), so the hint holds six whole rows; the two must change
    // together.
    const int row = std::max(Zoom::scaled(this, kRowHeight), fontMetrics().height() + 2);
    const QMargins frame = contentsMargins();
    return {Zoom::scaled(this, 240) + frame.left() + frame.right(),
            row * 6 + 2 * Zoom::scaled(this, kPaddingY) + frame.top() + frame.bottom()};
}

QSize TBarChart::minimumSizeHint() const
{
    // As rows, the minimum holds two lines: enough for one bar and the line that counts the rest.
    const int row = std::max(Zoom::scaled(this, kRowHeight), fontMetrics().height() + 2);
    const QMargins frame = contentsMargins();
    // Columns want room for their names, their values and themselves.
    return {Zoom::scaled(this, 120) + frame.left() + frame.right(),
            row * (m_columns ? 4 : 2) + 2 * Zoom::scaled(this, kPaddingY) + frame.top() +
                frame.bottom()};
}

void TBarChart::paintEvent(QPaintEvent *event)
{
    QFrame::paintEvent(event);
    QPainter painter(this);
    const Geometry g = geometry();
    // Keeps text that runs past the area, as in a very small chart, off the frame.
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
    if (m_columns) {
        paintColumns(painter, g, bars);
        return;
    }
    const int gap = Zoom::scaled(this, kGap);
    for (int row = 0; row < g.rows; ++row) {
        const Bar &bar = m_bars.at(row);
        // RowRect() and BarRect() work out the geometry again; nothing changes during a paint, so
        // they agree with `g`.
        const QRect line = RowRect(row);
        const QRect name(line.left(), line.top(), g.nameWidth, line.height());
        painter.drawText(name, Qt::AlignRight | Qt::AlignVCenter,
                         metrics.elidedText(bar.name, Qt::ElideRight, g.nameWidth));
        const QRect drawn = BarRect(row);
        painter.fillRect(drawn, bars);
        // The value follows its own bar's end rather than standing in a fixed column. A bar of
        // zero length has right() one less than its left, so the value still lands one gap after
        // where the bar would begin.
        const QRect value(drawn.right() + 1 + gap, line.top(), g.valueWidth + gap, line.height());
        painter.drawText(value, Qt::AlignLeft | Qt::AlignVCenter, QString::number(bar.value));
    }
    if (g.more) {
        // Directly below the last drawn row, in the line that geometry() kept free.
        const QRect line(g.area.left(), g.area.top() + g.rows * g.rowHeight, g.area.width(),
                         g.rowHeight);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(m_moreText.arg(m_bars.size() - g.rows), Qt::ElideRight,
                                            line.width()));
    }
}

void TBarChart::paintColumns(QPainter &painter, const Geometry &g, const QColor &bars)
{
    const QFontMetrics metrics = fontMetrics();
    for (int column = 0; column < g.rows; ++column) {
        const Bar &bar = m_bars.at(column);
        const QRect drawn = columnBar(g, column);
        painter.fillRect(drawn, bars);
        // A day of nothing has neither a column nor a figure: the days that had some stand out.
        if (g.values && bar.value != 0) {
            const QRect strip = columnRect(g, column);
            // The box stands on the bar's top edge and spans the whole strip, which geometry found
            // wide enough for the widest value.
            const QRect value(strip.left(), drawn.top() - metrics.height(), strip.width(),
                              metrics.height());
            painter.drawText(value, Qt::AlignHCenter | Qt::AlignBottom, QString::number(bar.value));
        }
        // Names that columnNames() skipped are empty here. The others are cut only when they are
        // wider than the whole area.
        if (const QRect name = g.names.at(column); !name.isEmpty()) {
            painter.drawText(name, Qt::AlignHCenter | Qt::AlignVCenter,
                             metrics.elidedText(bar.name, Qt::ElideRight, name.width()));
        }
    }
}
