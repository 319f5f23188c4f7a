// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "journal/KeptReading.h"

#include "core/Exception.h"
#include "journal/Journal.h"

namespace {

// The most undo steps kept: far more than a reader takes back, and each a handful of numbers.
constexpr qsizetype kUndoSteps = 100;

} // namespace

KeptReading::KeptReading(Journal &journal, const Spread &spread)
    : m_journal(journal), m_spread(spread)
{
}

// The dealt flag is left alone: cards the program dealt still count as dealt under the new layout.
void KeptReading::setLayout(const Layout &layout)
{
    // Ctrl+Z lays again the cards that do not fit the new layout.
    remember();
    m_spread.setLayout(layout);
}

void KeptReading::lay(const Spread &laid)
{
    remember();
    m_spread = laid;
    m_dealt = false;
}

void KeptReading::takeBack()
{
    // Leaving before remember() keeps a step that would change nothing off the undo list.
    if (m_spread.isEmpty()) {
        return;
    }
    remember();
    m_spread.takeBack();
}

// The kept entry stays tied to the reading, so saving new cards after a clear still asks whether
// to replace it.
void KeptReading::clear()
{
    if (!m_spread.isEmpty()) {
        remember();
    }
    m_spread.clear();
    m_dealt = false;
}

void KeptReading::deal(QRandomGenerator &random)
{
    remember();
    m_spread.deal(random);
    m_dealt = true;
}

std::optional<KeptReading::Step> KeptReading::undo()
{
    if (m_undo.isEmpty()) {
        return std::nullopt;
    }
    Step step = m_undo.takeLast();
    // Only a step made by open() brings back the entry. After an ordinary one m_kept stays, since
    // the reading may have been saved in between: lay, save, undo leaves cards that differ from
    // the entry, and the next save asks.
    if (step.whole) {
        m_kept = step.kept;
        m_keptKnown = step.keptKnown;
    }
    m_spread = step.spread;
    m_dealt = step.dealt;
    return step;
}

void KeptReading::remember(bool whole, const QString &question, const QString &notes)
{
    // The entry fields stay blank in an ordinary step, and undo() does not read them there.
    Step step{m_spread, m_dealt, whole, {}, {}, {}, true};
    if (whole) {
        step.question = question;
        step.notes = notes;
        step.kept = m_kept;
        step.keptKnown = m_keptKnown;
    }
    m_undo << step;
    // One step is added a call, so dropping one is enough: the 101st pushes out the oldest.
    if (m_undo.size() > kUndoSteps) {
        m_undo.removeFirst();
    }
}

void KeptReading::open(const JournalEntry &entry, const QList<Layout> &offered, const QString &page,
                       const QString &question, const QString &notes)
{
    // An entry of another kind gets no layout here and is refused just as one with an unknown key
    // is.
    const std::optional<Layout> layout =
        entry.kind == JournalEntry::Kind::Spread ? Layout::fromKey(entry.layout) : std::nullopt;
    if (!layout) {
        throw Exception(QStringLiteral("Запись дневника не открыта: расклад «%1» этой версии "
                                       "программы неизвестен")
                            .arg(entry.layout));
    }
    if (!offered.contains(*layout)) {
        throw Exception(QStringLiteral("Запись дневника не открыта: расклад «%1» не "
                                       "раскладывается на странице «%2»")
                            .arg(layout->name(), page));
    }
    // The cards are tried on a local spread, so a refusal thrown halfway leaves the reading and
    // its undo steps untouched.
    Spread spread(*layout);
    for (const int card : entry.cards) {
        if (!spread.lay(card)) {
            throw Exception(QStringLiteral("Запись дневника не открыта: её карты не ложатся в "
                                           "расклад «%1»")
                                .arg(layout->name()));
        }
    }
    // This has to come before the assignments below, because it copies the cards, the dealt flag
    // and the kept entry as they are now.
    remember(true, question, notes);
    m_kept = entry;
    m_keptKnown = true;
    m_spread = spread;
    m_dealt = entry.dealt;
}

bool KeptReading::changed() const
{
    // The test for no entry comes first, as the others look into it. The dealt flag counts too:
    // the same cards laid by hand over a dealt entry are a change. It is read through dealt(), so
    // an empty table is never a dealt one.
    return !m_kept || m_kept->layout != m_spread.layout().key() ||
           m_kept->cards != m_spread.cards() || m_kept->dealt != dealt();
}

