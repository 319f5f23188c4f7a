// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/TApplication.h"

#include <QList>
#include <QListView>
#include <QString>

#include <functional>

class TListBoxModel;

// A list of entries in groups. A group opens with a heading, which can be neither picked nor
// reached with the keys: the arrow keys, PgUp, PgDn, Home and End pass over it. An entry
// shows a title and below it a text wrapped at the list's width in at most two lines (cut with
// «…» beyond them), in which marked spans stand out, bold and in the highlight colour;
// assistive technology reads it as "title: text", whole. Its letters and the room around its
// lines grow with the window's zoom.
//
// A long list is cheap: a list of entries without headings can be given as a count and a way
// to make each entry (`SetEntries`), which is asked only for the entries drawn, read by
// assistive technology or asked for through the getters; every entry is as high as the others,
// so that nothing is measured row by row.
class TListBox : public QListView {
public:
    // A span of characters of an entry's text.
    struct Mark {
        int start = 0;
        int length = 0;
    };
    // An entry as the list shows it.
    struct Entry {
        QString title;
        QString text;
        QList<Mark> marks;
    };

    explicit TListBox(QWidget *parent);
    ~TListBox() override;

    // Raised by a double click on an entry.
    TNotifyEvent OnDblClick;
    // Every key pressed in the list, before the list acts on it.
    TKeyEvent OnKeyDown;

    // Removes every heading and entry.
    void Clear();
    // Between the two, headings and entries are added, and the list cleared, with the view told
    // once, at the end, rather than at each.
    void BeginUpdate();
    void EndUpdate();
    void AddHeading(const QString &caption);
    void AddItem(const QString &title, const QString &text, const QList<Mark> &marks);
    // Shows `count` entries in place of what the list held, entry `row` made by `entry(row)`
    // when it is first needed (and again once it has been long out of view). `entry` must give
    // the same entry for a row until the list is cleared or given others.
    void SetEntries(int count, std::function<Entry(int row)> entry);

    int Count() const;
    bool IsHeading(int index) const;
    QString Title(int index) const;
    QString ItemText(int index) const;
    QList<Mark> Marks(int index) const;
    // Where an entry or heading is drawn, in the list's viewport; empty when out of range.
    QRect ItemRect(int index) const;

    // The position of the current entry; -1 for none.
    int ItemIndex() const;
    // Makes an entry current; raises nothing.
    void SetItemIndex(int index);
    // The first entry that is no heading; -1 when there is none.
    int FirstItem() const;

    // Raised when another entry becomes current, or none.
    TNotifyEvent OnChange;

    // The start of `text` before `cut`, with «…» in place of the rest: the punctuation that
    // ended the part kept (a full stop, a comma) gives way to the ellipsis, which says as much.
    static QString Shortened(const QString &text, qsizetype cut);

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyboardSearch(const QString &) override {}
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void currentChanged(const QModelIndex &current, const QModelIndex &previous) override;

private:
    bool headingAt(const QPoint &position) const;
    // The nearest entry from `from` on in `step`'s direction; -1 when there is none.
    int entryFrom(int from, int step) const;
    // Entries alike in height are laid out without being measured one by one.
    void sizesChanged();

    TListBoxModel *m_model;
};
