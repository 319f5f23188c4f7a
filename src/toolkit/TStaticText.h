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
    void SetText(const QString &text);
    QString Text() const { return text(); }

    // The menu of the right mouse button: copy the selection, select the whole text. The
    // caller owns it.
    QMenu *CreateContextMenu();

protected:
    void contextMenuEvent(QContextMenuEvent *event) override;
};
