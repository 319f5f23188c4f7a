// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TLabel.h"

#include "toolkit/ControlFont.h"
#include "toolkit/Zoom.h"

TLabel::TLabel(QWidget *parent, int pixelHeight, const QColor &color) : QLabel(parent)
{
    Zoom::setDesignFont(this, ControlFont::font(pixelHeight));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, color);
    setPalette(palette);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setWordWrap(false);
}

void TLabel::SetCaption(const QString &caption)
{
    setText(caption);
    fit();
}

void TLabel::SetAutoSize(bool on)
{
    m_autoSize = on;
    fit();
}

void TLabel::SetAlignment(Qt::Alignment horizontal)
{
    setAlignment(horizontal | Qt::AlignTop);
}

void TLabel::fit()
{
    // A label never cuts its own lines off at the bottom; with AutoSize its width also
    // follows the longest line.
    const QStringList lines = text().split(u'\n');
    int width = 0;
    for (const QString &line : lines) {
        width = qMax(width, fontMetrics().horizontalAdvance(line));
    }
    const int height = qMax(this->height(), int(lines.size()) * fontMetrics().lineSpacing());
    resize(m_autoSize ? width : this->width(), height);
}
