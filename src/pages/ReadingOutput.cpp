// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "pages/ReadingOutput.h"

#include "core/Exception.h"
#include "deck/Spread.h"
#include "export/PagedDocument.h"
#include "export/PdfFile.h"
#include "export/ReadingDocument.h"
#include "toolkit/ControlFont.h"
#include "toolkit/TApplication.h"
#include "toolkit/TImage.h"

#include <QClipboard>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QShortcut>
#include <QStandardPaths>
#include <QTextDocument>
#include <QTimer>

#include <memory>

// Takes a reading from a page to the journal, the clipboard, a PDF file or a printer. The cards
// shown are first joined with the reader's question, date and notes; a reading or plain text is
// then laid out as a QTextDocument, which is painted on a printer or written as PDF. Choices left
// to the reader come in as functions, and the dialogs here can serve as those functions. No state
// is kept between calls: the timers and shortcuts made belong to the page they are given.
Reading ReadingOutput::whole(const Reading &shown, const QString &question,
                             const std::optional<QDateTime> &keptCreated, const QString &notes)
{
    if (shown.isEmpty()) {
        return {};
    }
    Reading reading = shown;
    reading.question = question;
    // A reading kept as it stands is dated when it was first saved; one being made, now.
    if (keptCreated) {
        reading.made = *keptCreated;
    } else if (!reading.question.isEmpty()) {
        // With neither a kept date nor a question, the time stays as `shown` has it, and may be
        // unset; document() then fills it in for the page.
        reading.made = QDateTime::currentDateTime();
    }
    // Only the end is trimmed, so indents and blank lines inside the notes survive: "a", a blank
    // line, " b " and a last line break become the three lines "a", "" and " b".
    QString written = notes;
    while (!written.isEmpty() && written.back().isSpace()) {
        written.chop(1);
    }
    if (!written.trimmed().isEmpty()) {
        Reading::Section section{QStringLiteral("Заметки"), {}};
        for (const QString &line : written.split(u'\n')) {
            section.lines << Reading::Line{Reading::Kind::Note, {}, {}, line};
        }
        reading.sections << section;
    }
    return reading;
}

// Saves through `kept` and tells the outcome in a few words. When nothing was saved and nothing
// failed, the page is told nothing.
void ReadingOutput::saveToJournal(KeptReading &kept, const QString &question, const QString &notes,
                                  const std::function<KeptReading::SaveOver()> &askSaveOver,
                                  const std::function<void(const QString &news)> &tell)
{
    try {
        switch (kept.save(question, notes, askSaveOver)) {
        case KeptReading::Saved::Nothing:
            break;
        case KeptReading::Saved::AsNew:
            tell(QStringLiteral("Сохранено в дневник"));
            break;
        case KeptReading::Saved::Updated:
            tell(QStringLiteral("Запись в дневнике обновлена"));
            break;
        }
    } catch (const Exception &) {
        // The reading, its question and its notes stay as they are, to be saved again.
        tell(QStringLiteral("Не сохранено в дневник"));
        // The same exception goes on to the caller once the news is told, so the caller must still
        // handle it.
        throw;
    }
}

bool ReadingOutput::copy(const QString &text)
{
    if (text.isEmpty()) {
        // Empty text leaves the clipboard as it was.
        return false;
    }
    QGuiApplication::clipboard()->setText(text);
    return true;
}

QString ReadingOutput::pdfPath(const std::function<QString(const QString &suggested)> &askPdfPath,
                               const QString &name)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The documents folder may be unset or not exist on disk; the home folder is offered instead.
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        folder = QDir::homePath();
    }
    QString path = askPdfPath(QDir(folder).filePath(name));
    // The dialog's own rule, so that what it returns is written as it is.
    if (!path.isEmpty() && !QFileInfo(path).fileName().contains(u'.')) {
        // Only the file name is looked at, so a dot in a folder does not count: "a.b/name" becomes
        // "a.b/name.pdf", while "name.v2" stays. An empty path, from a cancelled question, stays
        // empty.
        path += QStringLiteral(".pdf");
    }
    return path;
}

