// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TListBox.h"

#include "toolkit/ControlFont.h"
#include "toolkit/Zoom.h"

#include <QAbstractListModel>
#include <QCache>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <memory>

// The list's headings and entries: those made on demand first, when there are any, then those
// added one by one. Entries made on demand are kept while they are likely to be asked for
// again: a paint asks for each entry in view several times over.
class TListBoxModel : public QAbstractListModel {
public:
    struct Row {
        bool heading = false;
        TListBox::Entry entry;
    };

    explicit TListBoxModel(QObject *parent) : QAbstractListModel(parent) {}

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : count();
    }
    int count() const { return m_made + int(m_rows.size()); }

    bool isHeading(int row) const
    {
        return row >= m_made && row < count() && m_rows.at(row - m_made).heading;
    }
    bool hasHeadings() const { return m_headings > 0; }

    // The entry at `row`; an empty one out of range.
    const TListBox::Entry &entry(int row) const
    {
        static const TListBox::Entry none;
        if (row < 0 || row >= count()) {
            return none;
        }
        if (row >= m_made) {
            return m_rows.at(row - m_made).entry;
        }
        if (const TListBox::Entry *kept = m_kept.object(row)) {
            return *kept;
        }
        auto *made = new TListBox::Entry(m_make(row));
        m_kept.insert(row, made);
        return *made;
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid()) {
            return {};
        }
        const int row = index.row();
        switch (role) {
        case Qt::DisplayRole:
            return entry(row).title;
        case Qt::AccessibleTextRole: {
            const TListBox::Entry &at = entry(row);
            return isHeading(row) ? at.title : QStringLiteral("%1: %2").arg(at.title, at.text);
        }
        default:
            return {};
        }
    }

    Qt::ItemFlags flags(const QModelIndex &index) const override
    {
        if (!index.isValid()) {
            return Qt::NoItemFlags;
        }
        // A heading is read, never picked.
        return isHeading(index.row()) ? Qt::ItemIsEnabled
                                      : Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    }

    void beginUpdate()
    {
        if (m_updating++ == 0) {
            beginResetModel();
        }
    }
    void endUpdate()
    {
        if (m_updating > 0 && --m_updating == 0) {
            endResetModel();
        }
    }

    void clear()
    {
        beginUpdate();
        m_made = 0;
        m_make = nullptr;
        m_kept.clear();
        m_rows.clear();
        m_headings = 0;
        endUpdate();
    }

    void add(Row row)
    {
        const bool told = m_updating == 0;
        if (told) {
            beginInsertRows(QModelIndex(), count(), count());
        }
        m_headings += row.heading ? 1 : 0;
        m_rows.append(std::move(row));
        if (told) {
            endInsertRows();
        }
    }

    void make(int count, std::function<TListBox::Entry(int)> make)
    {
        beginUpdate();
        clear();
        m_made = std::max(0, count);
        m_make = std::move(make);
        endUpdate();
    }

private:
    // About a few screenfuls of entries at the largest zoom.
    static constexpr int kKept = 400;

    int m_made = 0;
    std::function<TListBox::Entry(int)> m_make;
    mutable QCache<int, TListBox::Entry> m_kept{kKept};
    QList<Row> m_rows;
    int m_headings = 0;
    int m_updating = 0;
};

namespace {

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

} // namespace

QString TListBox::Shortened(const QString &text, qsizetype cut)
{
    QString kept = text.left(cut).trimmed();
    while (!kept.isEmpty() && QStringView(u".,:;").contains(kept.back())) {
        kept.chop(1);
    }
    return kept.trimmed() + u'…';
}

