// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// What a failed load shows, and that it leaves the control as it was.
#include "support/DataFolder.h"
#include "support/ErrorRecorder.h"
#include "support/FormFixture.h"
#include "support/GifWriter.h"
#include "support/UserInput.h"

#include "core/Exception.h"
#include "core/TextFile.h"
#include "deck/CardNames.h"
#include "toolkit/TApplication.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TImage.h"
#include "toolkit/TMemo.h"

#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// The expected texts take the system's own wording for an errno value, decoded from the locale's
// 8-bit encoding, so the checks hold whatever language strerror answers in.
QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Runs a load the way an event handler does and returns what the error box would show.
QStringList shown(const std::function<void()> &load)
{
    // The recorder has to exist before the load runs and be read before it goes out of scope. An
    // empty list back means that no box was shown.
    ErrorRecorder recorder;
    TApplication::Dispatch(load);
    return recorder.texts();
}

} // namespace

// Qt Test runs a slot once for each row of the slot with the same name and the ending _data, and
// the others once. All of them run on one object, in the order declared here.
class LoadErrorsTest : public QObject {
    Q_OBJECT

private slots:
    void fullStopRule_data();
    void fullStopRule();
    void missingFileNamesFullPath();
    void relativePathNamesTheWorkingFolder();
    void lockedFileDoesNotOpen();
    void directoryDoesNotOpen();
    void onlyRegularFilesAreData_data();
    void onlyRegularFilesAreData();
    void badPictures_data();
    void badPictures();
    void emptyPictureShowsNothing();
    void failedLoadsLeaveControlsAsTheyWere();
    void textCapacity_data();
    void textCapacity();
    void unknownExtension();
    void folderWithSpacesAndCyrillic();
    void folderNamedInAnyEncoding_data();
    void folderNamedInAnyEncoding();

private:
    // Lives as long as the test object, so files written by one test are still there for the next.
    // Keep cards/des/77.txt and nope.txt out of it: tests count on their being missing.
    DataFolder m_folder;
};

// The rows fix one rule: a full stop is added when the last character's code is above that of the
// full stop itself (0x2E). Letters and digits such as '9' (0x39) get one; ')' (0x29) and the quote
// (0x22) do not.
void LoadErrorsTest::fullStopRule_data()
{
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("text");
    QTest::newRow("letter") << "Unknown GIF version"
                            << "Unknown GIF version.";
    QTest::newRow("Cyrillic letter") << QStringLiteral("Ошибка") << QStringLiteral("Ошибка.");
    QTest::newRow("digit") << "List index out of bounds 9"
                           << "List index out of bounds 9.";
    QTest::newRow("full stop") << "Done."
                               << "Done.";
    QTest::newRow("parenthesis") << "List index out of bounds (4)"
                                 << "List index out of bounds (4)";
    QTest::newRow("quote") << "file \"a\""
                           << "file \"a\"";
    // The hyphen (0x2D) is the code just below the full stop and the slash (0x2F) the one just
    // above, so these two rows hold the boundary from both sides.
    QTest::newRow("hyphen") << "a -"
                            << "a -";
    QTest::newRow("slash is above the full stop") << "a/"
                                                  << "a/.";
    // With no last character to compare, nothing is added. The box is still shown: the expected
    // list holds one empty string and is not an empty list.
    QTest::newRow("empty") << ""
                           << "";
}

void LoadErrorsTest::fullStopRule()
{
    QFETCH(QString, message);
    QFETCH(QString, text);
    QCOMPARE(shown([&] { throw Exception(message); }), QStringList{text});
}

void LoadErrorsTest::missingFileNamesFullPath()
{
    const QString path = m_folder.file(QStringLiteral("cards/des/77.txt"));
    TMemo memo(nullptr);
    // The two-argument form of arg() fills both places in one pass, so a percent sign and digit
    // inside the path would not be taken for a place marker.
    QCOMPARE(shown([&] { memo.LoadFromFile(path); }),
             QStringList{QStringLiteral("Cannot open file \"%1\". %2.").arg(path, reason(ENOENT))});
}

