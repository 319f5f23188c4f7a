// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/FilePath.h"
#include "toolkit/TApplication.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QWidget>

class QPainter;

// A picture box. With Stretch the picture fills the whole box, proportions not kept;
// with Center alone it is drawn at its own size (at the window's zoom) in the middle;
// otherwise at the top left. The box keeps the picture as it was decoded, a GIF's as indices
// into its colours (a byte a pixel, a quarter of it in full colour), and beside it what it
// draws: the picture resampled for the box once for each picture and size, from the decoded
// picture, so that it is sharp at any zoom and a repaint only copies it; or, within a pixel
// of the box's size, the picture as it is. A box out of sight (its page behind another) lets
// what it draws go, and makes it again when it is next painted.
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
    // A clickable box takes the keyboard and the click while empty as well: a place of a table
    // that the reader moves through, laid or not.
    void SetClickableWhenEmpty(bool on);
    // Whether Tab stops at a clickable box (it does at first); one that is no stop still takes
    // the keyboard from a click or from its page, as a place of a table reached by the arrows.
    void SetTabStop(bool on);

    // A sign drawn over the box, over its picture or its empty frame, as a page marks a
    // picture that stands to another in some way. Each shape has a place of its own in the box,
    // so that several are seen together; each is drawn in its colour within a thin white edge,
    // which parts it from any picture beneath; its lengths are the design's at the zoom.
    struct Mark {
        enum class Shape {
            Frame,      // a band along the box's edges
            HeavyFrame, // a broader band along the edges, the strongest of the marks
            Triangle,   // in the top left corner
            Dot,        // in the top right corner
            Diamond,    // in the bottom left corner
            Bar,        // lying along the bottom, right of the middle
            Post,       // standing along the right edge, about the middle
        };
        Shape shape = Shape::Frame;
        QColor colour;
        bool operator==(const Mark &) const = default;
    };
    void SetMarks(const QList<Mark> &marks);
    const QList<Mark> &Marks() const { return m_marks; }

    // A box among many small ones (a place of the whole deck's table) keeps its picture no
    // larger than it can use: at most four times `design` each way — the largest zoom on a
    // screen of twice the density, and enough to print it — resampled once when it is set,
    // rather than the whole decode. An empty size (the default) keeps the picture as it came.
    void SetKeptSize(const QSize &design);
    // The bound a picture is kept within; empty when it is kept as it came.
    QSize KeptBound() const { return m_kept; }

    // Decodes the file with the decoder its extension names; the box's picture, and the
    // name assistive technology reads for it, change only once the whole file has decoded.
    void LoadFromFile(const FilePath &path, const QString &name);
    void SetPicture(const QImage &picture);
    // A picture decoded elsewhere, with the name assistive technology reads for it.
    void SetPicture(const QImage &picture, const QString &name);
    // No picture, and no name.
    void Clear();

    // The picture in full colour (a picture kept as indices made so afresh), as it was set or
    // decoded; a null image when the box holds no picture or a picture with no image.
    QImage Picture() const;
    // Where the picture is drawn in the box; empty when there is none.
    QRect PictureRect() const;

    // Raises OnClick when the box is clickable and shows a picture (or may be clicked empty).
    void Click();

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The picture at `device` pixels, made at the first paint at that size: resampled, or
    // as it is at its own size.
    const QPixmap &drawn(const QSize &device);
    // Whether the picture is drawn as it is for a box of `device` pixels, not resampled.
    bool drawnAsItIs(const QSize &device) const;
    // A picture without transparency that covers the whole box hides what lies beneath it,
    // which the window then does not paint.
    void updateOpaque();
    void paintPicture(QPainter &painter);
    // The thin dashed frame of an empty box, on whole pixels of the screen.
    void paintEmptyFrame(QPainter &painter) const;
    void drawMark(QPainter &painter, const Mark &mark) const;
    void updateFocus();

    QImage m_picture;
    QPixmap m_drawn;
    QSize m_kept;
    bool m_stretch = false;
    bool m_center = false;
    bool m_emptyFrame = false;
    bool m_clickable = false;
    bool m_clickableEmpty = false;
    bool m_tabStop = true;
    QList<Mark> m_marks;
};
