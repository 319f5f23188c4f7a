// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TListBox.h"

#include "toolkit/ControlFont.h"
#include "toolkit/Zoom.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextLayout>

namespace {

constexpr int kHeadingRole = Qt::UserRole;
constexpr int kTextRole = Qt::UserRole + 1;
constexpr int kMarksRole = Qt::UserRole + 2;

// The room around an entry's lines, in design pixels.
constexpr int kPaddingX = 6;
constexpr int kPaddingY = 3;
constexpr int kHeadingTop = 6;

// An entry's text shows at most this many lines; a search passage is cut to fit two.
constexpr int kTextLines = 2;

// Lays a text out in lines no wider than `width`, at most `maxLines` of them; returns whether
// the text needs more.
bool layOut(QTextLayout &layout, qreal width, int maxLines)
{
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.setCacheEnabled(true);
    layout.beginLayout();
    qreal y = 0;
    int lines = 0;
    bool more = false;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        if (lines == maxLines) {
            more = true;
            break;
        }
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height();
        ++lines;
    }
    layout.endLayout();
    return more;
}

// Draws headings and entries, each entry's title over its text, the marks stressed. Every
// entry is one line of title and two of text high, so that the list measures a thousand
// entries without laying out their texts; only the entries in view are laid out, to paint.
class EntryDelegate : public QStyledItemDelegate {
public:
    explicit EntryDelegate(TListBox *list) : QStyledItemDelegate(list), m_list(list) {}

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const qreal padY = Zoom::scaled(m_list, kPaddingY);
        const qreal titleHeight = QFontMetricsF(boldFont()).height();
        qreal height = 0;
        if (index.data(kHeadingRole).toBool()) {
            height = Zoom::scaled(m_list, kHeadingTop) + titleHeight + padY;
        } else {
            height =
                padY + titleHeight + kTextLines * QFontMetricsF(m_list->font()).height() + padY;
        }
        return {m_list->viewport()->width(), int(std::ceil(height))};
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override
    {
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.text.clear();
        background.features &= ~QStyleOptionViewItem::HasDisplay;
        const QWidget *widget = option.widget;
        widget->style()->drawPrimitive(QStyle::PE_PanelItemViewItem, &background, painter, widget);

        const bool selected = option.state & QStyle::State_Selected;
        const QPalette::ColorGroup group =
            option.state & QStyle::State_Active ? QPalette::Active : QPalette::Inactive;
        const QColor ink =
            option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
        Laid laid = layOutEntry(index, option.rect.width(), selected ? ink : QColor());
        painter->save();
        painter->setClipRect(option.rect);
        painter->setPen(index.data(kHeadingRole).toBool() ? QColor(ControlColor::Maroon) : ink);
        laid.title->draw(painter, option.rect.topLeft() + laid.titleAt);
        painter->setPen(ink);
        if (laid.text) {
            laid.text->draw(painter, option.rect.topLeft() + laid.textAt);
        }
        painter->restore();
    }

private:
    struct Laid {
        std::unique_ptr<QTextLayout> title;
        std::unique_ptr<QTextLayout> text;
        QPointF titleAt;
        QPointF textAt;
    };

    QFont boldFont() const
    {
        QFont bold = m_list->font();
        bold.setBold(true);
        return bold;
    }

    // The entry's lines at the list's font and zoom. On a selected entry the marks take the
    // text's own colour `selectedInk` and are underlined, the highlight being the background.
    Laid layOutEntry(const QModelIndex &index, int width, const QColor &selectedInk = {}) const
    {
        const qreal padX = Zoom::scaled(m_list, kPaddingX);
        const qreal padY = Zoom::scaled(m_list, kPaddingY);
        const qreal lineWidth = std::max<qreal>(1, width - 2 * padX);
        Laid laid;
        const bool heading = index.data(kHeadingRole).toBool();
        const qreal top = heading ? Zoom::scaled(m_list, kHeadingTop) : padY;
        laid.title = std::make_unique<QTextLayout>(index.data(Qt::DisplayRole).toString(),
                                                   boldFont(), m_list->viewport());
        laid.titleAt = {padX, top};
        layOut(*laid.title, lineWidth, 1);
        QString text = index.data(kTextRole).toString();
        if (heading || text.isEmpty()) {
            return laid;
        }
        QTextCharFormat stressed;
        stressed.setFontWeight(QFont::Bold);
        if (selectedInk.isValid()) {
            stressed.setForeground(selectedInk);
            stressed.setFontUnderline(true);
        } else {
            stressed.setForeground(m_list->palette().color(QPalette::Active, QPalette::Highlight));
        }
        QList<QTextLayout::FormatRange> formats;
        for (const QVariant &mark : index.data(kMarksRole).toList()) {
            const QPoint span = mark.toPoint();
            formats.append({span.x(), span.y(), stressed});
        }
        laid.textAt = {padX, top + laid.title->boundingRect().height()};
        laid.text = std::make_unique<QTextLayout>(text, m_list->font(), m_list->viewport());
        laid.text->setFormats(formats);
        if (layOut(*laid.text, lineWidth, kTextLines)) {
            // Too long for its lines: cut after the last whole word that fits, with «…».
            const QTextLine last = laid.text->lineAt(kTextLines - 1);
            qsizetype cut = last.textStart() + last.textLength();
            const qsizetype space = text.lastIndexOf(u' ', cut - 2);
            if (space > last.textStart()) {
                cut = space;
            }
            text = text.left(cut).trimmed() + u'…';
            laid.text = std::make_unique<QTextLayout>(text, m_list->font(), m_list->viewport());
            laid.text->setFormats(formats);
            // Should the ellipsis push the last word over, the clip cuts the line.
            layOut(*laid.text, lineWidth, kTextLines);
        }
        return laid;
    }

