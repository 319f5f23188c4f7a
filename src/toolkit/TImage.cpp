// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TImage.h"

#include "imaging/PictureLoader.h"
#include "toolkit/AccessibleFactory.h"
#include "toolkit/Zoom.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QRegion>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>

// Shows one picture in a box and turns a left click or a key press on it into OnClick. Loading,
// replacing and clearing all end in the one-argument SetPicture, which drops the cached pixmap,
// refreshes focus and cursor, and repaints. Painting takes its target from PictureRect and, unless
// the picture already matches it in device pixels, its pixels from the cache that drawn keeps.
TImage::TImage(QWidget *parent) : QWidget(parent)
{
    AccessibleFactory::Install();
}

void TImage::SetStretch(bool on)
{
    m_stretch = on;
    updateOpaque();
    update();
}

void TImage::SetCenter(bool on)
{
    m_center = on;
    updateOpaque();
    update();
}

void TImage::SetEmptyFrame(bool on)
{
    m_emptyFrame = on;
    update();
}

void TImage::SetClickable(bool on)
{
    m_clickable = on;
    updateFocus();
}

void TImage::SetClickableWhenEmpty(bool on)
{
    m_clickableEmpty = on;
    updateFocus();
}

void TImage::SetTabStop(bool on)
{
    m_tabStop = on;
    updateFocus();
}

void TImage::SetMarks(const QList<Mark> &marks)
{
    if (marks != m_marks) {
        m_marks = marks;
        update();
    }
}

