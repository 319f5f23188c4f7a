// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "core/FilePath.h"
#include "toolkit/TApplication.h"

#include <QComboBox>

class QLabel;

// An edit field with a drop-down list.
//
// A pick of an entry (a click in the open list, an arrow key in the closed field, or
// typed text that completes to an entry) sets the text and raises OnClick, then OnChange.
// Any other edit of the text raises OnChange alone and leaves no entry selected. What the
// program sets (position, text, entries) raises nothing, and typed text never becomes an
// entry.
//
// Typed text completes to the first entry that begins with it, letter case and the
// spellings «е» and «ё» aside. An entry that begins with a number followed by blanks
// ("14  Лиса") is also found by the words after the number, and so is text that itself
// begins with a number and blanks once the whole of it finds nothing ("2   Ко" finds
// "3   Корабль"): the number before a name is the list's, not the user's. Typing never
// completes to the prompt.
class TComboBox : public QComboBox {
public:
    explicit TComboBox(QWidget *parent);

    TNotifyEvent OnClick;
    TNotifyEvent OnChange;
    // Every key pressed in the closed field, before the field acts on it.
    TKeyEvent OnKeyDown;

    // Position of the selected entry, -1 when none is selected.
    int ItemIndex() const { return currentIndex(); }
    // Selects an entry and shows its text; -1 selects none and empties the field.
    void SetItemIndex(int index);

    QString Text() const;
    void SetText(const QString &text);

    // Shows the text that invites a choice. An entry equal to it stays in the list and can
    // be picked there, but typing never completes to it.
    void SetPrompt(const QString &prompt);
    // A grey hint shown while the field is empty; it is no text, so typing starts at once.
    void SetHint(const QString &hint);

    QStringList Items() const;
    // Replaces the entries; the selection is dropped, the text stays.
    void SetItems(const QStringList &items);
    // Replaces one entry; raises "List index out of bounds" for a position it lacks.
    void SetItem(int index, const QString &text);
    // The lines of a text file become the entries (TextFile::readListEntries).
    void LoadItemsFromFile(const FilePath &path);

    // The name assistive technology reads for the field, whatever text it holds.
    void SetCaption(const QString &caption);

    void SetDropDownCount(int count) { setMaxVisibleItems(count); }
    void SetItemHeight(int pixels);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;

private:
    void userEdited(const QString &text);
    bool complete(const QString &text);
    void selectKeepingText(int index);

    bool m_typing = false;
    QString m_prompt;
    QLabel *m_caption = nullptr;
};
