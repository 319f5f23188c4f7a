// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/AccessibleFactory.h"

#include "toolkit/TBarChart.h"
#include "toolkit/TForm.h"
#include "toolkit/TImage.h"
#include "toolkit/TOverlayNote.h"
#include "toolkit/TStaticText.h"
#include "toolkit/TTabButtons.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>

namespace {

// A text that is read, not typed: its name is its text, so that a listener hears the meaning
// itself, and it offers the text to be read piece by piece like any text.
class StaticTextAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit StaticTextAccessible(TStaticText *text)
        : QAccessibleWidget(text, QAccessible::StaticText)
    {
    }

    // The text interface is a second base at its own address, so the cast must come before the
    // pointer turns into void *; a plain `this` would point at the wrong part.
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }

    // A name set on the widget itself goes before the text, and the base class gives it.
    QString text(QAccessible::Text t) const override
    {
        // A blank text is named by its caption instead.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty() &&
            !label()->Text().trimmed().isEmpty()) {
            return label()->Text();
        }
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = true;
        s.selectableText = true;
        return s;
    }

    // The text interface.
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        // There is one selection at most, numbered 0. The end is the position after its last
        // character: three characters selected from position 4 give 4 and 7. With no selection, or
        // another index, both stay 0.
        if (index == 0 && label()->hasSelectedText()) {
            *start = label()->selectionStart();
            *end = *start + int(label()->selectedText().size());
        }
    }
    int selectionCount() const override { return label()->hasSelectedText() ? 1 : 0; }
    // With a single selection to hold, adding one replaces the one before.
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { label()->setSelection(0, 0); }
    void setSelection(int, int start, int end) override
    {
        // Readers give a start and an end, the control takes a start and a length: 2 to 5 becomes
        // three characters from 2.
        label()->setSelection(start, end - start);
    }
    // The text has no caret, so the position stays 0 and a request to move it does nothing.
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // The end is not included: 2 to 5 reads the characters 2, 3 and 4. An end past the text gives
    // what there is.
    QString text(int start, int end) const override
    {
        return label()->Text().mid(start, end - start);
    }
    int characterCount() const override { return int(label()->Text().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint &) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    // The whole text is reported as one run without attributes, whatever position is asked about,
    // so that a reader can pass over it in one step.
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    // The cast holds because the constructor takes nothing but a TStaticText.
    TStaticText *label() const { return static_cast<TStaticText *>(widget()); }
};

// A picture: its name is what it shows ("Карта 3 — Корабль"), empty when it shows nothing. A
// picture that opens something when clicked can be focused and pressed.
class ImageAccessible : public QAccessibleWidget {
public:
    explicit ImageAccessible(TImage *image) : QAccessibleWidget(image, QAccessible::Graphic) {}

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        // The focus policy is what tells a picture that can be pressed from a plain one. The press
        // goes first in the list, before the base class's own actions.
        if (image()->focusPolicy() != Qt::NoFocus) {
            names.prepend(pressAction());
        }
        return names;
    }
    void doAction(const QString &name) override
    {
        // The press is carried out here as a click on the picture; other names go on to the base
        // class.
        if (name == pressAction()) {
            image()->Click();
            return;
        }
        QAccessibleWidget::doAction(name);
    }

private:
    TImage *image() const { return static_cast<TImage *>(widget()); }
};

