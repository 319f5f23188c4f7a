// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// A spread's reading as the document its PDF file is printed from: the title, the places as a
// table shaped as the layout with their pictures and captions, the sections' headings and lines,
// each block in its place and its type.
#include "deck/Layout.h"
#include "deck/Spread.h"
#include "export/PdfFile.h"
#include "export/ReadingDocument.h"
#include "reading/Reading.h"

#include <QFont>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

namespace {

using Kind = Reading::Kind;

// The picture of a place: small, in a colour of its own.
QImage pictureOf(int place)
{
    // The sides decide the heights expected below: shown 96 wide, a picture is 96 × 13 / 10 =
    // 124.8, so 125 high; shown 64 wide it is 83.2, so 83.
    QImage picture(10, 13, QImage::Format_RGB32);
    // Hues lie 36 degrees apart, so places 0 to 9 run from 0 to 324 and a picture put in another's
    // place is noticed.
    picture.fill(QColor::fromHsv(place * 36, 200, 200));
    return picture;
}

// A block as the test reads it: its marks, then its text; a line separator inside it as " / ".
QString described(const QTextBlock &block)
{
    // The marks come in a fixed order, as in "centred bold 15pt 8 above: Линия из 2 карт"; a block
    // with no marks and no text reads ": ".
    QStringList marks;
    if (block.blockFormat().alignment() & Qt::AlignHCenter) {
        marks << QStringLiteral("centred");
    }
    // Weight and size are read from the block's first fragment. An empty block has no fragment to
    // ask, so its own character format is used.
    const QTextCharFormat format =
        block.begin().atEnd() ? block.charFormat() : block.begin().fragment().charFormat();
    if (format.fontWeight() == QFont::Bold) {
        marks << QStringLiteral("bold");
    }
    // A size is marked when the text sets one itself; text that follows the document's default
    // font has none, which is why the plain lines below show no "pt".
    if (format.hasProperty(QTextFormat::FontPointSize)) {
        marks << QStringLiteral("%1pt").arg(format.fontPointSize());
    }
    if (block.blockFormat().topMargin() > 0) {
        marks << QStringLiteral("%1 above").arg(block.blockFormat().topMargin());
    }
    QString text = block.text();
    // The line separator is Qt's break inside a block, unlike a new paragraph; it is made visible
    // so that the expected texts can show it.
    text.replace(QChar::LineSeparator, QStringLiteral(" / "));
    return marks.join(u' ') + QStringLiteral(": ") + text;
}

// A table's cell: the picture it shows, by name and size, then its caption; empty for a cell
// with no place.
QString described(const QTextDocument &document, const QTextTableCell &cell)
{
    QStringList parts;
    // A cell may hold several blocks and a block several fragments, so both are walked; the parts
    // come out in reading order, the picture before its caption.
    for (auto it = cell.begin(); !it.atEnd(); ++it) {
        for (auto piece = it.currentBlock().begin(); !piece.atEnd(); ++piece) {
            const QTextFragment fragment = piece.fragment();
            // In a text document a picture is a placeholder character with an image format, so its
            // name and size are read from the format and not from the text.
            if (fragment.charFormat().isImageFormat()) {
                const QTextImageFormat image = fragment.charFormat().toImageFormat();
                // The format merely names the picture; the pixels are a resource of the document
                // under that name. One never added gives a null image, and the cell then reads
                // "[place1 96×125 missing]", which no expected cell does.
                const QImage shown =
                    document.resource(QTextDocument::ImageResource, QUrl(image.name()))
                        .value<QImage>();
                parts << QStringLiteral("[%1 %2×%3%4]")
                             .arg(image.name())
                             .arg(image.width())
                             .arg(image.height())
                             .arg(shown.isNull() ? QStringLiteral(" missing") : QString());
            } else {
                QString text = fragment.text();
                text.replace(QChar::LineSeparator, QStringLiteral(" / "));
                parts << text;
            }
        }
    }
    return parts.join(u' ');
}

// Cards go to the places in the order of the list. A list shorter than the layout leaves the last
// places empty, as the partly laid square below needs.
Spread laid(const Layout &layout, const QList<int> &cards)
{
    Spread spread(layout);
    for (const int card : cards) {
        spread.lay(card);
    }
    return spread;
}

} // namespace

