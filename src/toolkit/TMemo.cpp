// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TMemo.h"

#include "core/TextFile.h"
#include "toolkit/ControlFont.h"
#include "toolkit/Zoom.h"

#include <QAbstractTextDocumentLayout>
#include <QGuiApplication>
#include <QImage>
#include <QKeyEvent>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTextBlock>
#include <QTextLayout>

#include <cmath>

namespace {

// Qt's raster engine hands a fill of more than 95 rows to its pool of threads. A scroll bar's
// gradients and lines are narrow, and waking the threads for each of them costs several times
// the fill itself: a bar as tall as the card page's took 0.35 ms to paint on two cores, and
// 0.06 ms drawn as strips of 95 rows, each an image of its own, the same pixels.
constexpr int kStripRows = 95;

// The style option a scroll bar paints itself with (QScrollBar::initStyleOption is protected).
struct ScrollBarOption : QScrollBar {
    static void init(const QScrollBar *bar, QStyleOptionSlider *option)
    {
        (bar->*(&ScrollBarOption::initStyleOption))(option);
    }
};

} // namespace

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    SetReadOnly(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    // Russian text needs no shaping; skipping it halves the cost of laying out and painting
    // a page of text. Face and size still come from the window.
    QFont plain;
    plain.setStyleStrategy(QFont::PreferNoShaping);
    plain.setKerning(false);
    setFont(plain);
    verticalScrollBar()->installEventFilter(this);
}

void TMemo::SetFontHeight(int pixelHeight)
{
    QFont own = ControlFont::font(pixelHeight);
    own.setStyleStrategy(QFont::PreferNoShaping);
    own.setKerning(false);
    Zoom::setDesignFont(this, own);
}

void TMemo::SetReadOnly(bool on)
{
    setReadOnly(on);
    setTextInteractionFlags(on ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                               : Qt::TextEditorInteraction);
    // A box the user writes in is one field among others: Tab goes on to the next control
    // rather than into the text.
    setTabChangesFocus(!on);
}

void TMemo::SetMaxLength(int characters)
{
    m_maxLength = qMax(0, characters);
}

int TMemo::room() const
{
    if (m_maxLength <= 0) {
        return -1;
    }
    const QTextCursor cursor = textCursor();
    const int length = document()->characterCount() - 1;
    return qMax(0, m_maxLength - length + (cursor.selectionEnd() - cursor.selectionStart()));
}

void TMemo::keyPressEvent(QKeyEvent *event)
{
    // A key that would write a character (Enter a line end) into a box already full is taken
    // and does nothing; keys that move, select, delete or copy act as always.
    const QString typed = event->text();
    const bool writes =
        !isReadOnly() && !typed.isEmpty() && (typed.front().isPrint() || typed.front() == u'\r');
    if (writes && room() >= 0 && room() < typed.size()) {
        event->accept();
        return;
    }
    QPlainTextEdit::keyPressEvent(event);
}

void TMemo::insertFromMimeData(const QMimeData *source)
{
    const int left = room();
    if (left < 0 || !source->hasText()) {
        QPlainTextEdit::insertFromMimeData(source);
        return;
    }
    QString text = source->text();
    // A line end written CR LF is one line end, as the box keeps it.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (text.size() > left) {
        // Never half of a character made of two.
        int cut = left;
        if (cut > 0 && text.at(cut - 1).isHighSurrogate()) {
            --cut;
        }
        text.truncate(cut);
    }
    if (!text.isEmpty()) {
        insertPlainText(text);
    }
}

bool TMemo::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == verticalScrollBar() && event->type() == QEvent::Paint &&
        paintScrollBarInStrips(static_cast<QPaintEvent *>(event)->rect())) {
        return true;
    }
    return QPlainTextEdit::eventFilter(watched, event);
}

bool TMemo::paintScrollBarInStrips(const QRect &area)
{
    QScrollBar *bar = verticalScrollBar();
    // A bar under the mouse, or with a button held, shows what the mouse does on it: only the
    // bar itself knows that.
    if (bar->underMouse() || bar->isSliderDown() ||
        QGuiApplication::mouseButtons() != Qt::NoButton) {
        return false;
    }
    const qreal ratio = bar->devicePixelRatioF();
    const int rows = int(kStripRows / ratio);
    if (rows < 1 || std::abs(rows * ratio - std::round(rows * ratio)) > 1e-9) {
        return false;
    }
    QStyleOptionSlider option;
    ScrollBarOption::init(bar, &option);
    option.subControls = QStyle::SC_All;
    option.activeSubControls = QStyle::SC_None;
    QImage strip(QSize(bar->width(), rows) * ratio, QImage::Format_ARGB32_Premultiplied);
    strip.setDevicePixelRatio(ratio);
    QPainter painter(bar);
    for (int top = area.top() - area.top() % rows; top <= area.bottom(); top += rows) {
        strip.fill(Qt::transparent);
        QPainter stripPainter(&strip);
        stripPainter.translate(0, -top);
        bar->style()->drawComplexControl(QStyle::CC_ScrollBar, &option, &stripPainter, bar);
        stripPainter.end();
        painter.drawImage(0, top, strip);
    }
    return true;
}

void TMemo::LoadFromFile(const FilePath &path)
{
    SetText(TextFile::readMemoText(path));
}

void TMemo::SetText(const QString &text)
{
    // Left to itself, Qt lays out the last page of a new text to size the scroll bar, before
    // its lines can be told to keep their glyphs, then the first page as it paints, and sizes
    // and paints the bar again for the lines it found there. Here every line is laid out once,
    // keeping what it measured so that painting it does not measure again, and the bar is
    // sized once, for the whole text.
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    {
        const QSignalBlocker quiet(layout);
        setPlainText(TextFile::unifyLineEnds(text));
        for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
            block.layout()->setCacheEnabled(true);
            layout->blockBoundingRect(block);
        }
    }
    Q_EMIT layout->documentSizeChanged(layout->documentSize());
    viewport()->update();
    verticalScrollBar()->setValue(0);
}

QString TMemo::Text() const
{
    return toPlainText().replace(u'\n', QStringLiteral("\r\n"));
}

int TMemo::TopPosition() const
{
    return cursorForPosition(QPoint(0, 0)).position();
}

void TMemo::ScrollToPosition(int position)
{
    // The scroll bar counts lines, and a block's lines are known once it is laid out: those
    // above the position are laid out now, at the present font and width.
    QAbstractTextDocumentLayout *layout = document()->documentLayout();
    const QTextBlock target = document()->findBlock(position);
    int line = 0;
    for (QTextBlock block = document()->begin(); block.isValid() && block != target;
         block = block.next()) {
        layout->blockBoundingRect(block);
        line += block.lineCount();
    }
    if (target.isValid()) {
        layout->blockBoundingRect(target);
        const QTextLine within = target.layout()->lineForTextPosition(position - target.position());
        line += within.isValid() ? within.lineNumber() : 0;
    }
    verticalScrollBar()->setValue(line);
}
