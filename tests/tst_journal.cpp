// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The journal's store as a reader uses it — saved, updated, deleted and put back, counted,
// moved to another machine and back — and what it does with every bad file or condition it
// may meet: nothing saved is ever lost, nothing that is not its own is ever written.
#include "support/JournalFile.h"

#include "core/Exception.h"
#include "journal/DayCard.h"
#include "journal/Journal.h"
#include "journal/JournalDatabase.h"
#include "journal/JournalFilter.h"
#include "journal/JournalJson.h"
#include "study/StudyStore.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTemporaryDir>
#include <QTimeZone>
#include <QtConcurrent/QtConcurrentRun>
#include <QtTest>

#include <sqlite3.h>

#include <functional>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using JournalFile::answer;
// A short name for the function that writes a card's state out as text, by which the tests compare
// states.
const auto text = JournalFile::stateText;

// The offset is fixed at three hours, so the instant does not depend on the time zone of the
// machine that runs the test.
const QDateTime kMonday(QDate(2027, 1, 4), QTime(10, 15), QTimeZone(3 * 3600));

// Makes an entry that was never saved: its id, uid and times are left for Journal::save() to give.
JournalEntry reading(QList<int> cards, const QString &question = {}, const QString &notes = {})
{
    JournalEntry entry;
    // The size has to be read before the cards are moved out below: three cards give "line-3".
    entry.layout = QStringLiteral("line-%1").arg(cards.size());
    entry.cards = std::move(cards);
    entry.question = question;
    entry.notes = notes;
    return entry;
}

// Every state of a store, by question, as text.
QMap<QString, QString> statesOf(StudyStore &store)
{
    // The map sorts by question, so two stores compare equal whatever order their hashes give the
    // states in.
    QMap<QString, QString> states;
    const QHash<QString, FsrsCard> kept = store.states();
    for (auto state = kept.cbegin(); state != kept.cend(); ++state) {
        states.insert(state.key(), text(state.value()));
    }
    return states;
}

// A file that cannot be opened gives the same empty array as an empty one. Opening a FIFO for
// reading waits for a writer, so callers make sure of a plain file first.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A small file system of its own for the rows that need a full disk or a read-only one; only
// where the test may mount one (as root).
class TinyDisk {
public:
    // Mounts over the folder, which is made first if need be. A refused mount is no error here:
    // the caller asks mounted() and skips the test.
    explicit TinyDisk(const QString &folder, int kilobytes) : m_folder(folder)
    {
        QDir().mkpath(folder);
        const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k";
        m_mounted = ::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0,
                            options.constData()) == 0;
    }
    ~TinyDisk()
    {
        // Unmounted only if the constructor mounted it. MNT_DETACH takes it out of the tree even
        // while something there is still open, so the temporary folder below can be removed.
        if (m_mounted) {
            ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
        }
    }
    bool mounted() const { return m_mounted; }
    // The kernel refuses this while any file there is open for writing, so every JournalDatabase
    // on the disk must be closed before the call.
    bool makeReadOnly()
    {
        return ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs",
                       MS_REMOUNT | MS_RDONLY, nullptr) == 0;
    }

private:
    QString m_folder;
    bool m_mounted = false;
};

} // namespace

// Qt Test calls init() and cleanup() around each test and each of its data rows, so every row
// begins with an empty temporary folder and shares nothing with the one before. The tests work
// through Journal and StudyStore, then look at the file itself over a second connection with
// answer(), or open it with a new JournalDatabase, to see what was really written.
class JournalTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void keepsWhatIsSaved();
    void nothingIsMadeBeforeTheFirstSave();
    void countsTheCardsOfAPeriod();
    void movesToAnotherMachineAndBack();
    void carriesTheAnswersOfStudy();
    void refusesABadAnswerOfStudy_data();
    void refusesABadAnswerOfStudy();
    void refusesAFileThatIsNotAJournal_data();
    void refusesAFileThatIsNotAJournal();
    void damageFoundWhileReading();
    void newerVersionIsReadOnly();
    void olderVersionIsBroughtUpToDateAtItsFirstWrite_data();
    void olderVersionIsBroughtUpToDateAtItsFirstWrite();
    void lockedByAnotherCopy();
    void twoCopiesSavingAtOnceKeepBoth();
    void fullOrReadOnlyDisk_data();
    void fullOrReadOnlyDisk();
    void cardOfTheDay();
    void filterFindsWordsInAnyForm_data();
    void filterFindsWordsInAnyForm();

private:
    // The folder "torival" does not exist at the start; the tests that lay a file there themselves
    // have to make it.
    QString file() const { return m_folder->filePath(QStringLiteral("torival/journal.sqlite")); }

    std::unique_ptr<QTemporaryDir> m_folder;
};

void JournalTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
}

// Whatever a test did, the journal it leaves is whole.
void JournalTest::cleanup()
{
    // The check is only for files that hold an entry table: the bad files some tests lay have
    // none, and the damaged journal is broken on purpose. The test's name is compared with a
    // QByteArray so that the text is compared, not two pointers.
    const QFileInfo journal(file());
    if (journal.isFile() && QTest::currentTestFunction() != QByteArray("damageFoundWhileReading") &&
        answer(file(), "SELECT count(*) FROM sqlite_schema WHERE name = 'entry'") == u"1") {
        QCOMPARE(answer(file(), "PRAGMA integrity_check"), QStringLiteral("ok"));
    }
    // A failed check above returns before this; the folder is then let go when init() puts a new
    // one in its place.
    m_folder.reset();
}

