// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "deck/Spread.h"
#include "pages/PageId.h"
#include "reading/Reading.h"
#include "toolkit/TTabSheet.h"

#include <QList>
#include <QSet>
#include <QString>

#include <functional>

class DataPaths;
class Journal;
struct JournalEntry;
class QEvent;
class QFileDialog;
class QObject;
class TButton;
class TComboBox;
class TImage;
class TLabel;
class TMemo;

// The Spread page: the reader lays the cards of a line or a square as they lie on the table,
// or deals them from a shuffled deck, and reads them: each card with its key words, each pair
// of neighbours, the fixed combinations that lie side by side. The reading can be copied or
// saved as a PDF file with the pictures.
class SpreadPage : public TTabSheet {
public:
    static constexpr PageId Id = PageId::Spread;
    static QString Caption() { return QStringLiteral("Расклад"); }

    SpreadPage(QWidget *parent, const DataPaths &paths, Journal &journal);

    // Shows a reading kept in the journal as it was laid, with its question and notes.
    void ShowEntry(const JournalEntry &entry);

    // Raised with a laid card's number when the user opens its picture.
    std::function<void(int card)> OnOpenCard;
    // Asks where to save the PDF file, offering `suggested`; empty when the user cancels.
    // The save dialog of ConfigurePdfDialog unless a test puts its own. A name returned
    // without a dot gets ".pdf", as the dialog would add it.
    std::function<QString(const QString &suggested)> AskPdfPath;
    // Makes `dialog` the one that asks where to save the PDF file, offering `suggested`: the
    // ".pdf" of a name typed without it is added before the dialog looks for a file of that
    // name, so that the file it asks whether to replace is the file written.
    static void ConfigurePdfDialog(QFileDialog &dialog, const QString &suggested);

    const Spread &Shown() const { return m_spread; }
    // The reading as the page shows it; empty while no card is laid.
    QString CurrentReading() const;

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
    void placeClick(QObject *Sender);

    // Puts the places where the layout has them.
    void arrange();
    // Shows the spread afresh from the data folder: pictures, captions, reading, buttons. An
    // error not yet shown since the cards were dealt or cleared is raised once all is shown.
    void showSpread();
    void showState();
    // The state line «Файл PDF сохранён: <name>», the name shortened in its middle when the
    // line would not hold it all.
    void showSavedPdf();
    bool eventFilter(QObject *watched, QEvent *event) override;
    QString readDescription(int card, QString &error) const;

    const DataPaths &m_paths;
    Journal &m_journal;
    Spread m_spread;
    // The reading of the spread as it is shown: what the memo, the clipboard and the PDF file
    // write out.
    Reading m_reading;
    QSet<QString> m_reported;
    // The name of the PDF file the state line tells was saved; empty while it tells another.
    QString m_savedPdf;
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
};
