// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TMemo.h"

#include "core/TextFile.h"
#include "toolkit/ControlFont.h"
#include "toolkit/Zoom.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>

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
