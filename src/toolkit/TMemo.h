// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/FilePath.h"
#include "toolkit/Zoom.h"

#include <QPlainTextEdit>

// A read-only text box with a vertical scroll bar whose lines wrap at its width. The
// user can scroll, select and copy, but not change the text. At a new zoom it keeps the text
// that stood at its top there.
class TMemo : public QPlainTextEdit, public Zoomable {
public:
    explicit TMemo(QWidget *parent);

    // A font of its own, in place of the window's.
    void SetFontHeight(int pixelHeight);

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

private:
    int m_top = 0;
};
