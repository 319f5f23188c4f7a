// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// Ctrl+P on the page in front, printed to a PDF file through the printer the print dialog sets
// up, and read back as a reader would read the paper: the reading's lines in their order, on
// A4, as the saved PDF file lays them out; a page with no reading prints nothing.
#include "support/FormFixture.h"
#include "support/UserInput.h"

#include "meanings/PairMeanings.h"
#include "meanings/TriadTable.h"
#include "pages/SpreadPage.h"
#include "toolkit/TComboBox.h"

#include <QAbstractButton>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

namespace {

// Picks made in the lists, "list=entry" each; a button's name clicks it.
void pick(FormFixture &fixture, const QStringList &steps)
{
    // The steps run in the order given, since a later one builds on an earlier one:
    // "spreadCards=2" picks a card in the list, and the "addButton" after it lays that card.
    for (const QString &step : steps) {
        if (!step.contains(u'=')) {
            auto *button = fixture.form.findChild<QAbstractButton *>(step);
            // A failed check returns from pick() alone: the test is marked as failed, and the
            // caller's next lines still run.
            QVERIFY2(button && button->isEnabled(), qPrintable(step));
            QTest::mouseClick(button, Qt::LeftButton);
            continue;
        }
        const QStringList parts = step.split(u'=');
        auto *list = fixture.form.findChild<TComboBox *>(parts.at(0));
        QVERIFY2(list, qPrintable(step));
        // The number is the entry's place in the list, not always the card's number: "cards=3" is
        // card 3, while "Sel1=3" is card 4 (Дом) and "spreadCards=2" is card 3 (Корабль).
        UserInput::pickInOpenList(list, parts.at(1).toInt());
    }
}

// What a poppler tool tells of a PDF file; empty when it is not installed.
QString poppler(const QString &tool, const QStringList &arguments)
{
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        return {};
    }
    QProcess process;
    process.start(program, arguments);
    // The output is read after the tool has ended, so the text is whole.
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// The "-" makes pdftotext write to its standard output. Blank lines are dropped, so spacing does
// not count, while a page's end stays in the text as a form feed.
QStringList textOf(const QString &pdf)
{
    return poppler(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")})
        .split(u'\n', Qt::SkipEmptyParts);
}

} // namespace

class PrintTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void printsTheReadingShown_data();
    void printsTheReadingShown();
    void printsTheSpreadAsItsPdfFile();
    void aCancelledDialogPrintsNothing();
    void aJournalEntryIsPrintedAsItsPageLaysItOut();
};

void PrintTest::initTestCase()
{
    // A skip in initTestCase() skips the whole class. Both tools are asked for here because
    // poppler() answers with an empty string for a missing one, which the tests would take for an
    // empty file.
    if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty() ||
        QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        QSKIP("poppler-utils are not installed: the printed file is not read");
    }
}

