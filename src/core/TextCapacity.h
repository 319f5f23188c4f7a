// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QStringView>
#include <QtGlobal>

// How much text a memo or a list takes from a file. What a text costs the window is its
// layout, and that grows with more than its bytes: a run of characters with no place to
// break a line is laid out again at each width tried, every line is a block of its own, and a
// control character, which no font draws, is looked for in every font there is.
// A text beyond any of the bounds is refused whole, before it reaches the control.
class TextCapacity {
public:
    constexpr TextCapacity(qint64 bytes, qsizetype lines, qsizetype lineLength, qsizetype run,
                           qsizetype controls)
        : m_bytes(bytes), m_lines(lines), m_lineLength(lineLength), m_run(run), m_controls(controls)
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
    // The most control characters other than the tab and the line ends.
    constexpr qsizetype Controls() const { return m_controls; }

    // Whether the decoded text is within the bounds of lines, line length, run and controls.
    bool admits(QStringView text) const;

private:
    qint64 m_bytes;
    qsizetype m_lines;
    qsizetype m_lineLength;
    qsizetype m_run;
    qsizetype m_controls;
};
