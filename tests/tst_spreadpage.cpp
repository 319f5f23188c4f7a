// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The Spread page, driven as a user lays, takes back, deals, copies and saves a spread, asks a
// question, writes notes, keeps the reading in the journal and opens it from there, and takes
// back a change of the cards with Ctrl+Z.
#include "support/DataFolder.h"
#include "support/FormFixture.h"
#include "support/LaidFiles.h"
#include "support/UserInput.h"

#include "app/MainForm.h"
#include "deck/CardNames.h"
#include "journal/Journal.h"
#include "journal/JournalDatabase.h"
#include "journal/JournalJson.h"
#include "meanings/PairMeanings.h"
#include "pages/CardMeaningsPage.h"
#include "pages/SpreadPage.h"
#include "reading/PlainText.h"
#include "toolkit/TButton.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPageControl.h"

#include <QAccessible>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

using LaidFiles::Thing;

#include <cmath>
#include <memory>

Q_DECLARE_METATYPE(SpreadPage::SaveOver)

class SpreadPageTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void layTakeBackAndClear();
    void aCardLiesOnce();
    void dealAndCopy();
    void layoutKeepsWhatFits();
    void pictureOpensItsCard();
    void emptyPlacesShowEveryEdge_data();
    void emptyPlacesShowEveryEdge();
    void brokenFilesAreToldOnce();
    void savesPdf();
    void failedSaveChangesNothing_data();
    void failedSaveChangesNothing();
    void theDialogAsksAboutTheFileWritten();
    void onlyAFileIsWritten_data();
    void onlyAFileIsWritten();
    void theStateLineNamesTheFile();
    void keptInTheJournalAndUpdated();
    void aChangedSpreadIsSavedAsAskedOf_data();
    void aChangedSpreadIsSavedAsAskedOf();
    void theQuestionBoxAsksOnce();
    void anEntryShownAndItsNotesAdded();
    void entriesThatCannotBeShown_data();
    void entriesThatCannotBeShown();
    void aRefusedSaveKeepsThePage_data();
    void aRefusedSaveKeepsThePage();
    void ctrlZTakesBackTheCards_data();
    void ctrlZTakesBackTheCards();
    void ctrlZInAFieldUndoesTheTyping();
    void theCopyAndThePdfCarryTheQuestion();
    void theNotesTakeWhatTheJournalKeeps();

private:
    template <class Control> Control *find(const char *name) const
    {
        auto *control = m_fixture->form.findChild<Control *>(QString::fromLatin1(name));
        if (!control) {
            qFatal("no control %s", name);
        }
        return control;
    }
    TImage *place(int n) const
    {
        return find<TImage>(QByteArray("place" + QByteArray::number(n) + "Image").constData());
    }
    SpreadPage *page() const { return find<SpreadPage>("TabSheet6"); }
    QString reading() const { return find<TMemo>("Memo2")->toPlainText(); }
    // Types into the card list and presses Enter, as a reader lays a card from the table.
    void lay(const QString &typed) const;
    QList<int> shown() const;
    // Saves the spread where the dialog answers, and returns the error box's messages.
    QStringList saveAs(const QString &path);
    TEdit *question() const { return find<TEdit>("questionEdit"); }
    TMemo *notes() const { return find<TMemo>("notesMemo"); }
    // Types a question and notes, each in its field, as a reader does.
    void ask(const QString &text) const;
    void write(const QString &text) const;
    // Ctrl+S where the keyboard is.
    void saveToJournal() const;
    // The journal's entries as another copy of the program reads them from its file.
    QList<JournalEntry> kept() const;
    // Runs a step of a script: "lay:<typed>", "remove", "clear", "deal", "layout:<name>".
    void act(const QString &step) const;

    std::unique_ptr<FormFixture> m_fixture;
};