void PrintTest::printsTheReadingShown_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QStringList>("picks");
    // The lines of the paper, in their order; none when nothing is printed.
    QTest::addColumn<QStringList>("expected");

    // Expected lines are beginnings: a line of the paper matches when it starts with one, and
    // other lines may stand between two of them.
    QTest::newRow("card 3") << PageId::Cards << QStringList{"cards=3"}
                            << QStringList{"Карта 3 — Корабль", "Карта 3: Корабль",
                                           "Описание карты.", "1"};
    QTest::newRow("no card yet") << PageId::Cards << QStringList{} << QStringList{};
    // Entries 3 and 17 are cards 4 and 18, hence lookup(4, 18). Thirty characters of the meaning
    // are enough to know it and short enough to stay on the paper's first line of it.
    QTest::newRow("Дом + Собака") << PageId::Pairs << QStringList{"Sel1=3", "Sel2=17"}
                                  << QStringList{"Дом + Собака",
                                                 PairMeanings::lookup(4, 18).text.left(30)};
    QTest::newRow("only a first card") << PageId::Pairs << QStringList{"Sel1=3"} << QStringList{};
    // Entry 0 of the list is row 0 of the triad table, the cards 1, 18 and 27.
    QTest::newRow("a combination")
        << PageId::Triads << QStringList{"triadasComboBox=0"}
        << QStringList{"Всадник+Собака+Письмо", "Карта 1 — Всадник", "Карта 18 — Собака",
                       "Карта 27 — Письмо", TriadTable::row(0)->meaning.left(30)};
    // Two of three places are filled: the captions under the pictures come first, a place and its
    // card on separate lines, then the sections with place and card on one line.
    QTest::newRow("a spread of two cards")
        << PageId::Spread
        << QStringList{"spreadCards=2", "addButton", "spreadCards=17", "addButton"}
        << QStringList{"Линия из 3 карт, разложено 2",
                       "Место 1",
                       "Корабль",
                       "Место 2",
                       "Собака",
                       "Карты",
                       "Место 1. Корабль",
                       "Место 2. Собака",
                       "Пары соседей"};
    QTest::newRow("an empty spread") << PageId::Spread << QStringList{} << QStringList{};
    QTest::newRow("introduction") << PageId::Introduction << QStringList{} << QStringList{};
    QTest::newRow("search page") << PageId::Search << QStringList{} << QStringList{};
    QTest::newRow("About page") << PageId::About << QStringList{} << QStringList{};
}

// Makes the row's picks, presses Ctrl+P and compares what was asked of the printer and what
// reached the file. An empty expected list stands for a page that must not print.
void PrintTest::printsTheReadingShown()
{
    QFETCH(PageId, page);
    QFETCH(QStringList, picks);
    QFETCH(QStringList, expected);
    FormFixture fixture(page);
    // The key press is a window shortcut, which Qt gives to the active window, so the test waits
    // for that first.
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form));
    pick(fixture, picks);
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("бумага.pdf"));
    int asked = 0;
    QPageLayout offered;
    // Takes the place of the print dialog: true is the user's consent. The page layout is copied
    // before the printer is turned to a PDF file, so it is the one the form offered.
    fixture.form.AskPrinter = [&](QPrinter &printer) {
        ++asked;
        offered = printer.pageLayout();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };

    UserInput::press(Qt::CTRL | Qt::Key_P, &fixture.form);
    QCOMPARE(fixture.errors.take(), QStringList{});
    if (expected.isEmpty()) {
        // With nothing to print the dialog does not even open.
        QCOMPARE(asked, 0);
        QVERIFY(!QFile::exists(path));
        return;
    }
    QCOMPARE(asked, 1);
    // The dialog offers A4, which the paper keeps unless the user chooses another.
    QCOMPARE(offered.pageSize().id(), QPageSize::A4);
    QVERIFY(poppler(QStringLiteral("pdfinfo"), {path}).contains(QStringLiteral("(A4)")));
    // Each line expected comes after the one before it.
    const QStringList lines = textOf(path);
    // The search goes forward and never back, so a line that is on the paper but too early is not
    // found and the test fails.
    qsizetype at = 0;
    for (const QString &line : std::as_const(expected)) {
        while (at < lines.size() && !lines.at(at).startsWith(line)) {
            ++at;
        }
        QVERIFY2(at < lines.size(), qPrintable(line + QStringLiteral(" in ") + lines.join(u'|')));
        // Steps past the matched line, so that one line of the paper cannot answer for two
        // expected ones.
        ++at;
    }
}

