// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// Creating the window: what it reads at start-up, where it opens, and what it shows
// when the data folder is incomplete.
#include "support/Controls.h"
#include "support/DataFolder.h"
#include "support/ErrorRecorder.h"
#include "support/UserInput.h"

#include "app/MainForm.h"
#include "core/AppFolder.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPageControl.h"
#include "toolkit/TPanel.h"
#include "toolkit/TStaticText.h"
#include "toolkit/TTabButtons.h"
#include "toolkit/TTabSheet.h"

#include <QtTest>

#include <cerrno>
#include <cstring>

class StartupTest : public QObject {
    Q_OBJECT

private slots:
    void completeFolder();
    void missingFiles_data();
    void missingFiles();
    void windowAndControls();
    void appFolderIsTheExecutablesOwn();
    void ctrlTabMovesToTheNextPage();
    void onlyTheFirstPageIsMadeAtStart();
    void controlsAreFoundOnlyOfTheirOwnClass();
};

void StartupTest::completeFolder()
{
    DataFolder folder;
    folder.fillComplete();
    ErrorRecorder errors;
    TMainForm form([&] { return folder.path(); });
    const Controls ui(form);
    QCOMPARE(errors.texts(), QStringList{});
    QCOMPARE(form.Paths().Folder(), folder.location());
    QCOMPARE(ui.ActivePage(), PageId::Introduction);
    QCOMPARE(ui.InfootorivalMemo->Text(), QStringLiteral("Знакомство\r\nс колодой\r\n"));
    QCOMPARE(ui.Sel1->count(), 36);
    QCOMPARE(ui.Sel1->itemText(11), QStringLiteral("Совы (Птицы)"));
    QCOMPARE(ui.Sel1->Text(), QStringLiteral("Выберите первую карту"));
    QCOMPARE(ui.Sel1->ItemIndex(), -1);
}

void StartupTest::missingFiles_data()
{
    QTest::addColumn<QString>("missing");
    QTest::addColumn<QString>("memo");
    // The card list is still present in this row, yet the test expects an empty Sel1 and a single
    // message: reading stops at the first file that fails.
    QTest::newRow("introduction") << "cards/info.txt" << QString();
    // The introduction is read before the card list, so the memo is already filled when the list
    // turns out to be missing.
    QTest::newRow("card list") << "cards/list.txt" << QStringLiteral("Знакомство\r\nс колодой\r\n");
}

void StartupTest::missingFiles()
{
    QFETCH(QString, missing);
    QFETCH(QString, memo);
    DataFolder folder;
    folder.fillComplete();
    folder.remove(missing);
    ErrorRecorder errors;
    TMainForm form([&] { return folder.path(); });
    const Controls ui(form);
    QCOMPARE(errors.texts(), QStringList{QStringLiteral("Cannot open file \"%1\". %2.")
                                             .arg(folder.file(missing),
                                                  QString::fromLocal8Bit(std::strerror(ENOENT)))});
    QCOMPARE(ui.ActivePage(), PageId::About);
    QCOMPARE(ui.InfootorivalMemo->Text(), memo);
    QCOMPARE(ui.Sel1->count(), 0);
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    QVERIFY(ui.TabSheet5->isVisible());
    QVERIFY(!ui.TabSheet1->isVisible());
}