// One tab of the row of tabs: named by its page's caption, selected while its page is in
// front, and pressed to bring the page to the front.
class TabAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    // A tab is no widget of its own, only a position in the bar. The bar is held weakly, as an
    // interface may be asked about after the bar is gone.
    TabAccessible(TTabButtons *bar, int index) : m_bar(bar), m_index(index) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::ActionInterface
                   ? static_cast<QAccessibleActionInterface *>(this)
                   : nullptr;
    }
    // False once the bar is destroyed or has too few tabs: tab 3 is invalid while the count is 3
    // and valid again when it reaches 4. The methods that read the bar check this first, since
    // m_bar may be null.
    bool isValid() const override { return m_bar && m_index < m_bar->count(); }
    // With no QObject behind it, Qt cannot find the tab by object; TabListAccessible::child()
    // registers it by hand for that reason.
    QObject *object() const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::PageTab; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        const bool current = m_bar->currentIndex() == m_index;
        s.focusable = true;
        s.selectable = true;
        s.selected = current;
        // The keyboard focus belongs to the bar, so the front tab stands for it. This must agree
        // with TabListAccessible::focusChild(), or readers would hear two different answers.
        s.focused = current && m_bar->hasFocus();
        s.invisible = !m_bar->isVisible();
        s.offscreen = !m_bar->isVisible();
        return s;
    }
    QRect rect() const override
    {
        if (!isValid() || !m_bar->isVisible()) {
            return {};
        }
        const QRect r = m_bar->tabRect(m_index);
        // The bar gives the tab's rectangle in its own coordinates and readers want the screen's;
        // only the corner needs mapping, the size stays.
        return {m_bar->mapToGlobal(r.topLeft()), r.size()};
    }
    QString text(QAccessible::Text t) const override
    {
        return isValid() && t == QAccessible::Name ? m_bar->tabText(m_index) : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessibleInterface *parent() const override
    {
        // Qt keeps one interface for each object, so this is the same pointer each time, and
        // indexOfChild() relies on that when it compares parents. It is null once the bar is gone.
        return QAccessible::queryAccessibleInterface(m_bar.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString &name) override
    {
        if (isValid() && name == pressAction()) {
            m_bar->setCurrentIndex(m_index);
        }
    }
    QStringList keyBindingsForAction(const QString &) const override { return {}; }

    int index() const { return m_index; }

private:
    QPointer<TTabButtons> m_bar;
    int m_index;
};

// The tab buttons: a tab list whose children are the tabs, the front page's tab selected.
class TabListAccessible : public QAccessibleWidget {
public:
    explicit TabListAccessible(TTabButtons *bar) : QAccessibleWidget(bar, QAccessible::PageTabList)
    {
    }
    // Registered interfaces without a QObject stay in Qt's cache until they are deleted by their
    // id, so the list has to remove the tabs it made.
    ~TabListAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(m_tabs)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    int childCount() const override { return bar()->count(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= bar()->count()) {
            return nullptr;
        }
        // An index not yet in the hash gives 0, which Qt does not use as an id. A tab made once is
        // found again here, so that a reader gets the same interface for the same index each time.
        if (const QAccessible::Id id = m_tabs.value(index)) {
            return QAccessible::accessibleInterface(id);
        }
        auto *tab = new TabAccessible(bar(), index);
        // Registering hands the tab to Qt's cache; only its id is kept here, for the next request
        // and for the destructor.
        m_tabs.insert(index, QAccessible::registerAccessibleInterface(tab));
        return tab;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        const auto *tab = dynamic_cast<const TabAccessible *>(child);
        // The tab knows its own index; comparing parents turns away a tab of another bar. A null
        // or foreign interface fails the cast and gives -1 as well.
        return tab && tab->parent() == this ? tab->index() : -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        // No check of the index is needed here: child() answers null for one out of range.
        return child(bar()->tabAt(bar()->mapFromGlobal(QPoint(x, y))));
    }
    QAccessibleInterface *focusChild() const override
    {
        return bar()->hasFocus() ? child(bar()->currentIndex()) : nullptr;
    }
    QString text(QAccessible::Text t) const override
    {
        // The list takes the front tab's caption as its name, so that a reader coming to the bar
        // says which page is open. With no front tab, the base class names it.
        if (t == QAccessible::Name && bar()->currentIndex() >= 0) {
            return bar()->tabText(bar()->currentIndex());
        }
        return QAccessibleWidget::text(t);
    }

private:
    TTabButtons *bar() const { return static_cast<TTabButtons *>(widget()); }

    // Tab index to interface id, filled by child(), which is const, hence mutable. An entry stays
    // when its tab goes, and serves again should the index come back.
    mutable QHash<int, QAccessible::Id> m_tabs;
};

// One cell of a chart's table: a bar's name or its value, or, in the row before the first, a
// column's title.
class ChartCellAccessible : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // Rows count the bars from 0; row -1 is the row of column titles.
    ChartCellAccessible(TBarChart *chart, int row, int column)
        : m_chart(chart), m_row(row), m_column(column)
    {
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        // A title is not offered as a table cell: its row, -1, is no row of the table.
        return type == QAccessible::TableCellInterface && m_row >= 0
                   ? static_cast<QAccessibleTableCellInterface *>(this)
                   : nullptr;
    }
    bool isValid() const override
    {
        // The row has no lower bound because -1 is the title row. The upper bound is read from the
        // chart each time, so a cell turns invalid when the bars become fewer.
        return m_chart && m_column >= 0 && m_column < 2 && m_row < m_chart->Bars().size();
    }
    QObject *object() const override { return nullptr; }
    QAccessible::Role role() const override
    {
        return m_row < 0 ? QAccessible::ColumnHeader : QAccessible::Cell;
    }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        if (!isValid()) {
            s.invalid = true;
            return s;
        }
        s.readOnly = true;
        s.invisible = !m_chart->isVisible();
        // A row the chart has no room to draw is still read.
        s.offscreen = s.invisible || (m_row >= 0 && m_row >= m_chart->ShownBars());
        return s;
    }
    QRect rect() const override
    {
        // A title gets no rectangle, and ChartAccessible::childAt() skips the titles accordingly.
        if (!isValid() || m_row < 0 || !m_chart->isVisible()) {
            return {};
        }
        const QRect row = m_chart->RowRect(m_row);
        if (row.isEmpty()) {
            return {};
        }
        QRect cell;
        if (m_chart->Columns()) {
            // A column's name is below its bar, its value the bar and what stands above it.
            const int split = m_chart->BarRect(m_row).bottom() + 1;
            // QRect takes both corners as inside it, so one part ends a pixel before the other
            // begins. With a row from y 0 to 99 and a bar whose bottom is 79, the split is 80: the
            // value has 0 to 79, the name 80 to 99.
            cell = m_column == 0 ? QRect(QPoint(row.left(), split), row.bottomRight())
                                 : QRect(row.topLeft(), QPoint(row.right(), split - 1));
        } else {
            // In a chart of lying bars the name is to the left of the bar: with the bar starting
            // at x 60, the name ends at 59 and the value takes the rest of the row from 60.
            const int split = m_chart->BarRect(m_row).left();
            cell = m_column == 0 ? QRect(row.topLeft(), QPoint(split - 1, row.bottom()))
                                 : QRect(QPoint(split, row.top()), row.bottomRight());
        }
        return {m_chart->mapToGlobal(cell.topLeft()), cell.size()};
    }
    QString text(QAccessible::Text t) const override
    {
        if (!isValid() || t != QAccessible::Name) {
            return {};
        }
        // Must come before the bars are read: -1 would be out of range for at().
        if (m_row < 0) {
            return m_chart->ColumnTitle(m_column);
        }
        const TBarChart::Bar &bar = m_chart->Bars().at(m_row);
        return m_column == 0 ? bar.name : QString::number(bar.value);
    }
    void setText(QAccessible::Text, const QString &) override {}
    QAccessibleInterface *parent() const override
    {
        return QAccessible::queryAccessibleInterface(m_chart.data());
    }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }

    // The table cell interface.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        QAccessibleInterface *table = parent();
        // The titles are the table's first children, so a column's number is also its title's
        // child index. Without a chart there is no table, and the list is empty.
        QAccessibleInterface *header = table ? table->child(m_column) : nullptr;
        return header ? QList<QAccessibleInterface *>{header} : QList<QAccessibleInterface *>{};
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_column; }
    int rowIndex() const override { return m_row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return parent(); }