void SpreadPageTest::init()
{
    m_fixture = std::make_unique<FormFixture>(PageId::Spread);
    QCOMPARE(m_fixture->ui.PageControl1->TabCaption(4), QStringLiteral("Расклад"));
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

void SpreadPageTest::cleanup()
{
    m_fixture.reset();
}

void SpreadPageTest::lay(const QString &typed) const
{
    auto *list = find<TComboBox>("spreadCards");
    // The field is not emptied here; a test that left text in it calls SetItemIndex(-1) first.
    list->setFocus();
    UserInput::type(list, typed);
    QTest::keyClick(list, Qt::Key_Return);
}

QList<int> SpreadPageTest::shown() const
{
    QList<int> cards;
    // The count comes from the layout, so a line of 2 gives two numbers even though the control
    // for place 3 still exists, hidden.
    for (int n = 1; n <= page()->Shown().places(); ++n) {
        cards << DataFolder::cardIn(place(n)->Picture());
    }
    return cards;
}

void SpreadPageTest::layTakeBackAndClear()
{
    // Gives card 3 key words, while card 2 keeps a description that yields none. So both forms of
    // a line are checked: with a dash and key words, and ending right after the name.
    m_fixture->folder.writeText(
        QStringLiteral("cards/des/3.txt"),
        QStringLiteral("Символ\r\nПарусник.\r\n\r\nКлючевые слова\r\nпуть, торговля\r\n\r\n"));
    auto *list = find<TComboBox>("spreadCards");
    lay(QStringLiteral("3"));
    // The field is empty again, ready for the next card.
    QCOMPARE(list->Text(), QString());
    lay(QStringLiteral("кле"));
    QCOMPARE(shown(), (QList<int>{3, 2, 0}));
    QCOMPARE(place(1)->accessibleName(), QStringLiteral("Место 1: Корабль"));
    QCOMPARE(place(3)->accessibleName(), QStringLiteral("Место 3: пусто"));
    QVERIFY(reading().contains(QStringLiteral("Место 1. Корабль — путь, торговля\n")));
    QVERIFY(reading().contains(QStringLiteral("Место 2. Клевер\n")));
    QVERIFY(reading().contains(QStringLiteral("Корабль → Клевер: ") +
                               PairMeanings::lookup(3, 2).text.trimmed()));

    // Backspace in the empty field takes the last card back; in a typed text it only edits.
    UserInput::type(list, QStringLiteral("Д"));
    QTest::keyClick(list, Qt::Key_Backspace);
    QCOMPARE(shown(), (QList<int>{3, 2, 0}));
    list->SetItemIndex(-1);
    QTest::keyClick(list, Qt::Key_Backspace);
    QCOMPARE(shown(), (QList<int>{3, 0, 0}));
    QVERIFY(!reading().contains(QStringLiteral("Клевер")));

    // The button takes back the last card as Backspace did, here card 3. An empty spread disables
    // it and leaves no reading, not even a heading.
    QTest::mouseClick(find<TButton>("removeButton"), Qt::LeftButton);
    QCOMPARE(shown(), (QList<int>{0, 0, 0}));
    QCOMPARE(reading(), QString());
    QVERIFY(!find<TButton>("removeButton")->isEnabled());

    lay(QStringLiteral("36"));
    QTest::mouseClick(find<TButton>("clearButton"), Qt::LeftButton);
    QCOMPARE(shown(), (QList<int>{0, 0, 0}));
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

void SpreadPageTest::aCardLiesOnce()
{
    lay(QStringLiteral("Корабль"));
    // The card is still in the list, but it cannot be laid a second time.
    auto *list = find<TComboBox>("spreadCards");
    UserInput::type(list, QStringLiteral("3"));
    // List rows count from 0, so card 3 is row 2. Typing 3 picks that one and not a card from 30
    // on.
    QCOMPARE(list->ItemIndex(), 2);
    QVERIFY(!find<TButton>("addButton")->isEnabled());
    QCOMPARE(find<TLabel>("stateLabel")->Caption(), QStringLiteral("Корабль уже лежит на месте 1"));
    // Enter is a second way to lay a card, so it has to refuse just as the button does.
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(shown(), (QList<int>{3, 0, 0}));

    // Typing that names no card, and Enter on it, only edit the field.
    list->SetItemIndex(-1);
    UserInput::type(list, QStringLiteral("ъъ"));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(shown(), (QList<int>{3, 0, 0}));

    list->SetItemIndex(-1);
    // Card 3 holds place 1, so cards 1 and 2 fill places 2 and 3, and card 4 finds no room and is
    // dropped.
    lay(QStringLiteral("1"));
    lay(QStringLiteral("2"));
    lay(QStringLiteral("4"));
    QCOMPARE(shown(), (QList<int>{3, 1, 2}));
    QCOMPARE(find<TLabel>("stateLabel")->Caption(), QStringLiteral("Все места заняты"));
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

void SpreadPageTest::dealAndCopy()
{
    auto *layouts = find<TComboBox>("layoutComboBox");
    UserInput::pickInOpenList(layouts, layouts->Items().indexOf(QStringLiteral("Квадрат 3×3")));
    QTest::mouseClick(find<TButton>("dealButton"), Qt::LeftButton);
    const QList<int> first = shown();
    QCOMPARE(QSet<int>(first.begin(), first.end()).size(), 9);
    QVERIFY(!first.contains(0));
    QCOMPARE(first, page()->Shown().cards());
    QVERIFY(reading().startsWith(QStringLiteral("Квадрат 3×3\n")));
    // The centre of the square is place 5, which is index 4 in the list.
    QVERIFY(reading().contains(
        QStringLiteral("Сердце расклада\nВ центре — %1: ").arg(cardName(first.at(4)))));
    for (int n = 1; n <= 9; ++n) {
        QCOMPARE(place(n)->accessibleName(),
                 QStringLiteral("Место %1: %2").arg(n).arg(cardName(first.at(n - 1))));
    }

    QTest::mouseClick(find<TButton>("dealButton"), Qt::LeftButton);
    // With evenly shuffled cards, the same nine of 36 in the same order would return about once in
    // 34 million million deals.
    QVERIFY(shown() != first);

    QGuiApplication::clipboard()->clear();
    UserInput::press(QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_C), &m_fixture->form);
    QCOMPARE(QGuiApplication::clipboard()->text(), reading());
    // Cleared again, or the text left by the shortcut would pass for the button's work.
    QGuiApplication::clipboard()->clear();
    QTest::mouseClick(find<TButton>("copyButton"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text(), reading());
    for (const int card : shown()) {
        QVERIFY(reading().contains(cardName(card)));
    }
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

void SpreadPageTest::layoutKeepsWhatFits()
{
    auto *layouts = find<TComboBox>("layoutComboBox");
    UserInput::pickInOpenList(layouts, layouts->Items().indexOf(QStringLiteral("Линия из 5 карт")));
    for (const char *card : {"10", "20", "30", "31"}) {
        lay(QString::fromLatin1(card));
    }
    UserInput::pickInOpenList(layouts, layouts->Items().indexOf(QStringLiteral("Линия из 2 карт")));
    QCOMPARE(shown(), (QList<int>{10, 20}));
    QVERIFY(!place(3)->isVisible());
    UserInput::pickInOpenList(layouts, layouts->Items().indexOf(QStringLiteral("Квадрат 3×3")));
    // Cards dropped by the shorter line do not return when there is room again: 30 and 31 are gone
    // and seven places are empty.
    QCOMPARE(shown(), (QList<int>{10, 20, 0, 0, 0, 0, 0, 0, 0}));
    QVERIFY(place(9)->isVisible());
}

void SpreadPageTest::pictureOpensItsCard()
{
    lay(QStringLiteral("7"));
    lay(QStringLiteral("8"));
    QTest::mouseClick(place(2), Qt::LeftButton);
    QCOMPARE(m_fixture->ui.ActivePage(), PageId::Cards);
    QCOMPARE(m_fixture->ui.TabSheet2->ShownCard(), 8);
    QCOMPARE(m_fixture->ui.cards->ItemIndex(), 8);

    m_fixture->form.ShowPage(PageId::Spread);
    place(1)->setFocus();
    QTest::keyClick(place(1), Qt::Key_Return);
    QCOMPARE(m_fixture->ui.TabSheet2->ShownCard(), 7);
    // An empty place opens nothing.
    m_fixture->form.ShowPage(PageId::Spread);
    QTest::mouseClick(place(3), Qt::LeftButton);
    QCOMPARE(m_fixture->ui.ActivePage(), PageId::Spread);
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

void SpreadPageTest::brokenFilesAreToldOnce()
{
    m_fixture->folder.remove(QStringLiteral("cards/img/5.gif"));
    m_fixture->folder.remove(QStringLiteral("cards/des/6.txt"));
    lay(QStringLiteral("5"));
    QCOMPARE(m_fixture->errors.take(),
             QStringList{m_fixture->cannotOpen(QStringLiteral("cards/img/5.gif"))});
    QCOMPARE(shown(), (QList<int>{0, 0, 0}));
    // The card counts as laid though its picture is missing: it keeps place 1 and is named there
    // and in the reading.
    QCOMPARE(place(1)->accessibleName(), QStringLiteral("Место 1: Дерево"));
    QVERIFY(reading().contains(QStringLiteral("Место 1. Дерево")));

    lay(QStringLiteral("6"));
    // The picture that still fails is not told again; the new card's description is.
    QCOMPARE(m_fixture->errors.take(),
             QStringList{m_fixture->cannotOpen(QStringLiteral("cards/des/6.txt"))});
    QCOMPARE(shown(), (QList<int>{0, 6, 0}));
    QVERIFY(reading().contains(QStringLiteral("Место 2. Тучи\n")));
    QVERIFY(reading().contains(QStringLiteral("Дерево → Тучи: ")));

    // Both files are still missing, but each has been told once for this spread, so laying 9 adds
    // no message.
    lay(QStringLiteral("9"));
    QCOMPARE(m_fixture->errors.take(), QStringList{});
    // A new spread tells its faults anew.
    QTest::mouseClick(find<TButton>("clearButton"), Qt::LeftButton);
    lay(QStringLiteral("5"));
    QCOMPARE(m_fixture->errors.take(),
             QStringList{m_fixture->cannotOpen(QStringLiteral("cards/img/5.gif"))});
}

void SpreadPageTest::emptyPlacesShowEveryEdge_data()
{
    QTest::addColumn<double>("ratio");
    QTest::addColumn<double>("zoom");
    QTest::newRow("90 %") << 1.0 << 0.9;
    QTest::newRow("a screen at 125 %") << 1.25 << 0.9;
    QTest::newRow("a screen at 150 %") << 1.5 << 0.9;
    QTest::newRow("a screen at 150 %, the window at 80 %") << 1.5 << 0.8;
    QTest::newRow("a screen at 175 %") << 1.75 << 0.9;
    QTest::newRow("a screen at 200 %") << 2.0 << 0.9;
}

// An empty place's dashed frame shows on all four edges of its box at any density of the
// screen, wherever the box lies: the outermost rows and columns of the screen's pixels the box
// covers carry its dashes.
void SpreadPageTest::emptyPlacesShowEveryEdge()
{
    QFETCH(double, ratio);
    QFETCH(double, zoom);
    TMainForm &form = m_fixture->form;
    form.SetZoom(zoom);
    QCOMPARE(form.ZoomFactor(), zoom);
    QImage window((QSizeF(form.size()) * ratio).toSize(), QImage::Format_RGB32);
    window.setDevicePixelRatio(ratio);
    form.render(&window);
    const QRgb frame = place(1)->palette().color(QPalette::Mid).rgb();
    for (int n = 1; n <= 3; ++n) {
        TImage *box = place(n);
        QVERIFY(box->Picture().isNull());
        // The pixels the box covers: those whose centres lie in it, one whose centre lies on
        // its left or top edge counted with the box before it.
        const QRectF covered(QPointF(box->mapTo(&form, QPoint())) * ratio,
                             QSizeF(box->size()) * ratio);
        const auto first = [](double edge) { return int(std::floor(edge + 0.5)); };
        const int left = first(covered.left());
        const int top = first(covered.top());
        const int right = first(covered.right()) - 1;
        const int bottom = first(covered.bottom()) - 1;
        // The share of a row's or a column's pixels in the frame's colour.
        const auto dashed = [&](bool row, int at) {
            const int from = row ? left : top;
            const int to = row ? right : bottom;
            int inFrame = 0;
            for (int i = from; i <= to; ++i) {
                inFrame += (row ? window.pixel(i, at) : window.pixel(at, i)) == frame ? 1 : 0;
            }
            return double(inFrame) / (to - from + 1);
        };
        const QList<double> edges{dashed(true, top), dashed(true, bottom), dashed(false, left),
                                  dashed(false, right)};
        for (const double share : edges) {
            // Dashes twice as long as the gaps between them.
            QVERIFY2(share > 0.5 && share < 0.8,
                     qPrintable(QStringLiteral("place %1: top, bottom, left, right: %2, %3, %4, %5")
                                    .arg(n)
                                    .arg(edges[0])
                                    .arg(edges[1])
                                    .arg(edges[2])
                                    .arg(edges[3])));
        }
        // Within the frame the box is as empty as the page around it.
        QCOMPARE(window.pixel(int(covered.center().x()), int(covered.center().y())),
                 form.palette().color(QPalette::Window).rgb());
    }
}

void SpreadPageTest::savesPdf()
{
    QTemporaryDir out;
    QString offered;
    page()->AskPdfPath = [&](const QString &suggested) {
        offered = suggested;
        return out.filePath(QStringLiteral("моя линия"));
    };
    QVERIFY(!find<TButton>("pdfButton")->isEnabled());
    lay(QStringLiteral("11"));
    lay(QStringLiteral("12"));
    const QString early = PlainText::dateTime(QDateTime::currentDateTime());
    QTest::mouseClick(find<TButton>("pdfButton"), Qt::LeftButton);
    const QString late = PlainText::dateTime(QDateTime::currentDateTime());
    QVERIFY(offered.endsWith(QStringLiteral("/Расклад.pdf")));
    QFile pdf(out.filePath(QStringLiteral("моя линия.pdf")));
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    // The two pictures go into the file as images.
    QCOMPARE(bytes.count("/Subtype /Image"), 2);
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{QStringLiteral("моя линия.pdf")});
    QCOMPARE(find<TLabel>("stateLabel")->Caption(),
             QStringLiteral("Файл PDF сохранён: моя линия.pdf"));
    QCOMPARE(m_fixture->errors.take(), QStringList{});

    // A reading with no question, never kept, is dated on paper when it was saved.
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        QSKIP("pdftotext is not installed: the PDF file's text is not read");
    }
    QProcess text;
    text.start(pdftotext, {pdf.fileName(), QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    const QStringList lines =
        QString::fromUtf8(text.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    QVERIFY2(lines.value(0) == early || lines.value(0) == late, qPrintable(lines.join(u'|')));
    QCOMPARE(lines.value(1), QStringLiteral("Линия из 3 карт, разложено 2"));
}

void SpreadPageTest::failedSaveChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
    // The first name lies in a folder that does not exist; the second is taken by a folder, which
    // the test makes for both rows.
    QTest::newRow("a folder that is not there")
        << QStringLiteral("нет/расклад.pdf") << QStringLiteral("такой папки нет");
    QTest::newRow("a folder of that name")
        << QStringLiteral("папка.pdf") << QStringLiteral("под этим именем уже есть папка");
}

void SpreadPageTest::failedSaveChangesNothing()
{
    QFETCH(QString, name);
    QFETCH(QString, reason);
    QTemporaryDir out;
    QVERIFY(QDir(out.path()).mkdir(QStringLiteral("папка.pdf")));
    const QString path = out.filePath(name);
    page()->AskPdfPath = [&](const QString &) { return path; };
    lay(QStringLiteral("20"));
    lay(QStringLiteral("21"));
    const QString before = reading();
    QTest::mouseClick(find<TButton>("pdfButton"), Qt::LeftButton);
    // One message with the full path and the reason. The two-argument arg() fills both marks in
    // one pass, so a percent sign in the path cannot be taken for a mark.
    QCOMPARE(m_fixture->errors.take(),
             QStringList{QStringLiteral("Не удалось сохранить файл «%1»: %2.").arg(path, reason)});
    QCOMPARE(reading(), before);
    QCOMPARE(shown(), (QList<int>{20, 21, 0}));
    // QDir::Files leaves folders out, so папка.pdf is not listed and an empty list means that no
    // partial file stayed behind.
    QCOMPARE(QDir(out.path()).entryList(QDir::Files), QStringList{});
}

QStringList SpreadPageTest::saveAs(const QString &path)
{
    page()->AskPdfPath = [path](const QString &) { return path; };
    QTest::mouseClick(find<TButton>("pdfButton"), Qt::LeftButton);
    return m_fixture->errors.take();
}

// The page's own save dialog, as Qt draws it: a name typed without ".pdf" is the PDF file of
// that name, and when that file is there the dialog asks whether to replace it.
void SpreadPageTest::theDialogAsksAboutTheFileWritten()
{
    QTemporaryDir out;
    QVERIFY(LaidFiles::lay(out.filePath(QStringLiteral("name.pdf")), Thing::RegularFile));
    const QStringList before = LaidFiles::describe(out.path());
    QFileDialog dialog;
    SpreadPage::ConfigurePdfDialog(dialog, out.filePath(QStringLiteral("Расклад.pdf")));
    QVERIFY(dialog.testOption(QFileDialog::DontUseNativeDialog));
    dialog.open();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    // The name typed in, as the dialog takes it from a user: in the field that has the focus.
    auto *field = dialog.findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
    QVERIFY(field);
    field->setFocus();
    QVERIFY(field->hasFocus());
    QCOMPARE(field->text(), QStringLiteral("Расклад.pdf"));

    QString asked;
    const auto answerNo = [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (box) {
            asked = box->text();
            box->button(QMessageBox::No)->click();
        }
    };
    field->clear();
    QTest::keyClicks(field, QStringLiteral("name"));
    QTimer::singleShot(0, this, answerNo);
    QTest::keyClick(field, Qt::Key_Return);
    QVERIFY2(asked.contains(QStringLiteral("name.pdf")), qPrintable(asked));
    // Answered no: the dialog stays, and the file as it was.
    QVERIFY(dialog.isVisible());
    QCOMPARE(LaidFiles::describe(out.path()), before);

    // The window manager gives the dialog back its focus once the question has gone.
    dialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    field->setFocus();
    field->clear();
    QTest::keyClicks(field, QStringLiteral("new"));
    asked.clear();
    QTimer::singleShot(0, this, answerNo);
    QTest::keyClick(field, Qt::Key_Return);
    QCOMPARE(asked, QString());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.selectedFiles(), QStringList{out.filePath(QStringLiteral("new.pdf"))});
}

void SpreadPageTest::onlyAFileIsWritten_data()
{
    QTest::addColumn<Thing>("thing");
    QTest::addColumn<bool>("throughLink");
    QTest::addColumn<QString>("reason"); // empty: written
    const QString notRegular = QStringLiteral("это не обычный файл, а ");
    QTest::newRow("a FIFO") << Thing::Fifo << false << notRegular + QStringLiteral("канал");
    QTest::newRow("a link to a FIFO")
        << Thing::Fifo << true << notRegular + QStringLiteral("канал");
    QTest::newRow("a link to a folder")
        << Thing::Folder << true << QStringLiteral("под этим именем уже есть папка");
    QTest::newRow("a device") << Thing::Device << false
                              << notRegular + QStringLiteral("устройство");
    QTest::newRow("a link to a device")
        << Thing::Device << true << notRegular + QStringLiteral("устройство");
    QTest::newRow("a link to a file") << Thing::RegularFile << true << QString();
}

// Only a regular file, a link to one or a new file takes the PDF; anything else is refused with
// the reason, and left as it was.
void SpreadPageTest::onlyAFileIsWritten()
{
    QFETCH(Thing, thing);
    QFETCH(bool, throughLink);
    QFETCH(QString, reason);
    QTemporaryDir out;
    const QString path = out.filePath(QStringLiteral("x.pdf"));
    const QString target = out.filePath(QStringLiteral("target"));
    const bool laid =
        throughLink ? LaidFiles::layLinkTo(path, target, thing) : LaidFiles::lay(path, thing);
    if (!laid && thing == Thing::Device) {
        QSKIP("a device node can be made only as root");
    }
    QVERIFY(laid);
    const QStringList before = LaidFiles::describe(out.path());
    lay(QStringLiteral("20"));
    lay(QStringLiteral("21"));
    const QString state = find<TLabel>("stateLabel")->Caption();
    const QStringList errors = saveAs(path);
    if (!reason.isEmpty()) {
        QCOMPARE(
            errors,
            QStringList{QStringLiteral("Не удалось сохранить файл «%1»: %2.").arg(path, reason)});
        QCOMPARE(LaidFiles::describe(out.path()), before);
        QCOMPARE(find<TLabel>("stateLabel")->Caption(), state);
        return;
    }
    QCOMPARE(errors, QStringList{});
    // The link stays, and leads to the PDF file.
    QCOMPARE(QFile::symLinkTarget(path), target);
    QFile pdf(target);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    QVERIFY(pdf.readAll().startsWith("%PDF-"));
    QCOMPARE(LaidFiles::describe(out.path()).size(), before.size());
    QCOMPARE(find<TLabel>("stateLabel")->Caption(), QStringLiteral("Файл PDF сохранён: x.pdf"));
}

// The state line after a save names the file written, the name shortened in its middle when
// long or when the line cannot hold it, at any zoom; the news lasts until the next change, or a
// few seconds.
void SpreadPageTest::theStateLineNamesTheFile()
{
    QTemporaryDir out;
    lay(QStringLiteral("7"));
    auto *state = find<TLabel>("stateLabel");
    QCOMPARE(saveAs(out.filePath(QStringLiteral("линия"))), QStringList{});
    QCOMPARE(state->Caption(), QStringLiteral("Файл PDF сохранён: линия.pdf"));

    const QString name = QStringLiteral("очень длинное имя файла, которое не уместится в строке, "
                                        "расклад на неделю.pdf");
    QCOMPARE(saveAs(out.filePath(name)), QStringList{});
    QVERIFY(QFile::exists(out.filePath(name)));
    for (const double zoom : {1.0, 0.8, 1.25, 1.0}) {
        m_fixture->form.SetZoom(zoom);
        const QString caption = state->Caption();
        QVERIFY2(caption.startsWith(QStringLiteral("Файл PDF сохранён: очень")),
                 qPrintable(caption));
        QVERIFY2(caption.endsWith(QStringLiteral("неделю.pdf")), qPrintable(caption));
        QVERIFY(caption.contains(QChar(0x2026)));
        QVERIFY2(state->fontMetrics().horizontalAdvance(caption) <= state->width(),
                 qPrintable(QStringLiteral("%1 at %2").arg(caption).arg(zoom)));
        // No longer than the journal page names a file, however wide the line.
        QVERIFY2(caption.size() <= QStringLiteral("Файл PDF сохранён: ").size() + 40,
                 qPrintable(caption));
        // A screen reader reads the line as it shows.
        QCOMPARE(QAccessible::queryAccessibleInterface(state)->text(QAccessible::Name), caption);
    }
    // The next card laid tells the state of the spread again.
    lay(QStringLiteral("8"));
    QCOMPARE(state->Caption(), QStringLiteral("Следующая карта ляжет на место 3 из 3"));

    // Untouched, the news goes by itself after a few seconds.
    auto *timer = m_fixture->form.findChild<QTimer *>(QStringLiteral("savedPdfTimer"));
    QVERIFY(timer);
    QCOMPARE(timer->interval(), 8000);
    timer->setInterval(20);
    QCOMPARE(saveAs(out.filePath(QStringLiteral("линия"))), QStringList{});
    QCOMPARE(state->Caption(), QStringLiteral("Файл PDF сохранён: линия.pdf"));
    QVERIFY(timer->isActive());
    QTRY_COMPARE(state->Caption(), QStringLiteral("Следующая карта ляжет на место 3 из 3"));
}

void SpreadPageTest::ask(const QString &text) const
{
    question()->setFocus();
    UserInput::type(question(), text);
}

void SpreadPageTest::write(const QString &text) const
{
    notes()->setFocus();
    QTest::keyClick(notes(), Qt::Key_End, Qt::ControlModifier);
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0) {
            QTest::keyClick(notes(), Qt::Key_Return);
        }
        UserInput::type(notes(), lines.at(i));
    }
}

void SpreadPageTest::saveToJournal() const
{
    UserInput::press(QKeyCombination(Qt::CTRL, Qt::Key_S), &m_fixture->form);
}

QList<JournalEntry> SpreadPageTest::kept() const
{
    JournalDatabase file(m_fixture->form.JournalFile().path());
    return Journal(file).entries();
}

void SpreadPageTest::act(const QString &step) const
{
    const QString argument = step.section(u':', 1);
    if (step.startsWith(QStringLiteral("lay:"))) {
        lay(argument);
    } else if (step.startsWith(QStringLiteral("layout:"))) {
        auto *layouts = find<TComboBox>("layoutComboBox");
        UserInput::pickInOpenList(layouts, layouts->Items().indexOf(argument));
    } else {
        QTest::mouseClick(find<TButton>((step + "Button").toLatin1().constData()), Qt::LeftButton);
    }
}

// A question and notes typed, Ctrl+S keeps the reading as one entry; saved again, by Ctrl+S or
// the button, the same entry takes the notes as they now read.
void SpreadPageTest::keptInTheJournalAndUpdated()
{
    QVERIFY(!find<TButton>("journalButton")->isEnabled());
    ask(QStringLiteral("Что ждёт меня в дороге?"));
    lay(QStringLiteral("3"));
    lay(QStringLiteral("Гора"));
    write(QStringLiteral("Корабль у Горы.\nПоеду в мае."));
    QVERIFY(page()->Draft());
    const QDateTime before = QDateTime::currentDateTime().addSecs(-1);
    saveToJournal();
    QCOMPARE(m_fixture->errors.take(), QStringList{});
    QCOMPARE(find<TLabel>("stateLabel")->Caption(), QStringLiteral("Сохранено в дневник"));
    QList<JournalEntry> entries = kept();
    QCOMPARE(entries.size(), 1);
    const JournalEntry first = entries.first();
    QVERIFY(first.id > 0);
    QCOMPARE(first.kind, JournalEntry::Kind::Spread);
    QCOMPARE(first.layout, QStringLiteral("line-3"));
    QCOMPARE(first.cards, (QList<int>{3, 21}));
    QVERIFY(!first.dealt);
    QCOMPARE(first.question, QStringLiteral("Что ждёт меня в дороге?"));
    QCOMPARE(first.notes, QStringLiteral("Корабль у Горы.\nПоеду в мае."));
    QVERIFY(first.created >= before && first.created <= QDateTime::currentDateTime());
    // All is kept: nothing is left for a draft.
    QVERIFY(!page()->Draft());

    write(QStringLiteral("\nСбылось: уехала в мае."));
    QVERIFY(page()->Draft());
    QTest::mouseClick(find<TButton>("journalButton"), Qt::LeftButton);
    QCOMPARE(find<TLabel>("stateLabel")->Caption(), QStringLiteral("Запись в дневнике обновлена"));
    entries = kept();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().id, first.id);
    QCOMPARE(entries.first().uid, first.uid);
    QCOMPARE(entries.first().created, first.created);
    QCOMPARE(entries.first().notes,
             QStringLiteral("Корабль у Горы.\nПоеду в мае.\nСбылось: уехала в мае."));
    QVERIFY(!page()->Draft());

    // Ctrl+S is the spread page's while it is in front, and no other page's.
    int asked = 0;
    page()->AskSaveOver = [&] {
        ++asked;
        return SpreadPage::SaveOver::AsNew;
    };
    lay(QStringLiteral("4"));
    m_fixture->form.ShowPage(PageId::Cards);
    saveToJournal();
    QCOMPARE(asked, 0);
    QCOMPARE(kept().size(), 1);
    m_fixture->form.ShowPage(PageId::Spread);
    saveToJournal();
    QCOMPARE(asked, 1);
    QCOMPARE(kept().size(), 2);
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

void SpreadPageTest::aChangedSpreadIsSavedAsAskedOf_data()
{
    QTest::addColumn<QStringList>("change");
    QTest::addColumn<SpreadPage::SaveOver>("choice");
    QTest::addColumn<int>("entries");
    QTest::addColumn<bool>("dealt");
    using Over = SpreadPage::SaveOver;
    QTest::newRow("a card laid, as a new entry")
        << QStringList{"lay:9"} << Over::AsNew << 2 << false;
    QTest::newRow("a card taken back, as a new entry")
        << QStringList{"remove"} << Over::AsNew << 2 << false;
    QTest::newRow("dealt, as a new entry") << QStringList{"deal"} << Over::AsNew << 2 << true;
    QTest::newRow("another layout, as a new entry")
        << QStringList{"layout:Линия из 5 карт"} << Over::AsNew << 2 << false;
    QTest::newRow("a card laid, over the earlier one")
        << QStringList{"lay:9"} << Over::Replace << 1 << false;
    QTest::newRow("dealt, over the earlier one")
        << QStringList{"deal"} << Over::Replace << 1 << true;
    QTest::newRow("a card laid, cancelled") << QStringList{"lay:9"} << Over::Cancel << 1 << false;
}

// Once the cards have changed since the reading was kept, the next save asks once what to do
// with them; the entry saved then is the reading's, and is updated without a question after.
void SpreadPageTest::aChangedSpreadIsSavedAsAskedOf()
{
    QFETCH(QStringList, change);
    QFETCH(SpreadPage::SaveOver, choice);
    QFETCH(int, entries);
    QFETCH(bool, dealt);
    int asked = 0;
    page()->AskSaveOver = [&] {
        ++asked;
        return choice;
    };
    ask(QStringLiteral("Будет ли переезд?"));
    lay(QStringLiteral("10"));
    lay(QStringLiteral("11"));
    saveToJournal();
    const JournalEntry first = kept().value(0);
    // The question and the notes alone change the entry without a question.
    write(QStringLiteral("Коса и Метла."));
    saveToJournal();
    QCOMPARE(asked, 0);
    QCOMPARE(kept().size(), 1);

    for (const QString &step : std::as_const(change)) {
        act(step);
    }
    const QList<int> cards = page()->Shown().cards();
    saveToJournal();
    QCOMPARE(asked, 1);
    QList<JournalEntry> now = kept();
    QCOMPARE(now.size(), entries);
    if (choice == SpreadPage::SaveOver::Cancel) {
        QCOMPARE(now.first().cards, first.cards);
        QCOMPARE(find<TLabel>("stateLabel")->Caption().contains(QStringLiteral("дневник")), false);
        QVERIFY(page()->Draft());
        return;
    }
    // The newest first: the reading as it now lies, with its question and notes.
    const JournalEntry latest = now.first();
    QCOMPARE(latest.cards, cards);
    QCOMPARE(latest.dealt, dealt);
    QCOMPARE(latest.question, QStringLiteral("Будет ли переезд?"));
    QCOMPARE(latest.notes, QStringLiteral("Коса и Метла."));
    if (choice == SpreadPage::SaveOver::Replace) {
        QCOMPARE(latest.id, first.id);
        QCOMPARE(latest.created, first.created);
    } else {
        QVERIFY(latest.id != first.id);
        QCOMPARE(now.at(1).cards, first.cards);
        QCOMPARE(now.at(1).notes, QStringLiteral("Коса и Метла."));
    }
    // From now on it is that entry, saved without a question.
    write(QStringLiteral(" Сбылось."));
    saveToJournal();
    QCOMPARE(asked, 1);
    now = kept();
    QCOMPARE(now.size(), entries);
    QCOMPARE(now.first().id, latest.id);
    QCOMPARE(now.first().notes, QStringLiteral("Коса и Метла. Сбылось."));
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

// The question box as the program shows it: its three answers, and Enter keeping both readings.
void SpreadPageTest::theQuestionBoxAsksOnce()
{
    lay(QStringLiteral("1"));
    saveToJournal();
    lay(QStringLiteral("2"));
    QStringList buttons;
    QString text;
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        QVERIFY(box);
        text = box->text() + u' ' + box->informativeText();
        for (QAbstractButton *button : box->buttons()) {
            buttons << button->text();
        }
        QCOMPARE(box->defaultButton()->text(), QStringLiteral("Сохранить как новую запись"));
        QTest::keyClick(box, Qt::Key_Return);
    });
    saveToJournal();
    QVERIFY2(text.contains(QStringLiteral("изменились")), qPrintable(text));
    buttons.sort();
    QCOMPARE(buttons, (QStringList{QStringLiteral("Заменить прежнюю"), QStringLiteral("Отмена"),
                                   QStringLiteral("Сохранить как новую запись")}));
    QCOMPARE(kept().size(), 2);
    QCOMPARE(kept().first().cards, (QList<int>{1, 2}));
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

// An entry opened from the journal shows its layout, cards, question and notes; notes added to
// it update that entry; Ctrl+Z brings back what the page showed before.
void SpreadPageTest::anEntryShownAndItsNotesAdded()
{
    ask(QStringLiteral("Вопрос, ещё не сохранённый"));
    lay(QStringLiteral("5"));
    JournalEntry entry;
    entry.layout = QStringLiteral("square");
    entry.cards = {9, 8, 7, 6, 5, 4, 3, 2, 1};
    entry.dealt = true;
    entry.question = QStringLiteral("Как сложится год?");
    entry.notes = QStringLiteral("В центре Дерево.");
    const QDateTime made(QDate(2027, 1, 4), QTime(10, 15), Qt::OffsetFromUTC, 3 * 3600);
    entry = Journal(m_fixture->form.JournalFile()).save(entry, made);

    page()->ShowEntry(entry);
    QCOMPARE(find<TComboBox>("layoutComboBox")->Text(), QStringLiteral("Квадрат 3×3"));
    QCOMPARE(shown(), entry.cards);
    QVERIFY(page()->Dealt());
    QCOMPARE(question()->Text(), entry.question);
    QCOMPARE(notes()->toPlainText(), entry.notes);
    QCOMPARE(find<TLabel>("stateLabel")->Caption(),
             QStringLiteral("Запись дневника от 4 января 2027, 10:15"));
    QVERIFY(reading().startsWith(QStringLiteral("Квадрат 3×3\n")));
    QVERIFY(page()->CurrentReading().startsWith(
        QStringLiteral("Вопрос: Как сложится год?\n4 января 2027, 10:15\n\nКвадрат 3×3\n")));
    QVERIFY(!page()->Draft());

    int asked = 0;
    page()->AskSaveOver = [&] {
        ++asked;
        return SpreadPage::SaveOver::AsNew;
    };
    write(QStringLiteral("\nСбылось в марте."));
    saveToJournal();
    QCOMPARE(asked, 0);
    const QList<JournalEntry> entries = kept();
    QCOMPARE(entries.size(), 1);
    QCOMPARE(entries.first().id, entry.id);
    QCOMPARE(entries.first().notes, QStringLiteral("В центре Дерево.\nСбылось в марте."));
    QCOMPARE(entries.first().cards, entry.cards);
    QVERIFY(entries.first().dealt);

    // The reading shown before the entry comes back whole.
    find<TButton>("dealButton")->setFocus();
    UserInput::press(QKeyCombination(Qt::CTRL, Qt::Key_Z), &m_fixture->form);
    QCOMPARE(find<TComboBox>("layoutComboBox")->Text(), QStringLiteral("Линия из 3 карт"));
    QCOMPARE(shown(), (QList<int>{5, 0, 0}));
    QCOMPARE(question()->Text(), QStringLiteral("Вопрос, ещё не сохранённый"));
    QCOMPARE(notes()->toPlainText(), QString());
    saveToJournal();
    QCOMPARE(kept().size(), 2);
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

void SpreadPageTest::entriesThatCannotBeShown_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<QList<int>>("cards");
    QTest::addColumn<QString>("message");
    QTest::newRow("a layout this version does not know")
        << QStringLiteral("spiral-7") << QList<int>{1, 2}
        << QStringLiteral("Запись дневника не открыта: расклад «spiral-7» этой версии программы "
                          "неизвестен.");
    QTest::newRow("a layout of the big tableau")
        << QStringLiteral("tableau-9x4") << QList<int>{1, 2}
        << QStringLiteral("Запись дневника не открыта: расклад «4 ряда по 9» не раскладывается "
                          "на странице «Расклад».");
    QTest::newRow("more cards than places")
        << QStringLiteral("line-2") << QList<int>{1, 2, 3}
        << QStringLiteral("Запись дневника не открыта: её карты не ложатся в расклад «Линия из 2 "
                          "карт».");
    QTest::newRow("a card twice") << QStringLiteral("line-3") << QList<int>{4, 4}
                                  << QStringLiteral("Запись дневника не открыта: её карты не "
                                                    "ложатся в расклад «Линия из 3 карт».");
}

// An entry the page cannot show is refused with the reason; the page stays as it was.
void SpreadPageTest::entriesThatCannotBeShown()
{
    QFETCH(QString, layout);
    QFETCH(QList<int>, cards);
    QFETCH(QString, message);
    ask(QStringLiteral("Мой вопрос"));
    lay(QStringLiteral("20"));
    write(QStringLiteral("Мои заметки"));
    const QString before = page()->CurrentReading();
    JournalEntry entry;
    entry.id = 7;
    entry.layout = layout;
    entry.cards = cards;
    entry.question = QStringLiteral("Чужой вопрос");
    TApplication::Dispatch([&] { page()->ShowEntry(entry); });
    QCOMPARE(m_fixture->errors.take(), QStringList{message});
    QCOMPARE(page()->CurrentReading(), before);
    QCOMPARE(shown(), (QList<int>{20, 0, 0}));
    QCOMPARE(question()->Text(), QStringLiteral("Мой вопрос"));
    QCOMPARE(notes()->toPlainText(), QStringLiteral("Мои заметки"));
}

void SpreadPageTest::aRefusedSaveKeepsThePage_data()
{
    QTest::addColumn<Thing>("thing");
    QTest::newRow("a folder at the journal's path") << Thing::Folder;
    QTest::newRow("a FIFO at the journal's path") << Thing::Fifo;
    QTest::newRow("a file that is no journal") << Thing::RegularFile;
}

// The journal refuses: the error box gives its reason, the state line says the reading was not
// saved, and the page keeps its cards, question and notes, to be saved once the file is right.
void SpreadPageTest::aRefusedSaveKeepsThePage()
{
    QFETCH(Thing, thing);
    const QString path = m_fixture->form.JournalFile().path().readable();
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));
    QVERIFY(LaidFiles::lay(path, thing));
    const QStringList before = LaidFiles::describe(QFileInfo(path).path());
    ask(QStringLiteral("Получу ли ответ?"));
    lay(QStringLiteral("30"));
    lay(QStringLiteral("31"));
    write(QStringLiteral("Лилии и Солнце."));
    const QString reading = page()->CurrentReading();
    saveToJournal();
    const QStringList errors = m_fixture->errors.take();
    QCOMPARE(errors.size(), 1);
    QVERIFY2(errors.first().contains(QStringLiteral("дневник")), qPrintable(errors.first()));
    QCOMPARE(find<TLabel>("stateLabel")->Caption(), QStringLiteral("Не сохранено в дневник"));
    QCOMPARE(shown(), (QList<int>{30, 31, 0}));
    QCOMPARE(question()->Text(), QStringLiteral("Получу ли ответ?"));
    QCOMPARE(notes()->toPlainText(), QStringLiteral("Лилии и Солнце."));
    QCOMPARE(page()->CurrentReading(), reading);
    QVERIFY(page()->Draft());
    QCOMPARE(LaidFiles::describe(QFileInfo(path).path()), before);
}

