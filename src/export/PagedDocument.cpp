// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "export/PagedDocument.h"

#include <QAbstractTextDocumentLayout>
#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSet>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextTable>

#include <cmath>
#include <memory>
#include <utility>

namespace {

// The room between the page's printable edge and its text, as Qt gives a printed document,
// in centimetres; the page's number stands in the room below.
constexpr double kInnerMargin = 2.0;

// The page, from 0, where `y` of the laid out document falls.
int pageAt(double y, double pageHeight)
{
    return int(std::floor(y / pageHeight));
}

// The first block that should begin a page and does not, so that a page's foot parts no
// paragraph (one longer than a page excepted) and leaves no block marked to keep with the next
// alone, its next block's first line on a later page. An invalid block when there is none.
QTextBlock misplacedBlock(const QTextDocument &document)
{
    const QAbstractTextDocumentLayout *layout = document.documentLayout();
    const double height = document.pageSize().height();
    // The whole document laid out, not only its first blocks as the layout does at first.
    (void)document.pageCount();
    // Where a block's lines begin and end on the laid out document; empty for no lines.
    const auto linesOf = [&](const QTextBlock &block) -> std::pair<double, double> {
        const QTextLayout *lines = block.layout();
        if (!lines || lines->lineCount() == 0) {
            return {0, 0};
        }
        const double top = layout->blockBoundingRect(block).top();
        const QTextLine last = lines->lineAt(lines->lineCount() - 1);
        return {top + lines->lineAt(0).y(), top + last.y() + last.height()};
    };
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        const QTextBlockFormat format = block.blockFormat();
        // A block that begins a page already, and the places of a table, laid out as the
        // table's rows are.
        if ((format.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) ||
            QTextCursor(block).currentTable()) {
            continue;
        }
        const auto [top, bottom] = linesOf(block);
        if (bottom <= top) {
            continue;
        }
        if (pageAt(top, height) != pageAt(bottom - 0.5, height) && bottom - top < height) {
            return block;
        }
        const QTextBlock next = block.next();
        if (format.boolProperty(PagedDocument::KeepWithNext) && next.isValid() && next.layout() &&
            next.layout()->lineCount() > 0) {
            const QTextLine first = next.layout()->lineAt(0);
            const double firstBottom = linesOf(next).first + first.height();
            if (pageAt(top, height) != pageAt(firstBottom - 0.5, height)) {
                return block;
            }
        }
    }
    return {};
}

} // namespace

void PagedDocument::paint(QPagedPaintDevice &device, const QTextDocument &document)
{
    // The pages are laid out on a copy of the document, in the writer's own units: the
    // caller's document keeps its own width.
    const std::unique_ptr<QTextDocument> pages(document.clone());
    pages->documentLayout()->setPaintDevice(&device);
    pages->setDocumentMargin(0);
    const int margin = int(std::lround(kInnerMargin / 2.54 * device.logicalDpiY()));
    const QRect body(margin, margin, device.width() - 2 * margin, device.height() - 2 * margin);
    pages->setPageSize(body.size());
    // A paragraph the foot of a page would part, or a heading it would leave alone, goes
    // over to the next page whole. (Qt draws the line above a page's top again, hidden by
    // the clip but there for anyone who copies the text: a paragraph on one page has none.)
    QSet<int> broken;
    for (QTextBlock misplaced = misplacedBlock(*pages); misplaced.isValid();
         misplaced = misplacedBlock(*pages)) {
        QTextBlockFormat format = misplaced.blockFormat();
        format.setPageBreakPolicy(format.pageBreakPolicy() | QTextFormat::PageBreak_AlwaysBefore);
        QTextCursor(misplaced).setBlockFormat(format);
        broken.insert(misplaced.blockNumber());
        // A heading that goes over takes along the paragraph sent over before it.
        const QTextBlock next = misplaced.next();
        if (format.boolProperty(PagedDocument::KeepWithNext) && broken.remove(next.blockNumber())) {
            QTextBlockFormat along = next.blockFormat();
            along.setPageBreakPolicy(along.pageBreakPolicy() &
                                     ~QTextFormat::PageBreak_AlwaysBefore);
            QTextCursor(next).setBlockFormat(along);
        }
    }

    QPainter painter(&device);
    const int count = pages->pageCount();
    for (int page = 0; page < count; ++page) {
        if (page > 0) {
            device.newPage();
        }
        painter.save();
        painter.translate(body.left(), body.top() - page * body.height());
        // Only the lines on the page are drawn: the first line of the next page begins
        // where this page ends, and would be drawn at its foot too.
        const QRectF view(0, page * body.height(), body.width(), body.height());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view.adjusted(0, 0, 0, -1);
        context.palette.setColor(QPalette::Text, Qt::black);
        pages->documentLayout()->draw(&painter, context);
        painter.restore();
        // The page's number at the right, in the middle of the room under the text.
        painter.setFont(pages->defaultFont());
        const QString number = QString::number(page + 1);
        painter.drawText(QRect(body.left(), body.bottom() + 1, body.width(), margin),
                         Qt::AlignRight | Qt::AlignVCenter, number);
    }
}

QPageLayout PagedDocument::pageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                       QPageLayout::Millimeter);
}
