// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TCheckBox.h"

#include "toolkit/ControlFont.h"
#include "toolkit/Zoom.h"

#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>

namespace {

// The design's lengths at 100 %: the classic window's box, the room between it and the
// caption, and a little room around the caption for the focus frame.
constexpr int kBox = 13;
constexpr int kSpacing = 5;
constexpr int kCaptionPadding = 2;

} // namespace

TCheckBox::TCheckBox(QWidget *parent, const QString &caption) : QCheckBox(caption, parent)
{
    Zoom::setDesignFont(this, ControlFont::font(13));
    // `clicked` comes from the user alone (or from click()), never from setChecked.
    connect(this, &QCheckBox::clicked, this, [this] { TApplication::Raise(OnClick, this); });
}

// The style sizes its box by itself, whatever the window's zoom: the box and the caption are
// laid out here instead, every length the design's at the zoom.
QRect TCheckBox::boxRect() const
{
    const int box = Zoom::scaled(this, kBox);
    const QRect area = contentsRect();
    return {area.left(), area.top() + (area.height() - box) / 2, box, box};
}

QRect TCheckBox::captionRect() const
{
    const QRect box = boxRect();
    const int left = box.right() + 1 + Zoom::scaled(this, kSpacing);
    const int width =
        fontMetrics().horizontalAdvance(text()) + 1 + 2 * Zoom::scaled(this, kCaptionPadding);
    const QRect area = contentsRect();
    return {left, area.top(), std::min(width, area.right() + 1 - left), area.height()};
}

QSize TCheckBox::sizeHint() const
{
    ensurePolished();
    const QFontMetrics metrics = fontMetrics();
    const int padding = Zoom::scaled(this, kCaptionPadding);
    const int width = Zoom::scaled(this, kBox) + Zoom::scaled(this, kSpacing) +
                      metrics.horizontalAdvance(text()) + 1 + 2 * padding;
    const int height = std::max(Zoom::scaled(this, kBox), metrics.height() + 2 * padding);
    const QMargins margins = contentsMargins();
    return {width + margins.left() + margins.right(), height + margins.top() + margins.bottom()};
}

QSize TCheckBox::minimumSizeHint() const
{
    return sizeHint();
}

bool TCheckBox::hitButton(const QPoint &pos) const
{
    return boxRect().united(captionRect()).contains(pos);
}

void TCheckBox::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QStyleOptionButton whole = option;

    option.rect = boxRect();
    painter.drawPrimitive(QStyle::PE_IndicatorCheckBox, option);

    const QRect caption = captionRect();
    const int padding = Zoom::scaled(this, kCaptionPadding);
    // The caption in the palette's text colour, the disabled one while the box is disabled.
    style()->drawItemText(&painter, caption.adjusted(padding, 0, -padding, 0),
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                          isEnabled(), text(), QPalette::WindowText);

    if (whole.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(whole);
        const int height = fontMetrics().height() + 2 * padding;
        focus.rect = QRect(caption.left(), caption.top() + (caption.height() - height) / 2,
                           caption.width(), height);
        painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}