void SpreadPageTest::ctrlZTakesBackTheCards_data()
{
    // The steps up to "mark", where the page is remembered; those after it, then Ctrl+Z as
    // many times as is written.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<int>("undos");
    QTest::newRow("«Очистить»") << QStringList{"lay:14", "lay:7", "mark", "clear"} << 1;
    QTest::newRow("«Разложить» over cards laid by hand")
        << QStringList{"lay:2", "lay:5", "mark", "deal"} << 1;
    QTest::newRow("«Убрать» from a dealt spread")
        << QStringList{"layout:Линия из 5 карт", "deal", "mark", "remove"} << 1;
    QTest::newRow("another layout that took cards back")
        << QStringList{"layout:Квадрат 3×3", "deal", "mark", "layout:Линия из 2 карт"} << 1;
    QTest::newRow("three steps back")
        << QStringList{"lay:3", "mark", "lay:4", "deal", "clear"} << 3;
}

// Ctrl+Z takes back the last change of the cards, one after another, with whether they were
// dealt; with nothing to take back the state line says so.
void SpreadPageTest::ctrlZTakesBackTheCards()
{
    QFETCH(QStringList, steps);
    QFETCH(int, undos);
    QList<int> marked;
    QString layout;
    bool dealt = false;
    for (const QString &step : std::as_const(steps)) {
        if (step == u"mark") {
            marked = page()->Shown().cards();
            layout = find<TComboBox>("layoutComboBox")->Text();
            dealt = page()->Dealt();
            continue;
        }
        act(step);
    }
    QVERIFY(page()->Shown().cards() != marked ||
            find<TComboBox>("layoutComboBox")->Text() != layout);
    for (int i = 0; i < undos; ++i) {
        UserInput::press(QKeyCombination(Qt::CTRL, Qt::Key_Z), &m_fixture->form);
    }
    QCOMPARE(page()->Shown().cards(), marked);
    QCOMPARE(find<TComboBox>("layoutComboBox")->Text(), layout);
    QCOMPARE(page()->Dealt(), dealt);
    for (int n = 1; n <= marked.size(); ++n) {
        QCOMPARE(place(n)->accessibleName(),
                 QStringLiteral("Место %1: %2").arg(n).arg(cardName(marked.at(n - 1))));
    }
    // Back to the start, and one more.
    for (int i = 0; i < 10; ++i) {
        UserInput::press(QKeyCombination(Qt::CTRL, Qt::Key_Z), &m_fixture->form);
    }
    QCOMPARE(page()->Shown().cards(), QList<int>{});
    QCOMPARE(find<TComboBox>("layoutComboBox")->Text(), QStringLiteral("Линия из 3 карт"));
    QCOMPARE(find<TLabel>("stateLabel")->Caption(), QStringLiteral("Отменять нечего"));
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

// In a field with typing of its own to take back, Ctrl+Z takes that back; the cards stay.
void SpreadPageTest::ctrlZInAFieldUndoesTheTyping()
{
    lay(QStringLiteral("12"));
    QTest::mouseClick(find<TButton>("clearButton"), Qt::LeftButton);
    ask(QStringLiteral("Вопрос"));
    UserInput::press(QKeyCombination(Qt::CTRL, Qt::Key_Z), &m_fixture->form);
    QCOMPARE(question()->Text(), QString());
    QCOMPARE(shown(), (QList<int>{0, 0, 0}));
    write(QStringLiteral("Заметка"));
    UserInput::press(QKeyCombination(Qt::CTRL, Qt::Key_Z), &m_fixture->form);
    QCOMPARE(notes()->toPlainText(), QString());
    QCOMPARE(shown(), (QList<int>{0, 0, 0}));
    // In the card field with a name typed, Ctrl+Z is the field's; empty, as Backspace there,
    // it takes back the cards' last change.
    auto *list = find<TComboBox>("spreadCards");
    list->setFocus();
    UserInput::type(list, QStringLiteral("Ли"));
    UserInput::press(QKeyCombination(Qt::CTRL, Qt::Key_Z), &m_fixture->form);
    QCOMPARE(shown(), (QList<int>{0, 0, 0}));
    list->SetItemIndex(-1);
    UserInput::press(QKeyCombination(Qt::CTRL, Qt::Key_Z), &m_fixture->form);
    QCOMPARE(shown(), (QList<int>{12, 0, 0}));
}

// The copy and the PDF file begin with the question and the time of the reading: now for one
// being made, the time it was kept for one saved; the notes come last.
void SpreadPageTest::theCopyAndThePdfCarryTheQuestion()
{
    ask(QStringLiteral("Что скажут карты о работе?"));
    lay(QStringLiteral("25"));
    lay(QStringLiteral("34"));
    write(QStringLiteral("Кольцо и Рыбы:\nдоход."));
    QGuiApplication::clipboard()->clear();
    const QString early = PlainText::dateTime(QDateTime::currentDateTime());
    UserInput::press(QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_C), &m_fixture->form);
    const QString late = PlainText::dateTime(QDateTime::currentDateTime());
    const QStringList copied = QGuiApplication::clipboard()->text().split(u'\n');
    QCOMPARE(copied.value(0), QStringLiteral("Вопрос: Что скажут карты о работе?"));
    QVERIFY2(copied.value(1) == early || copied.value(1) == late, qPrintable(copied.value(1)));
    QVERIFY(QRegularExpression(QStringLiteral("^\\d{1,2} [а-я]+ \\d{4}, \\d\\d:\\d\\d$"))
                .match(copied.value(1))
                .hasMatch());
    QCOMPARE(copied.value(2), QString());
    QCOMPARE(copied.value(3), QStringLiteral("Линия из 3 карт, разложено 2"));
    // What the page shows below the question, as it shows it.
    QCOMPARE(copied.mid(3).join(u'\n'),
             reading() + QStringLiteral("\n\nЗаметки\nКольцо и Рыбы:\nдоход."));

    saveToJournal();
    const JournalEntry entry = kept().value(0);
    QTest::mouseClick(find<TButton>("copyButton"), Qt::LeftButton);
    QCOMPARE(QGuiApplication::clipboard()->text().split(u'\n').value(1),
             PlainText::dateTime(entry.created));

    QTemporaryDir out;
    QCOMPARE(saveAs(out.filePath(QStringLiteral("работа.pdf"))), QStringList{});
    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    if (pdftotext.isEmpty()) {
        QSKIP("pdftotext is not installed: the PDF file's text is not read");
    }
    QProcess text;
    text.start(pdftotext, {out.filePath(QStringLiteral("работа.pdf")), QStringLiteral("-")});
    QVERIFY(text.waitForFinished());
    const QString written = QString::fromUtf8(text.readAllStandardOutput()).simplified();
    QVERIFY2(written.startsWith(QStringLiteral("Вопрос: Что скажут карты о работе? ") +
                                PlainText::dateTime(entry.created) +
                                QStringLiteral(" Линия из 3 карт, разложено 2")),
             qPrintable(written));
    QVERIFY2(written.contains(QStringLiteral(" Заметки Кольцо и Рыбы: доход.")),
             qPrintable(written));
}

