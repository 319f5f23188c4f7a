// SPDX-FileCopyrightText: 2027 The Torival developers
// SPDX-License-Identifier: MIT

#include "study/StudyStore.h"

#include "core/Exception.h"
#include "journal/Journal.h"
#include "journal/JournalDatabase.h"
#include "journal/JournalJson.h"
#include "journal/SqliteConnection.h"
#include "journal/SqliteFailure.h"
#include "journal/SqliteStatement.h"

#include <algorithm>
#include <optional>

namespace {

using Review = StudyStore::Review;

// Keeps the log of answers in study_review and, beside it, each question's scheduler state in
// study_state. record() writes both in one transaction; log(), days() and streak() read the log,
// and states() reads the kept states. replay() works a state out from the log again, for record()
// when no state is kept, for recompute() and for recomputeStates(). The public readers get their
// connection from reading(), where null means there are no answers yet, and hand a SqliteFailure
// to the database's readFailed(). cardAt() reads the columns below by position, so their order
// must match it.
constexpr const char *kStateColumns =
    "stability, difficulty, due, last_review, state, reps, lapses, scheduled_days";

QDateTime utc(qint64 ms)
{
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::UTC);
}

// The state in the columns kStateColumns, from `first` on.
FsrsCard cardAt(const SqliteStatement &row, int first)
{
    FsrsCard card;
    card.stability = row.real(first);
    card.difficulty = row.real(first + 1);
    card.due = utc(row.integer(first + 2));
    card.lastReview = utc(row.integer(first + 3));
    // A number outside the enum's range is brought to its nearest end, so a stored 7 reads as 3.
    card.state = FsrsCard::State(std::clamp(int(row.integer(first + 4)), 0, 3));
    card.reps = int(row.integer(first + 5));
    card.lapses = int(row.integer(first + 6));
    card.scheduledDays = int(row.integer(first + 7));
    return card;
}

std::optional<FsrsCard> keptState(SqliteConnection &db, const QString &key)
{
    SqliteStatement row(db, QByteArray(QByteArray("SELECT ") + kStateColumns +
                                       " FROM study_state WHERE question = ?")
                                .constData());
    row.bind(1, key);
    if (!row.step()) {
        return std::nullopt;
    }
    return cardAt(row, 0);
}

// Writes the whole state at once, for a first answer as for a later one. Times go in as
// milliseconds since the epoch, which cardAt() turns back into UTC.
void keep(SqliteConnection &db, const QString &key, const FsrsCard &card)
{
    SqliteStatement(db, "INSERT OR REPLACE INTO study_state (question, stability, difficulty, due, "
                        "last_review, state, reps, lapses, scheduled_days) VALUES (?, ?, ?, ?, ?, "
                        "?, ?, ?, ?)")
        .bind(1, key)
        .bindReal(2, card.stability)
        .bindReal(3, card.difficulty)
        .bind(4, card.due.toMSecsSinceEpoch())
        .bind(5, card.lastReview.toMSecsSinceEpoch())
        .bind(6, qint64(card.state))
        .bind(7, card.reps)
        .bind(8, card.lapses)
        .bind(9, card.scheduledDays)
        .run();
}

QList<Review> logOf(SqliteConnection &db, const QString &key)
{
    // The order matters to replay(): each review is scheduled from the state the one before it
    // left.
    SqliteStatement rows(db, "SELECT reviewed, grade, elapsed_days, answer_ms FROM study_review "
                             "WHERE question = ? ORDER BY reviewed");
    rows.bind(1, key);
    QList<Review> log;
    while (rows.step()) {
        log << Review{key, utc(rows.integer(0)),
                      FsrsScheduler::Grade(std::clamp(int(rows.integer(1)), 1, 4)),
                      int(rows.integer(2)), int(rows.integer(3))};
    }
    return log;
}

// Feeds the answers one after another to the scheduler, starting from a default card, which is
// also the result for an empty log. Only grade and time are used; the logged elapsed days play no
// part.
FsrsCard replay(const QList<Review> &log, const FsrsScheduler &scheduler)
{
    FsrsCard card;
    for (const Review &review : log) {
        card = scheduler.review(card, review.grade, review.time);
    }
    return card;
}

} // namespace

StudyStore::StudyStore(JournalDatabase &database, FsrsScheduler scheduler)
    : m_database(database), m_scheduler(std::move(scheduler))
{
}

// Opens the database before asking for its connection, so the callers need not do it themselves.
// They turn null into an empty result, not an error.
SqliteConnection *StudyStore::reading()
{
    m_database.open();
    SqliteConnection *db = m_database.connection();
    // A journal of a version before study has no answers yet.
    return db && m_database.fileVersion() >= JournalDatabase::kStudyVersion ? db : nullptr;
}