void JournalTest::keepsWhatIsSaved()
{
    // Braces on one of the two levels are needed: with round brackets on both, this would declare
    // a function and not make a database.
    JournalDatabase database{FilePath(file())};
    Journal journal(database);
    const JournalEntry first =
        journal.save(reading({4, 18, 24}, QStringLiteral("Что ждёт дома?")), kMonday);
    // The entry went in with no id or uid. save() gives both and takes the time it is handed as
    // the time of making.
    QVERIFY(first.id > 0);
    QVERIFY(!first.uid.isEmpty());
    QCOMPARE(first.created, kMonday);
    // Made on the first save, the reader's alone.
    struct stat status {};
    QCOMPARE(::stat(QFile::encodeName(file()).constData(), &status), 0);
    QCOMPARE(status.st_mode & 0777, 0600u);
    // WAL mode is recorded in the file, so this second connection sees what the first one set.
    QCOMPARE(answer(file(), "PRAGMA journal_mode"), QStringLiteral("wal"));

    const JournalEntry second =
        journal.save(reading({1, 2}, QString(), QStringLiteral("заметка")), kMonday.addDays(1));
    QCOMPARE(journal.entries(), (QList<JournalEntry>{second, first}));

    // Saved again: the same entry, its new notes, the time it was made kept.
    JournalEntry edited = first;
    // The copy carries the id that save() gave, which is what makes the next save an update and
    // not a second entry.
    edited.notes = QStringLiteral("Так и вышло: гости приехали.");
    const JournalEntry updated = journal.save(edited, kMonday.addDays(2));
    QCOMPARE(updated.id, first.id);
    QCOMPARE(updated.created, kMonday);
    QCOMPARE(updated.modified, kMonday.addDays(2));
    QCOMPARE(journal.entries().size(), 2);
    QCOMPARE(journal.find(first.id)->notes, edited.notes);

    // Deleted and put back: as it was, under its number; a number is never given again.
    const JournalEntry removed = journal.remove(second.id);
    // What remove() returns is all that putBack() needs, so it must equal the saved entry in every
    // field, its id included.
    QCOMPARE(removed, second);
    QCOMPARE(journal.entries(), QList<JournalEntry>{updated});
    const JournalEntry third = journal.save(reading({5, 6, 7}), kMonday.addDays(3));
    // The entry removed had the highest number. A plain SQLite rowid would be handed out again:
    // with entries 1 and 2 and 2 removed, the next would be 2, and putBack() would find its number
    // taken.
    QVERIFY(third.id > second.id);
    journal.putBack(removed);
    // The updated entry comes last though it was modified a day after the second was made: a
    // change of notes does not move an entry up the list.
    QCOMPARE(journal.entries(), (QList<JournalEntry>{third, second, updated}));

    // Read by another instance, as at the next start.
    JournalDatabase again{FilePath(file())};
    // The first database is still open here, so this also reads beside a live connection.
    QCOMPARE(Journal(again).entries(), journal.entries());

    // What the database would refuse is refused before.
    QVERIFY_THROWS_EXCEPTION(Exception, journal.save(reading({3, 3}), kMonday));
    QVERIFY_THROWS_EXCEPTION(Exception, journal.save(reading({0, 3}), kMonday));
}

void JournalTest::nothingIsMadeBeforeTheFirstSave()
{
    JournalDatabase database{FilePath(file())};
    Journal journal(database);
    // Reading a journal that is not there is no error: it gives an empty list and the state
    // Absent, and makes neither the file nor its folder.
    QCOMPARE(journal.entries(), QList<JournalEntry>{});
    QCOMPARE(database.state(), JournalDatabase::State::Absent);
    QCOMPARE(journal.cardCounts({}, {})[0], 0);
    QVERIFY(!QFileInfo::exists(m_folder->filePath(QStringLiteral("torival"))));
}

void JournalTest::countsTheCardsOfAPeriod()
{
    JournalDatabase database{FilePath(file())};
    Journal journal(database);
    journal.save(reading({4, 18}), kMonday);
    journal.save(reading({18, 33, 4}), kMonday.addMonths(1));
    journal.save(reading({18}), kMonday.addYears(1));
    // Two null times leave the period open at both ends. The counts are indexed by card number
    // less one, so card 18 is at 17.
    const auto all = journal.cardCounts({}, {});
    QCOMPARE(all[18 - 1], 3);
    QCOMPARE(all[4 - 1], 2);
    QCOMPARE(all[33 - 1], 1);
    QCOMPARE(all[1 - 1], 0);
    // January 2027 only: the first reading.
    const QDateTime january(QDate(2027, 1, 1), QTime(0, 0));
    const auto month = journal.cardCounts(january, january.addMonths(1));
    QCOMPARE(month[18 - 1], 1);
    QCOMPARE(month[33 - 1], 0);
}