void LoadErrorsTest::relativePathNamesTheWorkingFolder()
{
    // A working folder named in Windows-1251, and put back whatever the checks find.
    const DataFolder folder(DataFolder::to1251(QStringLiteral("Папка")));
    // Only card 7 gets a description. Card 77 stays missing for the second half of the test.
    folder.writeText(QStringLiteral("cards/des/7.txt"), QStringLiteral("Змея"));
    const QString before = QDir::currentPath();
    // The folder's name is not valid UTF-8, so the raw bytes go straight to chdir; a path encoded
    // from a QString would name a different folder.
    QCOMPARE(::chdir(folder.location().bytes().constData()), 0);
    // Declared after the folder, so it runs before the folder is destroyed and the process is no
    // longer inside it by then. A failed QCOMPARE returns at once, which a plain call at the end
    // would miss.
    const auto back = qScopeGuard([&] { QDir::setCurrent(before); });
    TMemo memo(nullptr);
    // The load that succeeds proves that relative paths do resolve in the new working folder;
    // otherwise the failure below could have another cause.
    QCOMPARE(shown([&] { memo.LoadFromFile(QStringLiteral("cards/des/7.txt")); }), QStringList{});
    QCOMPARE(memo.Text(), QStringLiteral("Змея"));
    QCOMPARE(shown([&] { memo.LoadFromFile(QStringLiteral("cards/des/77.txt")); }),
             QStringList{QStringLiteral("Cannot open file \"%1/Папка/cards/des/77.txt\". %2.")
                             .arg(folder.parent(), reason(ENOENT))});
}

void LoadErrorsTest::lockedFileDoesNotOpen()
{
    m_folder.writeText(QStringLiteral("cards/locked.txt"), QStringLiteral("текст"));
    const QString path = m_folder.file(QStringLiteral("cards/locked.txt"));
    // Another open file holding the exclusive lock stands for a program writing the file.
    const int writer = ::open(QFile::encodeName(path).constData(), O_RDWR);
    QVERIFY(writer >= 0);
    QCOMPARE(::flock(writer, LOCK_EX), 0);
    TMemo memo(nullptr);
    // The result is kept and checked only after the close, so that a failed check cannot leave the
    // descriptor open and the file locked.
    const QStringList texts = shown([&] { memo.LoadFromFile(path); });
    ::close(writer);
    QCOMPARE(
        texts,
        QStringList{QStringLiteral("Cannot open file \"%1\". %2.").arg(path, reason(EWOULDBLOCK))});
    // Closing the writer's only descriptor released its lock, so the same load now goes through.
    QCOMPARE(shown([&] { memo.LoadFromFile(path); }), QStringList{});
    QCOMPARE(memo.Text(), QStringLiteral("текст"));
}

void LoadErrorsTest::directoryDoesNotOpen()
{
    // The directory bears a picture's name, so the load is not turned away for its extension.
    // Linux lets a directory be opened for reading, so the EISDIR reason has to come from more
    // than a plain read-only open.
    QDir().mkpath(m_folder.file(QStringLiteral("cards/img/5.gif")));
    TImage image(nullptr);
    const QString path = m_folder.file(QStringLiteral("cards/img/5.gif"));
    QCOMPARE(shown([&] { image.LoadFromFile(path, QString()); }),
             QStringList{QStringLiteral("Cannot open file \"%1\". %2.").arg(path, reason(EISDIR))});
}

void LoadErrorsTest::onlyRegularFilesAreData_data()
{
    QTest::addColumn<QString>("relative");
    QTest::addColumn<QString>("kind");
    // Three kinds of file under three names give nine rows. The ending of the name later chooses
    // which control does the loading.
    for (const char *kind : {"fifo", "socket", "device"}) {
        QTest::addRow("description, %s", kind) << QStringLiteral("cards/des/5.txt") << kind;
        QTest::addRow("picture, %s", kind) << QStringLiteral("cards/img/5.gif") << kind;
        QTest::addRow("card list, %s", kind) << QStringLiteral("cards/list.txt") << kind;
    }
}