void StartupTest::windowAndControls()
{
    DataFolder folder;
    folder.fillComplete();
    ErrorRecorder errors;
    TMainForm form([&] { return folder.path(); });
    const Controls ui(form);
    QCOMPARE(form.windowTitle(), QStringLiteral("Справочник по картам Ториваль"));
    // The design's size; smaller only as far as the least zoom step, and maximising zooms.
    QCOMPARE(form.size(), QSize(800, 535));
    QCOMPARE(form.minimumSize(), QSize(640, 428));
    QVERIFY(form.windowFlags() & Qt::WindowMaximizeButtonHint);
    QCOMPARE(QImage(QStringLiteral(":/torival/icon.png")).size(), QSize(64, 64));
    QVERIFY(form.windowFlags() & Qt::WindowMinimizeButtonHint);
    QCOMPARE(ui.PageControl1->mapTo(&form, QPoint()), QPoint(5, 5));
    QCOMPARE(ui.PageControl1->size(), QSize(790, 525));

    const QStringList captions{QStringLiteral("Знакомство с системой Ториваль"),
                               QStringLiteral("Значения карт"),
                               QStringLiteral("Парные сочетания карт"),
                               QStringLiteral("Кармическое значение триад"),
                               QStringLiteral("Расклад"),
                               QStringLiteral("Большой расклад"),
                               QStringLiteral("Поиск"),
                               QStringLiteral("Дневник"),
                               QStringLiteral("Учёба"),
                               QStringLiteral("О программе")};
    // The spread, search, journal, tableau and study pages came after the About page was named:
    // it keeps its name, last.
    const QStringList pages{"TabSheet1", "TabSheet2", "TabSheet3", "TabSheet4",  "TabSheet6",
                            "TabSheet9", "TabSheet7", "TabSheet8", "TabSheet10", "TabSheet5"};
    QCOMPARE(ui.PageControl1->PageCount(), 10);
    // Two rows of buttons: the reference's four pages, then the reader's work and the About page.
    QCOMPARE(ui.PageControl1->TabRows(), 2);
    for (int i = 0; i < 10; ++i) {
        TTabSheet *page = ui.PageControl1->Page(i);
        QCOMPARE(page->objectName(), pages[i]);
        QCOMPARE(page->size(), QSize(782, 468));
        QCOMPARE(ui.PageControl1->TabCaption(i), captions[i]);
        // Every caption fits its button, and the buttons fit their rows.
        const QRect button = ui.PageControl1->TabRect(i);
        QVERIFY(ui.PageControl1->fontMetrics().horizontalAdvance(captions[i]) < button.width());
        QVERIFY(button.right() < 790);
        QCOMPARE(button.top(), i < 4 ? 2 : 2 + TTabButtons::kRowPitch);
    }

    // Each control under its own name; the fixed-size captions fit their boxes.
    const QStringList names{
        "Image1", "Label4",          "InfootorivalMemo", "cardname",  "karta",    "Label1",
        "cards",  "Memo1",           "sel1Image",        "sel2Image", "Label2",   "Sel1",
        "Sel2",   "StaticText1",     "tr1Image",         "tr2Image",  "tr3Image", "tr4Image",
        "Label3", "triadasComboBox", "StaticText2",      "Image2",    "Panel1",   "StaticText3"};
    for (const QString &name : names) {
        QVERIFY2(form.findChild<QWidget *>(name), qPrintable(name));
    }
    for (TLabel *label : {ui.Label1, ui.Label2, ui.Label3, ui.Label5, ui.Label6, ui.Label7}) {
        QVERIFY2(label->fontMetrics().horizontalAdvance(label->Caption()) <= label->width(),
                 qPrintable(label->objectName()));
        QVERIFY(label->height() >= label->fontMetrics().height());
    }
    const QStringList lines = ui.Label4->Caption().split(u'\n');
    QCOMPARE(lines.size(), 3);
    for (const QString &line : lines) {
        QVERIFY(ui.Label4->fontMetrics().horizontalAdvance(line) <= ui.Label4->width());
    }
    QVERIFY(ui.Label4->height() >= 3 * ui.Label4->fontMetrics().lineSpacing());
    for (TComboBox *box : {ui.Sel1, ui.Sel2}) {
        QVERIFY(box->fontMetrics().horizontalAdvance(box->Text()) < box->width() - 20);
    }
    QVERIFY(!ui.Sel2->isEnabled());
    QCOMPARE(ui.triadasComboBox->Text(), QStringLiteral("Выберите сочетание:"));
    QCOMPARE(errors.texts(), QStringList{});
}

void StartupTest::appFolderIsTheExecutablesOwn()
{
    // applicationDirPath has no trailing slash here, while the folder must end in one.
    QCOMPARE(AppFolder::ofExecutable(), QCoreApplication::applicationDirPath() + u'/');
}

void StartupTest::ctrlTabMovesToTheNextPage()
{
    DataFolder folder;
    folder.fillComplete();
    ErrorRecorder errors;
    TMainForm form([&] { return folder.path(); });
    const Controls ui(form);
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    QTest::keyClick(&form, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(ui.ActivePage(), PageId::Cards);
    QTRY_COMPARE(QApplication::focusWidget(), ui.cards);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab,
                    Qt::ControlModifier | Qt::ShiftModifier);
    QCOMPARE(ui.ActivePage(), PageId::Introduction);
}

