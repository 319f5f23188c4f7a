// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringView>
#include <QtGlobal>

// How much text a memo or a list takes from a file. What a text costs the window is its
// layout, and that grows with more than its bytes: a run of characters with no place to
// break a line is laid out again at each width tried, and every line is a block of its own.
// A text beyond any of the bounds is refused whole, before it reaches the control.
class TextCapacity {
public:
    constexpr TextCapacity(qint64 bytes, qsizetype lines, qsizetype lineLength, qsizetype run)
        : m_bytes(bytes), m_lines(lines), m_lineLength(lineLength), m_run(run)
    {
    }

    // The most bytes of the file, checked before it is read.
    constexpr qint64 Bytes() const { return m_bytes; }
    // The most lines, counted as the lists count entries.
    constexpr qsizetype Lines() const { return m_lines; }
    // The most characters of one line.
    constexpr qsizetype LineLength() const { return m_lineLength; }
    // The most characters in a row with neither a space nor a tab among them.
    constexpr qsizetype Run() const { return m_run; }

    // Whether the decoded text is within the bounds of lines, line length and run.
    bool admits(QStringView text) const;

private:
    qint64 m_bytes;
    qsizetype m_lines;
    qsizetype m_lineLength;
    qsizetype m_run;
};
