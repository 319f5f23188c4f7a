// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "toolkit/TStaticText.h"

#include "toolkit/AccessibleFactory.h"
#include "toolkit/ControlFont.h"
#include "toolkit/Zoom.h"

#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QMenu>

#include <algorithm>

namespace {

// The words and the shortcut the text fields' own menus show, in Qt's translation.
QString menuText(const char *source, QKeySequence::StandardKey key)
{
    return QCoreApplication::translate("QWidgetTextControl", source) + u'\t' +
           QKeySequence(key).toString(QKeySequence::NativeText);
}

} // namespace

TStaticText::TStaticText(QWidget *parent, int pixelHeight, const QColor &color,
                         Qt::Alignment horizontal)
    : QLabel(parent)
{
    AccessibleFactory::Install();
    Zoom::setDesignFont(this, ControlFont::font(pixelHeight));
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, color);
    setPalette(palette);
    setTextFormat(Qt::PlainText);
    setWordWrap(true);
    setAlignment(horizontal | Qt::AlignTop);
    // A reader can select and copy the text (a meaning to note down, a wallet number), with
    // the keyboard too, so the box is a tab stop. A label given keyboard selection would take
    // the focus only from a click.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
}

void TStaticText::SetText(const QString &text)
{
    const QString before = m_text;
    m_text = text;
    m_marks.clear();
    setTextFormat(Qt::PlainText);
    setText(text);
    // A new text is read from its beginning, as a memo shows its first line: the keyboard's
    // cursor goes there rather than after the last word.
    setSelection(0, 0);
    // The text is the box's name to assistive technology: both changes are announced, so
    // that a listener hears the new text, whichever it follows.
    if (before != text) {
        QAccessibleEvent renamed(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
        QAccessibleTextUpdateEvent updated(this, 0, before, text);
        QAccessible::updateAccessibility(&updated);
    }
}

void TStaticText::SetMarks(const QList<Mark> &marks)
{
    m_marks = marks;
    if (marks.isEmpty()) {
        setTextFormat(Qt::PlainText);
        setText(m_text);
        return;
    }
    // A label draws no part of a plain text apart from its selection: the marks are rich text,
    // over the same characters at the same positions, so that the selection and what is copied
    // stay the text's own.
    const QPalette::ColorGroup group = QPalette::Active;
    const QString marked = QStringLiteral("<span style=\"background-color:%1; color:%2\">")
                               .arg(palette().color(group, QPalette::Highlight).name(),
                                    palette().color(group, QPalette::HighlightedText).name());
    QString html = QStringLiteral("<span style=\"white-space:pre-wrap\">");
    qsizetype at = 0;
    for (const Mark &mark : marks) {
        const qsizetype start = std::clamp<qsizetype>(mark.start, at, m_text.size());
        const qsizetype end =
            std::clamp<qsizetype>(qsizetype(mark.start) + mark.length, start, m_text.size());
        html += m_text.sliced(at, start - at).toHtmlEscaped();
        html +=
            marked + m_text.sliced(start, end - start).toHtmlEscaped() + QStringLiteral("</span>");
        at = end;
    }
    html += m_text.sliced(at).toHtmlEscaped() + QStringLiteral("</span>");
    setTextFormat(Qt::RichText);
    setText(html);
}

QMenu *TStaticText::CreateContextMenu()
{
    // A label offers a menu only for a link; a text that can be selected wants the same menu
    // as the memos beside it.
    auto *menu = new QMenu(this);
    QAction *copy = menu->addAction(menuText("&Copy", QKeySequence::Copy), this, [this] {
        QGuiApplication::clipboard()->setText(selectedText());
    });
    copy->setEnabled(hasSelectedText());
    menu->addSeparator();
    menu->addAction(menuText("Select All", QKeySequence::SelectAll), this,
                    [this] { setSelection(0, int(m_text.size())); });
    return menu;
}

void TStaticText::contextMenuEvent(QContextMenuEvent *event)
{
    QMenu *menu = CreateContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
    event->accept();
}
