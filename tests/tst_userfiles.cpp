// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The files the program writes for the user: where their folders are by the XDG rules, and the
// write itself, which replaces a regular file or a link's regular target, makes a missing one,
// and leaves anything else at the path as it was, with nothing of its own left behind. A FIFO
// in the table must not be opened: the test would wait there for ever.
#include "support/LaidFiles.h"

#include "core/Exception.h"
#include "core/UserFiles.h"

#include <QTemporaryDir>
#include <QtTest>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>

using LaidFiles::Thing;

// Lets the data table hold this enum in a column and QFETCH read it back; it has to stand at
// global scope, before the first use.
Q_DECLARE_METATYPE(UserFiles::Kind)

class UserFilesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void baseFolders_data();
    void baseFolders();
    void writesOnlyWhereAFileMayBe_data();
    void writesOnlyWhereAFileMayBe();
    void foldersAreMadePrivate();
    void aFailedWriteLeavesNothing();

private:
    // The variables as they were before the first test, with kUnset for one that was not there.
    // Filled once by initTestCase() and put back by cleanup().
    QHash<QByteArray, QByteArray> m_environment;
};

namespace {

// Each variable that a test sets has to be listed here, or its value would carry over into the
// tests after it.
const char *const kVariables[] = {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "HOME"};
// Stands for a variable that is absent, since an empty value is a case of its own in the table
// below.
const QByteArray kUnset = QByteArrayLiteral("(unset)");

void setVariable(const char *name, const QByteArray &value)
{
    if (value == kUnset) {
        qunsetenv(name);
    } else {
        qputenv(name, value);
    }
}

} // namespace

void UserFilesTest::initTestCase()
{
    for (const char *name : kVariables) {
        // qgetenv() alone would not do: its results for an absent and for an empty variable
        // compare equal.
        m_environment.insert(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : kUnset);
    }
}

void UserFilesTest::cleanup()
{
    // Qt Test calls this after each data row as well, so a row never starts from the environment
    // of the one before.
    for (const char *name : kVariables) {
        setVariable(name, m_environment.value(name));
    }
}

void UserFilesTest::baseFolders_data()
{
    QTest::addColumn<QByteArray>("configVariable");
    QTest::addColumn<QByteArray>("dataVariable");
    QTest::addColumn<QByteArray>("home");
    QTest::addColumn<QByteArray>("config");
    QTest::addColumn<QByteArray>("data");
    QTest::newRow("both set") << QByteArray("/x/config") << QByteArray("/x/data")
                              << QByteArray("/home/u") << QByteArray("/x/config")
                              << QByteArray("/x/data");
    QTest::newRow("unset: under the home")
        << kUnset << kUnset << QByteArray("/home/u") << QByteArray("/home/u/.config")
        << QByteArray("/home/u/.local/share");
    QTest::newRow("empty: under the home")
        << QByteArray("") << QByteArray("") << QByteArray("/home/u")
        << QByteArray("/home/u/.config") << QByteArray("/home/u/.local/share");
    // A relative path is no base folder: it would be a folder wherever the program was started.
    QTest::newRow("relative: under the home")
        << QByteArray("relcfg") << QByteArray("./data") << QByteArray("/home/u")
        << QByteArray("/home/u/.config") << QByteArray("/home/u/.local/share");
    // A home is needed only where a variable gives no usable folder.
    QTest::newRow("set, and no home") << QByteArray("/x/config") << QByteArray("/x/data") << kUnset
                                      << QByteArray("/x/config") << QByteArray("/x/data");
    QTest::newRow("no home") << kUnset << kUnset << kUnset << QByteArray() << QByteArray();
    QTest::newRow("relative, and no home")
        << QByteArray("relcfg") << QByteArray("") << kUnset << QByteArray() << QByteArray();
    QTest::newRow("an empty home")
        << kUnset << kUnset << QByteArray("") << QByteArray() << QByteArray();
    QTest::newRow("a relative home")
        << kUnset << kUnset << QByteArray("home/u") << QByteArray() << QByteArray();
    // The root already ends in a slash, and joining must not add another: «/.config», not
    // «//.config».
    QTest::newRow("the root as home") << kUnset << kUnset << QByteArray("/")
                                      << QByteArray("/.config") << QByteArray("/.local/share");
}

void UserFilesTest::baseFolders()
{
    QFETCH(QByteArray, configVariable);
    QFETCH(QByteArray, dataVariable);
    QFETCH(QByteArray, home);
    QFETCH(QByteArray, config);
    QFETCH(QByteArray, data);
    // All three are set or removed in each row, so nothing from the environment of whoever runs
    // the test can decide the result.
    setVariable("XDG_CONFIG_HOME", configVariable);
    setVariable("XDG_DATA_HOME", dataVariable);
    setVariable("HOME", home);
    QCOMPARE(UserFiles::configHome().bytes(), config);
    QCOMPARE(UserFiles::dataHome().bytes(), data);
    const FilePath folder = UserFiles::programFolder(UserFiles::configHome());
    // No base folder means no program folder either; appending the name to an empty path would
    // give «/torival» in the root.
    QCOMPARE(folder.isEmpty(), config.isEmpty());
    if (!config.isEmpty()) {
        QCOMPARE(folder.bytes(), config + "/torival");
    }
    QCOMPARE(UserFiles::programFolder(FilePath::fromBytes("/x/config/")).bytes(),
             QByteArray("/x/config/torival"));
}

