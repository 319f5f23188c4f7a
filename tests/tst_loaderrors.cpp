// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// What a failed load shows, and that it leaves the control as it was.
#include "support/DataFolder.h"
#include "support/ErrorRecorder.h"
#include "support/GifWriter.h"

#include "toolkit/Exception.h"
#include "toolkit/TApplication.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TImage.h"
#include "toolkit/TMemo.h"

#include <QtTest>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

QString reason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Runs a load the way an event handler does and returns what the error box would show.
QStringList shown(const std::function<void()> &load)
{
    ErrorRecorder recorder;
    TApplication::Dispatch(load);
    return recorder.texts();
}

} // namespace

class LoadErrorsTest : public QObject {
    Q_OBJECT

private slots:
    void fullStopRule_data();
    void fullStopRule();
    void missingFileNamesFullPath();
    void lockedFileDoesNotOpen();
    void directoryDoesNotOpen();
    void badPictures_data();
    void badPictures();
    void emptyPictureShowsNothing();
    void failedLoadsLeaveControlsAsTheyWere();
    void memoCapacity();
    void unknownExtension();
    void folderWithSpacesAndCyrillic();

private:
    DataFolder m_folder;
};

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
    QTest::newRow("hyphen") << "a -"
                            << "a -";
    QTest::newRow("slash is above the full stop") << "a/"
                                                  << "a/.";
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
    QCOMPARE(shown([&] { memo.LoadFromFile(path); }),
             QStringList{QStringLiteral("Cannot open file \"%1\". %2.").arg(path, reason(ENOENT))});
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
    const QStringList texts = shown([&] { memo.LoadFromFile(path); });
    ::close(writer);
    QCOMPARE(
        texts,
        QStringList{QStringLiteral("Cannot open file \"%1\". %2.").arg(path, reason(EWOULDBLOCK))});
    QCOMPARE(shown([&] { memo.LoadFromFile(path); }), QStringList{});
    QCOMPARE(memo.Text(), QStringLiteral("текст"));
}

void LoadErrorsTest::directoryDoesNotOpen()
{
    QDir().mkpath(m_folder.file(QStringLiteral("cards/img/5.gif")));
    TImage image(nullptr);
    const QString path = m_folder.file(QStringLiteral("cards/img/5.gif"));
    QCOMPARE(shown([&] { image.LoadFromFile(path, QString()); }),
             QStringList{QStringLiteral("Cannot open file \"%1\". %2.").arg(path, reason(EISDIR))});
}

void LoadErrorsTest::badPictures_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");

    const QByteArray good = GifWriter::solid(40, 40, Qt::red);
    QTest::newRow("JPEG named .gif")
        << QByteArray("\xFF\xD8\xFF\xE0\x00\x10JFIF\x00\x01\x01", 13) << "Unknown GIF version.";
    QTest::newRow("text") << QByteArray("hello, world") << "Unknown GIF version.";
    QTest::newRow("unknown version")
        << QByteArray("GIF90a").append(good.mid(6)) << "Unknown GIF version.";
    QTest::newRow("shorter than the signature") << QByteArray("GIF8") << "Unknown GIF version.";
    QTest::newRow("header only") << good.left(8) << "No screen descriptor detected.";
    QTest::newRow("truncated picture data")
        << good.left(good.size() - 8) << "Image EOF detected before image complete.";
    QByteArray noImageSeparator = good;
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

void LoadErrorsTest::emptyPictureShowsNothing()
{
    m_folder.write(QStringLiteral("cards/img/1.gif"), GifWriter::solid(10, 10, Qt::blue));
    m_folder.write(QStringLiteral("cards/img/0.gif"), QByteArray());
    TImage image(nullptr);
    image.LoadFromFile(m_folder.file(QStringLiteral("cards/img/1.gif")), QString());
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
    m_folder.write(QStringLiteral("cards/img/2.gif"), GifWriter::solid(10, 10, Qt::green).left(30));
    TImage image(nullptr);
    image.LoadFromFile(m_folder.file(QStringLiteral("cards/img/1.gif")), QStringLiteral("Карта 1"));
    const QImage before = image.Picture();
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
    list.SetItemIndex(1);
    QCOMPARE(
        shown([&] { list.LoadItemsFromFile(m_folder.file(QStringLiteral("nope.txt"))); }).size(),
        1);
    QCOMPARE(list.Items(), (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
    QCOMPARE(list.ItemIndex(), 1);
}

void LoadErrorsTest::memoCapacity()
{
    const QString path = m_folder.file(QStringLiteral("cards/big.txt"));
    TMemo memo(nullptr);
    memo.SetText(QStringLiteral("прежний"));
    m_folder.write(QStringLiteral("cards/big.txt"), QByteArray(TMemo::Capacity + 1, 'a'));
    QCOMPARE(shown([&] { memo.LoadFromFile(path); }),
             QStringList{QStringLiteral("Text exceeds memo capacity.")});
    QCOMPARE(memo.Text(), QStringLiteral("прежний"));

    m_folder.write(QStringLiteral("cards/big.txt"), QByteArray(TMemo::Capacity, 'a'));
    QCOMPARE(shown([&] { memo.LoadFromFile(path); }), QStringList{});
    QCOMPARE(memo.Text().size(), TMemo::Capacity);
}

void LoadErrorsTest::unknownExtension()
{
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
    QCOMPARE(shown([&] {
                 image.LoadFromFile(folder.file(QStringLiteral("cards/img/7.gif")), QString());
                 memo.LoadFromFile(folder.file(QStringLiteral("cards/des/7.txt")));
             }),
             QStringList{});
    QCOMPARE(image.Picture().pixel(0, 0), QColor(Qt::red).rgb());
    QCOMPARE(memo.Text(), QStringLiteral("Змея"));
}

QTEST_MAIN(LoadErrorsTest)
#include "tst_loaderrors.moc"
