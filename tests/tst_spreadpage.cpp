// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The Spread page, driven as a user lays, takes back, deals, copies and saves a spread.
#include "support/DataFolder.h"
#include "support/FormFixture.h"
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
#include <QSet>
#include <QTemporaryDir>
#include <QtTest>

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

QTEST_MAIN(SpreadPageTest)
#include "tst_spreadpage.moc"
