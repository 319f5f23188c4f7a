#include "toolkit/TLabel.h"

#include "toolkit/ControlFont.h"

TLabel::TLabel(QWidget *parent, int pixelHeight, const QColor &color) : QLabel(parent)
{
    setFont(ControlFont::font(pixelHeight));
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
    if (!m_autoSize) {
        return;
    }
    // Height stays as laid out; only the width follows the longest line.
    int width = 0;
    for (const QString &line : text().split(u'\n')) {
        width = qMax(width, fontMetrics().horizontalAdvance(line));
    }
    resize(width, height());
}
