// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "export/PagedDocument.h"

#include <QString>

class QTextDocument;

// A document saved as a PDF file where the user asked. The whole file is made in memory and
// written through UserFiles::write: under a temporary name beside its place, which it takes
// only once every byte is on the disk, so a write that fails leaves no half file and any
// earlier file of that name as it was. Only a regular file, a link to one or a new file is
// written: a device, a FIFO, a folder or a link to one is refused and left as it is.
//
// Its pages are A4, laid out as the printer's are (PagedDocument).
class PdfFile {
public:
    static constexpr int KeepWithNext = PagedDocument::KeepWithNext;

    // Raises an error that says, in the user's words, what kept the file from being written.
    static void Write(const QString &path, const QTextDocument &document, const QString &title);
};