void UserFilesTest::writesOnlyWhereAFileMayBe_data()
{
    QTest::addColumn<Thing>("thing");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<UserFiles::Kind>("kind");
    QTest::addColumn<QString>("refusal"); // empty: written
    using Kind = UserFiles::Kind;
    const QString notRegular = QStringLiteral("это не обычный файл, а ");
    const QString folder = QStringLiteral("под этим именем уже есть папка");
    QTest::newRow("nothing") << Thing::Nothing << false << Kind::Missing << QString();
    QTest::newRow("a regular file") << Thing::RegularFile << false << Kind::Regular << QString();
    QTest::newRow("a link to a regular file")
        << Thing::RegularFile << true << Kind::Regular << QString();
    // Unlike a path with nothing at it, where the file is made, a link to nothing is refused and
    // its target is not created.
    QTest::newRow("a link to nothing") << Thing::Nothing << true << Kind::Other
                                       << QStringLiteral("это ссылка, которая никуда не ведёт");
    QTest::newRow("a link in a loop") << Thing::LinkToItself << false << Kind::Other
                                      << QStringLiteral("ссылки под этим именем ведут по кругу");
    // A link is judged by what it leads to, so a thing and a link to it have the same kind and the
    // same refusal.
    QTest::newRow("a folder") << Thing::Folder << false << Kind::Other << folder;
    QTest::newRow("a link to a folder") << Thing::Folder << true << Kind::Other << folder;
    QTest::newRow("a FIFO") << Thing::Fifo << false << Kind::Other
                            << notRegular + QStringLiteral("канал");
    QTest::newRow("a link to a FIFO")
        << Thing::Fifo << true << Kind::Other << notRegular + QStringLiteral("канал");
    QTest::newRow("a socket") << Thing::Socket << false << Kind::Other
                              << notRegular + QStringLiteral("сокет");
    QTest::newRow("a link to a socket")
        << Thing::Socket << true << Kind::Other << notRegular + QStringLiteral("сокет");
    QTest::newRow("a device") << Thing::Device << false << Kind::Other
                              << notRegular + QStringLiteral("устройство");
    QTest::newRow("a link to a device")
        << Thing::Device << true << Kind::Other << notRegular + QStringLiteral("устройство");
}

void UserFilesTest::writesOnlyWhereAFileMayBe()
{
    QFETCH(Thing, thing);
    QFETCH(bool, throughLink);
    QFETCH(UserFiles::Kind, kind);
    QFETCH(QString, refusal);
    QTemporaryDir folder;
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("dotfiles")));
    const QString path = folder.filePath(QStringLiteral("torival.conf"));
    // A link leads into another folder, as to a folder of dotfiles: the file is replaced there.
    const QString target = folder.filePath(QStringLiteral("dotfiles/torival.conf"));
    const bool laid =
        throughLink ? LaidFiles::layLinkTo(path, target, thing) : LaidFiles::lay(path, thing);
    // Only the device may be skipped; failing to lay anything else is a failure of the test.
    if (!laid && thing == Thing::Device) {
        QSKIP("a device node can be made only as root");
    }
    QVERIFY(laid);
    QCOMPARE(UserFiles::kindAt(FilePath(path)), kind);
    // Taken after the thing is laid and before the write, so any difference later is the write's
    // doing.
    const QStringList before = LaidFiles::describe(folder.path());

    QString message;
    try {
        // The mode asked for matters only when the file is new; see the modes expected below.
        UserFiles::write(FilePath(path), "new\n", 0600);
    } catch (const Exception &e) {
        // Kept rather than compared here, so that the rows that refuse and those that write are
        // both checked after the attempt. An empty message means that nothing was thrown.
        message = e.message();
    }

    const QStringList after = LaidFiles::describe(folder.path());
    if (!refusal.isEmpty()) {
        QCOMPARE(message, UserFiles::cannotSaveMessage(FilePath(path), refusal));
        // The whole folder is compared, so a temporary file left behind would show as well as a
        // change to the thing itself.
        QCOMPARE(after, before);
        return;
    }
    QCOMPARE(message, QString());
    // Only the file's bytes changed; an earlier file keeps its mode, a new one is the user's.
    const QString written =
        throughLink ? QStringLiteral("dotfiles/torival.conf") : QStringLiteral("torival.conf");
    const QString mode = thing == Thing::Nothing ? QStringLiteral("600") : QStringLiteral("640");
    QStringList expected = before;
    // The colon limits this to the written file's own line. With a link, the line of
    // «torival.conf» stays in the list, so a write that put a file in place of the link would fail
    // the comparison.
    expected.removeIf([&](const QString &line) { return line.startsWith(written + u':'); });
    expected << written + QStringLiteral(": file ") + mode + QStringLiteral(" new%0A");
    // The new line was added at the end and has to go where describe() lists it. Only the part
    // before the colon is compared: by whole lines, «dotfiles/torival.conf:» would come before
    // «dotfiles:», because a slash sorts before a colon.
    std::sort(expected.begin(), expected.end(), [](const QString &a, const QString &b) {
        return a.section(u':', 0, 0) < b.section(u':', 0, 0);
    });
    QCOMPARE(after, expected);
    QCOMPARE(UserFiles::kindAt(FilePath(path)), UserFiles::Kind::Regular);
}

