// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QFrame>
#include <QList>
#include <QString>

class QColor;
class QPainter;

// A chart of bars, to be looked at rather than read: a row for each bar, its name, then the bar,
// as long against the chart's width as its value against the largest, then the value. It is
// drawn in the window's colours (the bars in the selection's deep blue on the fields' white),
// at the window's zoom and on whole pixels, so that it stays sharp. Rows that do not fit its
// height are counted in a last line. As columns, for a run of days, each bar stands up from the
// bottom, side by side from the left, as tall as its value against the largest, its value above
// it and its name below it where they fit. Assistive technology hears it as a table of two
// columns, the name and the value, with a row for every bar, whether drawn or not, and as a
// text that lists them all; a chart without bars reads its empty text.
class TBarChart : public QFrame {
public:
    struct Bar {
        QString name;
        int value = 0;
        bool operator==(const Bar &) const = default;
    };

    explicit TBarChart(QWidget *parent);

    // Replaces the bars, in the order they are drawn, and tells assistive technology.
    void SetBars(const QList<Bar> &bars);
    const QList<Bar> &Bars() const { return m_bars; }

    // The titles of the two columns, for assistive technology.
    void SetColumnTitles(const QString &name, const QString &value);
    QString ColumnTitle(int column) const;

    // What the chart says while it has no bars.
    void SetEmptyText(const QString &text);
    const QString &EmptyText() const { return m_emptyText; }
    // What the last line says when `hidden` rows do not fit ("и ещё %1"): %1 is their number.
    void SetMoreText(const QString &text);

    // Bars as columns standing side by side rather than as rows; rows until it is turned on.
    void SetColumns(bool on);
    bool Columns() const { return m_columns; }

    // How many bars are drawn: every bar, or as many rows as fit above the last line, or as
    // many columns as fit the width at two pixels each.
    int ShownBars() const;
    // Where a row is drawn, its name, bar and value, and where its bar is, in the chart; empty
    // for a row not drawn. A column's row is its strip from the top to the bottom.
    QRect RowRect(int row) const;
    QRect BarRect(int row) const;
    // Where a bar's name is drawn; empty for a name not drawn. Under columns, names are drawn
    // only where they keep clear of one another: the first, the last and every so many between.
    QRect NameRect(int row) const;
    // Every bar as text, "name: value", one after the other; the empty text without bars.
    QString Summary() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Geometry {
        int rowHeight = 0;
        int rows = 0;      // rows drawn
        bool more = false; // a last line counts the rest
        int nameWidth = 0;
        int valueWidth = 0;
        QRect area;
        // Columns only.
        int slot = 0;        // the width each column has, the room beside it included
        int gap = 0;         // the room between two columns
        int left = 0;        // where the first column's strip begins
        int baseline = 0;    // the row of pixels below the columns
        int ceiling = 0;     // the highest a column reaches
        int largest = 1;     // the value that reaches the ceiling
        bool values = false; // the values are drawn above the columns
        QList<QRect> names;  // each column's name, empty where it is not drawn
    };
    Geometry geometry() const;
    Geometry columnGeometry() const;
    QList<QRect> columnNames(const Geometry &g) const;
    static QRect columnRect(const Geometry &g, int column);
    QRect columnBar(const Geometry &g, int column) const;
    void paintColumns(QPainter &painter, const Geometry &g, const QColor &bars);
    void announce();

    QList<Bar> m_bars;
    QString m_nameTitle;
    QString m_valueTitle;
    QString m_emptyText;
    QString m_moreText;
    bool m_columns = false;
};
