// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QList>

#include <memory>

class QFont;
class QImage;
class QTextDocument;
class Spread;
struct Reading;

// A spread's reading as a document to print or save: the lines that head it (its question, when
// it was made; see PlainText::heading) centred above the reading's title when it has any, the
// places as a table laid out as the layout's grid, each with its picture and its caption (no
// table for a layout of no places: a card's, a pair's or a combination's reading), then the
// sections, each heading in bold above its lines and kept on their page
// (PagedDocument::KeepWithNext). The big tableau's table of four or five rows has the first page
// to itself, and its reading begins on the second.
class ReadingDocument {
public:
    // `pictures` holds the picture of each place, place 1 first; a place whose picture is null
    // or missing has its caption only. The document is lettered in `font`'s family at its own
    // sizes, in points.
    static std::unique_ptr<QTextDocument> build(const Reading &reading, const Spread &spread,
                                                const QList<QImage> &pictures, const QFont &font);
};
