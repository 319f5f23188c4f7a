// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TChoiceButton.h"

#include "toolkit/Zoom.h"

#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace {

// The design's lengths at 100 %: the room inside the bevel, the key's box and the room after it,
// the least room a text has, and the width the button asks for.
constexpr int kPaddingX = 8;
constexpr int kPaddingY = 6;
constexpr int kKeyBox = 18;
constexpr int kGap = 8;
constexpr int kLeastText = 80;
constexpr int kPreferredWidth = 360;

} // namespace

TChoiceButton::TChoiceButton(QWidget *parent) : TButton(parent, QString())
{
    // The button grows down as its text wraps: its height follows from its width.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred, QSizePolicy::PushButton);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void TChoiceButton::SetChoice(int key, const QString &text)
{
    m_key = key;
    m_text = text;
    // The button's own text stays empty: an answer's «&» is no shortcut, and the name says
    // the key after the text, so that a listener hears the answer first.
    setAccessibleName(QStringLiteral("%1 (клавиша %2)").arg(text).arg(key));
    SetMark(Mark::None);
    updateGeometry();
    update();
}

void TChoiceButton::SetMark(Mark mark)
{
    if (mark == m_mark) {
        return;
    }
    m_mark = mark;
    // QWidget tells assistive technology of the new description itself, as of the new name,
    // so that a reader hears of the answer on the button it is on.
    setAccessibleDescription(mark == Mark::Right   ? QStringLiteral("верный ответ")
                             : mark == Mark::Wrong ? QStringLiteral("неверный ответ")
                                                   : QString());
    update();
}

QFont TChoiceButton::boldFont() const
{
    QFont bold = font();
    bold.setBold(true);
    return bold;
}

int TChoiceButton::keyWidth() const
{
    return std::max(Zoom::scaled(this, kKeyBox),
                    QFontMetrics(boldFont()).horizontalAdvance(QStringLiteral("4")) + 4);
}

int TChoiceButton::textWidth(int width) const
{
    const QMargins margins = contentsMargins();
    const int inner = width - margins.left() - margins.right() - 2 * Zoom::scaled(this, kPaddingX);
    return std::max(1, inner - keyWidth() - Zoom::scaled(this, kGap));
}

QFont TChoiceButton::textFont() const
{
    return m_mark == Mark::Right ? boldFont() : font();
}

int TChoiceButton::layOut(QTextLayout &layout, const QFont &font, int width) const
{
    // A line break in the text is one for the layout too.
    QString text = m_text;
    text.replace(u'\n', QChar::LineSeparator);
    layout.setText(text);
    layout.setFont(font);
    // At words, and within a word only when it is longer than the whole line.
    QTextOption option(Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    // Whole pixels: every line starts on a pixel row of its own, as high as the font's line
    // rounded up.
    const int lineHeight = int(std::ceil(QFontMetricsF(font).height()));
    int lines = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, lines * lineHeight));
        ++lines;
    }
    layout.endLayout();
    return lines * lineHeight;
}

int TChoiceButton::heightForWidth(int width) const
{
    // Measured in bold whether or not the text is: the right answer turns bold once the
    // question is answered, and must fit the same height.
    QTextLayout layout;
    const int text = std::max(layOut(layout, boldFont(), textWidth(width)), keyWidth());
    const QMargins margins = contentsMargins();
    return text + 2 * Zoom::scaled(this, kPaddingY) + margins.top() + margins.bottom();
}

QSize TChoiceButton::sizeHint() const
{
    ensurePolished();
    const int width = Zoom::scaled(this, kPreferredWidth);
    return {width, heightForWidth(width)};
}

QSize TChoiceButton::minimumSizeHint() const
{
    ensurePolished();
    const QMargins margins = contentsMargins();
    const int width = margins.left() + margins.right() + 2 * Zoom::scaled(this, kPaddingX) +
                      keyWidth() + Zoom::scaled(this, kGap) + Zoom::scaled(this, kLeastText);
    return {width, heightForWidth(width)};
}

QRect TChoiceButton::TextRect() const
{
    const QRect inner =
        contentsRect().adjusted(Zoom::scaled(this, kPaddingX), Zoom::scaled(this, kPaddingY),
                                -Zoom::scaled(this, kPaddingX), -Zoom::scaled(this, kPaddingY));
    QTextLayout layout;
    const int height = layOut(layout, textFont(), textWidth(width()));
    const int left = inner.left() + keyWidth() + Zoom::scaled(this, kGap);
    return {left, inner.top() + std::max(0, (inner.height() - height) / 2),
            inner.right() + 1 - left, height};
}

void TChoiceButton::paintEvent(QPaintEvent *)
{
    QStylePainter painter(this);
    // The bevel, its states and the focus frame are the style's, under every theme; the text
    // is drawn here, as the style would not wrap it.
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    option.icon = QIcon();
    painter.drawControl(QStyle::CE_PushButton, option);

    const QPalette::ColorGroup group =
        isEnabled() ? (isActiveWindow() ? QPalette::Active : QPalette::Inactive)
                    : QPalette::Disabled;
    const QColor ink = palette().color(group, QPalette::ButtonText);
    const QRect text = TextRect();
    const int keyBox = keyWidth();
    const int paddingX = Zoom::scaled(this, kPaddingX);
    const QRect inner = contentsRect().adjusted(paddingX, 0, -paddingX, 0);
    const QRect key(inner.left(), inner.top() + (inner.height() - keyBox) / 2, keyBox, keyBox);
    // A button pressed down draws its face shifted, and so its contents go with it.
    const int shift =
        isDown() ? style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this) : 0;
    const int shiftY =
        isDown() ? style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this) : 0;
    painter.translate(shift, shiftY);

    if (m_mark == Mark::None) {
        // The key as a key cap: a frame of whole pixels round its digit.
        const int line = std::max(1, Zoom::scaled(this, 1));
        painter.fillRect(QRect(key.left(), key.top(), key.width(), line), ink);
        painter.fillRect(QRect(key.left(), key.bottom() + 1 - line, key.width(), line), ink);
        painter.fillRect(QRect(key.left(), key.top(), line, key.height()), ink);
        painter.fillRect(QRect(key.right() + 1 - line, key.top(), line, key.height()), ink);
        painter.setPen(ink);
        painter.setFont(font());
        painter.drawText(key, Qt::AlignCenter, QString::number(m_key));
    } else {
        // A tick or a cross in place of the key, drawn as lines so that no font need have them.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        QPen pen(ink, std::max(1.5, Zoom::factor(this) * 2.2));
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        painter.setPen(pen);
        const QRectF mark = QRectF(key).adjusted(key.width() * 0.15, key.height() * 0.15,
                                                 -key.width() * 0.15, -key.height() * 0.15);
        QPainterPath path;
        if (m_mark == Mark::Right) {
            path.moveTo(mark.left(), mark.top() + mark.height() * 0.55);
            path.lineTo(mark.left() + mark.width() * 0.38, mark.bottom());
            path.lineTo(mark.right(), mark.top());
        } else {
            path.moveTo(mark.topLeft());
            path.lineTo(mark.bottomRight());
            path.moveTo(mark.topRight());
            path.lineTo(mark.bottomLeft());
        }
        painter.drawPath(path);
        painter.restore();
    }

    QTextLayout layout;
    layOut(layout, textFont(), text.width());
    painter.setPen(ink);
    layout.draw(&painter, text.topLeft());
}
