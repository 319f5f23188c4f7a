// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The Introduction and About pages: what they show comes with the window, whatever the data
// folder holds.
#include "support/Controls.h"
#include "support/DataFolder.h"
#include "support/ErrorRecorder.h"

#include "app/MainForm.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPageControl.h"
#include "toolkit/TPanel.h"
#include "toolkit/TStaticText.h"

#include <QTextLayout>
#include <QtTest>

#include <memory>

class BuiltInPagesTest : public QObject {
    Q_OBJECT

private slots:
    void introductionPage();
    void aboutPageWithoutDataFolder();
    void aboutNoteLinesOfTheirOwn();
};

void BuiltInPagesTest::introductionPage()
{
    DataFolder folder;
    folder.fillComplete();
    ErrorRecorder errors;
    TMainForm form([&] { return folder.path(); });
    const Controls ui(form);
    QCOMPARE(errors.texts(), QStringList{});
    // The portrait at its own size, centred: 17 pixels from the box's left, 10 from its top.
    QCOMPARE(ui.Image1->Picture().size(), QSize(126, 198));
    QCOMPARE(ui.Image1->PictureRect(), QRect(17, 10, 126, 198));
    QCOMPARE(ui.Label4->Caption(),
             QStringLiteral("Аделаида Мария Ториваль \n\n(14 марта 1791 - 2 ноября 1859)"));
    QCOMPARE(ui.Label4->geometry().center().x(), ui.Image1->geometry().center().x());
    QCOMPARE(ui.InfootorivalMemo->font().pixelSize(), 15);
    QVERIFY(ui.InfootorivalMemo->isReadOnly());
}

void BuiltInPagesTest::aboutPageWithoutDataFolder()
{
    DataFolder folder;
    QDir(folder.file(QStringLiteral("cards"))).removeRecursively();
    ErrorRecorder errors;
    TMainForm form([&] { return folder.path(); });
    const Controls ui(form);
    QCOMPARE(errors.texts().size(), 1);
    QVERIFY(errors.texts().first().contains(QStringLiteral("cards/info.txt")));
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QCOMPARE(ui.PageControl1->ActivePageIndex(), 4);
    QVERIFY(ui.Image2->isVisible());
    QCOMPARE(ui.Image2->Picture().size(), QSize(250, 374));
    QCOMPARE(ui.Image2->PictureRect(), QRect(0, 0, 297, 468));
    QCOMPARE(ui.Panel1->geometry(), QRect(304, 0, 478, 468));
    QCOMPARE(ui.StaticText3->mapTo(ui.Panel1, QPoint()), QPoint(10, 10));
    QCOMPARE(ui.StaticText3->size(), QSize(462, 281));
    QVERIFY(ui.StaticText3->Text().startsWith(QStringLiteral("Меня зовут ")));
    QVERIFY(ui.StaticText3->Text().contains(
        QStringLiteral("Благодарю за интерес проявленный к этой программе")));
    // A picture fault would have shown too: the one error is the introduction's.
    QCOMPARE(errors.texts().size(), 1);
}

void BuiltInPagesTest::aboutNoteLinesOfTheirOwn()
{
    DataFolder folder;
    folder.fillComplete();
    ErrorRecorder errors;
    TMainForm form([&] { return folder.path(); });
    const Controls ui(form);
    const QString note = ui.StaticText3->Text();
    const QString thanks = QStringLiteral("Благодарю за интерес проявленный к этой программе");
    const qsizetype thanksAt = note.indexOf(QString(162, u' ') + thanks) + 162;
    const qsizetype signatureAt =
        note.indexOf(thanks + QString(42, u' ') + QStringLiteral("С уважением, ")) + thanks.size() +
        42;
    QVERIFY(thanksAt > 162 && signatureAt > thanksAt);
    QVERIFY(note.left(thanksAt - 162).endsWith(u'.'));

    // Laid out as the box lays it out, each starts a line of its own, and all of it fits.
    QTextLayout layout(note, ui.StaticText3->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    qreal height = 0;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(ui.StaticText3->contentsRect().width());
        height += line.height();
    }
    layout.endLayout();
    for (qsizetype at : {thanksAt, signatureAt}) {
        const QTextLine line = layout.lineForTextPosition(int(at));
        QVERIFY(note.mid(line.textStart(), at - line.textStart()).trimmed().isEmpty());
    }
    QVERIFY(height <= ui.StaticText3->height());
}

QTEST_MAIN(BuiltInPagesTest)
#include "tst_builtinpages.moc"