// Start-up makes the introduction alone; every tab is there, and a page is made as the user
// first brings it to the front, by key or by its tab, ready for the keyboard.
void StartupTest::onlyTheFirstPageIsMadeAtStart()
{
    DataFolder folder;
    folder.fillComplete();
    ErrorRecorder errors;
    const QString journal = folder.parent() + QStringLiteral("/data/journal.sqlite");
    TMainForm form([&] { return folder.path(); }, FilePath(journal));
    form.Show();
    QVERIFY(QTest::qWaitForWindowActive(&form));
    const auto made = [&form] {
        QStringList names;
        for (const QWidget *widget : form.findChildren<QWidget *>()) {
            if (dynamic_cast<const TTabSheet *>(widget)) {
                names << widget->objectName();
            }
        }
        names.sort();
        return names;
    };
    QCOMPARE(made(), QStringList{"TabSheet1"});
    auto *pages = form.findChild<TPageControl *>(QStringLiteral("PageControl1"));
    QCOMPARE(pages->PageCount(), 10);
    QCOMPARE(pages->TabCaption(9), QStringLiteral("О программе"));
    QVERIFY(form.findChild<TMemo *>(QStringLiteral("InfootorivalMemo"))->hasFocus());

    QTest::keyClick(&form, Qt::Key_Tab, Qt::ControlModifier);
    QCOMPARE(form.ActivePage(), PageId::Cards);
    QCOMPARE(made(), (QStringList{"TabSheet1", "TabSheet2"}));
    QTRY_COMPARE(QApplication::focusWidget(), form.findChild<TComboBox *>(QStringLiteral("cards")));
    QCOMPARE(pages->Page(1)->accessibleName(), QStringLiteral("Значения карт"));

    // The About page by its key; its picture is decoded as it first comes on screen.
    QTest::keyClick(&form, Qt::Key_0, Qt::AltModifier);
    QCOMPARE(form.ActivePage(), PageId::About);
    auto *picture = form.findChild<TImage *>(QStringLiteral("Image2"));
    QVERIFY(picture);
    QTRY_COMPARE(picture->Picture().size(), QSize(250, 374));

    // The search page by a click on its tab.
    const int search = form.PageIndex(PageId::Search);
    UserInput::clickTab(pages, search);
    QCOMPARE(form.ActivePage(), PageId::Search);
    QCOMPARE(made(), (QStringList{"TabSheet1", "TabSheet2", "TabSheet5", "TabSheet7"}));
    QCOMPARE(pages->IndexOf(pages->Page(search)), search);
    QVERIFY(!QFileInfo::exists(journal));
    QCOMPARE(errors.texts(), QStringList{});

    // A page made after a file it reads has turned into something else tells so in the error
    // box, as a pick would, and the program goes on: the pair page reads the card list.
    folder.writeText(QStringLiteral("cards/list.txt"), QString(40000, u'x'));
    UserInput::clickTab(pages, form.PageIndex(PageId::Pairs));
    QCOMPARE(form.ActivePage(), PageId::Pairs);
    QCOMPARE(errors.take(), QStringList{QStringLiteral("Text exceeds list capacity.")});
    UserInput::clickTab(pages, form.PageIndex(PageId::Triads));
    QCOMPARE(form.ActivePage(), PageId::Triads);
}

// The tests find the window's controls by name and class, as a tool outside the program does; a
// control of another class under that name is not the one a test expects, even when both rest
// on the same Qt class.
void StartupTest::controlsAreFoundOnlyOfTheirOwnClass()
{
    DataFolder folder;
    folder.fillComplete();
    ErrorRecorder errors;
    TMainForm form([&] { return folder.path(); });

    QVERIFY(Controls::find<IntroductionPage>(form, "TabSheet1"));
    QVERIFY(!Controls::find<CardMeaningsPage>(form, "TabSheet1"));
    QVERIFY(Controls::find<TLabel>(form, "Label1"));
    QVERIFY(!Controls::find<TStaticText>(form, "Label1"));
    QVERIFY(Controls::find<TStaticText>(form, "StaticText1"));
    QVERIFY(!Controls::find<TLabel>(form, "StaticText1"));
    QVERIFY(!Controls::find<TLabel>(form, "noSuchControl"));
}

QTEST_MAIN(StartupTest)
#include "tst_startup.moc"
