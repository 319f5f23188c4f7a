// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The Spread page, driven as a user lays, takes back, deals, copies and saves a spread.
#include "support/DataFolder.h"
#include "support/FormFixture.h"
#include "support/LaidFiles.h"
#include "support/UserInput.h"

#include "app/MainForm.h"
#include "deck/CardNames.h"
#include "meanings/PairMeanings.h"
#include "pages/CardMeaningsPage.h"
#include "pages/SpreadPage.h"
#include "toolkit/TButton.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPageControl.h"

#include <QAccessible>
#include <QClipboard>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

using LaidFiles::Thing;

#include <memory>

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
    void brokenFilesAreToldOnce();
    void savesPdf();
    void failedSaveChangesNothing_data();
    void failedSaveChangesNothing();
    void theDialogAsksAboutTheFileWritten();
    void onlyAFileIsWritten_data();
    void onlyAFileIsWritten();
    void theStateLineNamesTheFile();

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
    list->setFocus();
    UserInput::type(list, typed);
    QTest::keyClick(list, Qt::Key_Return);
}

QList<int> SpreadPageTest::shown() const
{
    QList<int> cards;
    for (int n = 1; n <= page()->Shown().places(); ++n) {
        cards << DataFolder::cardIn(place(n)->Picture());
    }
    return cards;
}

void SpreadPageTest::layTakeBackAndClear()
{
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
    QCOMPARE(list->ItemIndex(), 2);
    QVERIFY(!find<TButton>("addButton")->isEnabled());
    QCOMPARE(find<TLabel>("stateLabel")->Caption(), QStringLiteral("Корабль уже лежит на месте 1"));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(shown(), (QList<int>{3, 0, 0}));

    // Typing that names no card, and Enter on it, only edit the field.
    list->SetItemIndex(-1);
    UserInput::type(list, QStringLiteral("ъъ"));
    QTest::keyClick(list, Qt::Key_Return);
    QCOMPARE(shown(), (QList<int>{3, 0, 0}));

    list->SetItemIndex(-1);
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
    QVERIFY(reading().contains(
        QStringLiteral("Сердце расклада\nВ центре — %1: ").arg(cardName(first.at(4)))));
    for (int n = 1; n <= 9; ++n) {
        QCOMPARE(place(n)->accessibleName(),
                 QStringLiteral("Место %1: %2").arg(n).arg(cardName(first.at(n - 1))));
    }

    QTest::mouseClick(find<TButton>("dealButton"), Qt::LeftButton);
    QVERIFY(shown() != first);

    QGuiApplication::clipboard()->clear();
    UserInput::press(QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_C), &m_fixture->form);
    QCOMPARE(QGuiApplication::clipboard()->text(), reading());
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
    QCOMPARE(place(1)->accessibleName(), QStringLiteral("Место 1: Дерево"));
    QVERIFY(reading().contains(QStringLiteral("Место 1. Дерево")));

    lay(QStringLiteral("6"));
    // The picture that still fails is not told again; the new card's description is.
    QCOMPARE(m_fixture->errors.take(),
             QStringList{m_fixture->cannotOpen(QStringLiteral("cards/des/6.txt"))});
    QCOMPARE(shown(), (QList<int>{0, 6, 0}));
    QVERIFY(reading().contains(QStringLiteral("Место 2. Тучи\n")));
    QVERIFY(reading().contains(QStringLiteral("Дерево → Тучи: ")));

    lay(QStringLiteral("9"));
    QCOMPARE(m_fixture->errors.take(), QStringList{});
    // A new spread tells its faults anew.
    QTest::mouseClick(find<TButton>("clearButton"), Qt::LeftButton);
    lay(QStringLiteral("5"));
    QCOMPARE(m_fixture->errors.take(),
             QStringList{m_fixture->cannotOpen(QStringLiteral("cards/img/5.gif"))});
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
    QTest::mouseClick(find<TButton>("pdfButton"), Qt::LeftButton);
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
}

void SpreadPageTest::failedSaveChangesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("reason");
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
    QCOMPARE(m_fixture->errors.take(),
             QStringList{QStringLiteral("Не удалось сохранить файл «%1»: %2.").arg(path, reason)});
    QCOMPARE(reading(), before);
    QCOMPARE(shown(), (QList<int>{20, 21, 0}));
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
// the line cannot hold it, at any zoom.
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
    }
    // The next card laid tells the state of the spread again.
    lay(QStringLiteral("8"));
    QCOMPARE(state->Caption(), QStringLiteral("Следующая карта ляжет на место 3 из 3"));
}

QTEST_MAIN(SpreadPageTest)
#include "tst_spreadpage.moc"