// The tests share no state: each builds its own reading, spread and document, so they can run
// alone or in any order.
class ReadingDocumentTest : public QObject {
    Q_OBJECT

private slots:
    void titleAndSections();
    void theQuestionAndTheTimeAboveTheTitle();
    void places_data();
    void places();
    void theWholeDeckHasThePageToItself();
    void aHeadingStaysWithItsLines();
};

void ReadingDocumentTest::titleAndSections()
{
    Reading reading;
    reading.title = QStringLiteral("Линия из 2 карт");
    // A line carries its kind, its places, its cards and its text. Places count from 0 and cards
    // from 1, so {0}, {3} is the text's "Место 1. Корабль".
    reading.sections = {
        {QStringLiteral("Карты"),
         {{Kind::Card, {0}, {3}, QStringLiteral("Место 1. Корабль — путь")},
          {Kind::Card, {1}, {2}, QStringLiteral("Место 2. Клевер")}}},
        {QStringLiteral("Пары соседей"),
         {{Kind::Pair, {0, 1}, {3, 2}, QStringLiteral("Корабль → Клевер: удача в пути")}}},
        {QString(), {{Kind::Note, {}, {}, QStringLiteral("Заметка без заголовка")}}},
    };
    QFont font(QStringLiteral("DejaVu Sans"));
    // Given in pixels on purpose of the check below: the document keeps the family, but its size
    // is 10.5 points whatever the screen's font measures.
    font.setPixelSize(13);
    const std::unique_ptr<QTextDocument> document = ReadingDocument::build(
        reading, laid(Layout::line(2), {3, 2}), {pictureOf(0), pictureOf(1)}, font);

    QCOMPARE(document->defaultFont().family(), QStringLiteral("DejaVu Sans"));
    QCOMPARE(document->defaultFont().pointSizeF(), 10.5);
    QStringList blocks;
    // The root frame yields either a block or a child frame at each step. The table comes as one
    // frame, so the blocks in its cells are not mixed with the paragraphs around it.
    for (auto it = document->rootFrame()->begin(); !it.atEnd(); ++it) {
        if (auto *table = qobject_cast<QTextTable *>(it.currentFrame())) {
            blocks << QStringLiteral("table %1×%2").arg(table->rows()).arg(table->columns());
        } else if (it.currentBlock().isValid()) {
            blocks << described(it.currentBlock());
        }
    }
    QCOMPARE(blocks, (QStringList{
                         QStringLiteral("centred bold 15pt: Линия из 2 карт"),
                         QStringLiteral("table 1×2"),
                         QStringLiteral(": "),
                         QStringLiteral("bold 12 above: Карты"),
                         QStringLiteral("3 above: Место 1. Корабль — путь"),
                         QStringLiteral("3 above: Место 2. Клевер"),
                         QStringLiteral("bold 12 above: Пары соседей"),
                         QStringLiteral("3 above: Корабль → Клевер: удача в пути"),
                         QStringLiteral("12 above: Заметка без заголовка"),
                     }));
}

// A reading with a question and a time is headed by them, each on a centred line of its own,
// the question a little larger; the title keeps its look below them.
void ReadingDocumentTest::theQuestionAndTheTimeAboveTheTitle()
{
    Reading reading;
    reading.question = QStringLiteral("Что ждёт меня?");
    // The time has a fixed offset of three hours, and the paper must show 10:15 as it stands, in
    // whatever zone the test runs.
    reading.made = QDateTime(QDate(2027, 1, 4), QTime(10, 15), Qt::OffsetFromUTC, 3 * 3600);
    reading.title = QStringLiteral("Линия из 2 карт");
    reading.sections = {
        {QStringLiteral("Заметки"), {{Kind::Note, {}, {}, QStringLiteral("Сбылось.")}}}};
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(13);
    // No pictures are handed over at all, and the document must still be built with its table.
    const std::unique_ptr<QTextDocument> document =
        ReadingDocument::build(reading, laid(Layout::line(2), {3, 2}), {}, font);
    QStringList blocks;
    for (auto it = document->rootFrame()->begin(); !it.atEnd(); ++it) {
        if (qobject_cast<QTextTable *>(it.currentFrame())) {
            blocks << QStringLiteral("table");
        } else if (it.currentBlock().isValid()) {
            blocks << described(it.currentBlock());
        }
    }
    // The title has 8 above here, under the question and the time, while a title that opens the
    // document has no margin. The table is noted without its shape, which places() looks at.
    QCOMPARE(blocks, (QStringList{
                         QStringLiteral("centred 12pt: Вопрос: Что ждёт меня?"),
                         QStringLiteral("centred: 4 января 2027, 10:15"),
                         QStringLiteral("centred bold 15pt 8 above: Линия из 2 карт"),
                         QStringLiteral("table"),
                         QStringLiteral(": "),
                         QStringLiteral("bold 12 above: Заметки"),
                         QStringLiteral("3 above: Сбылось."),
                     }));
    // Without a question, the time alone heads the page, at the reading's own size.
    reading.question.clear();
    // The same reading is built again, so the missing question is the one difference between the
    // two documents.
    const std::unique_ptr<QTextDocument> dated =
        ReadingDocument::build(reading, laid(Layout::line(2), {3, 2}), {}, font);
    QCOMPARE(described(dated->begin()), QStringLiteral("centred: 4 января 2027, 10:15"));
    // The title is the very next block: no empty line is left where the question was.
    QCOMPARE(described(dated->begin().next()),
             QStringLiteral("centred bold 15pt 8 above: Линия из 2 карт"));
}

