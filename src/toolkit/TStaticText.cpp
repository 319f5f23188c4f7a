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
}
