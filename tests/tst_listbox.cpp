// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The list of entries: a long list made entry by entry only as it is shown or read, reading the
// same as one filled whole; a fill told to the view once; a text too long for its lines cut
// with «…».
#include "toolkit/TListBox.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QSignalSpy>
#include <QtTest>

namespace {

// Long enough that making all of it would stand out at once: the tests allow fewer than 40 entries
// made out of these 10000.
constexpr int kLong = 10000;

// Builds an entry from its row alone, so the same row gives equal content whether it is made on
// demand or added up front. The second mark's first number grows with the digits of the row: 13 +
// 1 = 14 for row 7, 13 + 2 = 15 for row 17.
TListBox::Entry numbered(int row)
{
    return {QStringLiteral("Запись %1").arg(row),
            QStringLiteral("Вопрос номер %1 — Собака, Дом").arg(row),
            {{0, 6}, {13 + int(QString::number(row).size()), 6}}};
}

} // namespace

class ListBoxTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void longListMakesOnlyWhatItShows();
    void madeOnDemandReadsAsFilledWhole();
    void fillIsToldOnce();
    void cutTextEndsWithTheEllipsisAlone_data();
    void cutTextEndsWithTheEllipsisAlone();

private:
    QWidget *m_window = nullptr;
    TListBox *m_list = nullptr;
};

// Builds a new window and list for each test function. The wait matters because the tests count
// what a paint asks for, and a window not yet exposed need not paint.
void ListBoxTest::init()
{
    m_window = new QWidget;
    m_window->resize(400, 300);
    m_list = new TListBox(m_window);
    m_list->setGeometry(0, 0, 400, 300);
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window));
}

// The list is a child of the window and goes with it, so it must not be deleted separately.
void ListBoxTest::cleanup()
{
    delete m_window;
}

void ListBoxTest::longListMakesOnlyWhatItShows()
{
    QList<int> made;
    // Notes each row the list asks for, in order and with repeats, which is what the checks below
    // count.
    m_list->SetEntries(kLong, [&made](int row) {
        made << row;
        return numbered(row);
    });
    m_list->SetItemIndex(m_list->FirstItem());
    // Paints at once rather than at the next turn of the event loop, so the rows are already noted
    // when they are checked.
    m_list->repaint();
    QCOMPARE(m_list->Count(), kLong);
    QCOMPARE(m_list->ItemIndex(), 0);
    // A screenful, each entry once however often a paint asks for it.
    QVERIFY2(!made.isEmpty() && made.size() < 20, qPrintable(QString::number(made.size())));
    // A set drops repeats, so the two sizes agree only if no row was made twice.
    QCOMPARE(QSet<int>(made.cbegin(), made.cend()).size(), made.size());
    // Entries alike in height, measured once for all.
    QVERIFY(m_list->uniformItemSizes());

    // The last one reached with End, made then.
    m_list->setFocus();
    QTest::keyClick(m_list, Qt::Key_End);
    QCOMPARE(m_list->ItemIndex(), kLong - 1);
    m_list->repaint();
    QVERIFY(made.contains(kLong - 1));
    // Two screenfuls of under 20 each: the jump to the end must not make the thousands of entries
    // between them.
    QVERIFY(made.size() < 40);
    QVERIFY(m_list->ItemRect(kLong - 1).intersects(m_list->viewport()->rect()));
}

void ListBoxTest::madeOnDemandReadsAsFilledWhole()
{
    // Lives on the stack though it has a parent: it is destroyed when the function returns and
    // leaves the window's children then, before cleanup() deletes the window.
    TListBox whole(m_window);
    for (int row = 0; row < 50; ++row) {
        const TListBox::Entry entry = numbered(row);
        whole.AddItem(entry.title, entry.text, entry.marks);
    }
    m_list->SetEntries(50, numbered);
    QAccessibleInterface *lazy = QAccessible::queryAccessibleInterface(m_list);
    QAccessibleInterface *filled = QAccessible::queryAccessibleInterface(&whole);
    QCOMPARE(lazy->role(), QAccessible::List);
    QCOMPARE(lazy->childCount(), filled->childCount());
    // Both ends of the list, and rows with one digit and with two, so that the titles, texts and
    // second marks differ in length.
    for (const int row : {0, 1, 17, 49}) {
        QCOMPARE(m_list->Title(row), whole.Title(row));
        QCOMPARE(m_list->ItemText(row), whole.ItemText(row));
        // A failed comparison returns from the test, so the at(1) on this list's marks below is
        // reached only with two marks there.
        QCOMPARE(m_list->Marks(row).size(), 2);
        QCOMPARE(m_list->Marks(row).at(1).start, whole.Marks(row).at(1).start);
        QVERIFY(!m_list->IsHeading(row));
        QCOMPARE(lazy->child(row)->role(), QAccessible::ListItem);
        QCOMPARE(lazy->child(row)->text(QAccessible::Name),
                 QStringLiteral("Запись %1: Вопрос номер %1 — Собака, Дом").arg(row));
        QCOMPARE(lazy->child(row)->text(QAccessible::Name),
                 filled->child(row)->text(QAccessible::Name));
    }
    // Out of range, nothing.
    QCOMPARE(m_list->Title(50), QString());
    // Valid rows are 0 to 49; 50 and -1 lie just beyond each end.
    QCOMPARE(m_list->Title(-1), QString());

    // Cleared, the list asks for nothing more.
    m_list->Clear();
    QCOMPARE(m_list->Count(), 0);
    QCOMPARE(m_list->FirstItem(), -1);
    // The same interface as before the clearing, so its count has to follow the list and not be
    // kept from the fill.
    QCOMPARE(lazy->childCount(), 0);
}

