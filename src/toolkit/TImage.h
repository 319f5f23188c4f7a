// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/FilePath.h"
#include "toolkit/TApplication.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

// A picture box. With Stretch the picture fills the whole box, proportions not kept;
// with Center alone it is drawn at its own size (at the window's zoom) in the middle;
// otherwise at the top left. A picture is resampled for its box once for each picture and
// size, from the decoded picture, so that it is sharp at any zoom and a repaint only copies it.
class TImage : public QWidget {
public:
    explicit TImage(QWidget *parent);

    void SetStretch(bool on);
    void SetCenter(bool on);
    // While empty, the box shows a thin dashed frame: a place where a picture will come.
    void SetEmptyFrame(bool on);

    // Raised by a click on the picture, or Enter or Space while the box has the keyboard. A
    // box with a handler takes the keyboard from Tab while it shows a picture, and offers
    // assistive technology a press.
    TNotifyEvent OnClick;
    void SetClickable(bool on);

    // Decodes the file with the decoder its extension names; the box's picture, and the
    // name assistive technology reads for it, change only once the whole file has decoded.
    void LoadFromFile(const FilePath &path, const QString &name);
    void SetPicture(const QImage &picture);
    // A picture decoded elsewhere, with the name assistive technology reads for it.
    void SetPicture(const QImage &picture, const QString &name);
    // No picture, and no name.
    void Clear();

    // A null image when the box holds no picture or a picture with no image.
    const QImage &Picture() const { return m_picture; }
    // Where the picture is drawn in the box; empty when there is none.
    QRect PictureRect() const;

    // Raises OnClick when the box is clickable and shows a picture.
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The picture resampled to `device` pixels, made at the first paint at that size.
    const QPixmap &drawn(const QSize &device);
    void updateFocus();

    QImage m_picture;
    QPixmap m_drawn;
    bool m_stretch = false;
    bool m_center = false;
    bool m_emptyFrame = false;
    bool m_clickable = false;
};
