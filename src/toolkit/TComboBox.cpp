// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TComboBox.h"

#include "core/Exception.h"
#include "core/TextFile.h"
#include "toolkit/Zoom.h"

#include <QAbstractItemView>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QStyledItemDelegate>

#include <utility>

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

// A letter as typing compares it: letter case and the spelling of «ё» aside.
QChar folded(QChar c)
{
    c = c.toLower();
    return c == u'ё' ? QChar(u'е') : c;
}

bool beginsWith(QStringView text, QStringView start)
{
    if (start.size() > text.size()) {
        return false;
    }
    for (qsizetype i = 0; i < start.size(); ++i) {
        if (folded(text[i]) != folded(start[i])) {
            return false;
        }
    }
    return true;
}

// Where the words after a leading number and its blanks begin ("14  Лиса" gives 4); -1 when
// the text does not begin with a number, blanks and a word.
qsizetype wordsAfterNumber(QStringView text)
{
    qsizetype digits = 0;
    while (digits < text.size() && text[digits] >= u'0' && text[digits] <= u'9') {
        ++digits;
    }
    qsizetype words = digits;
    while (words < text.size() && text[words] == u' ') {
        ++words;
    }
    return digits > 0 && words > digits && words < text.size() ? words : -1;
}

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
    if (TApplication::RaiseKeyDown(OnKeyDown, this, event)) {
        return;
    }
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
    if (m_typing && !text.isEmpty() && lineEdit()->cursorPosition() == text.size() &&
        complete(text)) {
        return;
    }
    selectKeepingText(-1);
    TApplication::Raise(OnChange, this);
}

// Picks the entry that typed text completes to; false when there is none.
bool TComboBox::complete(const QString &text)
{
    const QStringList items = Items();
    // The first entry, the prompt aside, in which `end` finds the typed text, and where the
    // typed text ends in it.
    const auto first = [&](const auto &end) -> std::pair<int, qsizetype> {
        for (int i = 0; i < items.size(); ++i) {
            if (items.at(i) == m_prompt) {
                continue;
            }
            const qsizetype at = end(QStringView(items.at(i)));
            if (at >= 0) {
                return {i, at};
            }
        }
        return {-1, 0};
    };
    std::pair<int, qsizetype> found = first([&](QStringView entry) -> qsizetype {
        if (beginsWith(entry, text)) {
            return text.size();
        }
        const qsizetype words = wordsAfterNumber(entry);
        return words >= 0 && beginsWith(entry.mid(words), text) ? words + text.size() : -1;
    });
    // The number in "14  Лил" was put there by an earlier completion: its words may still
    // find another card.
    const qsizetype typedWords = wordsAfterNumber(text);
    if (found.first < 0 && typedWords >= 0) {
        const QStringView words = QStringView(text).mid(typedWords);
        found = first([&](QStringView entry) -> qsizetype {
            const qsizetype at = wordsAfterNumber(entry);
            return at >= 0 && beginsWith(entry.mid(at), words) ? at + words.size() : -1;
        });
    }
    if (found.first < 0) {
        return false;
    }
    const QString entry = items.at(found.first);
    {
        const QSignalBlocker blocker(this);
        setCurrentIndex(found.first);
    }
    QLineEdit *edit = lineEdit();
    edit->setText(entry);
    // The completed rest stays selected, so that the next key typed replaces it.
    edit->setSelection(int(entry.size()), int(found.second - entry.size()));
    TApplication::Raise(OnClick, this);
    TApplication::Raise(OnChange, this);
    return true;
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

void TComboBox::SetPrompt(const QString &prompt)
{
    m_prompt = prompt;
    SetText(prompt);
}

void TComboBox::SetHint(const QString &hint)
{
    lineEdit()->setPlaceholderText(hint);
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

void TComboBox::LoadItemsFromFile(const FilePath &path)
{
    SetItems(TextFile::readListEntries(path));
}

void TComboBox::SetItemHeight(int pixels)
{
    view()->setItemDelegate(new FixedHeightDelegate(this, pixels));
}
