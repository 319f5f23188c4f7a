// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "journal/Journal.h"

#include "core/Exception.h"
#include "journal/JournalDatabase.h"
#include "journal/JournalJson.h"
#include "journal/SqliteConnection.h"
#include "journal/SqliteFailure.h"
#include "journal/SqliteStatement.h"

#include <QHash>
#include <QSet>
#include <QUuid>

#include <limits>

namespace {

// A time as the journal writes it, "2027-01-04T10:15:00.000+03:00", read without the general
// parser, which is most of the cost of reading a journal of thousands of entries.
QDateTime parsedTime(QStringView text)
{
    // Gives -1 as soon as a character is not a digit. A month, a day or a part of the time that
    // comes out as -1 is out of range, so isValid() turns it down below; the offset has no such
    // test of its own, so hours and minutes are compared with 0 by hand.
    const auto digits = [&](qsizetype at, qsizetype count) {
        int value = 0;
        for (qsizetype i = at; i < at + count; ++i) {
            const char16_t c = text[i].unicode();
            if (c < u'0' || c > u'9') {
                return -1;
            }
            value = value * 10 + (c - u'0');
        }
        return value;
    };
    // The length is tested first, which keeps the fixed positions below inside the text. A time at
    // UTC ends in "Z" and has 24 characters, so it goes to the general parser at the end.
    if (text.size() == 29 && text[4] == u'-' && text[10] == u'T' && text[19] == u'.' &&
        (text[23] == u'+' || text[23] == u'-') && text[26] == u':') {
        const QDate date(digits(0, 4), digits(5, 2), digits(8, 2));
        const QTime time(digits(11, 2), digits(14, 2), digits(17, 2), digits(20, 3));
        const int hours = digits(24, 2);
        const int minutes = digits(27, 2);
        if (date.isValid() && time.isValid() && hours >= 0 && minutes >= 0) {
            // Qt wants seconds east of UTC: "-03:30" gives (3 * 60 + 30) * 60 * -1 = -12600.
            const int offset = (hours * 60 + minutes) * 60 * (text[23] == u'-' ? -1 : 1);
            return QDateTime(date, time, Qt::OffsetFromUTC, offset);
        }
    }
    return QDateTime::fromString(text.toString(), Qt::ISODateWithMs);
}

// entryAt() reads these columns by position, 0 to 8, so a change of order here must be made there
// too. The cards are not among them: they are rows of entry_card, read separately.
constexpr const char *kColumns = "id, uid, kind, layout, dealt, question, notes, created, modified";

// entryAt() reverses this, and takes any text other than "day" for a spread.
QString kindName(JournalEntry::Kind kind)
{
    return kind == JournalEntry::Kind::DayCard ? QStringLiteral("day") : QStringLiteral("spread");
}

// A time as the journal keeps it: the local time of then with its offset, to the millisecond.
QString timeText(const QDateTime &time)
{
    // Qt writes an offset only for a time that carries one explicitly; a plain local time would
    // come out without it, and its moment would depend on the zone of the machine that reads it.
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

// Needs a row just stepped to, selected with kColumns. The cards are left empty for the caller to
// fill in.
JournalEntry entryAt(const SqliteStatement &row)
{
    JournalEntry entry;
    entry.id = row.integer(0);
    entry.uid = row.text(1);
    entry.kind = row.text(2) == u"day" ? JournalEntry::Kind::DayCard : JournalEntry::Kind::Spread;
    entry.layout = row.text(3);
    entry.dealt = row.integer(4) != 0;
    entry.question = row.text(5);
    entry.notes = row.text(6);
    entry.created = parsedTime(row.text(7));
    entry.modified = parsedTime(row.text(8));
    return entry;
}

// What the database itself would refuse, said before it is asked.
void check(const JournalEntry &entry)
{
    // One pass finds both a number outside the deck and a card met before. An entry with no cards
    // passes.
    QSet<int> seen;
    for (const int card : entry.cards) {
        if (!isCardNumber(card) || seen.contains(card)) {
            throw Exception(QStringLiteral("Запись не сохранена: карта %1 лежит в ней дважды или "
                                           "её нет в колоде.")
                                .arg(card));
        }
        seen.insert(card);
    }
    if (entry.layout.isEmpty()) {
        throw Exception(QStringLiteral("Запись не сохранена: не сказано, какой это расклад."));
    }
}

// An entry with a positive id is stored under it, which lets a deleted one return as itself.
// Otherwise the database picks the id and it is written back into `entry`, where writeCards()
// needs it.
void insert(SqliteConnection &db, JournalEntry &entry)
{
    SqliteStatement statement(
        db, entry.id > 0 ? "INSERT INTO entry (uid, kind, layout, dealt, question, notes, created, "
                           "created_ms, modified, id) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"
                         : "INSERT INTO entry (uid, kind, layout, dealt, question, notes, created, "
                           "created_ms, modified) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)");
    // Both statements take the first nine values in the same order; the id comes last so that they
    // can share these bindings. created_ms is the same moment as created, in a form that sorts and
    // compares whatever the offset.
    statement.bind(1, entry.uid)
        .bind(2, kindName(entry.kind))
        .bind(3, entry.layout)
        .bind(4, qint64(entry.dealt))
        .bind(5, entry.question)
        .bind(6, entry.notes)
        .bind(7, timeText(entry.created))
        .bind(8, entry.created.toMSecsSinceEpoch())
        .bind(9, timeText(entry.modified));
    if (entry.id > 0) {
        statement.bind(10, entry.id);
    }
    statement.run();
    // Has to be asked before another row is inserted on this connection, the cards included.
    if (entry.id <= 0) {
        entry.id = db.lastInsertId();
    }
}

// Replaces what an entry holds; false when there is no such entry.
bool update(SqliteConnection &db, const JournalEntry &entry)
{
    // The uid, created and created_ms are left out on purpose: an update never changes which entry
    // this is or when it was made.
    SqliteStatement statement(db, "UPDATE entry SET kind = ?, layout = ?, dealt = ?, question = ?, "
                                  "notes = ?, modified = ? WHERE id = ?");
    statement.bind(1, kindName(entry.kind))
        .bind(2, entry.layout)
        .bind(3, qint64(entry.dealt))
        .bind(4, entry.question)
        .bind(5, entry.notes)
        .bind(6, timeText(entry.modified))
        .bind(7, entry.id)
        .run();
    // SQLite counts a matched row even if its values stay the same, so 0 means that no row has
    // this id.
    return db.number("SELECT changes()") > 0;
}

// Replaces the whole list, so `entry.id` must already be that of the stored row. Places count from
// 1: cards 7 and 12 become (1, 7) and (2, 12).
void writeCards(SqliteConnection &db, const JournalEntry &entry)
{
    SqliteStatement(db, "DELETE FROM entry_card WHERE entry = ?").bind(1, entry.id).run();
    SqliteStatement statement(db, "INSERT INTO entry_card (entry, place, card) VALUES (?, ?, ?)");
    for (qsizetype place = 0; place < entry.cards.size(); ++place) {
        statement.bind(1, entry.id).bind(2, qint64(place + 1)).bind(3, entry.cards.at(place));
        statement.run();
        statement.reset();
    }
}

} // namespace

// The database is held by reference and has to outlive the journal.
Journal::Journal(JournalDatabase &database) : m_database(database) {}

void Journal::readFailed(const SqliteFailure &failure)
{
    m_database.readFailed(failure);
}

QList<JournalEntry> Journal::entries()
{
    // The connection is asked for only after open(), as in the other reads here; null then means
    // that there is nothing to read, which is not an error.
    m_database.open();
    SqliteConnection *db = m_database.connection();
    if (!db) {
        return {};
    }
    QList<JournalEntry> entries;
    // From an entry's id to its index in the list, so that one query brings the cards of all
    // entries instead of one query for each.
    QHash<qint64, qsizetype> at;
    try {
        SqliteStatement rows(*db, QByteArray(QByteArray("SELECT ") + kColumns +
                                             " FROM entry ORDER BY created_ms DESC, id DESC")
                                      .constData());
        while (rows.step()) {
            at.insert(rows.integer(0), entries.size());
            entries << entryAt(rows);
        }
        SqliteStatement cards(*db, "SELECT entry, card FROM entry_card ORDER BY entry, place");
        while (cards.step()) {
            // The two queries run one after the other, so a card may belong to an entry the first
            // did not list; it is skipped. Rows come in order of place, so appending keeps the
            // cards as they lay.
            if (const auto found = at.constFind(cards.integer(0)); found != at.cend()) {
                entries[*found].cards << int(cards.integer(1));
            }
        }
    } catch (const SqliteFailure &failure) {
        readFailed(failure);
    }
    return entries;
}

Journal::Version Journal::version()
{
    // Without a connection `file` keeps its -1, and the state and the count of writes alone make
    // the mark.
    Version version;
    version.state = int(m_database.open());
    version.writes = m_writes;
    if (SqliteConnection *db = m_database.connection()) {
        try {
            // Changes whenever another connection commits to the file; this one's own
            // commits are counted in m_writes.
            version.file = db->number("PRAGMA data_version");
        } catch (const SqliteFailure &) {
            // Unknown: a version like no other, so that the journal is read again and its
            // failure told there.
            version.writes = ++m_writes;
        }
    }
    return version;
}

std::optional<JournalEntry> Journal::find(qint64 id)
{
    m_database.open();
    SqliteConnection *db = m_database.connection();
    if (!db) {
        return std::nullopt;
    }
    try {
        SqliteStatement row(
            *db,
            QByteArray(QByteArray("SELECT ") + kColumns + " FROM entry WHERE id = ?").constData());
        row.bind(1, id);
        // No such entry gives the same empty result as no journal; a read that fails raises
        // instead.
        if (!row.step()) {
            return std::nullopt;
        }
        JournalEntry entry = entryAt(row);
        SqliteStatement cards(*db, "SELECT card FROM entry_card WHERE entry = ? ORDER BY place");
        cards.bind(1, id);
        while (cards.step()) {
            entry.cards << int(cards.integer(0));
        }
        return entry;
    } catch (const SqliteFailure &failure) {
        readFailed(failure);
    }
}

JournalEntry Journal::save(JournalEntry entry, const QDateTime &now)
{
    // Checked before the count goes up, so a refused entry leaves version() as it was. The count
    // then rises before the write, so one that fails costs at most a needless reading.
    check(entry);
    ++m_writes;
    entry.modified = now;
    if (entry.id <= 0) {
        entry.id = 0;
        entry.created = now;
        // A uid the caller has already set is kept.
        if (entry.uid.isEmpty()) {
            entry.uid = QUuid::createUuid().toString(QUuid::WithoutBraces);
        }
    }
    m_database.write([&](SqliteConnection &db) {
        // An entry deleted meanwhile (by another copy of the program) is kept all the same:
        // the reader is saving what they see.
        if (entry.id == 0 || !update(db, entry)) {
            // Reached with an id only when update() found no row. insert() stores the time of
            // making, which update() did not need, so it must be valid by now.
            if (!entry.created.isValid()) {
                entry.created = now;
            }
            insert(db, entry);
        }
        // Comes after insert(), which may only now have given the entry its id, and in the same
        // write, so that an entry and its cards change together.
        writeCards(db, entry);
    });
    return entry;
}

JournalEntry Journal::remove(qint64 id)
{
    // Read whole, cards included, before the row goes: the returned copy is what putBack()
    // restores from.
    const std::optional<JournalEntry> entry = find(id);
    if (!entry) {
        throw Exception(QStringLiteral("Этой записи уже нет в дневнике."));
    }
    ++m_writes;
    m_database.write([&](SqliteConnection &db) {
        SqliteStatement(db, "DELETE FROM entry WHERE id = ?").bind(1, id).run();
    });
    return *entry;
}

void Journal::putBack(const JournalEntry &entry)
{
    check(entry);
    ++m_writes;
    m_database.write([&](SqliteConnection &db) {
        // insert() may write an id into its argument, so it works on a copy.
        JournalEntry back = entry;
        insert(db, back);
        writeCards(db, back);
    });
}

std::array<int, kCardCount> Journal::cardCounts(const QDateTime &from, const QDateTime &to)
{
    // Starts at zero, since the query gives no row for a card that never came up.
    std::array<int, kCardCount> counts{};
    m_database.open();
    SqliteConnection *db = m_database.connection();
    if (!db) {
        return counts;
    }
    try {
        // `from` is included and `to` is not, so an entry on the border of two adjoining periods
        // is counted in one of them only.
        SqliteStatement rows(*db, "SELECT card, count(*) FROM entry_card JOIN entry ON entry.id = "
                                  "entry_card.entry WHERE created_ms >= ? AND created_ms < ? "
                                  "GROUP BY card");
        rows.bind(1, from.isValid() ? from.toMSecsSinceEpoch() : std::numeric_limits<qint64>::min())
            .bind(2, to.isValid() ? to.toMSecsSinceEpoch() : std::numeric_limits<qint64>::max());
        while (rows.step()) {
            const int card = int(rows.integer(0));
            // Guards the index: card 36 goes to counts[35], and a number outside the deck has no
            // place.
            if (isCardNumber(card)) {
                counts[size_t(card - 1)] = int(rows.integer(1));
            }
        }
    } catch (const SqliteFailure &failure) {
        readFailed(failure);
    }
    return counts;
}

QList<JournalReview> Journal::reviews()
{
    m_database.open();
    SqliteConnection *db = m_database.connection();
    QList<JournalReview> reviews;
    if (!db) {
        return reviews;
    }
    try {
        // A file below this version is not asked for answers; it counts as having none.
        if (m_database.fileVersion() < JournalDatabase::kStudyVersion) {
            return reviews;
        }
        // The question settles the order of answers given in the same millisecond, so the same
        // journal is listed the same way each time.
        SqliteStatement rows(*db, "SELECT question, reviewed, grade, elapsed_days, answer_ms FROM "
                                  "study_review ORDER BY reviewed, question");
        while (rows.step()) {
            reviews << JournalReview{
                rows.text(0), QDateTime::fromMSecsSinceEpoch(rows.integer(1), Qt::UTC),
                int(rows.integer(2)), int(rows.integer(3)), int(rows.integer(4))};
        }
    } catch (const SqliteFailure &failure) {
        readFailed(failure);
    }
    return reviews;
}

bool Journal::hasReviews()
{
    m_database.open();
    SqliteConnection *db = m_database.connection();
    if (!db) {
        return false;
    }
    try {
        if (m_database.fileVersion() < JournalDatabase::kStudyVersion) {
            return false;
        }
        // EXISTS stops at the first answer, which is cheaper than reading them through reviews().
        SqliteStatement any(*db, "SELECT EXISTS (SELECT 1 FROM study_review)");
        return any.step() && any.integer(0) != 0;
    } catch (const SqliteFailure &failure) {
        readFailed(failure);
    }
}

QByteArray Journal::exportJson()
{
    // A failure in either read raises, so a partly read journal is not exported.
    return JournalJson::write(entries(), reviews());
}

void Journal::setReviewsMerged(ReviewsMerged reviewsMerged)
{
    // An empty function brings back the dropping of study_state in importJson().
    m_reviewsMerged = std::move(reviewsMerged);
}

Journal::Imported Journal::importJson(const QByteArray &json)
{
    // Parsed before the count and the transaction, so a file that cannot be read leaves the
    // journal and its version untouched.
    const JournalJson::Contents incoming = JournalJson::read(json);
    Imported imported;
    ++m_writes;
    m_database.write([&](SqliteConnection &db) {
        // The counts begin anew with the body, so they tell of this run alone.
        imported = Imported();
        SqliteStatement known(
            db,
            QByteArray(QByteArray("SELECT ") + kColumns + " FROM entry WHERE uid = ?").constData());
        // Each entry is a copy, as its id may change below. If the file holds a uid twice, the
        // second finds the row the first has just added and is compared with it.
        for (JournalEntry entry : incoming.entries) {
            known.bind(1, entry.uid);
            if (!known.step()) {
                known.reset();
                insert(db, entry);
                writeCards(db, entry);
                ++imported.added;
                continue;
            }
            // The row must be read before reset() lets go of it, and the reset must come before
            // the next uid is bound.
            const JournalEntry here = entryAt(known);
            known.reset();
            // An id means something only within one journal, so the local one is used to reach the
            // row and its cards.
            entry.id = here.id;
            // The later of two versions of an entry is kept; the time it was made stays.
            if (entry.modified > here.modified) {
                update(db, entry);
                writeCards(db, entry);
                ++imported.updated;
            } else {
                // Equal times come here too: the version already kept wins a tie.
                ++imported.unchanged;
            }
        }
        // Leaves only the body of the write; the entries merged above stay.
        if (incoming.reviews.isEmpty()) {
            return;
        }
        SqliteStatement add(db, "INSERT INTO study_review (question, reviewed, grade, "
                                "elapsed_days, answer_ms) VALUES (?, ?, ?, ?, ?) "
                                "ON CONFLICT (question, reviewed) DO NOTHING");
        QSet<QString> gained;
        for (const JournalReview &review : incoming.reviews) {
            add.bind(1, review.question)
                .bind(2, review.time.toMSecsSinceEpoch())
                .bind(3, review.grade)
                .bind(4, review.elapsedDays)
                .bind(5, review.answerMs)
                .run();
            add.reset();
            // An answer already here inserts nothing and gives 0, so only new ones are counted and
            // their questions noted.
            if (db.changes() > 0) {
                ++imported.reviews;
                gained.insert(review.question);
            }
        }
        // With no new answer, what is kept of the questions still agrees with their answers.
        if (gained.isEmpty()) {
            return;
        }
        if (m_reviewsMerged) {
            m_reviewsMerged(db, gained);
            return;
        }
        // Only questions that gained an answer lose their state; the others keep theirs.
        SqliteStatement drop(db, "DELETE FROM study_state WHERE question = ?");
        for (const QString &question : std::as_const(gained)) {
            drop.bind(1, question).run();
            drop.reset();
        }
    });
    return imported;
}