QHash<QString, FsrsCard> StudyStore::states()
{
    QHash<QString, FsrsCard> states;
    try {
        SqliteConnection *db = reading();
        if (!db) {
            return states;
        }
        states.reserve(int(db->number("SELECT count(*) FROM study_state")));
        SqliteStatement rows(
            *db, QByteArray(QByteArray("SELECT question, ") + kStateColumns + " FROM study_state")
                     .constData());
        while (rows.step()) {
            states.insert(rows.text(0), cardAt(rows, 1));
        }
    } catch (const SqliteFailure &failure) {
        m_database.readFailed(failure);
    }
    return states;
}

FsrsCard StudyStore::record(const QString &key, FsrsScheduler::Grade grade, const QDateTime &now,
                            int answerMs)
{
    // Checked before write() is called, so a refused answer leaves nothing in the database. The
    // grade is compared as a number because an enum variable can hold a value outside its named
    // ones.
    if (!JournalJson::isQuestionKey(key) || int(grade) < int(FsrsScheduler::Grade::Again) ||
        int(grade) > int(FsrsScheduler::Grade::Easy) || !now.isValid()) {
        throw Exception(QStringLiteral("Ответ не сохранён: вопрос «%1» или ответ на него "
                                       "записаны не так.")
                            .arg(key));
    }
    FsrsCard card;
    m_database.write([&](SqliteConnection &db) {
        // The state kept, or, were it dropped, the one its log gives.
        const std::optional<FsrsCard> kept = keptState(db, key);
        // The log has to be read before the insert below, or the new answer would be replayed as
        // well as reviewed, and so count twice.
        const FsrsCard before = kept ? *kept : replay(logOf(db, key), m_scheduler);
        const bool reviewed = before.state != FsrsCard::State::New;
        qint64 at = now.toMSecsSinceEpoch();
        if (reviewed) {
            // If the last answer was at 1000 ms and the clock now says 400, or 1000 again, this
            // one is logged at 1001.
            at = std::max(at, before.lastReview.toMSecsSinceEpoch() + 1);
        }
        const QDateTime time = utc(at);
        // Scheduled from the adjusted time, the one written to the log, and not from `now`.
        // Otherwise a later replay of the log could give a different state from the one kept here.
        card = m_scheduler.review(before, grade, time);
        // This is for the log row only, so the upper limit put on it in the insert doesn't affect
        // the state just computed.
        const int elapsed = reviewed ? FsrsScheduler::elapsedDays(before.lastReview, time) : 0;
        SqliteStatement(db, "INSERT INTO study_review (question, reviewed, grade, elapsed_days, "
                            "answer_ms) VALUES (?, ?, ?, ?, ?)")
            .bind(1, key)
            .bind(2, at)
            .bind(3, qint64(grade))
            .bind(4, std::min(elapsed, JournalJson::kMaxElapsedDays))
            .bind(5, std::clamp(answerMs, 0, JournalJson::kMaxAnswerMs))
            .run();
        keep(db, key, card);
    });
    return card;
}

QList<StudyStore::Review> StudyStore::log(const QString &key)
{
    try {
        SqliteConnection *db = reading();
        return db ? logOf(*db, key) : QList<Review>();
    } catch (const SqliteFailure &failure) {
        // There is no return after this call, so readFailed() must leave by throwing.
        m_database.readFailed(failure);
    }
}

FsrsCard StudyStore::recompute(const QString &key)
{
    return replay(log(key), m_scheduler);
}

QList<StudyDay> StudyStore::days(const QDate &from, const QDate &to)
{
    QList<StudyDay> days;
    if (!from.isValid() || !to.isValid() || to < from) {
        return days;
    }
    // Both ends count: the 1st to the 3rd gives 3 days, which need 4 bounds, the last being the
    // start of the 4th.
    const qint64 count = from.daysTo(to) + 1;
    days.reserve(count);
    // Where each day begins in local time, and where the last one ends: a day of a change of
    // clocks is an hour shorter or longer than the others.
    QList<qint64> bounds;
    bounds.reserve(count + 1);
    // The bounds travel as one JSON array in a single parameter, so the query text stays the same
    // however many days are asked for.
    QByteArray json = "[";
    for (qint64 i = 0; i <= count; ++i) {
        const QDate date = from.addDays(i);
        if (i < count) {
            days << StudyDay{date};
        }
        bounds << date.startOfDay().toMSecsSinceEpoch();
        json += (i > 0 ? "," : "") + QByteArray::number(bounds.last());
    }
    json += ']';
    try {
        SqliteConnection *db = reading();
        if (!db) {
            return days;
        }
        // The answers of each day, counted over its range of the index by time.
        SqliteStatement rows(*db, R"sql(
            WITH bound (day, start, finish) AS (
                SELECT key, value, lead(value) OVER (ORDER BY key) FROM json_each(?))
            SELECT day, count(*), sum(grade > 1)
            FROM bound CROSS JOIN study_review AS answer
            WHERE answer.reviewed >= bound.start AND answer.reviewed < bound.finish
            GROUP BY day
        )sql");
        // json_each() gives each bound its array index as the day, and lead() adds the next bound
        // as its end. Bounds 100, 200, 300 become day 0 from 100 to 200 and day 1 from 200 to 300;
        // the last row has a null end and so matches no answer. Days without answers return no row
        // and keep the counts they were created with.
        rows.bind(1, QString::fromLatin1(json));
        while (rows.step()) {
            const qint64 day = rows.integer(0);
            if (day >= 0 && day < count) {
                days[day].reviews = int(rows.integer(1));
                days[day].remembered = int(rows.integer(2));
            }
        }
        // The first answer of every question reviewed, a lookup in the log each: as many as
        // there are questions, however long the log.
        SqliteStatement firsts(*db, R"sql(
            SELECT at FROM (SELECT (SELECT min(reviewed) FROM study_review
                                    WHERE question = state.question) AS at
                            FROM study_state AS state)
            WHERE at >= ? AND at < ?
        )sql");
        // The minimum is taken over a question's whole log and only then compared with the range,
        // so a question first met before `from` isn't counted as new when it is answered again
        // within it.
        firsts.bind(1, bounds.first()).bind(2, bounds.last());
        while (firsts.step()) {
            // upper_bound() finds the first bound later than the answer, so the day is the one
            // before it. With bounds 100, 200, 300 an answer at 200 finds index 2 and counts for
            // day 1. The query's own limits keep the result within the list.
            const auto after = std::upper_bound(bounds.cbegin(), bounds.cend(), firsts.integer(0));
            ++days[after - bounds.cbegin() - 1].newQuestions;
        }
    } catch (const SqliteFailure &failure) {
        m_database.readFailed(failure);
    }
    return days;
}

