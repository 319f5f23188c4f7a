// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "journal/JournalDatabase.h"

#include "core/Exception.h"
#include "core/UserFiles.h"
#include "journal/SqliteFailure.h"

#include <QDateTime>

#include <sqlite3.h>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace {

// The tables of version 1: an entry, and the card in each of its places. An entry's number is
// never given again once it is deleted, so that a deleted entry can be put back under it.
constexpr const char *kVersion1 = R"sql(
CREATE TABLE entry (
    id INTEGER PRIMARY KEY AUTOINCREMENT,
    uid TEXT NOT NULL UNIQUE,
    kind TEXT NOT NULL CHECK (kind IN ('spread', 'day')),
    layout TEXT NOT NULL,
    dealt INTEGER NOT NULL CHECK (dealt IN (0, 1)),
    question TEXT NOT NULL,
    notes TEXT NOT NULL,
    created TEXT NOT NULL,
    created_ms INTEGER NOT NULL,
    modified TEXT NOT NULL
);
CREATE INDEX entry_by_time ON entry (created_ms, id);
CREATE TABLE entry_card (
    entry INTEGER NOT NULL REFERENCES entry (id) ON DELETE CASCADE,
    place INTEGER NOT NULL CHECK (place >= 1),
    card INTEGER NOT NULL CHECK (card BETWEEN 1 AND 36),
    PRIMARY KEY (entry, place),
    UNIQUE (entry, card)
);
)sql";

// Version 2: the answers of study. The log keeps every answer given to a question; the state of
// each question is what the scheduler makes of its log, kept so that it need not be worked out
// at every start, and it can always be worked out again. Times are milliseconds since the
// epoch, in UTC. The log is read by time over whole days, its index holding what is counted.
constexpr const char *kVersion2 = R"sql(
CREATE TABLE study_review (
    id INTEGER PRIMARY KEY,
    question TEXT NOT NULL,
    reviewed INTEGER NOT NULL,
    grade INTEGER NOT NULL CHECK (grade BETWEEN 1 AND 4),
    elapsed_days INTEGER NOT NULL CHECK (elapsed_days >= 0),
    answer_ms INTEGER NOT NULL CHECK (answer_ms >= 0),
    UNIQUE (question, reviewed)
);
CREATE INDEX study_review_by_time ON study_review (reviewed, grade, question);
CREATE TABLE study_state (
    question TEXT PRIMARY KEY,
    stability REAL NOT NULL,
    difficulty REAL NOT NULL,
    due INTEGER NOT NULL,
    last_review INTEGER NOT NULL,
    state INTEGER NOT NULL CHECK (state BETWEEN 0 AND 3),
    reps INTEGER NOT NULL,
    lapses INTEGER NOT NULL,
    scheduled_days INTEGER NOT NULL
) WITHOUT ROWID;
)sql";

// The tables every version of the journal has: a file holding tables but not these is someone
// else's database.
constexpr const char *kOwnTables =
    "SELECT count(*) FROM sqlite_schema WHERE type = 'table' AND name IN ('entry', 'entry_card')";
// A count of 0 here, along with a user_version of 0, marks an empty file, which open() accepts as
// a journal still to be filled.
constexpr const char *kAnyTable = "SELECT count(*) FROM sqlite_schema WHERE type = 'table'";

// Takes the primary result code. These are the refusals after which the file may still open for
// reading, so open() tries again without write access; any other code is passed on as a failure.
bool writeRefused(int primary)
{
    return primary == SQLITE_READONLY || primary == SQLITE_CANTOPEN || primary == SQLITE_PERM ||
           primary == SQLITE_AUTH;
}

QString named(const FilePath &path)
{
    return QStringLiteral("«%1»").arg(path.readable());
}

} // namespace

const QList<JournalDatabase::Migration> &JournalDatabase::schema()
{
    // The order matters: version() takes the last step's number as the current version, and
    // migrate() runs the steps as they stand here. A new step goes at the end with a higher
    // number.
    static const QList<Migration> migrations{{1, kVersion1}, {kStudyVersion, kVersion2}};
    return migrations;
}

FilePath JournalDatabase::defaultPath()
{
    const FilePath folder = UserFiles::programFolder(UserFiles::dataHome());
    // The empty path is kept empty, not joined with the file name, because open() recognises it
    // and reports that there is no home folder.
    return folder.isEmpty() ? FilePath() : folder.plus("/journal.sqlite");
}

JournalDatabase::JournalDatabase(FilePath path, QList<Migration> migrations, int busyMs)
    : m_path(std::move(path)), m_migrations(std::move(migrations)), m_busyMs(busyMs)
{
}

