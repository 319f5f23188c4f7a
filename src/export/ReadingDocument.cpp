// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "export/ReadingDocument.h"

#include "deck/CardNames.h"
#include "deck/Spread.h"
#include "export/PagedDocument.h"
#include "reading/PlainText.h"
#include "reading/Reading.h"

#include <QFont>
#include <QImage>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QUrl>

namespace {

// A table of more rows than this is given its page, and its reading the pages after it.
constexpr int kRowsOnThePage = 3;

} // namespace

std::unique_ptr<QTextDocument> ReadingDocument::build(const Reading &reading, const Spread &spread,
                                                      const QList<QImage> &pictures,
                                                      const QFont &font)
{
    auto document = std::make_unique<QTextDocument>();
    // A printed page measures type in points: a font sized in pixels would shrink to the
    // printer's pixels.
    QFont points = font;
    points.setPointSizeF(10.5);
    document->setDefaultFont(points);
    QTextCursor cursor(document.get());
    // The question, a little larger, and the time head the page, each a line of its own above
    // the title.
    QTextBlockFormat headingLine;
    headingLine.setAlignment(Qt::AlignHCenter);
    QTextCharFormat question;
    question.setFontPointSize(12);
    const QStringList heading = PlainText::heading(reading);
    for (qsizetype i = 0; i < heading.size(); ++i) {
        cursor.setBlockFormat(headingLine);
        const bool asked = i == 0 && !reading.question.isEmpty();
        cursor.insertText(heading.at(i), asked ? question : QTextCharFormat());
        cursor.insertBlock();
    }
    QTextCharFormat title;
    title.setFontPointSize(15);
    title.setFontWeight(QFont::Bold);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    centred.setBottomMargin(8);
    if (!heading.isEmpty()) {
        centred.setTopMargin(8);
    }
    cursor.setBlockFormat(centred);
    cursor.insertText(reading.title, title);

    const Layout &layout = spread.layout();
    // Nine in a row must fit the width of a printed page; fewer are shown larger.
    const QSize size = layout.columns() > 5 ? QSize(64, 83) : QSize(96, 125);
    QTextTableFormat format;
    format.setBorder(0);
    format.setCellPadding(4);
    format.setAlignment(Qt::AlignHCenter);
    // A reading of no places (a card, a pair, a combination) has no table.
    if (layout.places() > 0) {
        QTextTable *table = cursor.insertTable(layout.rows(), layout.columns(), format);
        QTextCharFormat caption;
        caption.setFontPointSize(8);
        for (int place = 0; place < layout.places(); ++place) {
            const Layout::Cell at = layout.cell(place);
            QTextCursor cell = table->cellAt(at.row, at.column).firstCursorPosition();
            QTextBlockFormat middle;
            middle.setAlignment(Qt::AlignHCenter);
            cell.setBlockFormat(middle);
            const QImage picture = pictures.value(place);
            if (!picture.isNull()) {
                const QUrl url(QStringLiteral("place%1").arg(place + 1));
                document->addResource(QTextDocument::ImageResource, url, picture);
                QTextImageFormat image;
                image.setName(url.toString());
                image.setWidth(size.width());
                image.setHeight(size.height());
                cell.insertImage(image);
                cell.insertBlock(middle);
            }
            QString text = QStringLiteral("Место %1").arg(place + 1);
            if (place < spread.cards().size()) {
                text += QChar::LineSeparator + cardName(spread.cards().at(place));
            }
            cell.insertText(text, caption);
        }
    }

    cursor.movePosition(QTextCursor::End);
    QTextBlockFormat paragraph;
    paragraph.setTopMargin(3);
    // A section stands apart from the one above it.
    QTextBlockFormat opening;
    opening.setTopMargin(12);
    opening.setPageBreakPolicy(QTextFormat::PageBreak_Auto);
    // The whole deck's table fills the first page: its reading begins on the next.
    QTextBlockFormat firstOpening = opening;
    if (layout.rows() > kRowsOnThePage) {
        firstOpening.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    }
    bool firstSection = true;
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    for (const Reading::Section &section : reading.sections) {
        bool first = true;
        const auto add = [&](const QString &text, const QTextCharFormat &format, bool heading) {
            QTextBlockFormat block = first ? (firstSection ? firstOpening : opening) : paragraph;
            // A heading goes to the next page with its section rather than end a page.
            if (heading && !section.lines.isEmpty()) {
                block.setProperty(PagedDocument::KeepWithNext, true);
            }
            cursor.insertBlock(block);
            cursor.insertText(text, format);
            first = false;
            firstSection = false;
        };
        if (!section.heading.isEmpty()) {
            add(section.heading, bold, true);
        }
        for (const Reading::Line &line : section.lines) {
            add(line.text, QTextCharFormat(), false);
        }
    }
    return document;
}
