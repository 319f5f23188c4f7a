// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/FilePath.h"
#include "toolkit/Zoom.h"

#include <QPlainTextEdit>

class QKeyEvent;
class QMimeData;

// A text box with a vertical scroll bar whose lines wrap at its width. Read-only unless told
// otherwise: the user can scroll, select and copy, but not change the text. Made editable, it
// takes what the user types and pastes as plain text, up to a length when it is given one, and
// Tab leaves it for the next control as it leaves any field. At a new zoom it keeps the text
// that stood at its top there.
class TMemo : public QPlainTextEdit, public Zoomable {
public:
    explicit TMemo(QWidget *parent);

    // A font of its own, in place of the window's.
    void SetFontHeight(int pixelHeight);

    // Whether the user may change the text; read-only at first.
    void SetReadOnly(bool on);
    // The most characters typing and pasting bring the text to (0: no bound): what would go
    // beyond it is not taken, a paste cut to the room left. SetText shows a text whole.
    void SetMaxLength(int characters);

    // Replaces the whole text with the file's (TextFile::readMemoText) and shows it from its
    // first line.
    void LoadFromFile(const FilePath &path);
    void SetText(const QString &text);
    // The text with every line end written as CR LF.
    QString Text() const;

    // The position in the text of the first character in view.
    int TopPosition() const;
    // Scrolls so that the line holding `position` is the first in view.
    void ScrollToPosition(int position);

    void ZoomChanging() override { m_top = TopPosition(); }
    void ZoomChanged() override { ScrollToPosition(m_top); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Paints the scroll bar in strips, as it looks at rest; false when the mouse is on it or
    // the screen's pixels do not divide into whole strips, for Qt's own paint.
    bool paintScrollBarInStrips(const QRect &area);
    // How many more characters the text may take in place of the selection; -1 for no bound.
    int room() const;

    int m_top = 0;
    int m_maxLength = 0;
};
