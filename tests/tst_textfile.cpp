// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// How text files read into lists and memos: line ends, empty lines, NUL, code page.
#include "support/DataFolder.h"

#include "toolkit/TComboBox.h"
#include "toolkit/TMemo.h"

#include <QScrollBar>
#include <QtTest>

// Feeds the same bytes to a combo box and a memo and checks the two views of one file: the list
// gets entries without their line ends, the memo gets text with each break turned into CR LF. The
// rows of readsLines_data supply the bytes and both results, and a separate test checks where a
// reloaded memo is scrolled to.
class TextFileTest : public QObject {
    Q_OBJECT

private slots:
    void readsLines_data();
    void readsLines();
    void memoShowsFromFirstLine();

private:
    // Shared by all rows and tests: each row writes cards/t.txt anew, and the long text has its
    // own name.
    DataFolder m_folder;
};

void TextFileTest::readsLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QString>("memo");

    QTest::newRow("CR LF") << QByteArray("a\r\nb\r\n") << QStringList{"a", "b"} << "a\r\nb\r\n";
    QTest::newRow("CR") << QByteArray("a\rb") << QStringList{"a", "b"} << "a\r\nb";
    QTest::newRow("LF") << QByteArray("a\nb\n") << QStringList{"a", "b"} << "a\r\nb\r\n";
    QTest::newRow("mixed") << QByteArray("a\r\nb\rc\nd") << QStringList{"a", "b", "c", "d"}
                           << "a\r\nb\r\nc\r\nd";
    QTest::newRow("LF then CR is two breaks")
        << QByteArray("a\n\rb") << QStringList{"a", "", "b"} << "a\r\n\r\nb";
    QTest::newRow("no final break") << QByteArray("a\r\nb") << QStringList{"a", "b"} << "a\r\nb";
    // Five breaks give five entries: a break ends a line, so the final one adds no empty entry.
    QTest::newRow("empty lines") << QByteArray("\r\na\r\n\r\n\r\nb\r\n")
                                 << QStringList{"", "a", "", "", "b"} << "\r\na\r\n\r\n\r\nb\r\n";
    QTest::newRow("a lone break") << QByteArray("\r\n") << QStringList{""} << "\r\n";
    QTest::newRow("spaces kept") << QByteArray("  a  \r\n\t b\r\n") << QStringList{"  a  ", "\t b"}
                                 << "  a  \r\n\t b\r\n";
    // The length is explicit because QByteArray would otherwise stop at the NUL itself: 2 + 1 + 2
    // + 2 + 2 = 9 bytes.
    QTest::newRow("NUL ends the text")
        << QByteArray("ab\0cd\r\nef", 9) << QStringList{"ab"} << "ab";
    QTest::newRow("NUL first") << QByteArray("\0abc", 4) << QStringList{} << "";
    QTest::newRow("Windows-1251") << DataFolder::to1251(
                                         QStringLiteral("Звёзды «ЁЛКА» — №1\r\nСовы (Птицы)"))
                                  << QStringList{QStringLiteral("Звёзды «ЁЛКА» — №1"),
                                                 QStringLiteral("Совы (Птицы)")}
                                  << QStringLiteral("Звёзды «ЁЛКА» — №1\r\nСовы (Птицы)");
    // Read as Windows-1251, the three bytes are the letters «п»ї». The literal is split because a
    // directly after \xBF would be taken as another hex digit.
    QTest::newRow("byte-order mark is text")
        << QByteArray("\xEF\xBB\xBF"
                      "a")
        << QStringList{QStringLiteral("п»їa")} << QStringLiteral("п»їa");
    QTest::newRow("empty file") << QByteArray() << QStringList{} << "";
}

void TextFileTest::readsLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);
    QFETCH(QString, memo);
    m_folder.write(QStringLiteral("cards/t.txt"), bytes);
    const QString path = m_folder.file(QStringLiteral("cards/t.txt"));

    TComboBox list(nullptr);
    // Old content shows that loading replaces and does not append, and that an empty file clears
    // the list.
    list.SetItems({QStringLiteral("old")});
    list.LoadItemsFromFile(path);
    QCOMPARE(list.Items(), entries);

    TMemo box(nullptr);
    box.SetText(QStringLiteral("old"));
    box.LoadFromFile(path);
    QCOMPARE(box.Text(), memo);
}

void TextFileTest::memoShowsFromFirstLine()
{
    QString longText;
    for (int i = 0; i < 300; ++i) {
        longText += QStringLiteral("Строка %1 довольно длинного описания карты\r\n").arg(i);
    }
    m_folder.writeText(QStringLiteral("cards/long.txt"), longText);
    TMemo box(nullptr);
    box.resize(415, 425);
    box.show();
    box.LoadFromFile(m_folder.file(QStringLiteral("cards/long.txt")));
    // Without something to scroll, the check for position 0 below would pass whatever loading did.
    QVERIFY(box.verticalScrollBar()->maximum() > 0);
    box.verticalScrollBar()->setValue(box.verticalScrollBar()->maximum());
    box.LoadFromFile(m_folder.file(QStringLiteral("cards/long.txt")));
    QCOMPARE(box.verticalScrollBar()->value(), 0);
    // The box is shown, so false here means that the bar itself is hidden.
    QCOMPARE(box.horizontalScrollBar()->isVisible(), false);
}

QTEST_MAIN(TextFileTest)
#include "tst_textfile.moc"