private:
    // Weak, so that a cell outliving its chart reports itself invalid and does not touch it.
    QPointer<TBarChart> m_chart;
    int m_row;
    int m_column;
};

// A chart of bars: a table of two columns, a bar's name and its value, a row for each bar, its
// columns' titles as the first children; described by the whole chart as text.
class ChartAccessible : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit ChartAccessible(TBarChart *chart) : QAccessibleWidget(chart, QAccessible::Table) {}
    // The cells are in Qt's cache under their ids, as the tabs are, and are removed here with the
    // table.
    ~ChartAccessible() override
    {
        for (const QAccessible::Id id : std::as_const(m_cells)) {
            QAccessible::deleteAccessibleInterface(id);
        }
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface) {
            return static_cast<QAccessibleTableInterface *>(this);
        }
        return QAccessibleWidget::interface_cast(type);
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Description) {
            return chart()->Summary();
        }
        return QAccessibleWidget::text(t);
    }

    // The title row counts among the children but not in rowCount(): five bars make 12 children
    // and 5 rows.
    int childCount() const override { return kColumns * (rowCount() + 1); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount()) {
            return nullptr;
        }
        if (const QAccessible::Id id = m_cells.value(index)) {
            return QAccessible::accessibleInterface(id);
        }
        // Children run row by row, titles first: 0 and 1 are the titles (row -1), 2 and 3 the
        // first bar's name and value, and 5 gives row 5 / 2 - 1 = 1, column 1. cellAt() does the
        // reverse and must change along with this.
        auto *cell = new ChartCellAccessible(chart(), index / kColumns - 1, index % kColumns);
        m_cells.insert(index, QAccessible::registerAccessibleInterface(cell));
        return cell;
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        // Looks only among the cells already made, by pointer; an interface that is not one of
        // them gives -1, and so does a cell whose row is gone.
        for (auto it = m_cells.cbegin(); it != m_cells.cend(); ++it) {
            if (QAccessible::accessibleInterface(it.value()) == child) {
                return it.key() < childCount() ? it.key() : -1;
            }
        }
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QPoint at(x, y);
        // Starts after the titles, which have no place on the screen. Bars that are not drawn have
        // empty rectangles, which contain no point, so they are never the answer.
        for (int i = kColumns; i < childCount(); ++i) {
            if (child(i)->rect().contains(at)) {
                return child(i);
            }
        }
        return nullptr;
    }

    // The table interface.
    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        // The column has to be checked apart from the child index: column 2 of row 0 would give
        // child 4, the name in row 1. Row -1 is refused, so titles are reached through child()
        // alone.
        if (row < 0 || row >= rowCount() || column < 0 || column >= kColumns) {
            return nullptr;
        }
        return child((row + 1) * kColumns + column);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return chart()->ColumnTitle(column); }
    QString rowDescription(int) const override { return {}; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return kColumns; }
    int rowCount() const override { return int(chart()->Bars().size()); }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The cells read the chart as it is now: a cell past the last row stays, invalid, until
    // the rows come back.
    void modelChange(QAccessibleTableModelChangeEvent *) override {}

