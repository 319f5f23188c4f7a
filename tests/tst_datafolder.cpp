// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The data folder as it ships: every file the program reads is there and in the form the
// program reads it in.
#include "support/Controls.h"
#include "support/ErrorRecorder.h"
#include "support/UserInput.h"

#include "app/MainForm.h"
#include "core/TextFile.h"
#include "deck/CardNames.h"
#include "imaging/PictureLoader.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPageControl.h"

#include <QFile>
#include <QtTest>

#include <gif_lib.h>

namespace {

// Checks the real card folder, whose path is built in through TORIVAL_CARDS_DIR, in two ways. The
// table tests take each text and picture alone and check its encoding, line ends, size and frame
// count; the last test opens the main form on the same folder and picks every card in turn. The
// texts go through TextFile and the pictures through PictureLoader, and the deck's names come from
// cardName, so files and code are held to each other.
const QString kCards = QStringLiteral(TORIVAL_CARDS_DIR "/");

// An unreadable file gives an empty array, just as an empty one does. textFiles therefore checks
// first that the file exists, to report a missing one as such.
QByteArray contents(const QString &relative)
{
    QFile file(kCards + relative);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

// Gives the number of images in the GIF, or -1 when it cannot be opened or decoded; more than one
// would mean an animation.
int imageCount(const QString &path)
{
    int error = 0;
    GifFileType *gif = DGifOpenFileName(QFile::encodeName(path).constData(), &error);
    if (!gif) {
        return -1;
    }
    // ImageCount is complete only after DGifSlurp has read the whole file, and it is copied out
    // here because closing frees the structure.
    const int count = DGifSlurp(gif) == GIF_OK ? gif->ImageCount : -1;
    DGifCloseFile(gif, &error);
    return count;
}

} // namespace

class DataFolderTest : public QObject {
    Q_OBJECT

private slots:
    void textFiles_data();
    void textFiles();
    void cardListNamesTheDeckInOrder();
    void pictures_data();
    void pictures();
    void everyCardShowsOnItsPage();
};

void DataFolderTest::textFiles_data()
{
    QTest::addColumn<QString>("relative");
    QTest::newRow("info.txt") << QStringLiteral("info.txt");
    QTest::newRow("list.txt") << QStringLiteral("list.txt");
    for (int n = 1; n <= kCardCount; ++n) {
        const QString name = QStringLiteral("des/%1.txt").arg(n);
        QTest::newRow(qPrintable(name)) << name;
    }
}

void DataFolderTest::textFiles()
{
    QFETCH(QString, relative);
    QVERIFY2(QFile::exists(kCards + relative), "missing");
    const QByteArray bytes = contents(relative);
    QVERIFY(!bytes.isEmpty());
    // The limit is checked twice: on the raw bytes, and on the decoded text.
    QVERIFY(bytes.size() <= TextFile::kMemoCapacity.Bytes());
    QVERIFY(TextFile::kMemoCapacity.admits(TextFile::decode(bytes)));
    QVERIFY2(!bytes.startsWith("\xEF\xBB\xBF"), "byte-order mark");
    QVERIFY2(!bytes.contains('\0'), "NUL byte");
    // 0x98 is the one byte Windows-1251 leaves undefined.
    QVERIFY2(!bytes.contains('\x98'), "byte undefined in Windows-1251");
    QVERIFY2(!bytes.contains('\t'), "tab");
    // Every line must end in CR LF. Both directions are tested, so "a\n\r" fails at its LF; the
    // index checks come first, so a CR at the very end fails without a read past the array.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') {
            QVERIFY2(i + 1 < bytes.size() && bytes[i + 1] == '\n', "CR without LF");
        } else if (bytes[i] == '\n') {
            QVERIFY2(i > 0 && bytes[i - 1] == '\r', "LF without CR");
        }
    }
}

void DataFolderTest::cardListNamesTheDeckInOrder()
{
    QStringList names;
    for (int n = 1; n <= kCardCount; ++n) {
        names << cardName(n);
    }
    // Compares the whole lists, so a missing, extra or swapped line fails as well as a misspelt
    // name.
    QCOMPARE(TextFile::splitLines(TextFile::decode(contents(QStringLiteral("list.txt")))), names);
}

void DataFolderTest::pictures_data()
{
    QTest::addColumn<int>("card");
    for (int n = 1; n <= kCardCount; ++n) {
        QTest::newRow(qPrintable(QStringLiteral("img/%1.gif").arg(n))) << n;
    }
}

void DataFolderTest::pictures()
{
    QFETCH(int, card);
    const QString path = kCards + QStringLiteral("img/%1.gif").arg(card);
    QCOMPARE(PictureLoader::load(path).size(), QSize(330, 430));
    QCOMPARE(imageCount(path), 1);
    QVERIFY(QFileInfo(path).size() < 100 * 1024);
}

void DataFolderTest::everyCardShowsOnItsPage()
{
    // Declared before the form, so it records errors from the form's construction on and outlives
    // it.
    ErrorRecorder errors;
    // The form gets the folder above the cards directory.
    TMainForm form([] { return QStringLiteral(TORIVAL_CARDS_DIR "/../"); });
    const Controls ui(form);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    ui.PageControl1->SetActivePageIndex(ui.PageIndex(PageId::Cards));
    for (int n = 1; n <= kCardCount; ++n) {
        // Entry 0 is the prompt, so entry n is card n.
        UserInput::pickInOpenList(ui.cards, n);
        // Checked inside the loop, so the run stops at the first card whose files raise an error.
        QCOMPARE(errors.texts(), QStringList{});
        QCOMPARE(ui.cardname->Caption(), cardName(n));
        QCOMPARE(ui.karta->Picture().size(), QSize(330, 430));
        QVERIFY(ui.Memo1->Text().startsWith(QStringLiteral("Символ\r\n")));
    }
}

QTEST_MAIN(DataFolderTest)
#include "tst_datafolder.moc"