void ListBoxTest::fillIsToldOnce()
{
    // Both spies are set before the fill begins, so a signal sent by any step of it is counted.
    QSignalSpy resets(m_list->model(), &QAbstractItemModel::modelReset);
    QSignalSpy inserted(m_list->model(), &QAbstractItemModel::rowsInserted);
    m_list->BeginUpdate();
    m_list->Clear();
    m_list->AddHeading(QStringLiteral("Карты — 2"));
    m_list->AddItem(QStringLiteral("Собака"), QStringLiteral("Верный друг."), {});
    m_list->AddItem(QStringLiteral("Дом"), QStringLiteral("Семья."), {});
    m_list->AddHeading(QStringLiteral("Пары — 1"));
    m_list->AddItem(QStringLiteral("Дом + Собака"), QStringLiteral("Друг в доме."), {});
    m_list->EndUpdate();
    // Clearing and five additions come to one reset and no insertion, since all of it lies between
    // BeginUpdate() and EndUpdate().
    QCOMPARE(resets.size(), 1);
    QCOMPARE(inserted.size(), 0);
    QCOMPARE(m_list->Count(), 5);
    // A heading is lower than an entry: each is measured.
    QVERIFY(!m_list->uniformItemSizes());
    QVERIFY(m_list->ItemRect(0).height() < m_list->ItemRect(1).height());
    QVERIFY(m_list->IsHeading(3));
    // Row 0 is a heading, so the first entry that can be chosen is row 1. Count() above includes
    // the headings: 2 of them and 3 entries make 5.
    QCOMPARE(m_list->FirstItem(), 1);
    QCOMPARE(m_list->model()->index(0, 0).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Карты — 2"));
    QCOMPARE(m_list->model()->index(4, 0).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Дом + Собака: Друг в доме."));
    // The keys pass over a heading.
    m_list->SetItemIndex(2);
    m_list->setFocus();
    // From row 2 the next row is the heading at 3, so one press lands on 4.
    QTest::keyClick(m_list, Qt::Key_Down);
    QCOMPARE(m_list->ItemIndex(), 4);

    // Added outside a fill, an entry is told alone.
    m_list->AddItem(QStringLiteral("Дом + Дом"), QString(), {});
    QCOMPARE(inserted.size(), 1);
    QCOMPARE(resets.size(), 1);
}

// Each row gives the number of characters kept before the ellipsis is put on. A cut of 13 keeps
// «Собака рядом.» and 14 keeps the space too; both lose their tail and end as «Собака рядом…».
// Full stop, comma, colon and semicolon go, while a question mark carries meaning and stays.
void ListBoxTest::cutTextEndsWithTheEllipsisAlone_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("cut");
    QTest::addColumn<QString>("shown");

    const QString text = QStringLiteral("Собака рядом. Дом, семья: покой; дорога? Да!");
    QTest::newRow("after a full stop") << text << 13 << QStringLiteral("Собака рядом…");
    QTest::newRow("after a full stop and its space")
        << text << 14 << QStringLiteral("Собака рядом…");
    QTest::newRow("after a comma") << text << 18 << QStringLiteral("Собака рядом. Дом…");
    QTest::newRow("after a colon") << text << 25 << QStringLiteral("Собака рядом. Дом, семья…");
    QTest::newRow("after a semicolon")
        << text << 32 << QStringLiteral("Собака рядом. Дом, семья: покой…");
    QTest::newRow("a question mark stays")
        << text << 40 << QStringLiteral("Собака рядом. Дом, семья: покой; дорога?…");
    QTest::newRow("within a word") << text << 10 << QStringLiteral("Собака ряд…");
    QTest::newRow("after a word") << text << 6 << QStringLiteral("Собака…");
}

void ListBoxTest::cutTextEndsWithTheEllipsisAlone()
{
    QFETCH(QString, text);
    QFETCH(int, cut);
    QFETCH(QString, shown);
    QCOMPARE(TListBox::Shortened(text, cut), shown);
}

// The list is a widget and needs a full QApplication, so the guiless main would not do here.
QTEST_MAIN(ListBoxTest)
#include "tst_listbox.moc"