// The same spread leaves the form by two ways, the printer and the PDF button, and the two files
// are compared line by line.
void PrintTest::printsTheSpreadAsItsPdfFile()
{
    FormFixture fixture(PageId::Spread);
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form));
    pick(fixture, {"layoutComboBox=1", "spreadCards=2", "addButton", "spreadCards=17", "addButton",
                   "spreadCards=26", "addButton"});
    QTemporaryDir out;
    const QString printed = out.filePath(QStringLiteral("напечатано.pdf"));
    fixture.form.AskPrinter = [&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(printed);
        return true;
    };
    SpreadPage *spread = fixture.ui.TabSheet6;
    const QString saved = out.filePath(QStringLiteral("сохранено.pdf"));
    // Takes the place of the file dialog and answers with a fixed path, whatever it is handed.
    spread->AskPdfPath = [&](const QString &) { return saved; };

    UserInput::press(Qt::CTRL | Qt::Key_P, &fixture.form);
    QTest::mouseClick(fixture.form.findChild<QAbstractButton *>("pdfButton"), Qt::LeftButton);
    QCOMPARE(fixture.errors.take(), QStringList{});

    // Both are dated now, perhaps a minute apart: the rest is the same, page for page, the
    // cards' pictures in it.
    QStringList onPaper = textOf(printed);
    QStringList inTheFile = textOf(saved);
    // Two empty lists would compare as equal, so the printed text must first be shown to have
    // lines.
    QVERIFY(onPaper.size() > 5);
    // The first line holds the date and time, which may differ between the files.
    onPaper.removeFirst();
    inTheFile.removeFirst();
    QCOMPARE(onPaper, inTheFile);
    QFile file(printed);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Counted in the file's raw bytes, where an embedded picture is declared by this entry: three
    // cards laid, three pictures.
    QCOMPARE(file.readAll().count("/Subtype /Image"), 3);
}

void PrintTest::aCancelledDialogPrintsNothing()
{
    FormFixture fixture(PageId::Cards);
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form));
    pick(fixture, {"cards=3"});
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("бумага.pdf"));
    int asked = 0;
    fixture.form.AskPrinter = [&](QPrinter &printer) {
        ++asked;
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        // The printer is set up just as for a consent, so the answer false is what must keep the
        // file from being written.
        return false;
    };
    UserInput::press(Qt::CTRL | Qt::Key_P, &fixture.form);
    QCOMPARE(asked, 1);
    QVERIFY(!QFile::exists(path));
}

void PrintTest::aJournalEntryIsPrintedAsItsPageLaysItOut()
{
    FormFixture fixture(PageId::Spread);
    QVERIFY(QTest::qWaitForWindowActive(&fixture.form));
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("запись.pdf"));
    fixture.form.AskPrinter = [&](QPrinter &printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(path);
        return true;
    };
    // Nothing kept yet: the journal has nothing to print.
    fixture.form.ShowPage(PageId::Journal);
    UserInput::press(Qt::CTRL | Qt::Key_P, &fixture.form);
    QVERIFY(!QFile::exists(path));

    fixture.form.ShowPage(PageId::Spread);
    UserInput::type(fixture.form.findChild<QWidget *>("questionEdit"),
                    QStringLiteral("Что ждёт в дороге?"));
    pick(fixture, {"spreadCards=2", "addButton", "spreadCards=17", "addButton"});
    UserInput::press(Qt::CTRL | Qt::Key_S, &fixture.form);
    // The page is emptied after the entry is kept, so what is printed later can come from the
    // journal and not from cards still lying there.
    pick(fixture, {"clearButton"});
    fixture.form.ShowPage(PageId::Journal);
    UserInput::press(Qt::CTRL | Qt::Key_P, &fixture.form);
    QCOMPARE(fixture.errors.take(), QStringList{});

    // The entry is opened where it is read, and printed from there.
    QCOMPARE(fixture.form.ActivePage(), PageId::Spread);
    const QStringList lines = textOf(path);
    // value() gives an empty string when the file has no lines, so the comparison fails instead of
    // reading past the list's end.
    QCOMPARE(lines.value(0), QStringLiteral("Вопрос: Что ждёт в дороге?"));
    QVERIFY2(lines.contains(QStringLiteral("Место 2. Собака")), qPrintable(lines.join(u'|')));
}

QTEST_MAIN(PrintTest)
#include "tst_print.moc"
