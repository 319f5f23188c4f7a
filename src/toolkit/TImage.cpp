// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TImage.h"

#include "toolkit/AccessibleFactory.h"
#include "toolkit/PictureLoader.h"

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

void TImage::LoadFromFile(const QString &path, const QString &name)
{
    SetPicture(PictureLoader::load(path));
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
    const QSize own = m_picture.deviceIndependentSize().toSize();
    if (m_center) {
        return {QPoint((width() - own.width()) / 2, (height() - own.height()) / 2), own};
    }
    return {QPoint(), own};
}

void TImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull()) {
        return;
    }
    QPainter painter(this);
    const QRect target = PictureRect();
    // Within a pixel of the box's size a resample changes nothing anyone could see: the
    // picture is drawn as it is, its last row or column cut by the box.
    const qreal ratio = devicePixelRatioF();
    const QSize device = (QSizeF(target.size()) * ratio).toSize();
    if (qAbs(device.width() - m_picture.width()) <= 1 &&
        qAbs(device.height() - m_picture.height()) <= 1) {
        painter.setClipRect(target);
        painter.drawImage(QRectF(target.topLeft(), QSizeF(m_picture.size()) / ratio), m_picture);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(target, m_picture);
}