// The entry comes in by value, and whatever is not overwritten here, such as its id, uid and
// creation time, passes through; that decides which entry is saved over.
JournalEntry KeptReading::entryShown(JournalEntry entry, const QString &question,
                                     const QString &notes) const
{
    entry.kind = JournalEntry::Kind::Spread;
    entry.layout = m_spread.layout().key();
    entry.cards = m_spread.cards();
    entry.dealt = dealt();
    entry.question = question;
    entry.notes = notes;
    return entry;
}

std::optional<JournalEntry> KeptReading::draft(const QString &question, const QString &notes) const
{
    // Cards alone make no draft. Notes of nothing but spaces count as empty, while a question of
    // spaces does not.
    if (question.isEmpty() && notes.trimmed().isEmpty()) {
        return std::nullopt;
    }
    // While m_keptKnown is false the kept entry has blank question, notes and cards, so comparing
    // with it would say nothing about what the journal holds.
    if (m_kept && m_keptKnown && !changed() && question == m_kept->question &&
        notes == m_kept->notes) {
        return std::nullopt;
    }
    JournalEntry draft;
    if (m_kept) {
        draft.id = m_kept->id;
        draft.uid = m_kept->uid;
        draft.created = m_kept->created;
    }
    return entryShown(draft, question, notes);
}

bool KeptReading::restoreDraft(const JournalEntry &draft, const QList<Layout> &offered)
{
    const std::optional<Layout> layout = Layout::fromKey(draft.layout);
    // A draft of a layout the page does not lay (another page's) is not its to restore.
    if (!layout || !offered.contains(*layout)) {
        return false;
    }
    Spread spread(*layout);
    for (const int card : draft.cards) {
        if (!spread.lay(card)) {
            return false;
        }
    }
    // The draft has passed every check by now; from here on the old reading is given up.
    m_kept.reset();
    if (draft.id > 0) {
        JournalEntry kept;
        kept.id = draft.id;
        kept.uid = draft.uid;
        kept.created = draft.created;
        m_kept = kept;
    }
    // With no entry there is nothing to look up, so the state counts as known.
    m_keptKnown = !m_kept;
    m_undo.clear();
    m_spread = spread;
    m_dealt = draft.dealt;
    return true;
}

KeptReading::Saved KeptReading::save(const QString &question, const QString &notes,
                                     const std::function<SaveOver()> &askSaveOver)
{
    if (m_spread.isEmpty()) {
        return Saved::Nothing;
    }
    // The entry a draft belonged to is looked for now that the journal is needed: it is the same
    // entry only when its uid is the one kept with the draft.
    if (m_kept && !m_keptKnown) {
        // An id alone could by now belong to another entry. When the uid differs or nothing is
        // found, the tie is dropped and the reading is saved as a new entry.
        const std::optional<JournalEntry> found = m_journal.find(m_kept->id);
        if (found && found->uid == m_kept->uid) {
            m_kept = found;
        } else {
            m_kept.reset();
        }
        m_keptKnown = true;
    }
    bool update = m_kept.has_value();
    // For a draft this compares with the entry just found, so unchanged cards are saved over it
    // without asking.
    if (update && changed()) {
        const SaveOver choice = askSaveOver ? askSaveOver() : SaveOver::AsNew;
        if (choice == SaveOver::Cancel) {
            return Saved::Nothing;
        }
        update = choice == SaveOver::Replace;
    }
    // An update starts from the kept entry and so carries its id; a new one starts blank. m_kept
    // changes only once the journal has returned, so a save that throws leaves the earlier tie in
    // place.
    m_kept = m_journal.save(entryShown(update ? *m_kept : JournalEntry(), question, notes),
                            QDateTime::currentDateTime());
    return update ? Saved::Updated : Saved::AsNew;
}

std::optional<QDateTime> KeptReading::keptCreated() const
{
    // Question and notes are not compared here, so editing them alone does not hide the date.
    if (m_kept && m_keptKnown && !changed()) {
        return m_kept->created;
    }
    return std::nullopt;
}