void LoadErrorsTest::onlyRegularFilesAreData()
{
    QFETCH(QString, relative);
    QFETCH(QString, kind);
    // Each row needs a folder of its own: mkfifo and bind fail on a name already taken, and in
    // m_folder the name 5.gif already belongs to a directory.
    const DataFolder folder;
    const QString path = folder.file(relative);
    const QByteArray name = QFile::encodeName(path);
    QDir().mkpath(QFileInfo(path).path());
    int held = -1;
    if (kind == QStringLiteral("fifo")) {
        // A writer holds the FIFO open and never writes: a read from it would wait for ever.
        QVERIFY(::mkfifo(name.constData(), 0600) == 0);
        // On Linux, opening a FIFO for both reading and writing succeeds at once. Opening it for
        // writing alone without blocking would fail while there is no reader.
        held = ::open(name.constData(), O_RDWR | O_NONBLOCK);
        QVERIFY(held >= 0);
    } else if (kind == QStringLiteral("socket")) {
        held = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // Strictly less, to leave room for the closing zero that strcpy writes. A temporary folder
        // with a very long path fails the row here instead of overrunning sun_path.
        QVERIFY(size_t(name.size()) < sizeof address.sun_path);
        std::strcpy(address.sun_path, name.constData());
        QVERIFY(::bind(held, reinterpret_cast<sockaddr *>(&address), sizeof address) == 0);
        QVERIFY(::listen(held, 1) == 0);
    } else {
        // An endless source under a data file's name.
        QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    }

    TImage image(nullptr);
    TMemo memo(nullptr);
    TComboBox list(nullptr);
    const auto load = [&] {
        if (relative.endsWith(QStringLiteral(".gif"))) {
            image.LoadFromFile(path, QStringLiteral("Карта 5"));
        } else if (relative.endsWith(QStringLiteral("list.txt"))) {
            list.LoadItemsFromFile(path);
        } else {
            memo.LoadFromFile(path);
        }
    };
    // The same text is expected for every kind, though the system treats them differently: on
    // Linux, open() on a socket's path fails by itself with ENXIO, and /dev/zero opens without
    // complaint.
    QCOMPARE(shown(load),
             QStringList{QStringLiteral("Cannot open file \"%1\". Not a regular file.").arg(path)});
    QVERIFY(image.Picture().isNull() && memo.Text().isEmpty() && list.count() == 0);
    if (held >= 0) {
        ::close(held);
    }
}

void LoadErrorsTest::badPictures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    const QByteArray good = GifWriter::solid(40, 40, Qt::red);
    // The length is given because the bytes contain zeros; without it the array would end after
    // the first four. The same text as for plain words shows that the content is judged, not the
    // name.
    QTest::newRow("JPEG named .gif")
        << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01", 13) << "Unknown GIF version.";
    QTest::newRow("text") << QByteArray("hello, world") << "Unknown GIF version.";
    // "GIF90a" is as long as the six bytes that mid(6) drops, so the version is the only
    // difference from the good picture.
    QTest::newRow("unknown version")
        << QByteArray("GIF90a").append(good.mid(6)) << "Unknown GIF version.";
    QTest::newRow("shorter than the signature") << QByteArray("GIF8") << "Unknown GIF version.";
    // Eight bytes are the six of the signature and only two of the seven in the screen descriptor.
    QTest::newRow("header only") << good.left(8) << "No screen descriptor detected.";
    QTest::newRow("truncated picture data")
        << good.left(good.size() - 8) << "Image EOF detected before image complete.";
    QByteArray noImageSeparator = good;
    // The 13 is a signature of 6 bytes and a descriptor of 7; the map is 2 colours of 3 bytes
    // each. The byte changed is therefore at index 19.
    noImageSeparator[13 + 6] = 'X'; // first byte after screen descriptor and 2-colour map
    QTest::newRow("unknown record") << noImageSeparator << "Wrong record type detected.";
}

void LoadErrorsTest::badPictures()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    m_folder.write(QStringLiteral("cards/img/bad.gif"), bytes);
    TImage image(nullptr);
    QCOMPARE(shown([&] {
                 image.LoadFromFile(m_folder.file(QStringLiteral("cards/img/bad.gif")), QString());
             }),
             QStringList{text});
    QVERIFY(image.Picture().isNull());
}

