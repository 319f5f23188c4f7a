// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "reading/PlainText.h"

#include "reading/Reading.h"

#include <QStringList>

QString PlainText::of(const Reading &reading)
{
    QStringList blocks;
    if (!reading.title.isEmpty()) {
        blocks << reading.title;
    }
    for (const Reading::Section &section : reading.sections) {
        QStringList lines;
        if (!section.heading.isEmpty()) {
            lines << section.heading;
        }
        for (const Reading::Line &line : section.lines) {
            lines << line.text;
        }
        if (!lines.isEmpty()) {
            blocks << lines.join(u'\n');
        }
    }
    return blocks.join(QStringLiteral("\n\n"));
}
