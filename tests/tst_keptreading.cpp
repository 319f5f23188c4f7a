// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// What the reading pages keep through KeptReading and their own tests do not reach: a draft
// taken up at start is saved into its own entry only, never over another reading that has come
// to stand under its id; and of a long session's changes the latest hundred are taken back, the
// oldest let go.
#include "journal/Journal.h"
#include "journal/JournalDatabase.h"
#include "journal/KeptReading.h"

#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

namespace {

using Saved = KeptReading::Saved;

Spread line(const QList<int> &cards)
{
    Spread spread(Layout::line(3));
    for (const int card : cards) {
        spread.lay(card);
    }
    return spread;
}

} // namespace

class KeptReadingTest : public QObject {
    Q_OBJECT

private slots:
    void aDraftIsSavedIntoItsOwnEntryOnly_data();
    void aDraftIsSavedIntoItsOwnEntryOnly();
    void theLatestHundredChangesAreTakenBack();
};

void KeptReadingTest::aDraftIsSavedIntoItsOwnEntryOnly_data()
{
    QTest::addColumn<bool>("deleted");
    QTest::addColumn<bool>("sameUid");
    QTest::addColumn<bool>("intoIt");
    QTest::newRow("its own entry") << false << true << true;
    // A journal begun anew numbers its first reading as the old one's was.
    QTest::newRow("another reading under its id") << false << false << false;
    QTest::newRow("its entry deleted since") << true << true << false;
}

void KeptReadingTest::aDraftIsSavedIntoItsOwnEntryOnly()
{
    QFETCH(bool, deleted);
    QFETCH(bool, sameUid);
    QFETCH(bool, intoIt);
    QTemporaryDir folder;
    JournalDatabase database(FilePath(folder.filePath(QStringLiteral("journal.sqlite"))));
    Journal journal(database);
    const QList<Layout> offered = {Layout::line(3)};

    KeptReading first(journal, line({}));
    first.lay(line({14, 7}));
    const QString question = QStringLiteral("Будет ли письмо?");
    QCOMPARE(first.save(question, {}, {}), Saved::AsNew);
    const JournalEntry saved = journal.entries().value(0);
    std::optional<JournalEntry> draft =
        first.draft(question, QStringLiteral("Письмо пришло в среду."));
    QVERIFY(draft);
    QCOMPARE(draft->id, saved.id);
    if (deleted) {
        journal.remove(saved.id);
    }
    if (!sameUid) {
        draft->uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
    }

    KeptReading next(journal, line({}));
    QVERIFY(next.restoreDraft(*draft, offered));
    QCOMPARE(next.spread().cards(), (QList<int>{14, 7}));
    bool asked = false;
    const auto ask = [&] {
        asked = true;
        return KeptReading::SaveOver::Cancel;
    };
    QCOMPARE(next.save(draft->question, draft->notes, ask), intoIt ? Saved::Updated : Saved::AsNew);
    QVERIFY(!asked);
    const QList<JournalEntry> entries = journal.entries();
    QCOMPARE(entries.size(), intoIt || deleted ? 1 : 2);
    QCOMPARE(entries.first().notes, draft->notes);
    QCOMPARE(entries.first().cards, saved.cards);
    QCOMPARE(entries.first().id == saved.id, intoIt);
    if (!intoIt && !deleted) {
        // The reading that stood under the draft's id is as it was.
        QCOMPARE(entries.last().id, saved.id);
        QCOMPARE(entries.last().notes, QString());
    }
    // Saved again, it is the entry it was saved as just now.
    QCOMPARE(next.save(draft->question, draft->notes, ask), Saved::Updated);
    QCOMPARE(journal.entries().size(), entries.size());
}

void KeptReadingTest::theLatestHundredChangesAreTakenBack()
{
    QTemporaryDir folder;
    JournalDatabase database(FilePath(folder.filePath(QStringLiteral("journal.sqlite"))));
    Journal journal(database);
    KeptReading kept(journal, line({}));
    // Change k lays the cards 1 + k % 36 and 1 + (k + k / 36 + 1) % 36: a spread of its own.
    const auto laidBy = [](int k) { return line({1 + k % 36, 1 + (k + k / 36 + 1) % 36}); };
    for (int k = 0; k < 150; ++k) {
        kept.lay(laidBy(k));
    }
    for (int undone = 1; undone <= 100; ++undone) {
        const std::optional<KeptReading::Step> step = kept.undo();
        QVERIFY(step);
        QCOMPARE(kept.spread().cards(), laidBy(149 - undone).cards());
    }
    QVERIFY(!kept.undo());
    QCOMPARE(kept.spread().cards(), laidBy(49).cards());
}

QTEST_GUILESS_MAIN(KeptReadingTest)
#include "tst_keptreading.moc"
