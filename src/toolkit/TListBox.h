// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "toolkit/TApplication.h"

#include <QList>
#include <QListWidget>

// A list of entries in groups. A group opens with a heading, which can be neither picked nor
// reached with the keys: the arrow keys, PgUp, PgDn, Home and End pass over it. An entry
// shows a title and below it a text wrapped at the list's width in at most two lines (cut with
// «…» beyond them), in which marked spans stand out, bold and in the highlight colour;
// assistive technology reads it as "title: text", whole. Its letters and the room around its
// lines grow with the window's zoom.
class TListBox : public QListWidget {
public:
    // A span of characters of an entry's text.
    struct Mark {
        int start = 0;
        int length = 0;
    };

    explicit TListBox(QWidget *parent);

    // Raised by a double click on an entry.
    TNotifyEvent OnDblClick;
    // Every key pressed in the list, before the list acts on it.
    TKeyEvent OnKeyDown;

    // Removes every heading and entry.
    void Clear();
    void AddHeading(const QString &caption);
    void AddItem(const QString &title, const QString &text, const QList<Mark> &marks);

    int Count() const { return count(); }
    bool IsHeading(int index) const;
    QString Title(int index) const;
    QString ItemText(int index) const;
    QList<Mark> Marks(int index) const;

    // The position of the current entry; -1 for none.
    int ItemIndex() const { return currentRow(); }
    // Makes an entry current; raises nothing.
    void SetItemIndex(int index);
    // The first entry that is no heading; -1 when there is none.
    int FirstItem() const;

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
};