int StudyStore::streak(const QDate &today)
{
    int streak = 0;
    try {
        SqliteConnection *db = reading();
        if (!db || !today.isValid()) {
            return 0;
        }
        // From the last answer before the end of a day to the one before that day, a step a
        // day: a long run takes as many lookups as it has days.
        SqliteStatement last(*db, "SELECT reviewed FROM study_review WHERE reviewed < ? ORDER BY "
                                  "reviewed DESC LIMIT 1");
        QDate expected = today;
        // The search starts at the end of today, so answers dated later than that are passed over.
        qint64 before = today.addDays(1).startOfDay().toMSecsSinceEpoch();
        while (true) {
            last.bind(1, before);
            if (!last.step()) {
                break;
            }
            const QDate day = QDateTime::fromMSecsSinceEpoch(last.integer(0)).date();
            // The statement is used again on the next round, and SQLite takes new bindings only
            // after a reset, so the value is read first.
            last.reset();
            // Only the first day found may be yesterday instead of today. With today the 10th and
            // answers on the 9th, 8th and 6th, the run starts at the 9th, the 6th fails against
            // the expected 7th, and the result is 2.
            if (streak == 0 && day == today.addDays(-1)) {
                expected = day;
            }
            if (day != expected) {
                break;
            }
            ++streak;
            expected = day.addDays(-1);
            // Jumping to the start of the counted day skips its other answers, so a day counts
            // once.
            before = day.startOfDay().toMSecsSinceEpoch();
        }
    } catch (const SqliteFailure &failure) {
        m_database.readFailed(failure);
    }
    return streak;
}

quint64 StudyStore::version()
{
    Seen seen;
    seen.state = int(m_database.open());
    seen.writes = m_database.writes();
    if (SqliteConnection *db = m_database.connection()) {
        try {
            // Changes whenever another connection commits to the file; the commits of this
            // one are counted by the database.
            seen.file = db->number("PRAGMA data_version");
        } catch (const SqliteFailure &) {
            // Unknown: a version like no other, so that the store is read again and its
            // failure told there.
            m_seen = Seen();
            // m_seen is back at its defaults, so the next call compares with those and not with
            // what was seen before the failure.
            return ++m_version;
        }
    }
    // Any difference counts, in the state of the file, this program's writes or SQLite's own
    // number. Without a connection that number stays at its default of -1.
    if (seen != m_seen) {
        m_seen = seen;
        ++m_version;
    }
    return m_version;
}

void StudyStore::attach(Journal &journal) const
{
    journal.setReviewsMerged(
        [scheduler = m_scheduler](SqliteConnection &db, const QSet<QString> &questions) {
            // recomputeStates() is static, so the callback needs only its scheduler and the
            // connection it is given.
            recomputeStates(db, questions, scheduler);
        });
}

void StudyStore::recomputeStates(SqliteConnection &db, const QSet<QString> &questions,
                                 const FsrsScheduler &scheduler)
{
    for (const QString &key : questions) {
        const QList<Review> log = logOf(db, key);
        // With no answers left the row is deleted and not reset, because a question missing from
        // states() is what counts as new.
        if (log.isEmpty()) {
            SqliteStatement(db, "DELETE FROM study_state WHERE question = ?").bind(1, key).run();
        } else {
            keep(db, key, replay(log, scheduler));
        }
    }
}