int JournalDatabase::version() const
{
    // With no migrations this is 0, and then a file with a positive version counts as newer and
    // opens for reading only.
    return m_migrations.isEmpty() ? 0 : m_migrations.last().version;
}

// Replaces the connection before recording the state, so that the file is not held open once the
// journal is given up. It returns the state it was given, which lets open() leave with a single
// statement.
JournalDatabase::State JournalDatabase::fail(State state, const QString &problem)
{
    m_connection = SqliteConnection();
    m_state = state;
    m_problem = problem;
    return state;
}

JournalDatabase::State JournalDatabase::open()
{
    // Only these two states are kept between calls. After Absent, Unusable or Closed the path is
    // looked at again, so a file that has appeared or been put right since then is found by the
    // next call.
    if (m_state == State::Ready || m_state == State::ReadOnly) {
        return m_state;
    }
    m_connection = SqliteConnection();
    m_problem.clear();
    if (m_path.isEmpty()) {
        return fail(State::Unusable,
                    QStringLiteral("Дневнику негде храниться: не задана домашняя папка (HOME)."));
    }
    switch (UserFiles::kindAt(m_path)) {
    case UserFiles::Kind::Missing:
        // Returns before SQLite is asked for anything, since a missing file is no error: write()
        // takes Absent as its cue to call create().
        m_state = State::Absent;
        return m_state;
    case UserFiles::Kind::Other:
        return fail(State::Unusable,
                    QStringLiteral("На месте дневника %1 лежит не файл, а папка, устройство, канал "
                                   "или ссылка в никуда. Дневник не открыт, и туда ничего не "
                                   "записано.")
                        .arg(named(m_path)));
    case UserFiles::Kind::Regular:
        break;
    }

    bool readOnly = false;
    try {
        try {
            m_connection = SqliteConnection::open(m_path.bytes(),
                                                  SqliteConnection::Access::ReadWrite, m_busyMs);
            // SQLite puts off reading a file until the first query, so opening alone proves
            // little. This query brings a refusal out here, where another way of opening can still
            // be tried.
            m_connection.number("PRAGMA user_version");
        } catch (const SqliteFailure &failure) {
            if (!writeRefused(failure.primary())) {
                throw;
            }
            readOnly = true;
            try {
                m_connection = SqliteConnection::open(m_path.bytes(),
                                                      SqliteConnection::Access::ReadOnly, m_busyMs);
                m_connection.number("PRAGMA user_version");
            } catch (const SqliteFailure &again) {
                // Even a reader of a write-ahead database needs its shared-memory file, and SQLite
                // answers SQLITE_CANTOPEN when it cannot have one. Only that answer leads to the
                // third way of opening; others go to the outer handler and make the journal
                // unusable.
                if (again.primary() != SQLITE_CANTOPEN) {
                    throw;
                }
                // On a disk mounted read-only the log cannot be shared: nobody writes there.
                m_connection = SqliteConnection::open(
                    m_path.bytes(), SqliteConnection::Access::Unchanging, m_busyMs);
            }
        }
        // The header answers first: a file that is no database fails here.
        m_fileVersion = int(m_connection.number("PRAGMA user_version"));
        // Both tables must be there: a file with only an entry table counts 1 and is refused. A
        // file of zero bytes has version 0 and no tables, so it passes, which create() relies on.
        // One with a version above 0 but without our tables is refused even if it holds no table
        // at all.
        const bool ours = m_connection.number(kOwnTables) == 2;
        if (!ours && (m_fileVersion > 0 || m_connection.number(kAnyTable) > 0)) {
            return fail(State::Unusable,
                        QStringLiteral("Файл %1 — не дневник этой программы: в нём другая база "
                                       "данных. Он оставлен как есть.")
                            .arg(named(m_path)));
        }
    } catch (const SqliteFailure &failure) {
        return fail(State::Unusable, QStringLiteral("Дневник %1 не открывается: %2. Файл оставлен "
                                                    "как есть.")
                                         .arg(named(m_path), reason(failure.code())));
    }
    if (!readOnly) {
        // SQLite keeps foreign keys per connection, and without them deleting an entry would leave
        // its cards behind, as ON DELETE CASCADE would not act. The setting has no effect inside a
        // transaction, so it is made here, before write() begins one.
        m_connection.execute("PRAGMA foreign_keys = ON; PRAGMA synchronous = FULL");
    }

    // With the program's schema version() is 2, so a file at 3 is reopened for reading, while one
    // at 1 stays writable until write() brings it up to date. This comes before the test of
    // readOnly, so a newer file that also refuses writing is explained by its version.
    if (m_fileVersion > version()) {
        // Written by a newer version: read only, so that nothing it keeps is lost.
        m_connection =
            SqliteConnection::open(m_path.bytes(), SqliteConnection::Access::ReadOnly, m_busyMs);
        m_state = State::ReadOnly;
        m_problem = QStringLiteral("Дневник записан более новой версией программы. Он открыт "
                                   "только для чтения, чтобы ничего из него не потерять.");
        return m_state;
    }
    if (readOnly) {
        m_state = State::ReadOnly;
        m_problem = QStringLiteral("Дневник %1 открыт только для чтения: нет права записывать в "
                                   "него, или диск, на котором он лежит, не даёт записи.")
                        .arg(named(m_path));
        return m_state;
    }
    // Ready does not mean the schema is current: the file may be empty or at an older version
    // until the first write. A reader of newer tables has to ask fileVersion() first.
    m_state = State::Ready;
    return m_state;
}