void UserFilesTest::foldersAreMadePrivate()
{
    QTemporaryDir folder;
    // QTemporaryDir makes its folder private; opened up here, it cannot be where the 700 expected
    // below comes from.
    QVERIFY(::chmod(QFile::encodeName(folder.path()).constData(), 0755) == 0);
    // A base folder that is not there, and the program's folder in it.
    UserFiles::makeFolderOf(
        FilePath(folder.filePath(QStringLiteral("config/torival/torival.conf"))));
    // One that is there is taken as it is.
    UserFiles::makeFolderOf(FilePath(folder.filePath(QStringLiteral("config/torival/other.conf"))));
    // Only folders are listed: makeFolderOf() makes what leads to the file, not the file.
    QCOMPARE(LaidFiles::describe(folder.path()),
             (QStringList{QStringLiteral("config: folder 700"),
                          QStringLiteral("config/torival: folder 700")}));

    // Something other than a folder on the way is refused, and a FIFO is never opened.
    QVERIFY(LaidFiles::lay(folder.filePath(QStringLiteral("fifo")), Thing::Fifo));
    QVERIFY(LaidFiles::lay(folder.filePath(QStringLiteral("file")), Thing::RegularFile));
    for (const char *name : {"fifo", "file"}) {
        const QString in =
            folder.filePath(QLatin1StringView(name) + QStringLiteral("/torival/torival.conf"));
        QVERIFY_THROWS_EXCEPTION(Exception, UserFiles::makeFolderOf(FilePath(in)));
    }
    // The two folders made above, the FIFO and the file; the refused calls added nothing.
    QCOMPARE(LaidFiles::describe(folder.path()).size(), 4);
}

void UserFilesTest::aFailedWriteLeavesNothing()
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("torival.conf"));
    QVERIFY(LaidFiles::lay(path, Thing::RegularFile));
    const QStringList before = LaidFiles::describe(folder.path());

    // A disk that takes only the first bytes: the limit of a file's size fails the write in its
    // middle, whoever runs the test.
    rlimit limit{};
    QCOMPARE(::getrlimit(RLIMIT_FSIZE, &limit), 0);
    // Only the soft limit is lowered, to 4 bytes of the 1000 to be written. A process without
    // privileges could not raise the hard limit again afterwards.
    const rlimit small{4, limit.rlim_max};
    // By default this signal ends the process. Ignored, it lets the write past the limit fail with
    // EFBIG, which the program can report. It has to be set before the limit is.
    const auto signal = std::signal(SIGXFSZ, SIG_IGN);
    QCOMPARE(::setrlimit(RLIMIT_FSIZE, &small), 0);
    QString message;
    try {
        // No check stands between lowering the limit and restoring it: a failing one would return
        // at once and leave the rest of the run with 4-byte files.
        UserFiles::write(FilePath(path), QByteArray(1000, 'x'), 0600);
    } catch (const Exception &e) {
        message = e.message();
    }
    ::setrlimit(RLIMIT_FSIZE, &limit);
    // Comes after the limit is back, so the default action never meets the small limit.
    std::signal(SIGXFSZ, signal);
    QCOMPARE(message, UserFiles::cannotSaveMessage(FilePath(path), UserFiles::reason(EFBIG)));
    // The earlier file still has its old bytes and mode, and no half-written copy lies beside it.
    QCOMPARE(LaidFiles::describe(folder.path()), before);

    // A folder that is not there.
    const QString missing = folder.filePath(QStringLiteral("нет/torival.conf"));
    try {
        UserFiles::write(FilePath(missing), "new\n", 0600);
        // Reached only if the write threw nothing; without it such a write would pass unnoticed.
        QFAIL("written into a folder that is not there");
    } catch (const Exception &e) {
        QCOMPARE(e.message(),
                 QStringLiteral("Не удалось сохранить файл «%1»: такой папки нет").arg(missing));
    }
    // The missing folder was not made on the way: write() leaves that to makeFolderOf().
    QCOMPARE(LaidFiles::describe(folder.path()), before);
}

QTEST_GUILESS_MAIN(UserFilesTest)
#include "tst_userfiles.moc"