void JournalTest::movesToAnotherMachineAndBack()
{
    JournalDatabase here{FilePath(file())};
    Journal journal(here);
    const JournalEntry kept = journal.save(
        reading({12, 28}, QStringLiteral("Вопрос «с кавычками»"), QStringLiteral("Ёлка\nи снег")),
        kMonday);
    JournalEntry day;
    day.kind = JournalEntry::Kind::DayCard;
    day.layout = QStringLiteral("day");
    day.cards = {31};
    day.dealt = true;
    journal.save(day, kMonday.addDays(1));
    // From here to the end of the test this name hides the method file(), which is why the other
    // journal's path is built from m_folder.
    const QByteArray file = journal.exportJson();
    QVERIFY(file.contains("\"format\": \"torival-journal\""));
    // A card's name is written out too, for whoever opens the file. The import does not need it:
    // refusesABadAnswerOfStudy() imports cards that have only a place and a number.
    QVERIFY(file.contains(QStringLiteral("Совы (Птицы)").toUtf8()));

    // Into an empty journal elsewhere: every entry as it was.
    const QString elsewhere = m_folder->filePath(QStringLiteral("elsewhere/journal.sqlite"));
    JournalDatabase there(FilePath{elsewhere});
    Journal other(there);
    // The counts are, in order, entries added, entries changed and entries already the same; a
    // fourth, used further down, counts the answers of study.
    QCOMPARE(other.importJson(file), (Journal::Imported{2, 0, 0}));
    QList<JournalEntry> moved = other.entries();
    QList<JournalEntry> original = journal.entries();
    // An id belongs to one journal's file and may differ in the other, so it is cleared before
    // comparing. The loop goes over pointers because a braced list of the two would hold copies,
    // and the originals would keep their ids.
    for (QList<JournalEntry> *list : {&moved, &original}) {
        for (JournalEntry &entry : *list) {
            entry.id = 0;
        }
    }
    QCOMPARE(moved, original);

    // Again: nothing doubled. An entry changed over there since comes back changed.
    QCOMPARE(other.importJson(file), (Journal::Imported{0, 0, 2}));
    // The newest comes first, so the last is the reading of Monday, the same one as kept in the
    // first journal. The import has to know it again over there and back here without relying on
    // its id.
    JournalEntry there1 = other.entries().last();
    there1.notes = QStringLiteral("дописано там");
    other.save(there1, kMonday.addDays(5));
    QCOMPARE(journal.importJson(other.exportJson()), (Journal::Imported{0, 1, 1}));
    QCOMPARE(journal.find(kept.id)->notes, QStringLiteral("дописано там"));
    QCOMPARE(journal.entries().size(), 2);

    // Not such a file: refused whole, the journal unchanged.
    for (const QByteArray &bad :
         {QByteArray("not json"), QByteArray("{\"format\": \"other\"}"),
          QByteArray("{\"format\": \"torival-journal\", \"version\": 1, \"entries\": [{}]}"),
          QByteArray("{\"format\": \"torival-journal\", \"version\": 9, \"entries\": []}")}) {
        // The four are text that is no JSON, another format's name, an entry with none of its
        // fields, and a version beyond those that are read; versions 1 and 2 are accepted
        // elsewhere in these tests.
        QVERIFY_THROWS_EXCEPTION(Exception, journal.importJson(bad));
    }
    QCOMPARE(journal.entries().size(), 2);
}