namespace {

// Draws headings and entries, each entry's title over its text, the marks stressed. Every
// entry is one line of title and two of text high, so that the list measures a thousand
// entries without laying out their texts; only the entries in view are laid out, to paint.
class EntryDelegate : public QStyledItemDelegate {
public:
    EntryDelegate(TListBox *list, const TListBoxModel *model)
        : QStyledItemDelegate(list), m_list(list), m_model(model)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        const qreal padY = Zoom::scaled(m_list, kPaddingY);
        const qreal titleHeight = QFontMetricsF(boldFont()).height();
        qreal height = 0;
        if (m_model->isHeading(index.row())) {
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
        Laid laid = layOutEntry(index.row(), option.rect.width(), selected ? ink : QColor());
        painter->save();
        painter->setClipRect(option.rect);
        painter->setPen(m_model->isHeading(index.row()) ? QColor(ControlColor::Maroon) : ink);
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
    Laid layOutEntry(int row, int width, const QColor &selectedInk = {}) const
    {
        const qreal padX = Zoom::scaled(m_list, kPaddingX);
        const qreal padY = Zoom::scaled(m_list, kPaddingY);
        const qreal lineWidth = std::max<qreal>(1, width - 2 * padX);
        Laid laid;
        const bool heading = m_model->isHeading(row);
        // A copy: making another entry may let this one go from the model's keeping.
        const TListBox::Entry entry = m_model->entry(row);
        const qreal top = heading ? Zoom::scaled(m_list, kHeadingTop) : padY;
        laid.title = std::make_unique<QTextLayout>(entry.title, boldFont(), m_list->viewport());
        laid.titleAt = {padX, top};
        layOut(*laid.title, lineWidth, 1);
        QString text = entry.text;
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
        for (const TListBox::Mark &mark : entry.marks) {
            formats.append({mark.start, mark.length, stressed});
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
            text = TListBox::Shortened(text, cut);
            laid.text = std::make_unique<QTextLayout>(text, m_list->font(), m_list->viewport());
            laid.text->setFormats(formats);
            // Should the ellipsis push the last word over, the clip cuts the line.
            layOut(*laid.text, lineWidth, kTextLines);
        }
        return laid;
    }

    TListBox *m_list;
    const TListBoxModel *m_model;
};

} // namespace

TListBox::TListBox(QWidget *parent) : QListView(parent), m_model(new TListBoxModel(this))
{
    Zoom::setDesignFont(this, ControlFont::font(13));
    setModel(m_model);
    setItemDelegate(new EntryDelegate(this, m_model));
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Entries are as wide as the list and wrap their lines; the bar stays, so that showing it
    // never changes the width they were measured at.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setResizeMode(QListView::Adjust);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    sizesChanged();
}

TListBox::~TListBox() = default;

void TListBox::sizesChanged()
{
    // Every entry is as high as the others; a heading is lower.
    const bool uniform = !m_model->hasHeadings();
    if (uniformItemSizes() != uniform) {
        setUniformItemSizes(uniform);
    }
}

void TListBox::Clear()
{
    m_model->clear();
    sizesChanged();
}

void TListBox::BeginUpdate()
{
    m_model->beginUpdate();
}

void TListBox::EndUpdate()
{
    // Told before the view lays the rows out again.
    sizesChanged();
    m_model->endUpdate();
}

void TListBox::AddHeading(const QString &caption)
{
    m_model->add({true, {caption, {}, {}}});
    sizesChanged();
}

void TListBox::AddItem(const QString &title, const QString &text, const QList<Mark> &marks)
{
    m_model->add({false, {title, text, marks}});
}

void TListBox::SetEntries(int count, std::function<Entry(int row)> entry)
{
    m_model->beginUpdate();
    m_model->make(count, std::move(entry));
    sizesChanged();
    m_model->endUpdate();
}

int TListBox::Count() const
{
    return m_model->count();
}

bool TListBox::IsHeading(int index) const
{
    return m_model->isHeading(index);
}

QString TListBox::Title(int index) const
{
    return m_model->entry(index).title;
}

QString TListBox::ItemText(int index) const
{
    return m_model->entry(index).text;
}

QList<TListBox::Mark> TListBox::Marks(int index) const
{
    return m_model->entry(index).marks;
}

QRect TListBox::ItemRect(int index) const
{
    return visualRect(m_model->index(index, 0));
}

int TListBox::ItemIndex() const
{
    return currentIndex().row();
}

void TListBox::SetItemIndex(int index)
{
    selectionModel()->setCurrentIndex(m_model->index(index, 0),
                                      QItemSelectionModel::ClearAndSelect);
}

int TListBox::FirstItem() const
{
    return entryFrom(0, 1);
}

int TListBox::entryFrom(int from, int step) const
{
    for (int row = from; row >= 0 && row < Count(); row += step) {
        if (!IsHeading(row)) {
            return row;
        }
    }
    return -1;
}
QModelIndex TListBox::moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex to = QListView::moveCursor(cursorAction, modifiers);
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
    QListView::keyPressEvent(event);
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
    QListView::mousePressEvent(event);
}

void TListBox::mouseMoveEvent(QMouseEvent *event)
{
    if (headingAt(event->position().toPoint())) {
        event->accept();
        return;
    }
    QListView::mouseMoveEvent(event);
}

void TListBox::mouseDoubleClickEvent(QMouseEvent *event)
{
    const QModelIndex at = indexAt(event->position().toPoint());
    QListView::mouseDoubleClickEvent(event);
    if (at.isValid() && !IsHeading(at.row()) && at.row() == ItemIndex()) {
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
        QListView::currentChanged(current, previous);
    } else {
        QAbstractItemView::currentChanged(current, previous);
    }
    // The heading of the first entry of a group comes into view with it.
    if (current.isValid() && current.row() > 0 && IsHeading(current.row() - 1)) {
        scrollTo(model()->index(current.row() - 1, 0));
        scrollTo(current);
    }
    if (current.row() != previous.row()) {
        TApplication::Raise(OnChange, this);
    }
}