SqliteConnection *JournalDatabase::connection()
{
    // The pointer is to a member that open(), fail() and moveAside() assign anew, so it should be
    // asked for again after any of them, not kept.
    return m_connection.isOpen() ? &m_connection : nullptr;
}

// Called by write() when the state is Absent. It either throws or leaves the state Ready with an
// empty database, whose tables migrate() then makes inside the transaction of that same write.
void JournalDatabase::create()
{
    UserFiles::makeFolderOf(m_path);
    // The journal is the reader's alone: made readable by its owner only, and only here.
    const int fd = ::open(m_path.bytes().constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC | O_NOCTTY, 0600);
    // EEXIST means that something took the name after open() looked. That is no failure yet: the
    // open() below judges what lies there, as it would any other file.
    if (fd < 0 && errno != EEXIST) {
        throw Exception(UserFiles::cannotSaveMessage(m_path, UserFiles::reason(errno)));
    }
    if (fd >= 0) {
        ::close(fd);
    }
    if (open() != State::Ready) {
        throw Exception(m_problem);
    }
    // The mode is stored in the file, so setting it once at creation is enough. SQLite cannot
    // switch to the write-ahead log inside a transaction, which is why this runs before write()
    // begins one.
    m_connection.execute("PRAGMA journal_mode = WAL");
}

// Runs inside the transaction of write(), with m_fileVersion just read under its lock. Tables and
// user_version are both rolled back by SQLite, so a failed step leaves the old schema with its old
// number. A file at 0 goes through steps 1 and 2, a file at 1 only through step 2.
void JournalDatabase::migrate()
{
    for (const Migration &migration : std::as_const(m_migrations)) {
        if (migration.version > m_fileVersion) {
            m_connection.execute(migration.sql);
            m_connection.execute(
                QByteArray("PRAGMA user_version = " + QByteArray::number(migration.version))
                    .constData());
        }
    }
}