// `places` must hold an image for each place of the spread, in the spread's order, since the
// pictures are matched to places by index.
std::unique_ptr<QTextDocument> ReadingOutput::document(const Reading &reading, const Spread &spread,
                                                       const QList<TImage *> &places)
{
    QList<QImage> pictures;
    for (int i = 0; i < spread.places(); ++i) {
        pictures << places.at(i)->Picture();
    }
    // A page printed is dated like a letter: a reading that tells no time of its own is
    // dated now.
    Reading dated = reading;
    if (!dated.made.isValid()) {
        dated.made = QDateTime::currentDateTime();
    }
    std::unique_ptr<QTextDocument> document =
        ReadingDocument::build(dated, spread, pictures, ControlFont::font(13));
    // print() takes the name of the print job from this title.
    document->setMetaInformation(QTextDocument::DocumentTitle, spread.name());
    return document;
}

// Lays out plain text with its first line as the title and the rest as paragraphs. Blank text
// gives a null pointer, which the caller must check before using the result.
std::unique_ptr<QTextDocument> ReadingOutput::document(const QString &text)
{
    if (text.trimmed().isEmpty()) {
        return nullptr;
    }
    Reading reading;
    QStringList paragraphs = text.split(u'\n');
    reading.title = paragraphs.takeFirst();
    // A pair's reading is one line: its names, a dash, its meaning.
    const QString dash = QStringLiteral(" — ");
    if (paragraphs.isEmpty() && reading.title.contains(dash)) {
        const qsizetype at = reading.title.indexOf(dash);
        // The split is at the first dash only: "A, B — c — d" gives the title "A, B" and the
        // paragraph "c — d". The meaning is copied out before the title is cut, or it would be
        // lost.
        paragraphs << reading.title.mid(at + dash.size());
        reading.title.truncate(at);
    }
    Reading::Section section;
    for (const QString &paragraph : std::as_const(paragraphs)) {
        // Blank lines are dropped here, while whole() keeps those inside the notes.
        if (!paragraph.trimmed().isEmpty()) {
            section.lines << Reading::Line{Reading::Kind::Note, {}, {}, paragraph};
        }
    }
    if (!section.lines.isEmpty()) {
        reading.sections << section;
    }
    // Text has no cards to lay out, so an empty layout goes with an empty list of pictures.
    Spread none{Layout()};
    std::unique_ptr<QTextDocument> document =
        ReadingDocument::build(reading, none, {}, ControlFont::font(13));
    document->setMetaInformation(QTextDocument::DocumentTitle, reading.title);
    return document;
}

void ReadingOutput::print(const QTextDocument &document,
                          const std::function<bool(QPrinter &printer)> &askPrinter)
{
    QPrinter printer(QPrinter::HighResolution);
    // Set before the reader is asked, so that the print dialog opens with the document's own page
    // layout.
    printer.setPageLayout(PagedDocument::pageLayout());
    printer.setDocName(document.metaInformation(QTextDocument::DocumentTitle));
    printer.setCreator(QStringLiteral("Ториваль"));
    // Without a function to ask, or when the reader cancels, nothing is painted.
    if (!askPrinter || !askPrinter(printer)) {
        return;
    }
    PagedDocument::paint(printer, document);
}

bool ReadingOutput::askPrinter(QWidget *parent, QPrinter &printer)
{
    // The dialog works on the caller's printer, so the reader's choices are already in it when
    // this returns true.
    QPrintDialog dialog(&printer, parent);
    dialog.setObjectName(QStringLiteral("printDialog"));
    dialog.setWindowTitle(QStringLiteral("Печать"));
    return dialog.exec() == QDialog::Accepted;
}

void ReadingOutput::writePdf(const QString &path, const Reading &reading, const Spread &spread,
                             const QList<TImage *> &places)
{
    // The document is a temporary that lives until Write returns; Write must not keep a reference
    // to it.
    PdfFile::Write(path, *document(reading, spread, places), spread.name());
}