// Each row gives a spread, which of its places have a picture and the cells expected. The pictured
// list has an entry for every place of the layout, the empty ones too, as its index is the place.
void ReadingDocumentTest::places_data()
{
    QTest::addColumn<Spread>("spread");
    // Which places have a picture.
    QTest::addColumn<QList<bool>>("pictured");
    // The table's rows, each a list of its cells.
    QTest::addColumn<QList<QStringList>>("table");

    // Rows of up to five cards in these tests show pictures 96 wide; the rows of eight and nine
    // show them 64 wide.
    QTest::newRow("a line of 5: larger pictures")
        << laid(Layout::line(5), {3, 2, 11, 4, 5}) << QList<bool>(5, true)
        << QList<QStringList>{{QStringLiteral("[place1 96×125] Место 1 / Корабль"),
                               QStringLiteral("[place2 96×125] Место 2 / Клевер"),
                               QStringLiteral("[place3 96×125] Место 3 / Метла"),
                               QStringLiteral("[place4 96×125] Место 4 / Дом"),
                               QStringLiteral("[place5 96×125] Место 5 / Дерево")}};
    // Four cards on nine places: a place with a card is captioned with both, "Место 4 / Дерево",
    // and one without keeps its number alone, "Место 5".
    QTest::newRow("a square partly laid")
        << laid(Layout::square(), {27, 1, 18, 5})
        << QList<bool>{true, true, true, true, false, false, false, false, false}
        << QList<QStringList>{
               {QStringLiteral("[place1 96×125] Место 1 / Письмо"),
                QStringLiteral("[place2 96×125] Место 2 / Всадник"),
                QStringLiteral("[place3 96×125] Место 3 / Собака")},
               {QStringLiteral("[place4 96×125] Место 4 / Дерево"), QStringLiteral("Место 5"),
                QStringLiteral("Место 6")},
               {QStringLiteral("Место 7"), QStringLiteral("Место 8"), QStringLiteral("Место 9")}};
    // Nine in a row are smaller; a picture that could not be read leaves its caption.
    QTest::newRow("a line of 9, two pictures missing")
        << laid(Layout::line(9), {5, 11, 9, 33, 23, 29, 31, 1, 18})
        << QList<bool>{false, true, false, true, true, true, true, true, true}
        << QList<QStringList>{{QStringLiteral("Место 1 / Дерево"),
                               QStringLiteral("[place2 64×83] Место 2 / Метла"),
                               QStringLiteral("Место 3 / Букет"),
                               QStringLiteral("[place4 64×83] Место 4 / Ключ"),
                               QStringLiteral("[place5 64×83] Место 5 / Крысы"),
                               QStringLiteral("[place6 64×83] Место 6 / Женщина"),
                               QStringLiteral("[place7 64×83] Место 7 / Солнце"),
                               QStringLiteral("[place8 64×83] Место 8 / Всадник"),
                               QStringLiteral("[place9 64×83] Место 9 / Собака")}};
    // The table is the layout's grid: a cell with no place stays empty.
    QTest::newRow("rows of 4, 4 and 2 in the middle")
        << laid(Layout(QStringLiteral("Ряды"), {{0, 0},
                                                {0, 1},
                                                {0, 2},
                                                {0, 3},
                                                {1, 0},
                                                {1, 1},
                                                {1, 2},
                                                {1, 3},
                                                {2, 1},
                                                {2, 2}}),
                {1, 2, 3, 4, 5, 6, 7, 8, 9, 10})
        << QList<bool>(10, true)
        << QList<QStringList>{{QStringLiteral("[place1 96×125] Место 1 / Всадник"),
                               QStringLiteral("[place2 96×125] Место 2 / Клевер"),
                               QStringLiteral("[place3 96×125] Место 3 / Корабль"),
                               QStringLiteral("[place4 96×125] Место 4 / Дом")},
                              {QStringLiteral("[place5 96×125] Место 5 / Дерево"),
                               QStringLiteral("[place6 96×125] Место 6 / Тучи"),
                               QStringLiteral("[place7 96×125] Место 7 / Змея"),
                               QStringLiteral("[place8 96×125] Место 8 / Гроб")},
                              {QString(), QStringLiteral("[place9 96×125] Место 9 / Букет"),
                               QStringLiteral("[place10 96×125] Место 10 / Коса"), QString()}};
}

