// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "app/ErrorDisplay.h"

#include "toolkit/TApplication.h"

#include <QApplication>
#include <QClipboard>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextOption>

#include <cmath>
#include <memory>

namespace {

// An invisible point where a line may break.
constexpr char16_t kBreak = u'\u200B';

// The words and the shortcut the text fields' own menus show, in Qt's translation.
QString menuText(const char *source, QKeySequence::StandardKey key)
{
    return QCoreApplication::translate("QWidgetTextControl", source) + u'\t' +
           QKeySequence(key).toString(QKeySequence::NativeText);
}

// The width the text takes laid out in lines of `lineWidth` (-1: one line; 0: one line for
// each piece between the points a line may break at), as the box's label lays it out.
int textWidth(const QString &text, const QFont &font, qreal lineWidth)
{
    QTextDocument document;
    document.setDefaultFont(font);
    document.setDocumentMargin(0);
    QTextOption option = document.defaultTextOption();
    option.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(option);
    document.setPlainText(text);
    document.setTextWidth(lineWidth);
    return int(std::ceil(document.idealWidth()));
}

// The program's error box: QMessageBox with a text that is always shown whole. Qt's box keeps
// a message within a width of its own choosing and cuts a word longer than that; this one grows
// with the message up to the screen's width, and past it breaks the word itself.
class ErrorBox : public QMessageBox {
public:
    ErrorBox();

    // Shows the message until the user closes the box.
    void showMessage(const QString &message);

protected:
    bool event(QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    QLabel *label() const;
    QScreen *targetScreen() const;
    // Lays the message out for the screen and sizes the box to it.
    void fit();
    // The part of the message that the label's characters from `from` to `to` show.
    QString messagePart(int from, int to) const;
    QString selectedPart() const;
    void keepClipboardExact(QClipboard::Mode mode);
    void showContextMenu(const QPoint &at);

    QString m_message;
    // Where the label's text holds a break of its own, in its own positions, ascending.
    QList<int> m_breaks;
};

ErrorBox::ErrorBox() : QMessageBox(QMessageBox::Critical, TApplication::Title(), QString(), Ok)
{
    setObjectName(QStringLiteral("ErrorBox"));
    // A message names files, and a folder may be named like markup ("<h1>…</h1>"): shown as
    // it is, never read as rich text.
    setTextFormat(Qt::PlainText);
    // The button's text stays as it always was, whatever Qt's translations call it.
    button(Ok)->setText(QStringLiteral("OK"));
    setDefaultButton(Ok);
    setWindowModality(Qt::ApplicationModal);

    // A reader copies the message into a search or a report: the text is selected with the
    // mouse or the keyboard, and Tab reaches it from OK and back.
    QLabel *text = label();
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setFocusPolicy(Qt::StrongFocus);
    // A label offers a menu only for a link; the text wants the one the program's other texts
    // have.
    text->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(text, &QWidget::customContextMenuRequested, this,
            [this](const QPoint &at) { showContextMenu(at); });
    connect(QGuiApplication::clipboard(), &QClipboard::changed, this,
            [this](QClipboard::Mode mode) { keepClipboardExact(mode); });
}

void ErrorBox::showMessage(const QString &message)
{
    m_message = message;
    // A screen reader reads the message, not the breaks the label holds.
    label()->setAccessibleName(message);
    fit();
    label()->setSelection(0, 0);
    // A box used before may have had the keyboard in its text: Enter and Escape answer from
    // OK again.
    button(Ok)->setFocus();
    exec();
}

bool ErrorBox::event(QEvent *event)
{
    const bool result = QMessageBox::event(event);
    // Qt's box sizes itself afresh whenever its layout asks.
    if (event->type() == QEvent::LayoutRequest) {
        fit();
    }
    return result;
}

void ErrorBox::showEvent(QShowEvent *event)
{
    QMessageBox::showEvent(event);
    fit();
    // Qt's box placed itself for the size it had chosen; a box wider than that would reach past
    // the screen's edge.
    if (!event->spontaneous() && !testAttribute(Qt::WA_Moved)) {
        adjustPosition(parentWidget());
        setAttribute(Qt::WA_Moved, false);
    }
}

void ErrorBox::keyPressEvent(QKeyEvent *event)
{
    // Ctrl+C with nothing selected copies the whole message.
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(m_message);
        event->accept();
        return;
    }
    QMessageBox::keyPressEvent(event);
}

QLabel *ErrorBox::label() const
{
    return findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
}

QScreen *ErrorBox::targetScreen() const
{
    // Before it is shown, the box is placed on the screen of the window it comes from.
    if (!isVisible()) {
        if (const QWidget *window = QApplication::activeWindow()) {
            return window->screen();
        }
    }
    return screen();
}

void ErrorBox::fit()
{
    QLabel *text = label();
    ensurePolished();
    text->ensurePolished();
    const QFont font = text->font();
    const QFontMetrics metrics(font);
    text->setWordWrap(true);

    // A short message ("Unknown GIF version.") would make a box too narrow for its title, and
    // the window manager would cut the program's name: the message takes at least the title's
    // width, with room for the title bar's icon and buttons.
    const int titleWidth = metrics.horizontalAdvance(windowTitle()) + 6 * metrics.height();
    text->setMinimumWidth(titleWidth);
    layout()->activate();
    // The icon, the margins and the spacing beside the text.
    const int around = layout()->totalMinimumSize().width() - titleWidth;
    // The window manager's frame is not known before the box is shown: a line's height on
    // either side leaves room for it.
    const int widest = std::max(titleWidth, targetScreen()->availableGeometry().width() -
                                                2 * metrics.height() - around);

    // A line breaks after a space, after each "/" of a path, and after a hyphen. A piece between
    // such points that is wider than the screen (a folder's name of a hundred letters) gets a
    // break between each two of its characters, and fills each line as far as the line goes.
    m_breaks.clear();
    QString shown;
    QTextBoundaryFinder lines(QTextBoundaryFinder::Line, m_message);
    for (qsizetype start = 0, end = lines.toNextBoundary(); end != -1;
         start = end, end = lines.toNextBoundary()) {
        const QString piece = m_message.mid(start, end - start);
        if (metrics.horizontalAdvance(piece.trimmed()) <= widest) {
            shown += piece;
            continue;
        }
        QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, piece);
        for (qsizetype from = 0, to = characters.toNextBoundary(); to != -1;
             from = to, to = characters.toNextBoundary()) {
            if (from > 0) {
                m_breaks << int(shown.size());
                shown += kBreak;
            }
            shown += piece.mid(from, to - from);
        }
    }
    text->setText(shown);

