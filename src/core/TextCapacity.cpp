// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "core/TextCapacity.h"

bool TextCapacity::admits(QStringView text) const
{
    qsizetype lines = 0;
    qsizetype line = 0;
    qsizetype run = 0;
    qsizetype controls = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t c = text[i].unicode();
        if (c == u'\r' || c == u'\n') {
            if (++lines > m_lines) {
                return false;
            }
            if (c == u'\r' && i + 1 < size && text[i + 1] == u'\n') {
                ++i;
            }
            line = 0;
            run = 0;
            continue;
        }
        if (++line > m_lineLength) {
            return false;
        }
        // Only a space or a tab is sure to let a line break: a no-break space, a hyphen or a
        // dash may or may not, so they count as part of the run.
        run = (c == u' ' || c == u'\t') ? 0 : run + 1;
        if (run > m_run) {
            return false;
        }
        const bool control = (c < u' ' && c != u'\t') || (c >= 0x7F && c <= 0x9F);
        if (control && ++controls > m_controls) {
            return false;
        }
    }
    // The last line needs no break of its own.
    return line == 0 || lines < m_lines;
}
