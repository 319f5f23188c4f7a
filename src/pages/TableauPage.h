// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "deck/Spread.h"
#include "journal/JournalEntry.h"
#include "journal/KeptReading.h"
#include "pages/PageId.h"
#include "reading/Reading.h"
#include "reading/TableauReading.h"
#include "toolkit/TTabSheet.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class DataPaths;
class Journal;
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

// The big tableau: the whole deck on the table, in four rows of nine or in four rows of eight
// with the four cards of fate under them, read for a woman or a man around the querent's card.
// The reader deals the deck or lays the cards as they lie on the table, one by one or a line of
// numbers at once, and picks any place to read the card there: the places that stand to it are
// marked on the table, each relation in its own way, and said in words beside the legend. The
// reading can be copied, saved as a PDF file with the table's pictures, and kept in the journal
// with its question and notes; an entry of a tableau opened from the journal comes back here.
// Ctrl+Z takes back the last change of the cards, one after another.
class TableauPage : public TTabSheet {
public:
    static constexpr PageId Id = PageId::Tableau;
    static QString Caption() { return QStringLiteral("Большой расклад"); }

    TableauPage(QWidget *parent, const DataPaths &paths, Journal &journal);

    // Shows a tableau kept in the journal as it was laid, with its question and notes; saving
    // then updates that entry. An entry of another layout, or whose cards do not lie in it, is
    // refused with the reason, and the page stays as it was. Ctrl+Z brings back what the page
    // showed before.
    void ShowEntry(const JournalEntry &entry);
    // Keeps the reading in the journal («В дневник», Ctrl+S): a new entry, or the one it is
    // kept as already. A refusal of the journal is raised with its reason.
    void SaveToJournal();
    // Takes back the last change of the cards (Ctrl+Z).
    void Undo();

    // What to do with a tableau kept in the journal whose cards have changed since.
    using SaveOver = KeptReading::SaveOver;
    // Asks it; a question box unless a test puts its own.
    std::function<SaveOver()> AskSaveOver;
    // Asks where to save the PDF file, offering `suggested`; empty when the user cancels.
    std::function<QString(const QString &suggested)> AskPdfPath;

    const Spread &Shown() const { return m_kept.spread(); }
    bool Dealt() const { return m_kept.dealt(); }
    // The querent's card: Женщина (29) or Мужчина (28), as «Для кого» says.
    int Significator() const { return m_significator; }
    // Takes up the querent remembered from the last run; another number is let be.
    void RestoreSignificator(int card);
    // The place picked on the table (counted from 0); -1 for none.
    int Picked() const { return m_picked; }
    // The places marked around the picked one, and the same in words.
    const TableauReading::Marks &Marks() const { return m_placeReading.marks; }
    // The reading as it is copied and saved as PDF: the question and the time above the
    // reading the page shows, the notes below it; empty while no card is laid.
    QString CurrentReading() const;
    // The same reading laid out to be printed, with the cards' pictures, as the PDF file holds
    // it; null while no card is laid.
    std::unique_ptr<QTextDocument> PrintedDocument() const;

    // The question and the notes when they are not kept in the journal as they stand, with the
    // cards they go with; none while both are empty or all is saved (see SpreadPage::Draft).
    std::optional<JournalEntry> Draft() const;
    // Takes up such a draft of a tableau at start; whether it was taken.
    bool RestoreDraft(const JournalEntry &draft);

private:
    void layoutChange(QObject *Sender);
    void querentChange(QObject *Sender);
    void cardsChange(QObject *Sender);
    void cardsKeyDown(QObject *Sender, int &Key);
    void addButtonClick(QObject *Sender);
    void removeButtonClick(QObject *Sender);
    void clearButtonClick(QObject *Sender);
    void dealButtonClick(QObject *Sender);
    void copyButtonClick(QObject *Sender);
    void pdfButtonClick(QObject *Sender);
    void placeClick(QObject *Sender);

    // Lays the cards a line of numbers names, in its order, all of them or none.
    void layLine(const QString &line);
    // Puts the places where the layout has them.
    void arrange();
    // Shows the tableau afresh: the pictures of the places whose card changed (of all when
    // `allPictures`), the reading, the marks and the buttons. An error not yet told since the
    // cards were dealt or cleared is raised once all is shown, unless `tell` is false.
    void showTableau(bool allPictures = false, bool tell = true);
    // Reads the picked place again and shows its marks and the reading with it.
    void showPicked(QStringList &errors);
    // The place whose picture is `control`; -1 for another control.
    int placeOf(const QObject *control) const;
    void pick(int place);
    // The place next to the picked one on the table in the direction of an arrow key; -1 for
    // none.
    int step(int place, int key) const;
    void showState();
    void tell(const QString &news);
    void showSavedPdf();
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Raises the errors not told yet.
    void tellErrors(const QStringList &errors, bool tell);
    // A card's description for the reading, read once for each showing.
    std::optional<QString> description(int card, QStringList &errors);

    QString question() const;
    QString notes() const;
    // The reading the memo shows: the tableau's title, the picked place's reading, then the
    // tableau's sections.
    Reading shownReading() const;
    // With the question, the time and the notes, as copied and printed.
    Reading wholeReading() const;
    // Shows the list of layouts at the layout of the cards laid, and puts the places where it
    // has them when it is another than `before`.
    void showLaid(const Layout &before);

    const DataPaths &m_paths;
    KeptReading m_kept;
    int m_significator;
    int m_picked = -1;
    Reading m_reading;
    TableauReading::PlaceReading m_placeReading;
    // The descriptions read for the reading shown, by card; read afresh at each change of the
    // cards.
    QHash<int, std::optional<QString>> m_descriptions;
    // The card whose picture each place shows; 0 for none.
    QList<int> m_pictured;
    QSet<QString> m_reported;
    // The PDF file the state line tells was saved; empty while it tells another.
    QString m_savedPdf;
    QTimer *m_savedPdfTimer = nullptr;

    QGridLayout *m_table;
    // A cell of the table for each place, holding its picture.
    QList<QVBoxLayout *> m_cells;

    TLabel *tableauLayoutLabel;
    TComboBox *tableauLayout;
    TLabel *querentLabel;
    TComboBox *querentComboBox;
    TButton *tableauDealButton;
    TButton *tableauClearButton;
    TLabel *tableauQuestionLabel;
    TEdit *tableauQuestionEdit;
    TLabel *tableauCardLabel;
    TComboBox *tableauCards;
    TButton *tableauAddButton;
    TButton *tableauRemoveButton;
    TLabel *tableauStateLabel;
    QList<TImage *> placeImages;
    QList<TImage *> legendImages;
    QList<TLabel *> legendLabels;
    TMemo *tableauMarks;
    TMemo *tableauReading;
    TLabel *tableauNotesLabel;
    TMemo *tableauNotes;
    TButton *tableauCopyButton;
    TButton *tableauPdfButton;
    TButton *tableauJournalButton;
};
