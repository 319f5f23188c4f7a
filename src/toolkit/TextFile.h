// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/FilePath.h"
#include "toolkit/TextCapacity.h"

#include <QString>
#include <QStringList>

// How the program reads its text files: whole, as single-byte Windows-1251, with no
// conversion of content. A NUL byte ends the text; nothing is trimmed and a byte-order
// mark is an ordinary character.
namespace TextFile {

// Reads and decodes a file; a file longer than the capacity's bytes is refused with
// `tooLarge` before it is read, and a text beyond its other bounds once it is decoded.
QString read(const FilePath &path, const TextCapacity &capacity, const QString &tooLarge);

QString decode(const QByteArray &bytes);

// Lines end at CR LF, CR or LF; an empty line is a line, and a line break at the very
// end adds none.
QStringList splitLines(const QString &text);

// The same text with every line end written as LF.
QString unifyLineEnds(const QString &text);

} // namespace TextFile