// Failures of SQLite leave here as the program's Exception with a readable reason. Whatever else
// `work` throws passes through unchanged after the rollback.
void JournalDatabase::write(const std::function<void(SqliteConnection &)> &work)
{
    const auto refuse = [](const QString &why) {
        throw Exception(QStringLiteral("Не удалось сохранить дневник: %1").arg(why));
    };
    ++m_writes;
    try {
        State state = open();
        if (state == State::Absent) {
            create();
            state = m_state;
        }
        if (state != State::Ready) {
            throw Exception(QStringLiteral("Не удалось сохранить дневник. %1").arg(m_problem));
        }
        // Version 0 is left out because a file just made holds nothing to keep. A file at 1 is
        // copied to "journal.sqlite.v1.backup" before the transaction begins, while it still has
        // its old schema.
        if (m_fileVersion > 0 && m_fileVersion < version()) {
            // A copy of the journal as it was, before its schema changes.
            const QByteArray copy =
                m_path.bytes() + ".v" + QByteArray::number(m_fileVersion) + ".backup";
            if (UserFiles::kindAt(FilePath::fromBytes(copy)) == UserFiles::Kind::Missing) {
                // The file is made empty first so that the copy, which holds the same notes, gets
                // owner-only permissions before SQLite fills it.
                const int fd = ::open(copy.constData(),
                                      O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
                if (fd < 0) {
                    refuse(UserFiles::reason(errno));
                }
                ::close(fd);
                m_connection.backupTo(copy);
            }
        }
        // IMMEDIATE takes the write lock at once, so the version read next cannot change before
        // the commit. A plain BEGIN would take the lock only at the first change, and another copy
        // of the program could migrate the file in between.
        m_connection.execute("BEGIN IMMEDIATE");
        try {
            // Another copy of the program may have brought the schema up to date meanwhile.
            m_fileVersion = int(m_connection.number("PRAGMA user_version"));
            if (m_fileVersion > version()) {
                throw Exception(QStringLiteral("Не удалось сохранить дневник: его только что "
                                               "записала более новая версия программы."));
            }
            if (m_fileVersion < version()) {
                migrate();
            }
            work(m_connection);
            m_connection.execute("COMMIT");
        } catch (...) {
            // Called directly, with its result ignored: SQLite may already have rolled back by
            // itself, after a full disk for instance, and an error from this statement must not
            // replace the one being rethrown.
            sqlite3_exec(m_connection.handle(), "ROLLBACK", nullptr, nullptr, nullptr);
            throw;
        }
        // Set only after the commit. After a rollback the member keeps the number read inside the
        // transaction, which is again what the file holds.
        m_fileVersion = version();
    } catch (const SqliteFailure &failure) {
        // The journal is marked unusable before the error is raised, so later calls do not go on
        // using this connection.
        if (failure.primary() == SQLITE_CORRUPT || failure.primary() == SQLITE_NOTADB) {
            damaged();
        }
        // For an input or output error the system's own error number, when there is one, tells
        // more than SQLite's general code.
        refuse(failure.systemError() && failure.primary() == SQLITE_IOERR
                   ? UserFiles::reason(failure.systemError())
                   : reason(failure.code()));
    }
}

int JournalDatabase::fileVersion()
{
    return m_connection.isOpen() ? int(m_connection.number("PRAGMA user_version")) : 0;
}

// Damage closes the journal and throws the text set by damaged(). After any other failure the
// connection and state stay as they were, so the read can be tried again.
void JournalDatabase::readFailed(const SqliteFailure &failure)
{
    if (failure.primary() == SQLITE_CORRUPT || failure.primary() == SQLITE_NOTADB) {
        damaged();
        throw Exception(m_problem);
    }
    throw Exception(
        QStringLiteral("Не удалось прочитать дневник: %1.").arg(reason(failure.code())));
}

void JournalDatabase::damaged()
{
    fail(State::Unusable,
         QStringLiteral("Файл дневника %1 повреждён. Он оставлен как есть.").arg(named(m_path)));
}

FilePath JournalDatabase::moveAside()
{
    // The connection is dropped before the renaming, so that this object does not hold the files
    // while their names change. Only the main file's rename is checked; the log and its shared
    // memory may well not exist.
    m_connection = SqliteConnection();
    const QByteArray stamp =
        QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-HHmmss")).toLatin1();
    const QByteArray aside = m_path.bytes() + ".damaged-" + stamp;
    if (::rename(m_path.bytes().constData(), aside.constData()) != 0) {
        throw Exception(QStringLiteral("Не удалось переименовать %1: %2")
                            .arg(named(m_path), UserFiles::reason(errno)));
    }
    // Its log goes with it, or it would be read into the next journal of that name.
    for (const char *part : {"-wal", "-shm"}) {
        ::rename((m_path.bytes() + part).constData(), (aside + part).constData());
    }
    // Closed makes the next open() look at the path afresh. It finds the file missing and answers
    // Absent, and the next write() creates a new journal.
    m_state = State::Closed;
    m_problem.clear();
    return FilePath::fromBytes(aside);
}

QString JournalDatabase::reason(int sqliteCode)
{
    // The low byte of an extended code is its primary code: SQLITE_IOERR_WRITE is 778, and 778 &
    // 0xff is 10, SQLITE_IOERR. The default branch passes the whole code on, so that SQLite can
    // describe it.
    switch (sqliteCode & 0xff) {
    case SQLITE_FULL:
        return UserFiles::reason(ENOSPC);
    case SQLITE_READONLY:
        return QStringLiteral("дневник или его папка открыты только для чтения");
    case SQLITE_CANTOPEN:
    case SQLITE_PERM:
    case SQLITE_AUTH:
        return QStringLiteral("нет права открыть файл дневника или его папку");
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
        return QStringLiteral("дневник сейчас записывает другая копия программы; попробуйте ещё "
                              "раз немного позже");
    case SQLITE_CORRUPT:
        return QStringLiteral("файл дневника повреждён");
    case SQLITE_NOTADB:
        return QStringLiteral("это не файл дневника");
    case SQLITE_IOERR:
        return QStringLiteral("диск не даёт прочитать или записать файл");
    case SQLITE_NOMEM:
        return QStringLiteral("не хватило памяти");
    default:
        return QString::fromUtf8(sqlite3_errstr(sqliteCode));
    }
}
