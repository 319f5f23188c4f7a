// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TMemo.h"

#include "core/TextFile.h"
#include "toolkit/ControlFont.h"
#include "toolkit/Zoom.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

TMemo::TMemo(QWidget *parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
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
}

void TMemo::SetFontHeight(int pixelHeight)
{
    QFont own = ControlFont::font(pixelHeight);
    own.setStyleStrategy(QFont::PreferNoShaping);
    own.setKerning(false);
    Zoom::setDesignFont(this, own);
}

void TMemo::LoadFromFile(const FilePath &path)
{
    SetText(TextFile::readMemoText(path));
}

void TMemo::SetText(const QString &text)
{
    setPlainText(TextFile::unifyLineEnds(text));
    // Lines keep what they measured when laid out, so painting them does not measure again.
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        block.layout()->setCacheEnabled(true);
    }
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
