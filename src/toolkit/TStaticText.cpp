// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TStaticText.h"

#include "toolkit/ControlFont.h"

TStaticText::TStaticText(QWidget *parent, int pixelHeight, const QColor &color,
                         Qt::Alignment horizontal)
    : QLabel(parent)
{
    setFont(ControlFont::font(pixelHeight));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, color);
    setPalette(palette);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(horizontal | Qt::AlignTop);
    // A reader can select and copy the text (a meaning to note down, a wallet number), but
    // the box never becomes a tab stop.
    setTextInteractionFlags(Qt::TextSelectableByMouse);
}
