#include "toolkit/TImage.h"

#include "toolkit/PictureLoader.h"

#include <QPainter>

TImage::TImage(QWidget *parent) : QWidget(parent) {}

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

void TImage::LoadFromFile(const QString &path)
{
    SetPicture(PictureLoader::load(path));
}

void TImage::SetPicture(const QImage &picture)
{
    m_picture = picture;
    update();
}

void TImage::paintEvent(QPaintEvent *)
{
    if (m_picture.isNull()) {
        return;
    }
    QPainter painter(this);
    if (m_stretch) {
        // Within a pixel of the box's size, smoothing would cost a whole resample for no
        // change anyone could see.
        const QSize device = (QSizeF(size()) * devicePixelRatioF()).toSize();
        const bool nearSize = qAbs(device.width() - m_picture.width()) <= 1 &&
                              qAbs(device.height() - m_picture.height()) <= 1;
        painter.setRenderHint(QPainter::SmoothPixmapTransform, !nearSize);
        painter.drawImage(rect(), m_picture);
    } else if (m_center) {
        QRect target(QPoint(), m_picture.deviceIndependentSize().toSize());
        target.moveCenter(rect().center());
        painter.drawImage(target.topLeft(), m_picture);
    } else {
        painter.drawImage(QPoint(), m_picture);
    }
}