void TImage::updateFocus()
{
    const bool active = m_clickable && (m_clickableEmpty || !m_picture.isNull());
    setFocusPolicy(!active ? Qt::NoFocus : m_tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    if (active) {
        setCursor(Qt::PointingHandCursor);
    } else {
        unsetCursor();
    }
    if (!active && hasFocus()) {
        focusNextChild();
    }
}

void TImage::Click()
{
    if (m_clickable && (m_clickableEmpty || !m_picture.isNull())) {
        TApplication::Raise(OnClick, this);
    }
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the box, after dragging away, does not count as a click.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint())) {
        Click();
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

void TImage::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (m_clickable && event->modifiers() == Qt::NoModifier &&
        (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space)) {
        Click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TImage::LoadFromFile(const FilePath &path, const QString &name)
{
    SetPicture(PictureLoader::load(path), name);
}

void TImage::SetPicture(const QImage &picture, const QString &name)
{
    SetPicture(picture);
    setAccessibleName(name);
}

void TImage::Clear()
{
    SetPicture(QImage());
    setAccessibleName(QString());
}

void TImage::SetKeptSize(const QSize &design)
{
    m_kept = design * 4;
    SetPicture(m_picture);
}

void TImage::SetPicture(const QImage &picture)
{
    m_picture = picture;
    if (m_kept.isValid() && !m_kept.isEmpty() &&
        (picture.width() > m_kept.width() || picture.height() > m_kept.height())) {
        // Within the bound, its proportions kept (a stretched box draws it to its own anyway).
        m_picture = picture.scaled(m_kept, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        m_picture.setDevicePixelRatio(picture.devicePixelRatio());
    }
    m_drawn = QPixmap();
    updateFocus();
    updateOpaque();
    update();
}

QRect TImage::PictureRect() const
{
    if (m_picture.isNull()) {
        return {};
    }
    if (m_stretch) {
        return rect();
    }
    const QSize design = m_picture.deviceIndependentSize().toSize();
    const QSize own(Zoom::scaled(this, design.width()), Zoom::scaled(this, design.height()));
    // A picture larger than the box gets a negative offset and is cut on both sides: 140 wide in
    // 100 starts at -20.
    if (m_center) {
        return {QPoint((width() - own.width()) / 2, (height() - own.height()) / 2), own};
    }
    return {QPoint(), own};
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paintPicture(painter);
    for (const Mark &mark : std::as_const(m_marks)) {
        drawMark(painter, mark);
    }
}

void TImage::paintPicture(QPainter &painter)
{
    if (m_picture.isNull()) {
        if (m_emptyFrame) {
            paintEmptyFrame(painter);
        }
        return;
    }
    const QRect target = PictureRect();
    // Within a pixel of the box's size a resample changes nothing anyone could see: the
    // picture is drawn as it is, its last row or column cut by the box.
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(target.size()) * ratio).toSize();
    const bool asItIs = drawnAsItIs(device);
    if (asItIs) {
        painter.setClipRect(target);
    }
    painter.drawPixmap(target.topLeft(), drawn(asItIs ? m_picture.size() : device));
    painter.setClipping(false);
}

void TImage::paintEmptyFrame(QPainter &painter) const
{
    // The frame is drawn in the screen's own pixels, on the outermost rows and columns the box
    // covers (those whose centres lie in it, one on its left or top edge going to the box
    // before it, as Qt clips). A pen a pixel of the design wide would be a pixel and a half on
    // a screen at 150 %, and a box at an odd place begins in the middle of a pixel there: the
    // edges that fell between pixels were lost.
    const QTransform toDevice = painter.deviceTransform();
    const QRectF covered = toDevice.mapRect(QRectF(rect()));
    const auto first = [](double edge) { return int(std::floor(edge + 0.5)); };
    const QRect device(QPoint(first(covered.left()), first(covered.top())),
                       QPoint(first(covered.right()) - 1, first(covered.bottom()) - 1));
    if (device.isEmpty()) {
        return;
    }
    const int line = std::max(1, int(std::lround(Zoom::factor(this) * toDevice.m11())));
    // Qt's dashes: four widths of the line drawn, two left out, from each corner on.
    const int dash = 4 * line;
    const int gap = 2 * line;
    painter.save();
    painter.resetTransform();
    painter.setWorldTransform(painter.deviceTransform().inverted());
    painter.setRenderHint(QPainter::Antialiasing, false);
    const QColor colour = palette().color(QPalette::Mid);
    const auto along = [&](bool row, int at) {
        const int from = row ? device.left() : device.top();
        const int to = row ? device.right() : device.bottom();
        for (int start = from; start <= to; start += dash + gap) {
            const int length = std::min(dash, to - start + 1);
            painter.fillRect(row ? QRect(start, at, length, line) : QRect(at, start, line, length),
                             colour);
        }
    };
    along(true, device.top());
    along(true, device.bottom() - line + 1);
    along(false, device.left());
    along(false, device.right() - line + 1);
    painter.restore();
}

bool TImage::drawnAsItIs(const QSize &device) const
{
    return qAbs(device.width() - m_picture.width()) <= 1 &&
           qAbs(device.height() - m_picture.height()) <= 1;
}

void TImage::updateOpaque()
{
    bool covers = !m_picture.isNull() && !m_picture.hasAlphaChannel();
    // On a screen of whole device pixels only, where the box's edges fall on the picture's.
    const qreal ratio = devicePixelRatioF();
    covers = covers && ratio == std::floor(ratio);
    if (covers) {
        const QRect target = PictureRect();
        const QSize device = (QSizeF(target.size()) * ratio).toSize();
        // Drawn as it is, the picture may be a pixel short of the box.
        covers = target.contains(rect()) &&
                 (!drawnAsItIs(device) ||
                  (m_picture.width() >= device.width() && m_picture.height() >= device.height()));
    }
    setAttribute(Qt::WA_OpaquePaintEvent, covers);
}

void TImage::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateOpaque();
}

void TImage::drawMark(QPainter &painter, const Mark &mark) const
{
    // Every length is the design's at the window's zoom, the same in a box of any size.
    const auto length = [this](int design) { return Zoom::scaled(this, design); };
    const int edge = length(1);
    const QSize box = size();
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QPen outline(Qt::white, edge, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(outline);
    painter.setBrush(mark.colour);
    const double inset = length(4);
    switch (mark.shape) {
    case Mark::Shape::Frame:
    case Mark::Shape::HeavyFrame: {
        // A band with a white line along either side of it, on whole pixels.
        painter.setRenderHint(QPainter::Antialiasing, false);
        const int band = length(mark.shape == Mark::Shape::HeavyFrame ? 4 : 3);
        const QRect outer(QPoint(0, 0), box);
        const QRect coloured = outer.adjusted(edge, edge, -edge, -edge);
        const QRect inner = coloured.adjusted(band, band, -band, -band);
        const QRect within = inner.adjusted(edge, edge, -edge, -edge);
        painter.setClipRegion(QRegion(outer).subtracted(QRegion(within)));
        painter.fillRect(outer, Qt::white);
        painter.setClipRegion(QRegion(coloured).subtracted(QRegion(inner)));
        painter.fillRect(coloured, mark.colour);
        break;
    }
    case Mark::Shape::Triangle: {
        const double leg = length(12);
        painter.drawPolygon(QPolygonF{QPointF(inset, inset), QPointF(inset + leg, inset),
                                      QPointF(inset, inset + leg)});
        break;
    }
    case Mark::Shape::Dot: {
        const double radius = length(5);
        painter.drawEllipse(QPointF(box.width() - inset - radius, inset + radius), radius, radius);
        break;
    }
    case Mark::Shape::Diamond: {
        const double half = length(6);
        const QPointF centre(inset + half, box.height() - inset - half);
        painter.drawPolygon(QPolygonF{centre + QPointF(0, -half), centre + QPointF(half, 0),
                                      centre + QPointF(0, half), centre + QPointF(-half, 0)});
        break;
    }
    case Mark::Shape::Bar: {
        const double thick = length(5);
        const double from = std::round(box.width() * 0.45);
        painter.drawRect(
            QRectF(from, box.height() - inset - thick, box.width() - inset - from, thick));
        break;
    }
    case Mark::Shape::Post: {
        const double thick = length(5);
        const double from = std::round(box.height() * 0.36);
        painter.drawRect(QRectF(box.width() - inset - thick, from, thick,
                                std::round(box.height() * 0.66) - from));
        break;
    }
    }
    painter.restore();
}

void TImage::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // A page of dear pictures behind another would hold their copies for nothing.
    m_drawn = QPixmap();
}

QImage TImage::Picture() const
{
    if (m_picture.format() == QImage::Format_Indexed8) {
        return m_picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return m_picture;
}

const QPixmap &TImage::drawn(const QSize &device)
{
    if (m_drawn.isNull() || m_drawn.size() != device) {
        // A picture without transparency is made plain RGB: as a pixmap it is then neither
        // searched for transparent pixels nor blended into the window, but copied.
        QImage shown = m_picture.hasAlphaChannel()
                           ? Picture()
                           : m_picture.convertToFormat(QImage::Format_RGB32);
        if (shown.size() != device) {
            shown = shown.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        m_drawn = QPixmap::fromImage(std::move(shown));
        m_drawn.setDevicePixelRatio(devicePixelRatioF());
    }
    return m_drawn;
}
