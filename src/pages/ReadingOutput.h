// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "journal/KeptReading.h"
#include "reading/Reading.h"

#include <QDateTime>
#include <QList>
#include <QString>

class QTimer;

#include <functional>
#include <memory>
#include <optional>

class QFileDialog;
class QFontMetrics;
class QPrinter;
class QTextDocument;
class QWidget;
class Spread;
class TImage;

// What the pages that lay a reading out do with it beyond showing it: write it out whole with
// its question, its time and the notes, copy it, save it as a PDF file with the cards' pictures
// or print it, and the questions they ask the reader on the way. The spread page and the big
// tableau do all of it alike, in the same words.
class ReadingOutput {
public:
    // The reading as it is copied and saved as PDF: `shown` with the question above it, dated
    // `keptCreated` when it is kept in the journal as it stands or now when a question asks it,
    // and the notes in a section of their own below it. Empty while `shown` is.
    static Reading whole(const Reading &shown, const QString &question,
                         const std::optional<QDateTime> &keptCreated, const QString &notes);
    // Keeps the reading in the journal with `question` and `notes`, asking `askSaveOver` when its
    // cards have changed since it was kept, and says on the state line through `tell` what
    // became of it. A refusal of the journal is told and raised with its reason.
    static void saveToJournal(KeptReading &kept, const QString &question, const QString &notes,
                              const std::function<KeptReading::SaveOver()> &askSaveOver,
                              const std::function<void(const QString &news)> &tell);
    // Puts `text` on the clipboard; false, and the clipboard as it was, for an empty text.
    static bool copy(const QString &text);

    // Asks `askPdfPath` where to save the PDF file, offering `name` in the documents folder (the
    // home folder without one); empty when the user cancels. A name returned without a dot
    // gets ".pdf", as the dialog would add it.
    static QString pdfPath(const std::function<QString(const QString &suggested)> &askPdfPath,
                           const QString &name);
    // The reading as it is printed and saved as PDF, with the pictures the places of `spread`
    // show, dated now when it tells no time of its own; its title (the document's
    // DocumentTitle) the spread's name.
    static std::unique_ptr<QTextDocument> document(const Reading &reading, const Spread &spread,
                                                   const QList<TImage *> &places);
    // The reading a card's, a pair's or a combination's page copies as `text`, laid out to be
    // printed as a spread's is, without places: its first line the title, each paragraph after
    // it a line, a text of one line parted after its names at the first dash. Null for an empty
    // text.
    static std::unique_ptr<QTextDocument> document(const QString &text);
    // Prints `document` on the printer `askPrinter` sets up, on A4 unless it chooses another
    // page; nothing when it returns false (the user cancelled).
    static void print(const QTextDocument &document,
                      const std::function<bool(QPrinter &printer)> &askPrinter);
    // The system's print dialog over `parent`: false when the user cancels.
    static bool askPrinter(QWidget *parent, QPrinter &printer);

    // Writes the reading to the PDF file at `path` with the pictures the places of `spread`
    // show, dated now when it tells no time of its own; a failure is raised with its reason.
    static void writePdf(const QString &path, const Reading &reading, const Spread &spread,
                         const QList<TImage *> &places);

    // How long the state line tells of a PDF file saved before it tells the page's state again.
    static constexpr int kSavedPdfShownMs = 8000;
    // The timer that ends the line naming a saved PDF: once, kSavedPdfShownMs after it starts,
    // it calls `expired`. The page owns it.
    static QTimer *savedPdfTimer(QWidget *page, const QString &name,
                                 const std::function<void()> &expired);
    // The keys of a page that keeps a reading, while it is in front, wherever the keyboard is on
    // it or on the tabs: Ctrl+S saves it to the journal, Ctrl+Z takes back its last change (in a
    // field that takes Ctrl+Z itself, the typing there).
    static void addReadingKeys(QWidget *page, const std::function<void()> &save,
                               const std::function<void()> &undo);
    // The state line's news of a PDF file saved at `path`, in `width` pixels of `metrics`: its
    // name, a long one with its middle left out as the journal page names a file, and further
    // when the line cannot hold it even so.
    static QString savedPdfNews(const QString &path, const QFontMetrics &metrics, int width);

    // The save dialog over `parent`, offering `suggested`: the path chosen, empty when the user
    // cancels.
    static QString askPdfPath(QWidget *parent, const QString &suggested);
    // Makes `dialog` the one that asks where to save the PDF file, offering `suggested`: the
    // ".pdf" of a name typed without it is added before the dialog looks for a file of that
    // name, so that the file it asks whether to replace is the file written.
    static void configurePdfDialog(QFileDialog &dialog, const QString &suggested);
    // Asks in a question box over `parent` what to do with a reading kept in the journal whose
    // cards have changed since.
    static KeptReading::SaveOver askSaveOver(QWidget *parent);
};
