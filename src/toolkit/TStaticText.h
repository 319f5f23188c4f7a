// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QLabel>

class QMenu;

// A text in a box of fixed size: it wraps at words, never scrolls, and what does not
// fit is cut off at the box's edge. Like a memo it takes the focus with Tab or a click, and the
// user can select it with the mouse or the keyboard (Shift with the arrows, Ctrl+A) and copy it.
class TStaticText : public QLabel {
public:
    TStaticText(QWidget *parent, int pixelHeight, const QColor &color, Qt::Alignment horizontal);

    // Replaces the text and tells assistive technology, so that a listener hears the new text.
    // The marks go with the old text.
    void SetText(const QString &text);
    QString Text() const { return m_text; }

    // A span of the text to stand out, in its positions.
    struct Mark {
        int start = 0;
        int length = 0;
    };
    // Shows the spans as a selection looks (words a search found), in order and apart; none
    // to show the text plain again.
    void SetMarks(const QList<Mark> &marks);
    const QList<Mark> &Marks() const { return m_marks; }

    // The menu of the right mouse button: copy the selection, select the whole text. The
    // caller owns it.
    QMenu *CreateContextMenu();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    QString m_text;
    QList<Mark> m_marks;
};
