// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TComboBox.h"

#include "toolkit/Exception.h"
#include "toolkit/TextFile.h"
#include "toolkit/Zoom.h"

#include <QAbstractItemView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

namespace {

// Gives every entry of the open list the same height, the design's at the window's zoom.
class FixedHeightDelegate : public QStyledItemDelegate {
public:
    FixedHeightDelegate(QWidget *box, int height)
        : QStyledItemDelegate(box), m_box(box), m_height(height)
    {
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setHeight(Zoom::scaled(m_box, m_height));
        return size;
    }

private:
    QWidget *m_box;
    int m_height;
};

} // namespace

TComboBox::TComboBox(QWidget *parent) : QComboBox(parent)
{
    setEditable(true);
    setInsertPolicy(QComboBox::NoInsert);
    // Completion, and the choice of an entry when editing ends, are this class's own.
    setCompleter(nullptr);
    disconnect(lineEdit(), SIGNAL(editingFinished()), this, nullptr);

    connect(this, &QComboBox::activated, this, [this](int) {
        TApplication::Raise(OnClick, this);
        TApplication::Raise(OnChange, this);
    });
    connect(lineEdit(), &QLineEdit::textEdited, this,
            [this](const QString &text) { userEdited(text); });
}

void TComboBox::SetCaption(const QString &caption)
{
    // On Linux Qt names an editable field by the text it holds and lets a label name it
    // instead; the caption is such a label, out of sight.
    if (!m_caption) {
        m_caption = new QLabel(parentWidget());
        m_caption->setBuddy(this);
        m_caption->hide();
    }
    m_caption->setText(caption);
    // Elsewhere the field's own name is read.
    setAccessibleName(caption);
}

void TComboBox::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    m_typing = !text.isEmpty() && text.at(0).isPrint();
    QComboBox::keyPressEvent(event);
    m_typing = false;
}

void TComboBox::inputMethodEvent(QInputMethodEvent *event)
{
    m_typing = !event->commitString().isEmpty();
    QComboBox::inputMethodEvent(event);
    m_typing = false;
}

void TComboBox::userEdited(const QString &text)
{
    QLineEdit *edit = lineEdit();
    if (m_typing && !text.isEmpty() && edit->cursorPosition() == text.size()) {
        const QStringList items = Items();
        for (int i = 0; i < items.size(); ++i) {
            if (items.at(i).startsWith(text, Qt::CaseInsensitive)) {
                {
                    const QSignalBlocker blocker(this);
                    setCurrentIndex(i);
                }
                edit->setText(items.at(i));
                // The completed part stays selected, so the next key typed replaces it.
                edit->setSelection(int(items.at(i).size()), int(text.size() - items.at(i).size()));
                TApplication::Raise(OnClick, this);
                TApplication::Raise(OnChange, this);
                return;
            }
        }
    }
    selectKeepingText(-1);
    TApplication::Raise(OnChange, this);
}

void TComboBox::selectKeepingText(int index)
{
    QLineEdit *edit = lineEdit();
    const QString text = edit->text();
    const int cursor = edit->cursorPosition();
    {
        const QSignalBlocker blocker(this);
        setCurrentIndex(index);
    }
    if (edit->text() != text) {
        const QSignalBlocker blocker(edit);
        edit->setText(text);
        edit->setCursorPosition(cursor);
    }
}

void TComboBox::SetItemIndex(int index)
{
    const QSignalBlocker blocker(this);
    setCurrentIndex(index >= 0 && index < count() ? index : -1);
    if (currentIndex() < 0) {
        const QSignalBlocker editBlocker(lineEdit());
        lineEdit()->clear();
    }
}

QString TComboBox::Text() const
{
    return lineEdit()->text();
}

void TComboBox::SetText(const QString &text)
{
    const QSignalBlocker blocker(lineEdit());
    lineEdit()->setText(text);
}

QStringList TComboBox::Items() const
{
    QStringList items;
    items.reserve(count());
    for (int i = 0; i < count(); ++i) {
        items.append(itemText(i));
    }
    return items;
}

void TComboBox::SetItems(const QStringList &items)
{
    const QString text = Text();
    {
        const QSignalBlocker blocker(this);
        clear();
        addItems(items);
        setCurrentIndex(-1);
    }
    SetText(text);
}

void TComboBox::SetItem(int index, const QString &text)
{
    if (index < 0 || index >= count()) {
        throw Exception(QStringLiteral("List index out of bounds (%1)").arg(index));
    }
    const QString shown = Text();
    {
        const QSignalBlocker blocker(this);
        setItemText(index, text);
    }
    SetText(shown);
}

void TComboBox::LoadItemsFromFile(const QString &path)
{
    SetItems(TextFile::splitLines(
        TextFile::read(path, Capacity, QStringLiteral("Text exceeds list capacity"))));
}

void TComboBox::SetItemHeight(int pixels)
{
    view()->setItemDelegate(new FixedHeightDelegate(this, pixels));
}
