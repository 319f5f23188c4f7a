// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "app/ErrorDisplay.h"

#include "toolkit/TApplication.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include <memory>

namespace {

QMessageBox *makeBox()
{
    auto *box =
        new QMessageBox(QMessageBox::Critical, TApplication::Title(), QString(), QMessageBox::Ok);
    box->setObjectName(QStringLiteral("ErrorBox"));
    // A message names files, and a folder may be named like markup ("<h1>…</h1>"): shown as
    // it is, never read as rich text.
    box->setTextFormat(Qt::PlainText);
    // The button's text stays as it always was, whatever Qt's translations call it.
    box->button(QMessageBox::Ok)->setText(QStringLiteral("OK"));
    box->setWindowModality(Qt::ApplicationModal);
    // A short message ("Unknown GIF version.") would make a box too narrow for its title, and
    // the window manager would cut the program's name: the message takes at least the title's
    // width, with room for the title bar's icon and buttons.
    if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"))) {
        const QFontMetrics metrics(box->font());
        label->setMinimumWidth(metrics.horizontalAdvance(box->windowTitle()) +
                               6 * metrics.height());
    }
    return box;
}

QPointer<QMessageBox> &keptBox()
{
    static QPointer<QMessageBox> box;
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
    QPointer<QMessageBox> &kept = keptBox();
    if (!kept) {
        kept = makeBox();
        qAddPostRoutine(deleteKeptBox);
    }
    if (kept->isVisible()) {
        // An error raised while the box is open gets a box of its own rather than be lost.
        const std::unique_ptr<QMessageBox> other(makeBox());
        other->setText(text);
        other->exec();
        return;
    }
    kept->setText(text);
    kept->exec();
}