// The answers of study go with the journal's file: the same states come out on the other side,
// an answer is never doubled, and an import that brings answers works their questions' states
// out again from the merged log.
void JournalTest::carriesTheAnswersOfStudy()
{
    using Grade = FsrsScheduler::Grade;
    JournalDatabase here{FilePath(file())};
    Journal journal(here);
    StudyStore store(here);
    // Attaching lets the store follow the journal's imports and work states out again; the journal
    // at the end of this test shows what happens without it.
    store.attach(journal);
    journal.save(reading({4, 18}), kMonday);
    const QStringList keys{QStringLiteral("pair/3-17"), QStringLiteral("name/1"),
                           QStringLiteral("triad/67")};
    // The days run 0, 1, 3, 7, 11 and so on by fours to 59, 17 in all, so the gaps between answers
    // vary. On each day the test on (day + k) % 3 leaves out one of the three questions, which
    // makes 34 answers, and the grades go round from 1 to 4.
    for (int day = 0; day < 60; day += 1 + day % 4) {
        for (qsizetype k = 0; k < keys.size(); ++k) {
            if ((day + k) % 3 != 2) {
                store.record(keys.at(k), Grade(1 + (day + k) % 4),
                             kMonday.addDays(day).addSecs(k * 70), 1000 + day);
            }
        }
    }
    const QByteArray copy = journal.exportJson();
    const QJsonArray reviews =
        QJsonDocument::fromJson(copy).object().value(QStringLiteral("reviews")).toArray();
    QVERIFY(reviews.size() > 30);
    // The first answer written is that of day 0 and question 0: grade 1 + 0 % 4 = 1, no days
    // elapsed, 1000 ms.
    const QJsonObject first = reviews.first().toObject();
    QCOMPARE(first.value(QStringLiteral("question")).toString(), QStringLiteral("pair/3-17"));
    QCOMPARE(
        QDateTime::fromString(first.value(QStringLiteral("time")).toString(), Qt::ISODateWithMs),
        kMonday);
    QCOMPARE(first.value(QStringLiteral("grade")).toInt(), 1);
    QCOMPARE(first.value(QStringLiteral("elapsedDays")).toInt(), 0);
    QCOMPARE(first.value(QStringLiteral("answerMs")).toInt(), 1000);

    // Into an empty journal elsewhere: the same log, the same states.
    JournalDatabase there(FilePath{m_folder->filePath(QStringLiteral("elsewhere/journal.sqlite"))});
    Journal other(there);
    StudyStore otherStore(there);
    otherStore.attach(other);
    // The one reading is added, and every answer with it.
    QCOMPARE(other.importJson(copy), (Journal::Imported{1, 0, 0, int(reviews.size())}));
    QCOMPARE(statesOf(otherStore), statesOf(store));
    for (const QString &key : keys) {
        QCOMPARE(otherStore.log(key), store.log(key));
    }
    // Again: nothing doubled, nothing changed.
    QCOMPARE(other.importJson(copy), (Journal::Imported{0, 0, 1, 0}));
    QCOMPARE(statesOf(otherStore), statesOf(store));

    // Answered there since, once before the last answer here and once after: merged back here,
    // each question's state is the one of its whole log.
    otherStore.record(keys.at(0), Grade::Again, kMonday.addDays(100), 500);
    QCOMPARE(journal.importJson(other.exportJson()), (Journal::Imported{0, 0, 1, 1}));
    otherStore.record(keys.at(0), Grade::Easy, kMonday.addDays(101), 500);
    JournalDatabase third(FilePath{m_folder->filePath(QStringLiteral("third/journal.sqlite"))});
    StudyStore thirdStore(third);
    // On day 1 the loop left this question out, as (1 + 1) % 3 is 2, so no answer has this time.
    // It falls between those of day 0 and day 3: a state carried on from the last answer would be
    // wrong, and only working through the whole log in order gives the right one.
    thirdStore.record(keys.at(1), Grade::Good, kMonday.addDays(1).addSecs(30), 700);
    Journal thirdJournal(third);
    thirdStore.attach(thirdJournal);
    // The other journal now holds the 34 answers and the two recorded since. The third's own
    // answer is not among them, so all 36 are new to it.
    QCOMPARE(thirdJournal.importJson(other.exportJson()).reviews, reviews.size() + 2);
    // Two are new here: the answer of day 101 and the one the third journal made itself. That of
    // day 100 came with the earlier import.
    QCOMPARE(journal.importJson(thirdJournal.exportJson()).reviews, 2);
    const QMap<QString, QString> merged = statesOf(store);
    QCOMPARE(merged, statesOf(thirdStore));
    for (const QString &key : keys) {
        // recompute() goes through the log from its start, so equality shows that the kept state
        // is that of the merged log.
        QCOMPARE(merged.value(key), text(store.recompute(key)));
    }
    QCOMPARE(store.log(keys.at(0)).last().grade, Grade::Easy);

    // A journal whose imports nobody follows drops the states it cannot work out, and the
    // next answer starts from the log.
    JournalDatabase unfollowed(
        FilePath{m_folder->filePath(QStringLiteral("unfollowed/journal.sqlite"))});
    // The answers are counted and kept, but no store is attached to work their states out, so the
    // store made next finds none.
    QCOMPARE(Journal(unfollowed).importJson(copy).reviews, reviews.size());
    StudyStore unfollowedStore(unfollowed);
    QVERIFY(unfollowedStore.states().isEmpty());
    const FsrsCard next =
        unfollowedStore.record(keys.at(2), Grade::Good, kMonday.addDays(200), 900);
    QCOMPARE(text(next), text(unfollowedStore.recompute(keys.at(2))));
    // The count of repetitions takes in every imported answer as well as the new one, so record()
    // did not begin from an empty state.
    QCOMPARE(next.reps, int(otherStore.log(keys.at(2)).size()) + 1);

    // A file of the first version, with no answers, still reads.
    QJsonObject older = QJsonDocument::fromJson(copy).object();
    older.remove(QStringLiteral("reviews"));
    older.insert(QStringLiteral("version"), 1);
    QCOMPARE(other.importJson(QJsonDocument(older).toJson()), (Journal::Imported{0, 0, 1, 0}));
}

void JournalTest::refusesABadAnswerOfStudy_data()
{
    QTest::addColumn<QByteArray>("review"); // the second of two answers
    QTest::addColumn<QString>("says");
    // An answer with its fields as written in the file; an empty one left out.
    const auto answer = [](const QByteArray &question, const QByteArray &grade,
                           const QByteArray &days = "1", const QByteArray &ms = "2300",
                           const QByteArray &time = "\"2027-01-05T10:00:00.000+03:00\"") {
        // The pieces go in as raw JSON, so a row can give a value of the wrong type: quotes inside
        // the argument make it a string, as in the grade in words.
        QByteArray object = "{\"question\": \"" + question + "\", \"time\": " + time +
                            ", \"elapsedDays\": " + days + ", \"answerMs\": " + ms;
        if (!grade.isEmpty()) {
            object += ", \"grade\": " + grade;
        }
        return object + '}';
    };
    // The second value is a piece of the message the reader must see: the name of the field at
    // fault, or the key itself.
    QTest::newRow("a grade of 5") << answer("name/1", "5") << "оценка";
    QTest::newRow("a grade with a fraction") << answer("name/1", "2.5") << "оценка";
    QTest::newRow("a grade in words") << answer("name/1", "\"3\"") << "оценка";
    QTest::newRow("no grade") << answer("name/1", "") << "оценка";
    QTest::newRow("days below zero") << answer("name/1", "3", "-1") << "elapsedDays";
    // A day has 24 × 60 × 60 × 1000 = 86400000 ms; this is one more.
    QTest::newRow("an answer of more than a day")
        << answer("name/1", "3", "1", "86400001") << "answerMs";
    QTest::newRow("a key with no number after the hyphen") << answer("pair/3-", "3") << "«pair/3-»";
    QTest::newRow("a key in capitals") << answer("Pair/3-17", "3") << "«Pair/3-17»";
    QTest::newRow("a key with no number") << answer("name/", "3") << "«name/»";
    QTest::newRow("a key of words") << answer("name/один", "3") << "«name/один»";
    QTest::newRow("a key too long") << answer("pair/12345-1", "3") << "«pair/12345-1»";
    // Without an offset the text names no one instant, and two machines could read it differently.
    QTest::newRow("a time with no offset")
        << answer("name/1", "3", "1", "2300", "\"2027-01-05T10:00:00.000\"") << "смещение";
    QTest::newRow("a time that is none")
        << answer("name/1", "3", "1", "2300", "\"вчера\"") << "время «time»";
    // The first answer, its time written in another zone.
    QTest::newRow("the same answer twice")
        << answer("pair/3-17", "1", "0", "10", "\"2027-01-04T08:15:00.000+01:00\"")
        << "то же время";
    QTest::newRow("not an object") << QByteArray("3") << "не объект";
}