QString ReadingOutput::savedPdfNews(const QString &path, const QFontMetrics &metrics, int width)
{
    constexpr qsizetype kLongest = 40;
    QString name = QFileInfo(path).fileName();
    if (name.size() > kLongest) {
        // Keeps both ends, so the suffix still shows: a name of 50 characters becomes its first
        // 19, the ellipsis and its last 20, which makes 40.
        name = name.left(kLongest / 2 - 1) + u'…' + name.right(kLongest / 2);
    }
    const QString prefix = QStringLiteral("Файл PDF сохранён: ");
    return prefix +
           metrics.elidedText(name, Qt::ElideMiddle, width - metrics.horizontalAdvance(prefix));
}

QString ReadingOutput::askPdfPath(QWidget *parent, const QString &suggested)
{
    QFileDialog dialog(parent);
    configurePdfDialog(dialog, suggested);
    // A cancelled dialog gives an empty path, which pdfPath() passes on unchanged.
    return dialog.exec() == QDialog::Accepted ? dialog.selectedFiles().value(0) : QString();
}

void ReadingOutput::configurePdfDialog(QFileDialog &dialog, const QString &suggested)
{
    dialog.setObjectName(QStringLiteral("pdfDialog"));
    dialog.setWindowTitle(QStringLiteral("Сохранить расклад в PDF"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // A desktop's own dialog asks about replacing the name as typed, before the suffix is
    // added: "name" is new to it while "name.pdf" is overwritten. Qt's dialog adds it first.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(QStringLiteral("Документ PDF (*.pdf)"));
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    const QFileInfo offered(suggested);
    // The suggested path is split, so the dialog opens in its folder with the name already filled
    // in.
    dialog.setDirectory(offered.absolutePath());
    dialog.selectFile(offered.fileName());
}

KeptReading::SaveOver ReadingOutput::askSaveOver(QWidget *parent)
{
    using SaveOver = KeptReading::SaveOver;
    QMessageBox box(QMessageBox::Question, TApplication::Title(),
                    QStringLiteral("Этот расклад уже есть в дневнике, но карты в нём с тех "
                                   "пор изменились."),
                    QMessageBox::NoButton, parent);
    box.setInformativeText(QStringLiteral("Сохранить его как новую запись или заменить им "
                                          "прежнюю?"));
    QPushButton *asNew =
        box.addButton(QStringLiteral("Сохранить как новую запись"), QMessageBox::AcceptRole);
    QPushButton *replace =
        box.addButton(QStringLiteral("Заменить прежнюю"), QMessageBox::DestructiveRole);
    box.addButton(QStringLiteral("Отмена"), QMessageBox::RejectRole);
    // Enter keeps both readings: nothing is lost by a key pressed in haste.
    box.setDefaultButton(asNew);
    box.exec();
    // Whatever is not one of the two saving buttons counts as a cancel, so the earlier entry is
    // replaced only when its own button is pressed.
    return box.clickedButton() == asNew     ? SaveOver::AsNew
           : box.clickedButton() == replace ? SaveOver::Replace
                                            : SaveOver::Cancel;
}

// The timer is returned stopped; the caller starts it when the news is shown. Starting it again
// while it runs begins the wait anew. The page owns it, and `expired` is not called once the page
// is gone.
QTimer *ReadingOutput::savedPdfTimer(QWidget *page, const QString &name,
                                     const std::function<void()> &expired)
{
    auto *timer = new QTimer(page);
    timer->setObjectName(name);
    timer->setSingleShot(true);
    timer->setInterval(kSavedPdfShownMs);
    QObject::connect(timer, &QTimer::timeout, page, expired);
    return timer;
}

void ReadingOutput::addReadingKeys(QWidget *page, const std::function<void()> &save,
                                   const std::function<void()> &undo)
{
    for (const auto &[keys, action] : {std::pair{QKeySequence(Qt::CTRL | Qt::Key_S), save},
                                       std::pair{QKeySequence(Qt::CTRL | Qt::Key_Z), undo}}) {
        // The shortcut is a child of the page, and Qt does not fire one whose parent is hidden, so
        // pages behind other tabs can hold the same keys.
        auto *shortcut = new QShortcut(keys, page);
        QObject::connect(shortcut, &QShortcut::activated, page,
                         [action] { TApplication::Dispatch(action); });
    }
}
