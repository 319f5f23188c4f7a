// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "deck/Spread.h"
#include "journal/JournalEntry.h"
#include "journal/KeptReading.h"
#include "pages/PageId.h"
#include "reading/Reading.h"
#include "toolkit/TTabSheet.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class DataPaths;
class Journal;
class QBoxLayout;
class QEvent;
class QFileDialog;
class QGridLayout;
class QObject;
class QTextDocument;
class QTimer;
class QVBoxLayout;
class TButton;
class TComboBox;
class TEdit;
class TImage;
class TLabel;
class TMemo;

// The Spread page: the reader asks a question, lays the cards of a line or a square as they lie
// on the table, or deals them from a shuffled deck, and reads them: each card with its key
// words, each pair of neighbours, the fixed combinations that lie side by side. Beside the
// reading the reader writes notes. The reading can be copied, saved as a PDF file with the
// pictures, and kept in the journal with its question and notes, to be opened again later and
// its notes added to. Ctrl+Z takes back the last change of the cards, one after another.
//
// A reading kept in the journal stays that entry: saving it again updates it. Once its cards
// have changed, the next save asks whether to keep them as a new entry or put them in place of
// the earlier ones.
class SpreadPage : public TTabSheet {
public:
    static constexpr PageId Id = PageId::Spread;
    static QString Caption() { return QStringLiteral("Расклад"); }

    SpreadPage(QWidget *parent, const DataPaths &paths, Journal &journal);

    // Shows a reading kept in the journal as it was laid, with its question and notes; saving
    // then updates that entry. An entry of a layout the program does not know, or whose cards do
    // not lie in it, is refused with the reason, and the page stays as it was. Ctrl+Z brings
    // back what the page showed before.
    void ShowEntry(const JournalEntry &entry);

    // Keeps the reading in the journal («В дневник», Ctrl+S): a new entry, or the one it is
    // kept as already. A refusal of the journal is raised with its reason; the page keeps all
    // it shows.
    void SaveToJournal();
    // Takes back the last change of the cards (a card laid or taken back, the spread cleared or
    // dealt, another layout), with whether they were dealt (Ctrl+Z).
    void Undo();

    // What to do with a reading kept in the journal whose cards have changed since.
    using SaveOver = KeptReading::SaveOver;
    // Asks it; a question box unless a test puts its own.
    std::function<SaveOver()> AskSaveOver;

    // Raised with a laid card's number when the user opens its picture.
    std::function<void(int card)> OnOpenCard;
    // Asks where to save the PDF file, offering `suggested`; empty when the user cancels.
    // The save dialog of ConfigurePdfDialog unless a test puts its own. A name returned
    // without a dot gets ".pdf", as the dialog would add it.
    std::function<QString(const QString &suggested)> AskPdfPath;
    // Makes `dialog` the one that asks where to save the PDF file, offering `suggested`, as
    // every page asks it (ReadingOutput::configurePdfDialog).
    static void ConfigurePdfDialog(QFileDialog &dialog, const QString &suggested);

    const Spread &Shown() const { return m_kept.spread(); }
    // Whether the cards shown were dealt by the program rather than laid by hand.
    bool Dealt() const { return m_kept.dealt(); }
    // The reading as it is copied and saved as PDF: the question and the time it was made
    // above the reading the page shows, the notes below it; empty while no card is laid.
    QString CurrentReading() const;
    // The same reading laid out to be printed, with the cards' pictures, as the PDF file holds
    // it; null while no card is laid.
    std::unique_ptr<QTextDocument> PrintedDocument() const;

    // The question and the notes when they are not kept in the journal as they stand, with the
    // cards they go with and the entry they belong to (its id, uid and time; id 0 for none):
    // what the window keeps for the next start. None while both are empty or all is saved.
    std::optional<JournalEntry> Draft() const;
    // Takes up such a draft at start, as if the user had left it there; whether it was taken: a
    // draft of a layout the page does not lay, or whose cards cannot be shown, is let be. Files
    // that cannot be read are not told.
    bool RestoreDraft(const JournalEntry &draft);

private:
    void layoutComboBoxChange(QObject *Sender);
    void spreadCardsChange(QObject *Sender);
    void spreadCardsKeyDown(QObject *Sender, int &Key);
    void addButtonClick(QObject *Sender);
    void removeButtonClick(QObject *Sender);
    void clearButtonClick(QObject *Sender);
    void dealButtonClick(QObject *Sender);
    void copyButtonClick(QObject *Sender);
    void pdfButtonClick(QObject *Sender);
    void journalButtonClick(QObject *Sender);
    void placeClick(QObject *Sender);

    // Puts the places where the layout has them: a line above the reading, a layout of several
    // rows beside it.
    void arrange();
    // Shows the spread afresh from the data folder: pictures, captions, reading, buttons. An
    // error not yet shown since the cards were dealt or cleared is raised once all is shown,
    // unless `tell` is false: then every error is taken as told.
    void showSpread(bool tell = true);
    void showState();
    // A line of news in the state line, in place of what it said.
    void tell(const QString &news);
    // The state line «Файл PDF сохранён: <name>», the name shortened in its middle when the
    // line would not hold it all.
    void showSavedPdf();
    bool eventFilter(QObject *watched, QEvent *event) override;
    QString readDescription(int card, QString &error) const;

    // The question as typed, without blanks around it, and the notes as typed.
    QString question() const;
    QString notes() const;
    // The reading as copied and printed (see CurrentReading).
    Reading wholeReading() const;
    // Shows the list of layouts at the layout of the cards laid, and the places where it puts
    // them.
    void showLaid();

    const DataPaths &m_paths;
    // The cards, the journal's entry the reading is kept as, and the changes to take back.
    KeptReading m_kept;
    // The reading of the spread as it is shown: what the memo, the clipboard and the PDF file
    // write out.
    Reading m_reading;
    QSet<QString> m_reported;
    // The PDF file the state line tells was saved; empty while it tells another.
    QString m_savedPdf;
    QTimer *m_savedPdfTimer = nullptr;

    QBoxLayout *m_body;
    QGridLayout *m_places;
    QBoxLayout *m_readingBox;
    QList<QVBoxLayout *> m_cells;

    TLabel *Label5;
    TComboBox *layoutComboBox;
    TLabel *Label6;
    TComboBox *spreadCards;
    TButton *addButton;
    TButton *removeButton;
    TButton *clearButton;
    TButton *dealButton;
    TButton *copyButton;
    TButton *pdfButton;
    TLabel *stateLabel;
    // As many as the largest layout offered has places.
    QList<TImage *> placeImages;
    QList<TLabel *> placeLabels;
    TMemo *Memo2;
    TLabel *questionLabel;
    TEdit *questionEdit;
    TLabel *notesLabel;
    TMemo *notesMemo;
    TButton *journalButton;
};