private:
    // ChartCellAccessible::isValid() and its reading of column 0 as the name and the other as the
    // value rest on this number too.
    static constexpr int kColumns = 2;

    TBarChart *chart() const { return static_cast<TBarChart *>(widget()); }

    // Child index to interface id. The key is a place in the table, not a bar: when the chart gets
    // other bars, the same cell reads whatever bar now stands in its row.
    mutable QHash<int, QAccessible::Id> m_cells;
};

// Makes the interface for a widget of the toolkit; the class name Qt passes is not used. The first
// type that fits wins, so a type derived from another one here would have to be tested before it.
// Qt takes over the interface returned.
QAccessibleInterface *factory(const QString &, QObject *object)
{
    // The toolkit's controls carry no meta-object of their own, so Qt knows them only by
    // their Qt base classes: they are told apart here by their own type.
    if (auto *text = dynamic_cast<TStaticText *>(object)) {
        return new StaticTextAccessible(text);
    }
    if (auto *image = dynamic_cast<TImage *>(object)) {
        return new ImageAccessible(image);
    }
    if (auto *tabs = dynamic_cast<TTabButtons *>(object)) {
        return new TabListAccessible(tabs);
    }
    if (auto *chart = dynamic_cast<TBarChart *>(object)) {
        return new ChartAccessible(chart);
    }
    // A note that comes and goes by itself, which readers announce as it shows.
    if (auto *note = dynamic_cast<TOverlayNote *>(object)) {
        // Qt's own widget interface is enough here; only the role is set.
        return new QAccessibleWidget(note, QAccessible::AlertMessage);
    }
    // A window of its own, as readers announce it when it comes to the front.
    if (auto *form = dynamic_cast<TForm *>(object)) {
        return new QAccessibleWidget(form, QAccessible::Window);
    }
    // Null lets Qt go on to its other factories and its own interfaces for standard widgets.
    return nullptr;
}

} // namespace

void AccessibleFactory::Install()
{
    // A static is initialised once, so further calls do not install the factory again. Qt caches
    // the interface it makes for a widget, so this has to run before a reader first asks about the
    // toolkit's controls.
    static const bool installed = [] {
        QAccessible::installFactory(factory);
        return true;
    }();
    (void)installed;
}