void JournalTest::refusesABadAnswerOfStudy()
{
    QFETCH(QByteArray, review);
    QFETCH(QString, says);
    // The good answer comes first and the row's answer second. The first is at 10:15 with offset
    // +03:00, which is 07:15 UTC, the same instant as 08:15 with +01:00 in the row where one
    // answer comes twice: times are compared as instants, not as text.
    const auto fileWith = [](const QByteArray &second) {
        return R"({"format": "torival-journal", "version": 2, "entries": [
            {"uid": "3f1c", "kind": "spread", "layout": "line-2", "dealt": false, "question": "",
             "notes": "", "created": "2027-01-04T10:15:00.000+03:00",
             "modified": "2027-01-04T10:15:00.000+03:00",
             "cards": [{"place": 1, "number": 4}, {"place": 2, "number": 18}]}],
            "reviews": [{"question": "pair/3-17", "time": "2027-01-04T10:15:00.000+03:00",
                         "grade": 3, "elapsedDays": 0, "answerMs": 2300}, )" +
               second + "]}";
    };
    JournalDatabase database{FilePath(file())};
    Journal journal(database);
    try {
        journal.importJson(fileWith(review));
        QFAIL("a file with a bad answer was taken");
    } catch (const Exception &e) {
        // Answers are counted from 1 in the message, so the bad one, second in the file, is number
        // 2.
        QVERIFY2(e.message().contains(QStringLiteral("в ответе учёбы 2")), qPrintable(e.message()));
        QVERIFY2(e.message().contains(says), qPrintable(e.message()));
    }
    // Nothing of it is kept, not even its good entry.
    QVERIFY(!QFileInfo::exists(file()));
    QCOMPARE(journal.entries().size(), 0);

    // With a good answer in its place, it is taken whole.
    const QByteArray good = fileWith(R"({"question": "name/1", "time": "2027-01-05T10:00:00.000Z",
                                         "grade": 4, "elapsedDays": 1, "answerMs": 0})");
    // Zero milliseconds and a time in UTC are both accepted, so the bounds refused above are not
    // drawn too tight.
    QCOMPARE(journal.importJson(good), (Journal::Imported{1, 0, 0, 2}));
}