// The notes are a box the reader writes in, Tab leaving it for the next control; typing and
// pasting stop at the most the journal keeps, a paste cut to the room left.
void SpreadPageTest::theNotesTakeWhatTheJournalKeeps()
{
    QVERIFY(!notes()->isReadOnly());
    write(QStringLiteral("Первая строка"));
    QTest::keyClick(notes(), Qt::Key_Tab);
    QCOMPARE(notes()->toPlainText(), QStringLiteral("Первая строка"));
    QVERIFY(!notes()->hasFocus());
    // The read-only reading is no box to write in.
    QVERIFY(find<TMemo>("Memo2")->isReadOnly());

    const int most = JournalJson::kMaxNotesLength;
    const QString line = QStringLiteral("строка заметок\n");
    const QString full = line.repeated(most / line.size() + 1).left(most - 3);
    notes()->SetText(full);
    QCOMPARE(notes()->toPlainText(), full);
    write(QStringLiteral("абвгд"));
    QCOMPARE(notes()->toPlainText(), full + QStringLiteral("абв"));
    QTest::keyClick(notes(), Qt::Key_Return);
    QCOMPARE(notes()->toPlainText(), full + QStringLiteral("абв"));
    // Room made by a deletion takes the start of a paste.
    for (int i = 0; i < 5; ++i) {
        QTest::keyClick(notes(), Qt::Key_Backspace);
    }
    QGuiApplication::clipboard()->setText(QStringLiteral("Солнце и Луна"));
    QTest::keyClick(notes(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(notes()->toPlainText(), full.chopped(2) + QStringLiteral("Солнц"));
    // A selection typed over makes room for what replaces it.
    QTest::keyClick(notes(), Qt::Key_Left, Qt::ShiftModifier);
    QTest::keyClick(notes(), Qt::Key_Left, Qt::ShiftModifier);
    UserInput::type(notes(), QStringLiteral("ца"));
    QCOMPARE(notes()->toPlainText(), full.chopped(2) + QStringLiteral("Солца"));
    QCOMPARE(m_fixture->errors.take(), QStringList{});
}

QTEST_MAIN(SpreadPageTest)
#include "tst_spreadpage.moc"
