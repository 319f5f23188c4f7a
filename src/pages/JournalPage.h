// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "journal/Journal.h"
#include "journal/JournalEntry.h"
#include "journal/JournalFilter.h"
#include "pages/PageId.h"
#include "toolkit/TTabSheet.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class DataPaths;
class JournalDatabase;
class QFileDialog;
class QObject;
class TBarChart;
class TButton;
class TComboBox;
class TEdit;
class TImage;
class TLabel;
class TListBox;
class TStaticText;

// The journal page: the readings kept, the newest first, found by a word of their question,
// notes or cards in any form, opened again on the spread page, deleted and put back, copied to a
// file and merged from one; how often each card has come, over the whole journal, this month or
// this year; the card of the day, with a note, kept in the journal on the reader's word. The
// journal is read afresh when the page comes to the front and it has changed meanwhile (the
// spread page, or another copy of the program, may have saved to it), and never before the
// page is first shown; a journal that cannot be read or written is named on the page with what
// can still be done, and the rest of the program works as ever. The list makes an entry's
// lines only when they are shown or read.
class JournalPage : public TTabSheet {
public:
    static constexpr PageId Id = PageId::Journal;
    static QString Caption() { return QStringLiteral("Дневник"); }

    JournalPage(QWidget *parent, const DataPaths &paths, JournalDatabase &database,
                Journal &journal);

    // Raised with an entry the reader opens, to be shown on the spread page as it was laid.
    std::function<void(const JournalEntry &entry)> OnOpenEntry;
    // The entry current in the list, when it is a reading (not a card of the day): what Ctrl+P
    // opens on its page to print it.
    std::optional<JournalEntry> CurrentReadingEntry() const;
    // Raised with the card of the day when the reader opens its picture.
    std::function<void(int card)> OnOpenCard;

    // Where the copy of the journal is to be written, offered `suggested`; which file is to be
    // added to the journal; whether the reader agrees to the question. An empty path, or false,
    // when the reader cancels. By default the program's own dialogs ask.
    std::function<QString(const QString &suggested)> AskExportPath;
    std::function<QString()> AskImportPath;
    std::function<bool(const QString &question)> AskConsent;
    // The time now: the day of the card of the day, the month and year the chart counts, the
    // time a save is made.
    std::function<QDateTime()> CurrentTime;

    // The seed that draws the card of each day: 0 until the page first shows a card of the day
    // and makes one, or the window gives the one it keeps.
    quint64 DaySeed() const { return m_seed; }
    void SetDaySeed(quint64 seed);
    // The card of the day shown; 0 before the page has shown one.
    int DayCardShown() const { return m_dayCard; }

    static void ConfigureExportDialog(QFileDialog &dialog, const QString &suggested);
    static void ConfigureImportDialog(QFileDialog &dialog);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void journalFilterChange(QObject *Sender);
    void journalFilterKeyDown(QObject *Sender, int &Key);
    void journalListKeyDown(QObject *Sender, int &Key);
    void journalListDblClick(QObject *Sender);
    void openEntryButtonClick(QObject *Sender);
    void deleteEntryButtonClick(QObject *Sender);
    void undoDeleteButtonClick(QObject *Sender);
    void journalExportButtonClick(QObject *Sender);
    void journalImportButtonClick(QObject *Sender);
    void moveAsideButtonClick(QObject *Sender);
    void dayImageClick(QObject *Sender);
    void dayCardButtonClick(QObject *Sender);
    void chartPeriodClick(QObject *Sender);

    // Reads the journal afresh and shows it, the entry that was current staying current.
    void reload();
    // Shows the journal as it is now: read afresh only when it may have changed since.
    void refresh();
    // The entries the filter finds, in the list.
    void showEntries();
    void showChart();
    // The card of the day drawn for today; a file of it that cannot be read is told once.
    void showDayCard();
    // What can be done now, and what the page has to say about the journal.
    void showState();
    void say(const QString &state);

    bool writable() const;
    std::optional<JournalEntry> currentEntry() const;
    void selectEntry(qint64 id, int fallbackRow);
    void openCurrent();
    void openDayCard(const JournalEntry &entry);
    void deleteCurrent();
    void undoDelete();
    QDateTime now() const;

    const DataPaths &m_paths;
    JournalDatabase &m_database;
    Journal &m_journal;
    QList<JournalEntry> m_entries;
    // Whether the journal keeps answers of the study page, which its copy carries as well.
    bool m_hasReviews = false;
    // What the journal held when m_entries was read.
    std::optional<Journal::Version> m_read;
    JournalFilter m_filter;
    // The entries the list shows, in its order.
    JournalFilter::Hits m_found;
    // Why the journal could not be read, when it could not.
    QString m_readError;
    // The entries deleted in this session, the last on top, to be put back.
    QList<JournalEntry> m_deleted;
    quint64 m_seed = 0;
    QDate m_day;
    int m_dayCard = 0;
    // Today's card of the day as the journal keeps it, once it is saved.
    std::optional<JournalEntry> m_dayEntry;
    // A card of an earlier day opened from the list: shown in place of today's, its note to be
    // added to, until the page is brought to the front again.
    std::optional<JournalEntry> m_pastDay;
    QSet<QString> m_reported;

    TLabel *journalFilterLabel;
    TEdit *journalFilter;
    TLabel *journalCount;
    TStaticText *journalMessage;
    TButton *moveAsideButton;
    TListBox *journalList;
    TButton *openEntryButton;
    TButton *deleteEntryButton;
    TButton *undoDeleteButton;
    TButton *journalExportButton;
    TButton *journalImportButton;
    TLabel *journalState;
    TLabel *dayCaption;
    TImage *dayImage;
    TLabel *dayName;
    TStaticText *dayWords;
    TEdit *dayNotes;
    TButton *dayCardButton;
    TLabel *chartCaption;
    TComboBox *chartPeriod;
    TBarChart *cardChart;
};
