// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPlainTextEdit>

// A read-only text box with a vertical scroll bar whose lines wrap at its width. The
// user can scroll, select and copy, but not change the text.
class TMemo : public QPlainTextEdit {
public:
    // The largest text a memo holds, in bytes of its file.
    static constexpr qint64 Capacity = 1024 * 1024;

    explicit TMemo(QWidget *parent);

    // A font of its own, in place of the window's.
    void SetFontHeight(int pixelHeight);

    // Replaces the whole text with the file's and shows it from its first line.
    void LoadFromFile(const QString &path);
    void SetText(const QString &text);
    // The text with every line end written as CR LF.
    QString Text() const;
};