// An empty file is not an error, but it does clear the picture, unlike a damaged file, which
// leaves the old one in place.
void LoadErrorsTest::emptyPictureShowsNothing()
{
    m_folder.write(QStringLiteral("cards/img/1.gif"), GifWriter::solid(10, 10, Qt::blue));
    m_folder.write(QStringLiteral("cards/img/0.gif"), QByteArray());
    TImage image(nullptr);
    image.LoadFromFile(m_folder.file(QStringLiteral("cards/img/1.gif")), QString());
    // Without a picture here first, the last check would pass even if the empty file had been
    // ignored.
    QVERIFY(!image.Picture().isNull());
    QCOMPARE(shown([&] {
                 image.LoadFromFile(m_folder.file(QStringLiteral("cards/img/0.gif")), QString());
             }),
             QStringList{});
    QVERIFY(image.Picture().isNull());
}

void LoadErrorsTest::failedLoadsLeaveControlsAsTheyWere()
{
    m_folder.write(QStringLiteral("cards/img/1.gif"), GifWriter::solid(10, 10, Qt::blue));
    // Thirty bytes reach past the signature, descriptor and colour map (19 bytes together), so the
    // load fails after a good start and not at the signature.
    m_folder.write(QStringLiteral("cards/img/2.gif"), GifWriter::solid(10, 10, Qt::green).left(30));
    TImage image(nullptr);
    image.LoadFromFile(m_folder.file(QStringLiteral("cards/img/1.gif")), QStringLiteral("Карта 1"));
    const QImage before = image.Picture();
    // Only the number of boxes matters here; badPictures checks the wording.
    QCOMPARE(shown([&] {
                 image.LoadFromFile(m_folder.file(QStringLiteral("cards/img/2.gif")),
                                    QStringLiteral("Карта 2"));
             }).size(),
             1);
    QCOMPARE(image.Picture(), before);
    // The name assistive technology reads stays with the picture.
    QCOMPARE(image.accessibleName(), QStringLiteral("Карта 1"));

    TMemo memo(nullptr);
    memo.SetText(QStringLiteral("прежний текст"));
    QCOMPARE(shown([&] { memo.LoadFromFile(m_folder.file(QStringLiteral("nope.txt"))); }).size(),
             1);
    QCOMPARE(memo.Text(), QStringLiteral("прежний текст"));

    TComboBox list(nullptr);
    list.SetItems({QStringLiteral("a"), QStringLiteral("b")});
    // The second entry is chosen so that a reset to the first entry or to none would be noticed.
    list.SetItemIndex(1);
    QCOMPARE(
        shown([&] { list.LoadItemsFromFile(m_folder.file(QStringLiteral("nope.txt"))); }).size(),
        1);
    QCOMPARE(list.Items(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(list.ItemIndex(), 1);
}

void LoadErrorsTest::textCapacity_data()
{
    QTest::addColumn<bool>("list");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("refused");

    const auto lines = [](const QByteArray &line, int count) { return line.repeated(count); };
    // The bounds are read from TextFile, so the rows follow when a capacity changes. Each row is
    // meant to press one bound while staying within the others.
    const qint64 memoBytes = TextFile::kMemoCapacity.Bytes();
    const int run = int(TextFile::kMemoCapacity.Run());
    const int memoLines = int(TextFile::kMemoCapacity.Lines());
    // The files that once held the window still for seconds: refused before they are laid out.
    QTest::newRow("memo: 1 MiB without a break") << false << QByteArray(1 << 20, 'x') << true;
    QTest::newRow("memo: 1 MiB of CR") << false << QByteArray(1 << 20, '\r') << true;
    // Whole words of 5 bytes come to at most 4 short of the bound, and the ending adds 6. With a
    // bound of 1003, that is 200 * 5 + 6 = 1006.
    QTest::newRow("memo: a byte beyond") << false << lines("word ", int(memoBytes / 5)) + "word\r\n"
                                         << true;
    QTest::newRow("memo: at the bytes") << false << QByteArray(memoBytes, ' ') << false;
    QTest::newRow("memo: a run beyond") << false << QByteArray(run + 1, 'x') << true;
    // The space ends each run, so sixty runs at the bound pass where a single longer one is
    // refused. Their total, 60 * (run + 1) bytes, has to stay within the memo's bytes.
    QTest::newRow("memo: runs at the bound")
        << false << lines(QByteArray(run, 'x') + ' ', 60) << false;
    QTest::newRow("memo: no-break spaces are no break")
        << false << QByteArray(run + 1, '\xA0') << true;
    QTest::newRow("memo: tabs break") << false << lines(QByteArray(run, 'x') + '\t', 2) << false;
    const int controls = int(TextFile::kMemoCapacity.Controls());
    // Codes below 0x20, 0x98 and 0x7F all count. The bound has to be even for this row: 10 gives 5
    // + 5 + 1 = 11, one beyond, but 11 would also give 11 and not pass it.
    QTest::newRow("memo: a control character beyond")
        << false << lines("\x01 ", controls / 2) + lines("\x98 ", controls / 2) + "\x7F" << true;
    // There are as many tabs here as counted characters, so the row would be refused if tabs
    // counted as control characters.
    QTest::newRow("memo: control characters at the bound")
        << false << lines("\x1F\t", controls) << false;
    // The last "a" starts one line more than allowed. The next row ends with a line break and is
    // accepted, so a closing break does not count as a further line.
    QTest::newRow("memo: a line beyond") << false << lines("a\r\n", memoLines) + "a" << true;
    QTest::newRow("memo: at the lines") << false << lines("a\r\n", memoLines) << false;
    QTest::newRow("memo: lines ended by CR alone") << false << lines("\r", memoLines) + "a" << true;

    const int entries = int(TextFile::kListCapacity.Lines());
    const int length = int(TextFile::kListCapacity.LineLength());
    QTest::newRow("list: 1 M empty lines") << true << lines("\r\n", 1 << 20) << true;
    QTest::newRow("list: a first line of 1 MiB") << true << QByteArray(1 << 20, 'x') + "\r\nb\r\n"
                                                 << true;
    QTest::newRow("list: an entry beyond") << true << lines("a\r\n", entries) + "a" << true;
    QTest::newRow("list: at the entries") << true << lines("a\r\n", entries) << false;
    // The long entry comes second, so the length has to be checked past the first line. Spaces
    // count towards it and do not start the count again, as they do for a memo's run.
    QTest::newRow("list: a character beyond")
        << true << "a\r\n" + QByteArray(length + 1, ' ') << true;
    QTest::newRow("list: entries at the length")
        << true << lines(QByteArray(length, 'x') + "\r\n", 36) << false;
}

// A text beyond the capacity is refused whole, and the control keeps what it had.
void LoadErrorsTest::textCapacity()
{
    QFETCH(bool, list);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, refused);
    m_folder.write(QStringLiteral("cards/big.txt"), bytes);
    const QString path = m_folder.file(QStringLiteral("cards/big.txt"));
    // The expected text comes from the same decoder, so this test checks what is refused and kept,
    // not how bytes become letters.
    const QString text = TextFile::decode(bytes);
    if (list) {
        TComboBox box(nullptr);
        box.SetItems({QStringLiteral("прежний")});
        QCOMPARE(shown([&] { box.LoadItemsFromFile(path); }),
                 refused ? QStringList{QStringLiteral("Text exceeds list capacity.")}
                         : QStringList{});
        QCOMPARE(box.Items(),
                 refused ? QStringList{QStringLiteral("прежний")} : TextFile::splitLines(text));
    } else {
        TMemo memo(nullptr);
        memo.SetText(QStringLiteral("прежний"));
        QCOMPARE(shown([&] { memo.LoadFromFile(path); }),
                 refused ? QStringList{QStringLiteral("Text exceeds memo capacity.")}
                         : QStringList{});
        // The memo gives back CR LF line ends, so the expected text is first brought to LF alone
        // and then widened.
        QCOMPARE(memo.Text(),
                 refused ? QStringLiteral("прежний")
                         : TextFile::unifyLineEnds(text).replace(u'\n', QStringLiteral("\r\n")));
    }
}

void LoadErrorsTest::unknownExtension()
{
    // The content is a good GIF, so the extension alone is the reason for the refusal. The message
    // ends in a parenthesis and so gets no full stop.
    m_folder.write(QStringLiteral("cards/img/1.png"), GifWriter::solid(4, 4, Qt::red));
    TImage image(nullptr);
    QCOMPARE(shown([&] {
                 image.LoadFromFile(m_folder.file(QStringLiteral("cards/img/1.png")), QString());
             }),
             QStringList{QStringLiteral("Unknown picture file extension (.png)")});
}

void LoadErrorsTest::folderWithSpacesAndCyrillic()
{
    DataFolder folder(QStringLiteral("Мои карты 1"));
    folder.write(QStringLiteral("cards/img/7.gif"), GifWriter::solid(4, 4, Qt::red));
    folder.writeText(QStringLiteral("cards/des/7.txt"), QStringLiteral("Змея"));
    TImage image(nullptr);
    TMemo memo(nullptr);
    // Both loads share one call: an error in the first would skip the second, and the list would
    // then not be empty.
    QCOMPARE(shown([&] {
                 image.LoadFromFile(folder.file(QStringLiteral("cards/img/7.gif")), QString());
                 memo.LoadFromFile(folder.file(QStringLiteral("cards/des/7.txt")));
             }),
             QStringList{});
    QCOMPARE(image.Picture().pixel(0, 0), QColor(Qt::red).rgb());
    QCOMPARE(memo.Text(), QStringLiteral("Змея"));
}

void LoadErrorsTest::folderNamedInAnyEncoding_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QString>("readable");
    // A folder unpacked from an archive made on Windows keeps its name's single-byte code.
    const QByteArray folder1251 = DataFolder::to1251(QStringLiteral("Папка"));
    QTest::newRow("Windows-1251") << folder1251 << QStringLiteral("Папка");
    // One path holds names in two encodings, so neither encoding reads the whole of it correctly;
    // each part has to be decoded by itself.
    QTest::newRow("Windows-1251 in a UTF-8 folder")
        << QStringLiteral("Мои карты/").toUtf8() + folder1251 << QStringLiteral("Мои карты/Папка");
    // In Windows-1251, Ё is 0xA8, apart from the unbroken block from А to я (0xC0 to 0xFF), so a
    // test for that block alone would miss it.
    QTest::newRow("UTF-8 in a Windows-1251 folder, with Ё")
        << DataFolder::to1251(QStringLiteral("Ёлка/")) + QStringLiteral("Папка").toUtf8()
        << QStringLiteral("Ёлка/Папка");
}