// Builds a document with a title and no sections, finds its table and reads it back cell by cell,
// then looks at the pictures themselves.
void ReadingDocumentTest::places()
{
    QFETCH(Spread, spread);
    QFETCH(QList<bool>, pictured);
    QFETCH(QList<QStringList>, table);

    QList<QImage> pictures;
    for (int place = 0; place < pictured.size(); ++place) {
        // A null image marks a picture that is absent. It still takes its turn in the list, so
        // that the later pictures keep the index of their place.
        pictures << (pictured.at(place) ? pictureOf(place) : QImage());
    }
    Reading reading;
    reading.title = spread.name();
    const std::unique_ptr<QTextDocument> document =
        ReadingDocument::build(reading, spread, pictures, QFont());

    QTextTable *found = nullptr;
    // The search ends as soon as a table is found; another step would set the pointer back to null
    // at the next plain block.
    for (auto it = document->rootFrame()->begin(); !it.atEnd() && !found; ++it) {
        found = qobject_cast<QTextTable *>(it.currentFrame());
    }
    QVERIFY(found);
    // The shape is compared before the cells, so a wrong number of rows or columns is told as
    // such. The casts give QCOMPARE two values of one type.
    QCOMPARE(found->rows(), int(table.size()));
    QCOMPARE(found->columns(), int(table.first().size()));
    QList<QStringList> cells;
    for (int row = 0; row < found->rows(); ++row) {
        QStringList line;
        for (int column = 0; column < found->columns(); ++column) {
            // A grid position with no place in it reads as an empty string, which equals the
            // QString() of the expected rows.
            line << described(*document, found->cellAt(row, column));
        }
        cells << line;
    }
    QCOMPARE(cells, table);
    // Each picture is the place's own.
    for (int place = 0; place < pictures.size(); ++place) {
        if (pictured.at(place)) {
            // Resources are named from 1 while the list counts from 0: place 0 is "place1". The
            // whole image is compared, so it must be stored at its own 10 × 13 pixels and enlarged
            // by the format alone.
            const QImage shown = document
                                     ->resource(QTextDocument::ImageResource,
                                                QUrl(QStringLiteral("place%1").arg(place + 1)))
                                     .value<QImage>();
            QCOMPARE(shown, pictures.at(place));
        }
    }
}

