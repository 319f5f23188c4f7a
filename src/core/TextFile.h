// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/FilePath.h"
#include "core/TextCapacity.h"

#include <QString>
#include <QStringList>

// How the program reads its text files: whole, as single-byte Windows-1251, with no
// conversion of content. A NUL byte ends the text; nothing is trimmed and a byte-order
// mark is an ordinary character.
namespace TextFile {

// Reads and decodes a file; a file longer than the capacity's bytes is refused with
// `tooLarge` before it is read, and a text beyond its other bounds once it is decoded.
QString read(const FilePath &path, const TextCapacity &capacity, const QString &tooLarge);

// The most a text box takes from a file. The dearest text within it — one paragraph of dashes
// in runs of 64 and as many control characters as it may hold — takes about 60 ms to lay out
// and paint on a 2-core machine; the shipped texts are at most 14 KB, 94 lines and runs of 19
// characters, with no control character.
inline constexpr TextCapacity kMemoCapacity{64 * 1024, 4096, 64 * 1024, 1024, 256};
// The most a list takes from a file: 256 entries of at most 128 characters. Opening the list
// measures every entry, which at this bound takes about 25 ms on a 2-core machine. The card
// list has 36 entries of at most 12 characters.
inline constexpr TextCapacity kListCapacity{32 * 1024, 256, 128, 128, 256};

// A text as a text box takes it (the introduction, a description), refused beyond
// kMemoCapacity with "Text exceeds memo capacity".
QString readMemoText(const FilePath &path);
// The entries of a list read from a file, refused beyond kListCapacity with "Text exceeds
// list capacity".
QStringList readListEntries(const FilePath &path);

QString decode(const QByteArray &bytes);

// Lines end at CR LF, CR or LF; an empty line is a line, and a line break at the very
// end adds none.
QStringList splitLines(const QString &text);

// The same text with every line end written as LF.
QString unifyLineEnds(const QString &text);

} // namespace TextFile
