// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QTextFormat>

class QTextDocument;

// A document saved as a PDF file where the user asked. The whole file is made in memory and
// written through UserFiles::write: under a temporary name beside its place, which it takes
// only once every byte is on the disk, so a write that fails leaves no half file and any
// earlier file of that name as it was. Only a regular file, a link to one or a new file is
// written: a device, a FIFO, a folder or a link to one is refused and left as it is.
//
// Its pages are A4, the text 2 cm inside the printable area, each page's number at the right
// under it. A paragraph shorter than a page is never parted by a page's foot, and a block
// whose format holds KeepWithNext true (a heading) is kept on the page of the next block's
// first line: it never stands alone at the foot of a page.
class PdfFile {
public:
    static constexpr int KeepWithNext = QTextFormat::UserProperty + 1;

    // Raises an error that says, in the user's words, what kept the file from being written.
    static void Write(const QString &path, const QTextDocument &document, const QString &title);
};