// The big tableau's table, its cards of fate under the middle of the rows above them, fills the
// first page: the reading begins on the next, and a spread's does not.
void ReadingDocumentTest::theWholeDeckHasThePageToItself()
{
    QList<int> deck;
    QList<QImage> pictures;
    // Card n lies on place n, so the expected captions can be told from the deck's order; its
    // picture has the index n - 1.
    for (int card = 1; card <= 36; ++card) {
        deck << card;
        pictures << pictureOf(card - 1);
    }
    Reading reading;
    reading.title = QStringLiteral("8 × 4 и 4");
    reading.sections = {
        {QStringLiteral("Рамка стола"), {{Kind::Frame, {0}, {1}, QStringLiteral("Угол")}}},
        {QStringLiteral("Сочетания"), {{Kind::Note, {}, {}, QStringLiteral("Нет.")}}}};
    // Finds the first section by its heading's text and returns that block's format. If the
    // heading is not there the default format comes back, which has no page break, and the
    // tableau's check fails.
    const auto firstSection = [](const QTextDocument &document) {
        for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
            if (block.text() == QStringLiteral("Рамка стола")) {
                return block.blockFormat();
            }
        }
        return QTextBlockFormat();
    };
    const std::unique_ptr<QTextDocument> tableau =
        ReadingDocument::build(reading, laid(Layout::tableau8x4and4(), deck), pictures, QFont());
    QTextTable *table = nullptr;
    for (auto it = tableau->rootFrame()->begin(); !it.atEnd() && !table; ++it) {
        table = qobject_cast<QTextTable *>(it.currentFrame());
    }
    QVERIFY(table);
    // Four rows of eight and one of four make five rows. The last four stand in the middle, (8 -
    // 4) / 2 = 2 columns in, so they fill columns 2 to 5.
    QCOMPARE(table->rows(), 5);
    QCOMPARE(table->columns(), 8);
    QCOMPARE(described(*tableau, table->cellAt(0, 0)),
             QStringLiteral("[place1 64×83] Место 1 / Всадник"));
    // Column 1 of the last row is just before the four cards, so it must be empty; place 33, the
    // first after 4 × 8 = 32, starts at column 2.
    QCOMPARE(described(*tableau, table->cellAt(4, 1)), QString());
    QCOMPARE(described(*tableau, table->cellAt(4, 2)),
             QStringLiteral("[place33 64×83] Место 33 / Ключ"));
    QCOMPARE(described(*tableau, table->cellAt(4, 5)),
             QStringLiteral("[place36 64×83] Место 36 / Крест"));
    // The break belongs to the heading's own block, so the heading moves to the new page together
    // with what follows it.
    QCOMPARE(firstSection(*tableau).pageBreakPolicy(), QTextFormat::PageBreak_AlwaysBefore);
    // Only the first section: the others follow on.
    for (QTextBlock block = tableau->begin(); block.isValid(); block = block.next()) {
        if (block.text() == QStringLiteral("Сочетания")) {
            QCOMPARE(block.blockFormat().pageBreakPolicy(), QTextFormat::PageBreak_Auto);
        }
    }

    // The same reading over nine cards, so the layout is what decides about the break and not the
    // sections.
    const std::unique_ptr<QTextDocument> square = ReadingDocument::build(
        reading, laid(Layout::square(), deck.mid(0, 9)), pictures.mid(0, 9), QFont());
    QCOMPARE(firstSection(*square).pageBreakPolicy(), QTextFormat::PageBreak_Auto);
}

