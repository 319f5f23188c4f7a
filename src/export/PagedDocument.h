// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QPageLayout>
#include <QTextFormat>

class QPagedPaintDevice;
class QTextDocument;

// A document laid out on the pages of a paged device, a PDF file or a printer, as the program
// prints: the text 2 cm inside the device's printable area, each page's number at the right
// under it. A paragraph shorter than a page is never parted by a page's foot, and a block
// whose format holds KeepWithNext true (a heading) is kept on the page of the next block's
// first line: it never stands alone at the foot of a page.
class PagedDocument {
public:
    static constexpr int KeepWithNext = QTextFormat::UserProperty + 1;

    // The page the program prints on unless the user chooses another: A4, upright, with the
    // room a printer needs at its edges.
    static QPageLayout pageLayout();
    // Paints `document` on `device`'s pages, at its page size and margins as they are set;
    // the caller's document keeps its own width.
    static void paint(QPagedPaintDevice &device, const QTextDocument &document);
};
