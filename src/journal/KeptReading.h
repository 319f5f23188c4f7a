// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include "deck/Spread.h"
#include "journal/JournalEntry.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>
#include <optional>

class Journal;
class QRandomGenerator;

// A reading as a page lays it out and keeps it in the journal: the cards on the table and
// whether the program dealt them, the journal's entry the reading is kept as, and the changes of
// the cards to take back one after another. The spread page and the big tableau keep their
// readings alike through it. The question and the notes stay in the page's fields, where the
// reader types them; the calls that keep them or take them back are given them.
//
// A reading kept in the journal stays that entry: saving it again updates it. Once its cards
// have changed, the next save asks whether to keep them as a new entry or put them in place of
// the earlier ones.
class KeptReading {
public:
    // What to do with a reading kept in the journal whose cards have changed since.
    enum class SaveOver { AsNew, Replace, Cancel };
    // What a save did: nothing (no card laid, or the reader cancelled), a new entry, or the
    // entry the reading was kept as updated.
    enum class Saved { Nothing, AsNew, Updated };

    // One change to take back: the cards as they were, and for an entry opened over the
    // reading, the question, the notes and the entry they belonged to as well.
    struct Step {
        Spread spread;
        bool dealt = false;
        bool whole = false;
        QString question;
        QString notes;
        std::optional<JournalEntry> kept;
        bool keptKnown = true;
    };

    KeptReading(Journal &journal, const Spread &spread);

    const Spread &spread() const { return m_spread; }
    // Whether the cards were dealt by the program rather than laid by hand.
    bool dealt() const { return m_dealt && !m_spread.isEmpty(); }

    // The reader's changes of the cards, each taken back by undo().
    // Another layout: the cards that fit keep their places, the others are taken back.
    void setLayout(const Layout &layout);
    // Cards laid by hand in place of those on the table: the reading is the reader's own now,
    // though the others were dealt.
    void lay(const Spread &laid);
    // Takes the last card back, when one is laid.
    void takeBack();
    // Takes every card back, the cards no longer dealt; there is nothing to take back when none
    // was laid.
    void clear();
    // Fills every place from the whole deck, shuffled anew.
    void deal(QRandomGenerator &random);
    // Takes back the last change and gives it: the cards are those of the step, and the page
    // puts back its question and notes when it is whole. None when nothing is left to take back.
    std::optional<Step> undo();

    // Lays out an entry of the journal in place of the reading, to be kept as that entry;
    // `question` and `notes` are what the page showed, for undo() to bring back. An entry of a
    // layout this version does not know, one that is not among the `offered` layouts of the page
    // called `page`, or whose cards do not lie in it, is refused with the reason, and all stays
    // as it was.
    void open(const JournalEntry &entry, const QList<Layout> &offered, const QString &page,
              const QString &question, const QString &notes);

    // The reading as a draft, with `question` and `notes`, when they are not kept in the journal
    // as they stand: the cards they go with and the entry they belong to (its id, uid and time;
    // id 0 for none). None while both are empty or all is saved.
    std::optional<JournalEntry> draft(const QString &question, const QString &notes) const;
    // Takes up such a draft of one of the `offered` layouts, nothing left to take back; false,
    // and all as it was, for a draft of another layout or whose cards do not lie in it. Its entry
    // is known by its id and uid alone until the next save finds it in the journal.
    bool restoreDraft(const JournalEntry &draft, const QList<Layout> &offered);

    // Keeps the reading in the journal with `question` and `notes`: a new entry, or the one it
    // is kept as already. When the cards have changed since, `askSaveOver` chooses (a new entry
    // without it). A refusal of the journal is raised with its reason; the reading stays as
    // it is, to be saved again.
    Saved save(const QString &question, const QString &notes,
               const std::function<SaveOver()> &askSaveOver);
    // When the reading was first saved, while it is kept in the journal as it stands; none for a
    // reading being made.
    std::optional<QDateTime> keptCreated() const;

private:
    // Remembers the cards before a change, or the whole reading with the page's `question` and
    // `notes` before an entry replaces it.
    void remember(bool whole = false, const QString &question = {}, const QString &notes = {});
    // Whether the layout or the cards differ from those of the entry the reading is kept as;
    // true for a reading not kept.
    bool changed() const;
    // The entry the reading would be saved as, with its layout, cards, question and notes.
    JournalEntry entryShown(JournalEntry entry, const QString &question,
                            const QString &notes) const;

    Journal &m_journal;
    Spread m_spread;
    bool m_dealt = false;
    // The journal's entry the reading is kept as, as it was saved or opened; none for a reading
    // never saved. Taken from a draft it is known by its id and uid alone until the next save
    // finds it in the journal (m_keptKnown false).
    std::optional<JournalEntry> m_kept;
    bool m_keptKnown = true;
    // The changes to take back, the last one last.
    QList<Step> m_undo;
};