// A square's reading saved as a PDF file, its first section a line longer each time, so that
// each heading comes in turn to the foot of a page: no page of the file ends with a heading,
// and none of the reading is lost on the way.
void ReadingDocumentTest::aHeadingStaysWithItsLines()
{
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        // Skips this test alone; the others read the document in memory and need no tool.
        QSKIP("pdftotext is not installed: the PDF file's pages are not read");
    }
    QList<int> cards;
    QList<QImage> pictures;
    for (int place = 0; place < 9; ++place) {
        cards << place + 1;
        pictures << pictureOf(place);
    }
    const Spread square = laid(Layout::square(), cards);
    const QStringList headings{QStringLiteral("Карты"), QStringLiteral("Пары соседей"),
                               QStringLiteral("Сочетания"), QStringLiteral("Центр")};
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("квадрат.pdf"));
    // A single added line moves all that follows it down by one, so forty lengths carry the
    // headings across the foot of a page. The file at the path is written anew each time.
    for (int lines = 1; lines <= 40; ++lines) {
        Reading reading;
        reading.question = QStringLiteral("Что меня ждёт?");
        reading.made = QDateTime(QDate(2027, 1, 4), QTime(10, 15));
        reading.title = QStringLiteral("Квадрат 3 × 3");
        // One list of lines for each heading, joined to it by index further down, so the two lists
        // must keep the same order and length.
        QList<QList<Reading::Line>> bodies(headings.size());
        for (int i = 1; i <= lines; ++i) {
            // The number makes each line's text its own, and the words after it keep "Строка 1 о"
            // from being found inside "Строка 11 о"; the count at the end relies on this.
            bodies[0] << Reading::Line{
                Kind::Card, {}, {}, QStringLiteral("Строка %1 о картах расклада").arg(i)};
        }
        // Pairs read over two or three lines each, one of them parted by the foot of a page.
        for (int i = 1; i <= 12; ++i) {
            // The phrase is repeated 1 + i % 3 times: twice for pair 1, three times for pair 2,
            // once for pair 3. The colon after the number keeps pair 1 apart from pairs 10 to 12.
            bodies[1] << Reading::Line{
                Kind::Pair,
                {},
                {},
                QStringLiteral("Пара %1: значение пары соседей, ").arg(i) +
                    QStringLiteral("которое читается долго и подробно, слово %1 за словом, ")
                        .arg(i)
                        .repeated(1 + i % 3)};
        }
        bodies[2] << Reading::Line{Kind::Combination, {}, {}, QStringLiteral("Сочетание карт")};
        bodies[3] << Reading::Line{Kind::Centre, {}, {}, QStringLiteral("Сердце дела")};
        for (qsizetype h = 0; h < headings.size(); ++h) {
            reading.sections << Reading::Section{headings.at(h), bodies.at(h)};
        }
        const std::unique_ptr<QTextDocument> document =
            ReadingDocument::build(reading, square, pictures, QFont(QStringLiteral("PT Sans")));
        PdfFile::Write(path, *document, QStringLiteral("Квадрат"));

        QProcess text;
        // With -layout the tool keeps the lines as they stand on the page, so the last line read
        // is the one at the foot. A form feed closes each page, and the empty piece after the last
        // one is dropped.
        text.start(pdftotext, {QStringLiteral("-layout"), path, QStringLiteral("-")});
        QVERIFY(text.waitForFinished());
        const QStringList pages =
            QString::fromUtf8(text.readAllStandardOutput()).split(u'\f', Qt::SkipEmptyParts);
        QStringList read;
        for (qsizetype page = 0; page < pages.size(); ++page) {
            QStringList onPage;
            for (const QString &line : pages.at(page).split(u'\n')) {
                // Blank lines go, so the last entry of a page is its last printed line and not the
                // space under it.
                if (!line.trimmed().isEmpty()) {
                    onPage << line.trimmed();
                }
            }
            // Under the text, the page's number.
            QCOMPARE(onPage.value(onPage.size() - 1), QString::number(page + 1));
            // The page's number is taken off first, or it would always be the last line and hide a
            // heading above it.
            onPage.removeLast();
            // The check for an empty page stands first because last() may not be called on an
            // empty list.
            QVERIFY2(!onPage.isEmpty() && !headings.contains(onPage.last()),
                     qPrintable(QStringLiteral("%1 lines: page %2 ends with «%3»")
                                    .arg(lines)
                                    .arg(page + 1)
                                    .arg(onPage.value(onPage.size() - 1))));
            // The pages are put together without their numbers, so a text parted by a page's foot
            // runs on unbroken.
            read << onPage;
        }
        QCOMPARE(read.value(0), QStringLiteral("Вопрос: Что меня ждёт?"));
        QCOMPARE(read.value(1), QStringLiteral("4 января 2027, 10:15"));
        for (const QString &heading : headings) {
            // Counts whole lines equal to the heading, so a heading lost or printed again on the
            // next page is caught.
            QCOMPARE(read.count(heading), 1);
        }
        // Each line of the first section is short enough to be one line on the paper, so as many
        // are found as were put in.
        QCOMPARE(read.filter(QStringLiteral(" о картах расклада")).size(), lines);
        // The reading's last line is the last thing printed: nothing follows it and nothing after
        // the last page break is lost.
        QCOMPARE(read.last(), QStringLiteral("Сердце дела"));
        // Every line of the reading whole, once, however the pages part it.
        const QString whole = read.join(u' ');
        for (const QList<Reading::Line> &body : std::as_const(bodies)) {
            for (const Reading::Line &line : body) {
                // A long text is wrapped at its spaces, and the printed lines are joined by one
                // space again. The text is simplified to match, which also drops the space the
                // repeated phrase leaves at its end.
                const QString text = line.text.simplified();
                // Exactly one: none would be a text lost or cut, two a text printed on both sides
                // of a page break. The message shows what was read from the text's first 12
                // characters on, with 40 more than its length.
                QVERIFY2(whole.count(text) == 1,
                         qPrintable(QStringLiteral("%1 lines: «%2» read as «%3»")
                                        .arg(lines)
                                        .arg(text, whole.mid(whole.indexOf(text.left(12)),
                                                             text.size() + 40))));
            }
        }
    }
}

// Fonts, images and text layout need a running GUI application, which this macro creates before
// the tests.
QTEST_MAIN(ReadingDocumentTest)
#include "tst_readingdocument.moc"