    TListBox *m_list;
};

} // namespace

TListBox::TListBox(QWidget *parent) : QListWidget(parent)
{
    Zoom::setDesignFont(this, ControlFont::font(13));
    setItemDelegate(new EntryDelegate(this));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Entries are as wide as the list and wrap their lines; the bar stays, so that showing it
    // never changes the width they were measured at.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setResizeMode(QListView::Adjust);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setUniformItemSizes(false);
}

void TListBox::Clear()
{
    clear();
}

void TListBox::AddHeading(const QString &caption)
{
    auto *item = new QListWidgetItem(caption, this);
    item->setData(kHeadingRole, true);
    // Read, never picked.
    item->setFlags(Qt::ItemIsEnabled);
}

void TListBox::AddItem(const QString &title, const QString &text, const QList<Mark> &marks)
{
    auto *item = new QListWidgetItem(title, this);
    item->setData(kTextRole, text);
    QVariantList spans;
    for (const Mark &mark : marks) {
        spans << QPoint(mark.start, mark.length);
    }
    item->setData(kMarksRole, spans);
    item->setData(Qt::AccessibleTextRole, QStringLiteral("%1: %2").arg(title, text));
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
}

bool TListBox::IsHeading(int index) const
{
    const QListWidgetItem *entry = item(index);
    return entry && entry->data(kHeadingRole).toBool();
}

QString TListBox::Title(int index) const
{
    const QListWidgetItem *entry = item(index);
    return entry ? entry->text() : QString();
}

QString TListBox::ItemText(int index) const
{
    const QListWidgetItem *entry = item(index);
    return entry ? entry->data(kTextRole).toString() : QString();
}

QList<TListBox::Mark> TListBox::Marks(int index) const
{
    QList<Mark> marks;
    if (const QListWidgetItem *entry = item(index)) {
        for (const QVariant &span : entry->data(kMarksRole).toList()) {
            marks.append({span.toPoint().x(), span.toPoint().y()});
        }
    }
    return marks;
}

void TListBox::SetItemIndex(int index)
{
    setCurrentRow(index);
}

int TListBox::FirstItem() const
{
    return entryFrom(0, 1);
}

int TListBox::entryFrom(int from, int step) const
{
    for (int row = from; row >= 0 && row < count(); row += step) {
        if (!IsHeading(row)) {
            return row;
        }
    }
    return -1;
}

QModelIndex TListBox::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex to = QListWidget::moveCursor(cursorAction, modifiers);
    if (!to.isValid() || !IsHeading(to.row())) {
        return to;
    }
    // A heading is passed over in the direction of the move, or, at the list's end, back.
    const bool down = cursorAction == MoveDown || cursorAction == MovePageDown ||
                      cursorAction == MoveHome || cursorAction == MoveNext ||
                      cursorAction == MoveRight;
    const int step = down ? 1 : -1;
    int row = entryFrom(to.row() + step, step);
    if (row < 0) {
        row = entryFrom(to.row() - step, -step);
    }
    return row < 0 ? currentIndex() : model()->index(row, 0);
}

void TListBox::keyPressEvent(QKeyEvent *event)
{
    if (TApplication::RaiseKeyDown(OnKeyDown, this, event)) {
        return;
    }
    QListWidget::keyPressEvent(event);
}

bool TListBox::headingAt(const QPoint &position) const
{
    const QModelIndex at = indexAt(position);
    return at.isValid() && IsHeading(at.row());
}

void TListBox::mousePressEvent(QMouseEvent *event)
{
    // A click on a heading takes the keyboard and leaves the current entry as it is.
    if (headingAt(event->position().toPoint())) {
        setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QListWidget::mousePressEvent(event);
}

void TListBox::mouseMoveEvent(QMouseEvent *event)
{
    if (headingAt(event->position().toPoint())) {
        event->accept();
        return;
    }
    QListWidget::mouseMoveEvent(event);
}

void TListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    QListWidget::mouseDoubleClickEvent(event);
    if (at.isValid() && !IsHeading(at.row()) && at.row() == currentRow()) {
        TApplication::Raise(OnDblClick, this);
    }
}

void TListBox::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    // A list view tells assistive technology of its new current entry as where the keyboard
    // now is. While the keyboard is elsewhere, in a field whose typing refills the list, that
    // would take a reader away from the field at every key: the entry is told only once the
    // list has the keyboard.
    if (hasFocus()) {
        QListWidget::currentChanged(current, previous);
    } else {
        QAbstractItemView::currentChanged(current, previous);
    }
    // The heading of the first entry of a group comes into view with it.
    if (current.isValid() && current.row() > 0 && IsHeading(current.row() - 1)) {
        scrollTo(model()->index(current.row() - 1, 0));
        scrollTo(current);
    }
}