    // In one line while it is short (a file's path and the reason mostly are); a longer message
    // wraps at about ninety characters, a line a reader still follows, unless a piece that
    // cannot break asks for more.
    const int oneLine = textWidth(shown, font, -1);
    // A piece broken above takes the screen's whole width, in as few lines as it can.
    const int piece = textWidth(m_message, font, 0);
    const int reading = 90 * metrics.averageCharWidth();
    const int width = std::clamp(std::min(oneLine, std::max(reading, piece)), titleWidth, widest);
    text->setMinimumWidth(width);
    layout()->activate();
    const int boxWidth = layout()->totalMinimumSize().width();
    setFixedSize(boxWidth, layout()->totalHeightForWidth(boxWidth));
    // What this changed asked for a layout again, which would only bring us back here.
    QCoreApplication::removePostedEvents(this, QEvent::LayoutRequest);
}

QString ErrorBox::messagePart(int from, int to) const
{
    const auto position = [this](int shown) {
        int before = 0;
        while (before < m_breaks.size() && m_breaks.at(before) < shown) {
            ++before;
        }
        return shown - before;
    };
    const int start = position(from);
    return m_message.mid(start, position(to) - start);
}

QString ErrorBox::selectedPart() const
{
    const QLabel *text = label();
    if (!text->hasSelectedText()) {
        return {};
    }
    const int start = text->selectionStart();
    return messagePart(start, start + int(text->selectedText().size()));
}

// The label copies what it shows, breaks and all (Ctrl+C, and on X the selection that a middle
// click pastes): what reaches the clipboard is the message's own text.
void ErrorBox::keepClipboardExact(QClipboard::Mode mode)
{
    if (m_breaks.isEmpty() || !isVisible()) {
        return;
    }
    QClipboard *clipboard = QGuiApplication::clipboard();
    const QString exact = selectedPart();
    if (clipboard->text(mode) == label()->selectedText() && clipboard->text(mode) != exact) {
        clipboard->setText(exact, mode);
    }
}

void ErrorBox::showContextMenu(const QPoint &at)
{
    QLabel *text = label();
    auto *menu = new QMenu(text);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *copy = menu->addAction(menuText("&Copy", QKeySequence::Copy), this, [this] {
        QGuiApplication::clipboard()->setText(selectedPart());
    });
    copy->setEnabled(text->hasSelectedText());
    menu->addSeparator();
    menu->addAction(menuText("Select All", QKeySequence::SelectAll), this,
                    [text] { text->setSelection(0, int(text->text().size())); });
    menu->popup(text->mapToGlobal(at));
}

QPointer<ErrorBox> &keptBox()
{
    static QPointer<ErrorBox> box;
    return box;
}

void deleteKeptBox()
{
    delete keptBox();
}

} // namespace

// One box serves the whole run. A box made anew gets a palette and icons of its own, and the
// style keeps a drawing of its button and pictures under each of them in Qt's pixmap cache:
// a long session of errors grew the program by megabytes before the cache's limit stopped it.
void showErrorBox(const QString &text)
{
    QPointer<ErrorBox> &kept = keptBox();
    if (!kept) {
        kept = new ErrorBox;
        qAddPostRoutine(deleteKeptBox);
    }
    if (kept->isVisible()) {
        // An error raised while the box is open gets a box of its own rather than be lost.
        const auto other = std::make_unique<ErrorBox>();
        other->showMessage(text);
        return;
    }
    kept->showMessage(text);
}