void JournalTest::refusesAFileThatIsNotAJournal_data()
{
    // Each row carries a function that lays something bad at the journal's path.
    QTest::addColumn<std::function<void(const QString &)>>("lay");
    QTest::newRow("a damaged file")
        << std::function<void(const QString &)>([](const QString &path) {
               QFile out(path);
               QVERIFY(out.open(QIODevice::WriteOnly));
               // The length is given because the signature ends in a NUL, where a QByteArray made
               // from a plain C string would stop. With the 4080 bytes after it the file comes to
               // 4096.
               out.write(QByteArray("SQLite format 3\0", 16) + QByteArray(4080, '\x7f'));
           });
    QTest::newRow("text") << std::function<void(const QString &)>([](const QString &path) {
        QFile out(path);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("Мой дневник, записанный от руки.\n");
    });
    QTest::newRow("another program's database")
        << std::function<void(const QString &)>([](const QString &path) {
               // A sound SQLite file, so opening it succeeds; only its contents tell that it is
               // not a journal.
               sqlite3 *db = nullptr;
               sqlite3_open(QFile::encodeName(path).constData(), &db);
               sqlite3_exec(db, "CREATE TABLE notes (text TEXT); INSERT INTO notes VALUES ('x')",
                            nullptr, nullptr, nullptr);
               sqlite3_close(db);
           });
    QTest::newRow("a folder") << std::function<void(const QString &)>(
        [](const QString &path) { QVERIFY(QDir().mkpath(path)); });
    // Opening a FIFO can wait for ever for its other end, so a store that opened it without
    // looking would hang here and not fail.
    QTest::newRow("a FIFO") << std::function<void(const QString &)>([](const QString &path) {
        QCOMPARE(::mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    });
    QTest::newRow("a link to a FIFO") << std::function<void(const QString &)>(
        [](const QString &path) {
            QCOMPARE(::mkfifo(QFile::encodeName(path + QStringLiteral(".fifo")).constData(), 0600),
                     0);
            QVERIFY(QFile::link(path + QStringLiteral(".fifo"), path));
        });
    // Creating a file through such a link would make it at the link's target, somewhere the reader
    // did not choose.
    QTest::newRow("a link to nowhere") << std::function<void(const QString &)>(
        [](const QString &path) { QVERIFY(QFile::link(path + QStringLiteral(".gone"), path)); });
}

void JournalTest::refusesAFileThatIsNotAJournal()
{
    QFETCH(std::function<void(const QString &)>, lay);
    // The store makes the folder itself only at the first save, so here it must be there before
    // anything is laid in it.
    QVERIFY(QDir().mkpath(QFileInfo(file()).path()));
    lay(file());
    const QFileInfo before(file());
    // Only a plain file is read: on a FIFO the reading would wait for a writer that never comes.
    const QByteArray bytes = before.isFile() ? contents(file()) : QByteArray();

    JournalDatabase database{FilePath(file())};
    Journal journal(database);
    // The list is empty and nothing is thrown: the reader learns of the trouble from state() and
    // problem(), and only saving throws.
    QCOMPARE(journal.entries(), QList<JournalEntry>{});
    QCOMPARE(database.state(), JournalDatabase::State::Unusable);
    QVERIFY2(!database.problem().isEmpty(), "the reader is told");
    QVERIFY_THROWS_EXCEPTION(Exception, journal.save(reading({1, 2}), kMonday));
    // Left as it was, and nothing beside it.
    const QFileInfo after(file());
    QCOMPARE(after.isFile(), before.isFile());
    QCOMPARE(after.isSymLink(), before.isSymLink());
    if (before.isFile()) {
        QCOMPARE(contents(file()), bytes);
    }
    // SQLite keeps its write-ahead log beside the database under this name; finding none shows
    // that nothing was begun there.
    QVERIFY(!QFileInfo::exists(file() + QStringLiteral("-wal")));

    // Moved aside only when the reader agrees: then the next save begins a new journal.
    if (before.isFile() && !before.isSymLink()) {
        // The bytes must live on under the new name, and the same database object must then be
        // able to start afresh at the old path without being made again.
        const FilePath aside = database.moveAside();
        QCOMPARE(contents(aside.readable()), bytes);
        QVERIFY(journal.save(reading({1, 2}), kMonday).id > 0);
        QCOMPARE(database.state(), JournalDatabase::State::Ready);
    }
}

// A file whose header is sound but whose pages are not: found damaged at the first read, then
// left alone.
void JournalTest::damageFoundWhileReading()
{
    {
        // The inner block closes the database before the file is damaged: on the last close SQLite
        // moves the write-ahead log into the main file, so the pages spoilt below are the ones
        // that count.
        JournalDatabase database{FilePath(file())};
        Journal journal(database);
        // Each note is 300 letters of two bytes, so 200 entries come to some 120000 bytes, well
        // over the eight pages asked for below. The first card stays within 1 to 30 and never
        // meets the 36 beside it.
        for (int i = 0; i < 200; ++i) {
            journal.save(reading({1 + i % 30, 36}, QString(), QString(300, QChar(u'ю'))), kMonday);
        }
    }
    QFile damaged(file());
    QVERIFY(damaged.open(QIODevice::ReadWrite));
    const qint64 size = damaged.size();
    QVERIFY(size > 8 * 4096);
    // The first 4096 bytes stay, and with them the header and the schema, so the file still opens
    // as a journal. The last 4096 stay too, as size - 8192 bytes are written from 4096 on.
    damaged.seek(4096);
    damaged.write(QByteArray(int(size - 8192), '\xa5'));
    damaged.close();
    const QByteArray bytes = contents(file());

    JournalDatabase database{FilePath(file())};
    Journal journal(database);
    // Unlike a file refused on opening, this one throws: entries were there to be read, and an
    // empty list would hide their loss.
    QVERIFY_THROWS_EXCEPTION(Exception, journal.entries());
    QCOMPARE(database.state(), JournalDatabase::State::Unusable);
    QVERIFY(database.problem().contains(QStringLiteral("повреждён")));
    QVERIFY_THROWS_EXCEPTION(Exception, journal.save(reading({1, 2}), kMonday));
    QCOMPARE(contents(file()), bytes);
}

void JournalTest::newerVersionIsReadOnly()
{
    {
        JournalDatabase database{FilePath(file())};
        Journal(database).save(reading({7, 8}), kMonday);
    }
    // Set over a separate connection once the journal is closed, as a later program would have
    // left it.
    answer(file(), "PRAGMA user_version = 99");
    JournalDatabase database{FilePath(file())};
    Journal journal(database);
    // The entries can still be read; it is only writing that a higher version forbids, and the
    // refused save must leave both the version and the count of entries alone.
    QCOMPARE(journal.entries().size(), 1);
    QCOMPARE(database.state(), JournalDatabase::State::ReadOnly);
    QVERIFY(database.problem().contains(QStringLiteral("более новой версией")));
    QVERIFY_THROWS_EXCEPTION(Exception, journal.save(reading({1, 2}), kMonday));
    QCOMPARE(answer(file(), "PRAGMA user_version"), QStringLiteral("99"));
    QCOMPARE(answer(file(), "SELECT count(*) FROM entry"), QStringLiteral("1"));
}

void JournalTest::olderVersionIsBroughtUpToDateAtItsFirstWrite_data()
{
    const QList<JournalDatabase::Migration> &schema = JournalDatabase::schema();
    QList<JournalDatabase::Migration> later = schema;
    // The made-up step takes the number after the last real one, so this row still holds when the
    // schema gains a version.
    later.append({schema.last().version + 1, "ALTER TABLE entry ADD COLUMN mood TEXT"});
    QTest::addColumn<QList<JournalDatabase::Migration>>("before");
    QTest::addColumn<QList<JournalDatabase::Migration>>("after");
    // What the new version has that the old one had not: a count that must come to 1.
    QTest::addColumn<QByteArray>("added");
    // This query compares its count with 2 and so gives 1 when both tables are there; the next
    // row's query gives the count itself.
    QTest::newRow("the first version gains the tables of study")
        << schema.first(1) << schema
        << QByteArray("SELECT count(*) = 2 FROM sqlite_schema WHERE type = 'table' AND name IN "
                      "('study_review', 'study_state')");
    QTest::newRow("this version, a later one")
        << schema << later
        << QByteArray("SELECT count(*) FROM pragma_table_info('entry') WHERE name = 'mood'");
}

void JournalTest::olderVersionIsBroughtUpToDateAtItsFirstWrite()
{
    QFETCH(QList<JournalDatabase::Migration>, before);
    QFETCH(QList<JournalDatabase::Migration>, after);
    QFETCH(QByteArray, added);
    const QString was = QString::number(before.last().version);
    {
        // Given only the older steps, the database makes a journal just as that version would
        // have, and the block closes it before the newer one opens it.
        JournalDatabase database{FilePath(file()), before};
        Journal(database).save(reading({7, 8}, QStringLiteral("старая запись")), kMonday);
    }
    QCOMPARE(answer(file(), "PRAGMA user_version"), was);
    JournalDatabase database{FilePath(file()), after};
    Journal journal(database);
    // Read as it is; nothing written yet.
    QCOMPARE(journal.entries().size(), 1);
    // A file from before study is written out with no answers.
    const JournalJson::Contents copy = JournalJson::read(journal.exportJson());
    QCOMPARE(copy.entries.size(), 1);
    QCOMPARE(copy.reviews.size(), 0);
    QCOMPARE(answer(file(), "PRAGMA user_version"), was);
    // The copy is named after the version it holds: for version 1, journal.sqlite.v1.backup. It
    // must not be there until the first write.
    const QString backup = file() + QStringLiteral(".v%1.backup").arg(was);
    QVERIFY(!QFileInfo::exists(backup));

    journal.save(reading({1, 2}), kMonday.addDays(1));
    QCOMPARE(answer(file(), "PRAGMA user_version"), QString::number(after.last().version));
    QCOMPARE(answer(file(), added.constData()), QStringLiteral("1"));
    QCOMPARE(journal.entries().size(), 2);
    QCOMPARE(journal.entries().last().question, QStringLiteral("старая запись"));
    // The copy of the journal as it was before.
    QCOMPARE(answer(backup, "PRAGMA user_version"), was);
    // The copy is taken before the save that prompts it, so it holds the old entry and not the new
    // one.
    QCOMPARE(answer(backup, "SELECT question FROM entry"), QStringLiteral("старая запись"));
    QCOMPARE(answer(backup, "PRAGMA integrity_check"), QStringLiteral("ok"));
}

void JournalTest::lockedByAnotherCopy()
{
    JournalDatabase database{FilePath(file()), JournalDatabase::schema(), 200};
    Journal journal(database);
    journal.save(reading({1, 2}), kMonday);

    // Another copy in the middle of a long write.
    sqlite3 *other = nullptr;
    sqlite3_open(QFile::encodeName(file()).constData(), &other);
    // This takes the write lock and keeps it until the ROLLBACK below, so the save that follows
    // cannot get it.
    QCOMPARE(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    try {
        journal.save(reading({3, 4}), kMonday);
        QFAIL("saved past another copy's lock");
    } catch (const Exception &e) {
        QVERIFY2(e.message().contains(QStringLiteral("другая копия")), qPrintable(e.message()));
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // Once it is done, the save goes through.
    QCOMPARE(journal.entries().size(), 1);
    journal.save(reading({3, 4}), kMonday);
    QCOMPARE(journal.entries().size(), 2);
}

void JournalTest::twoCopiesSavingAtOnceKeepBoth()
{
    {
        // Makes the file first, so that the two copies compete in saving and not in creating the
        // journal.
        JournalDatabase database{FilePath(file())};
        Journal(database).save(reading({1}), kMonday);
    }
    constexpr int kEach = 40;
    // Each thread opens a database of its own, as two running programs would; nothing is shared
    // between them but the file.
    const auto copy = [this](int first) {
        JournalDatabase database{FilePath(file())};
        Journal journal(database);
        for (int i = 0; i < kEach; ++i) {
            // The remainder keeps the card within 1 to 36 whatever the start.
            journal.save(reading({1 + (first + i) % 36}), kMonday.addSecs(i));
        }
    };
    QFuture<void> one = QtConcurrent::run(copy, 0);
    QFuture<void> two = QtConcurrent::run(copy, 7);
    one.waitForFinished();
    two.waitForFinished();
    JournalDatabase database{FilePath(file())};
    // One entry from before and 40 from each copy: 81. A save lost to the other copy's lock would
    // make it fewer.
    QCOMPARE(Journal(database).entries().size(), 1 + 2 * kEach);
}

void JournalTest::fullOrReadOnlyDisk_data()
{
    QTest::addColumn<bool>("readOnly");
    QTest::newRow("a full disk") << false;
    QTest::newRow("a disk mounted read-only") << true;
}

void JournalTest::fullOrReadOnlyDisk()
{
    QFETCH(bool, readOnly);
    const QString disk = m_folder->filePath(QStringLiteral("torival"));
    // Mounted before any database is opened and declared before them all, so it is unmounted after
    // they are closed. The journal goes with it, and cleanup() then finds no file to check.
    TinyDisk tiny(disk, 160);
    if (!tiny.mounted()) {
        QSKIP("a small file system of its own can be mounted only as root");
    }
    JournalEntry kept;
    {
        JournalDatabase database{FilePath(file())};
        // Saved while there is still room, this is the entry that must survive; the block closes
        // the database so that the disk can be remounted.
        kept = Journal(database).save(reading({1, 2}), kMonday);
    }
    QString message;
    if (readOnly) {
        // Nothing may hold a file open for writing there as it is remounted.
        QVERIFY(tiny.makeReadOnly());
        JournalDatabase again{FilePath(file())};
        Journal later(again);
        QCOMPARE(later.entries().size(), 1);
        QCOMPARE(again.state(), JournalDatabase::State::ReadOnly);
        try {
            later.save(reading({3, 4}), kMonday);
        } catch (const Exception &e) {
            message = e.message();
        }
    } else {
        // Notes long enough to fill the disk before the journal is done.
        JournalDatabase database{FilePath(file())};
        Journal journal(database);
        try {
            // Each note takes 4000 bytes in UTF-8, so a hundred need about 400000 where the disk
            // has 160 KB: the loop ends by the exception, not by its count.
            for (int i = 0; i < 100; ++i) {
                journal.save(reading({3, 4}, QString(), QString(2000, QChar(u'я'))), kMonday);
            }
        } catch (const Exception &e) {
            message = e.message();
        }
        QVERIFY2(message.contains(QStringLiteral("не осталось места")), qPrintable(message));
    }
    QVERIFY2(message.startsWith(QStringLiteral("Не удалось сохранить дневник")),
             qPrintable(message));
    // What was saved before is there, whole.
    JournalDatabase after{FilePath(file())};
    QCOMPARE(Journal(after).find(kept.id), kept);

    // Answers of study, kept one after another until the disk refuses one: each kept is whole,
    // its state what its log gives, and the one refused left nothing behind.
    StudyStore store(after);
    int answered = 0;
    QString refused;
    // Counts the answers kept. A refusal takes one off and the loop's own step adds it back: with
    // five kept and the sixth refused, it goes 5, 4, 5. On the read-only disk the very first is
    // refused and the count stays 0.
    for (; answered < 9999 && refused.isEmpty(); ++answered) {
        try {
            store.record(QStringLiteral("name/%1").arg(answered + 1), FsrsScheduler::Grade::Good,
                         kMonday, 1000);
        } catch (const Exception &e) {
            refused = e.message();
            --answered;
        }
    }
    QVERIFY2(refused.startsWith(QStringLiteral("Не удалось сохранить дневник")),
             qPrintable(refused));
    // A second database reads what is in the file, not what the first store may hold in memory.
    // Each question was answered once, so each log must have one answer.
    JournalDatabase read{FilePath(file())};
    StudyStore reread(read);
    const QHash<QString, FsrsCard> states = reread.states();
    QCOMPARE(states.size(), answered);
    for (auto it = states.cbegin(); it != states.cend(); ++it) {
        QCOMPARE(reread.log(it.key()).size(), 1);
        QCOMPARE(reread.recompute(it.key()), it.value());
    }
}

// One card a day, the same all day; over a year every card comes, none far more often than
// the others; another reader's seed draws other cards.
void JournalTest::cardOfTheDay()
{
    const quint64 seed = 0x5eed;
    const QDate day(2027, 1, 4);
    // The card depends on the date and the seed alone, so asking again during the day gives the
    // same one.
    QCOMPARE(DayCard::of(day, seed), DayCard::of(QDate(2027, 1, 4), seed));
    std::array<int, kCardCount> drawn{};
    int same = 0;
    int sameForOther = 0;
    for (int i = 0; i < 3650; ++i) {
        const int card = DayCard::of(day.addDays(i), seed);
        QVERIFY(isCardNumber(card));
        ++drawn[size_t(card - 1)];
        // Two days running should share a card about once in 36, some 101 times in 3650 days; the
        // bound of 200 leaves room for chance but not for a pattern. The first day has none before
        // it to compare with.
        same += i > 0 && card == DayCard::of(day.addDays(i - 1), seed);
        sameForOther += card == DayCard::of(day.addDays(i), seed + 1);
    }
    for (const int times : drawn) {
        // About 101 each; a fair draw keeps well within this.
        QVERIFY2(times > 60 && times < 150, qPrintable(QString::number(times)));
    }
    QVERIFY(same < 200);
    QVERIFY(sameForOther < 200);
    // Seeds that came out alike would give two readers the same cards day after day.
    QVERIFY(DayCard::newSeed() != DayCard::newSeed());
}

void JournalTest::filterFindsWordsInAnyForm_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QList<int>>("found"); // positions, the newest first
    QTest::newRow("blank: every entry") << QStringLiteral("  ") << QList<int>{0, 1, 2};
    QTest::newRow("a word of the question in another form")
        << QStringLiteral("деньги") << QList<int>{2};
    QTest::newRow("a word of the notes") << QStringLiteral("гостей") << QList<int>{0};
    // The word is in none of the questions or notes: the two entries are found by card 18, which
    // both hold.
    QTest::newRow("a card's name") << QStringLiteral("собака") << QList<int>{0, 2};
    QTest::newRow("a card's name in another form") << QStringLiteral("собаки") << QList<int>{0, 2};
    // Every word of the query must be found, though not side by side or in the same form: the
    // first entry has both, in its question and its notes.
    QTest::newRow("two words, both in one entry") << QStringLiteral("дом гости") << QList<int>{0};
    QTest::newRow("nowhere") << QStringLiteral("вертолёт") << QList<int>{};
}

void JournalTest::filterFindsWordsInAnyForm()
{
    QFETCH(QString, query);
    QFETCH(QList<int>, found);
    // The newest first, as the journal lists them.
    const QList<JournalEntry> entries{
        reading({4, 18}, QStringLiteral("Что будет дома?"), QStringLiteral("Ждали гостей.")),
        reading({1, 2}, QString(), QStringLiteral("Пусто.")),
        reading({34, 18}, QStringLiteral("Как быть с деньгами?")),
    };
    const JournalFilter filter(entries);
    QList<int> positions;
    // Positions are places in the list handed to the filter, so both the entries found and their
    // order are compared.
    for (const JournalFilter::Found &each : filter.find(query)) {
        positions << each.position;
    }
    QCOMPARE(positions, found);
}

QTEST_GUILESS_MAIN(JournalTest)
#include "tst_journal.moc"
