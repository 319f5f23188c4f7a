// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TImage.h"

#include "imaging/PictureLoader.h"
#include "toolkit/AccessibleFactory.h"
#include "toolkit/Zoom.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

TImage::TImage(QWidget *parent) : QWidget(parent)
{
    AccessibleFactory::Install();
}

void TImage::SetStretch(bool on)
{
    m_stretch = on;
    update();
}

void TImage::SetCenter(bool on)
{
    m_center = on;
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

void TImage::updateFocus()
{
    const bool active = m_clickable && !m_picture.isNull();
    setFocusPolicy(active ? Qt::StrongFocus : Qt::NoFocus);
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
    if (m_clickable && !m_picture.isNull()) {
        TApplication::Raise(OnClick, this);
    }
}

void TImage::mouseReleaseEvent(QMouseEvent *event)
{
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

void TImage::SetPicture(const QImage &picture)
{
    m_picture = picture;
    m_drawn = QPixmap();
    updateFocus();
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
    if (m_center) {
        return {QPoint((width() - own.width()) / 2, (height() - own.height()) / 2), own};
    }
    return {QPoint(), own};
}

void TImage::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    if (m_picture.isNull()) {
        if (m_emptyFrame) {
            QPen pen(palette().color(QPalette::Mid), Zoom::scaled(this, 1), Qt::DashLine);
            painter.setPen(pen);
            const int inset = pen.width() / 2;
            painter.drawRect(rect().adjusted(inset, inset, -inset - 1, -inset - 1));
        }
        return;
    }
    const QRect target = PictureRect();
    // Within a pixel of the box's size a resample changes nothing anyone could see: the
    // picture is drawn as it is, its last row or column cut by the box.
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(target.size()) * ratio).toSize();
    const bool asItIs = qAbs(device.width() - m_picture.width()) <= 1 &&
                        qAbs(device.height() - m_picture.height()) <= 1;
    if (asItIs) {
        painter.setClipRect(target);
    }
    painter.drawPixmap(target.topLeft(), drawn(asItIs ? m_picture.size() : device));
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
        QImage shown = Picture();
        if (shown.size() != device) {
            shown = shown.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        }
        m_drawn = QPixmap::fromImage(std::move(shown));
        m_drawn.setDevicePixelRatio(devicePixelRatioF());
    }
    return m_drawn;
}