void LoadErrorsTest::folderNamedInAnyEncoding()
{
    QFETCH(QByteArray, name);
    QFETCH(QString, readable);
    FormFixture fixture(PageId::Cards, name);
    QCOMPARE(fixture.errors.take(), QStringList{});
    QCOMPARE(fixture.ui.InfootorivalMemo->Text(), QStringLiteral("Знакомство\r\nс колодой\r\n"));
    QCOMPARE(fixture.ui.Sel1->count(), kCardCount);
    UserInput::pickInOpenList(fixture.ui.cards, 5);
    QCOMPARE(fixture.errors.take(), QStringList{});
    QCOMPARE(DataFolder::cardIn(fixture.ui.karta->Picture()), 5);
    QCOMPARE(fixture.ui.Memo1->Text(), DataFolder::descriptionText(5));

    // The folder's name reads in the message as its owner reads it.
    fixture.folder.remove(QStringLiteral("cards/des/7.txt"));
    UserInput::pickInOpenList(fixture.ui.cards, 7);
    QCOMPARE(fixture.errors.take(),
             QStringList{QStringLiteral("Cannot open file \"%1/%2/cards/des/7.txt\". %3.")
                             .arg(fixture.folder.parent(), readable, reason(ENOENT))});
}

// The controls are widgets and need the QApplication this macro creates. The moc output is
// included after it because the Q_OBJECT class is defined in a .cpp file.
QTEST_MAIN(LoadErrorsTest)
#include "tst_loaderrors.moc"
