// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// Typing into each list of the window as a user does: a card's number or name, either spelling
// of «ё», any letter case, text that names nothing, the prompt. What the list selects, what its
// field shows, what its page shows afterwards, and that no error comes of it.
#include "support/FormFixture.h"
#include "support/UserInput.h"

#include "app/MainForm.h"
#include "deck/CardNames.h"
#include "meanings/PairMeanings.h"
#include "meanings/TriadTable.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TMemo.h"
#include "toolkit/TStaticText.h"

#include <QLineEdit>
#include <QtTest>

#include <memory>

namespace {

// What a page shows: the cards in its picture boxes (0 for an empty box) and its text.
struct Shown {
    // One number for each box of the page, in order, so the length is fixed by the page: 1 for
    // cards, 2 for pairs, 4 for triads.
    QList<int> pictures;
    QString text;
};

// Fills two columns from one value, so a row must end with it and the columns «pictures» and
// «text» must stay last and in this order. The test then compares them apart, and a failure tells
// which one differs.
QTestData &operator<<(QTestData &row, const Shown &shown)
{
    return row << shown.pictures << shown.text;
}

// The card page with card n: its picture, its name above its description.
Shown cardPage(int n)
{
    // The line break between name and description is the one shown() puts between caption and
    // memo; the two must be changed together.
    return {{n}, cardName(n) + u'\n' + DataFolder::descriptionText(n)};
}

// The pair page with a first card and a second one (0: none chosen since the first).
Shown pairPage(int first, int second)
{
    // With no second card there is nothing to look up, and the page's text is then a single blank,
    // not an empty string.
    return {{first, second},
            second ? PairMeanings::lookup(first, second).text : QStringLiteral(" ")};
}

// The position must be one the table has, as the result is used without a test.
Shown triadPage(int position)
{
    const std::optional<TriadTable::Triad> triad = TriadTable::row(position);
    QList<int> cards = triad->cards;
    // Pads with zeros up to the page's four boxes: a combination of three cards expects its fourth
    // box to be empty.
    cards.resize(4);
    return {cards, triad->meaning};
}

} // namespace

// Each data row runs on a form of its own: typing() builds it and brings its page to a known
// state, types, and compares the list, its field and the page with the row. The helpers map a
// list's name from the data to its page, its control and what that page shows.
class ListTypingTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup();
    void typing_data();
    void typing();

private:
    static PageId pageOf(const QString &list);
    TComboBox *list(const QString &name) const;
    Shown shown(const QString &list) const;

    // Made in typing() and not in an init(), because the page to open depends on the data row.
    std::unique_ptr<FormFixture> m_fixture;
};

// Runs after a failed comparison as well, which returns from typing() early, so no form is left
// over for the next row.
void ListTypingTest::cleanup()
{
    m_fixture.reset();
}

// Sel1 and Sel2 share the pair page and both fall through to the last case. A name added to the
// data needs a branch both here and in list(), whose last case is a different one: the triads
// list.
PageId ListTypingTest::pageOf(const QString &list)
{
    if (list == QStringLiteral("cards")) {
        return PageId::Cards;
    }
    return list == QStringLiteral("triadasComboBox") ? PageId::Triads : PageId::Pairs;
}

TComboBox *ListTypingTest::list(const QString &name) const
{
    const Controls &ui = m_fixture->ui;
    if (name == QStringLiteral("cards")) {
        return ui.cards;
    }
    if (name == QStringLiteral("Sel1")) {
        return ui.Sel1;
    }
    return name == QStringLiteral("Sel2") ? ui.Sel2 : ui.triadasComboBox;
}

// Reads the page back in the same form as cardPage(), pairPage() and triadPage() build it, so that
// the two can be compared directly.
Shown ListTypingTest::shown(const QString &list) const
{
    const Controls &ui = m_fixture->ui;
    switch (pageOf(list)) {
    case PageId::Cards:
        return {{DataFolder::cardIn(ui.karta->Picture())},
                ui.cardname->Caption() + u'\n' + ui.Memo1->Text()};
    case PageId::Pairs:
        return {{DataFolder::cardIn(ui.sel1Image->Picture()),
                 DataFolder::cardIn(ui.sel2Image->Picture())},
                ui.StaticText1->Text()};
    default:
        QList<int> cards;
        // All four boxes are read, the empty ones too, which is why triadPage() pads its cards to
        // four.
        for (const TImage *box : {ui.tr1Image, ui.tr2Image, ui.tr3Image, ui.tr4Image}) {
            cards << DataFolder::cardIn(box->Picture());
        }
        return {cards, ui.StaticText2->Text()};
    }
}

void ListTypingTest::typing_data()
{
    QTest::addColumn<QString>("list");
    // Typed key by key over the whole field; a null text picks the list's first entry instead.
    QTest::addColumn<QString>("typed");
    // Index of the chosen entry, or -1 when the text names none. On the card page entry 0 is the
    // prompt, so the index is the card's number; in the pair lists it is one less, as with card 14
    // at 13.
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("field");
    // The part the list completed by itself, left selected so that the next key replaces it. For
    // «Лис» the field reads «14  Лиса» and only «а» is selected; a name typed to its end leaves
    // nothing selected.
    QTest::addColumn<QString>("selected");
    QTest::addColumn<QList<int>>("pictures");
    QTest::addColumn<QString>("text");

    // Before typing, the card page shows card 7, the pair page the pair 6 and 7, the triads
    // page the combination at position 10.
    const QString cards = QStringLiteral("cards");
    QTest::newRow("cards: digits") << cards << "14" << 14 << QStringLiteral("14  Лиса")
                                   << QStringLiteral("  Лиса") << cardPage(14);
    QTest::newRow("cards: a name")
        << cards << QStringLiteral("Лис") << 14 << QStringLiteral("14  Лиса") << QStringLiteral("а")
        << cardPage(14);
    QTest::newRow("cards: a name's first letter")
        << cards << QStringLiteral("Л") << 14 << QStringLiteral("14  Лиса") << QStringLiteral("иса")
        << cardPage(14);
    // «Л» alone completes to card 14 with «иса» selected; the keys that follow replace that tail,
    // and at «Лил» the search has to leave card 14 and go on to 30.
    QTest::newRow("cards: a name past the first card its letters found")
        << cards << QStringLiteral("Лил") << 30 << QStringLiteral("30  Лилии")
        << QStringLiteral("ии") << cardPage(30);
    QTest::newRow("cards: a number, blanks and a letter")
        << cards << QStringLiteral("30  Л") << 30 << QStringLiteral("30  Лилии")
        << QStringLiteral("илии") << cardPage(30);
    // The field takes the entry's own spelling, not the typed one: «Звезд» turns into «Звёзды».
    // The next row does the reverse, with «Ребё» ending as «Ребенок».
    QTest::newRow("cards: «е» for «ё»")
        << cards << QStringLiteral("Звезд") << 16 << QStringLiteral("16  Звёзды")
        << QStringLiteral("ы") << cardPage(16);
    QTest::newRow("cards: «ё» for «е»")
        << cards << QStringLiteral("Ребё") << 13 << QStringLiteral("13  Ребенок")
        << QStringLiteral("нок") << cardPage(13);
    QTest::newRow("cards: lower case") << cards << QStringLiteral("крест") << 36
                                       << QStringLiteral("36  Крест") << QString() << cardPage(36);
    // Text that names nothing clears the choice but leaves the page alone: card 7 is still shown.
    QTest::newRow("cards: a letter that names nothing")
        << cards << QStringLiteral("Ы") << -1 << QStringLiteral("Ы") << QString() << cardPage(7);
    QTest::newRow("cards: the prompt's first letter")
        << cards << QStringLiteral("В") << 1 << QStringLiteral("1   Всадник")
        << QStringLiteral("садник") << cardPage(1);
    // «В» finds the first card; the letters after it stand behind its number and name nothing.
    QTest::newRow("cards: the prompt typed")
        << cards << QStringLiteral("Выберите карту:") << -1 << QStringLiteral("1   Выберите карту:")
        << QString() << cardPage(1);
    QTest::newRow("cards: the prompt picked in the list")
        << cards << QString() << 0 << QStringLiteral("Выберите карту:") << QString() << cardPage(7);

    const QString first = QStringLiteral("Sel1");
    // The entries of this list have no numbers, so digits find nothing and the pair on the page
    // stays.
    QTest::newRow("Sel1: digits") << first << "14" << -1 << "14" << QString() << pairPage(6, 7);
    // A new first card drops the second one, so the pair 6 and 7 becomes 14 and an empty box.
    QTest::newRow("Sel1: a name") << first << QStringLiteral("Лис") << 13 << QStringLiteral("Лиса")
                                  << QStringLiteral("а") << pairPage(14, 0);
    QTest::newRow("Sel1: «е» for «ё»")
        << first << QStringLiteral("Звезд") << 15 << QStringLiteral("Звёзды") << QStringLiteral("ы")
        << pairPage(16, 0);
    QTest::newRow("Sel1: lower case") << first << QStringLiteral("крест") << 35
                                      << QStringLiteral("Крест") << QString() << pairPage(36, 0);
    QTest::newRow("Sel1: a letter that names nothing")
        << first << QStringLiteral("Ы") << -1 << QStringLiteral("Ы") << QString() << pairPage(6, 7);
    // «В» chooses card 1 and thereby drops the second card; the letters after it match no entry,
    // so the choice goes back to -1 while the page keeps card 1.
    QTest::newRow("Sel1: the prompt typed")
        << first << QStringLiteral("Выберите первую карту") << -1
        << QStringLiteral("Выберите первую карту") << QString() << pairPage(1, 0);

    const QString second = QStringLiteral("Sel2");
    QTest::newRow("Sel2: digits") << second << "14" << -1 << "14" << QString() << pairPage(6, 7);
    // Unlike a choice in Sel1, one here keeps the other card: the first stays 6.
    QTest::newRow("Sel2: a name") << second << QStringLiteral("Лис") << 13 << QStringLiteral("Лиса")
                                  << QStringLiteral("а") << pairPage(6, 14);
    QTest::newRow("Sel2: «ё» for «е»")
        << second << QStringLiteral("Ребё") << 12 << QStringLiteral("Ребенок")
        << QStringLiteral("нок") << pairPage(6, 13);
    QTest::newRow("Sel2: lower case") << second << QStringLiteral("крест") << 35
                                      << QStringLiteral("Крест") << QString() << pairPage(6, 36);
    QTest::newRow("Sel2: a letter that names nothing")
        << second << QStringLiteral("Ы") << -1 << QStringLiteral("Ы") << QString()
        << pairPage(6, 7);
    // As in Sel1, the first letter chooses card 1 before the text stops matching, so the page is
    // left at the pair 6 and 1.
    QTest::newRow("Sel2: the prompt typed")
        << second << QStringLiteral("Выберите вторую карту") << -1
        << QStringLiteral("Выберите вторую карту") << QString() << pairPage(6, 1);
    // The first card's own entry is blank; a blank finds it, and the pair is the card with
    // itself.
    QTest::newRow("Sel2: a blank")
        << second << QStringLiteral(" ") << 5 << QStringLiteral("     ") << QStringLiteral("    ")
        << Shown{{6, 6}, QString::fromUtf8(PairMeanings::kSameCard)};

    const QString triads = QStringLiteral("triadasComboBox");
    QTest::newRow("triads: digits") << triads << "14" << -1 << "14" << QString() << triadPage(10);
    // The list and the table count alike, from 0 and with no prompt entry, so the position
    // expected in the list is also the table row whose cards and text are expected.
    QTest::newRow("triads: a name")
        << triads << QStringLiteral("Лиса") << 22 << QStringLiteral("Лиса+Аист+Совы")
        << QStringLiteral("+Аист+Совы") << triadPage(22);
    QTest::newRow("triads: «е» for «ё»")
        << triads << QStringLiteral("Аист+Гора+Звезды") << 27 << QStringLiteral("Аист+Гора+Звёзды")
        << QString() << triadPage(27);
    QTest::newRow("triads: «ё» for «е»")
        << triads << QStringLiteral("Ребё") << 21 << QStringLiteral("Ребенок+Крест+Медведь")
        << QStringLiteral("нок+Крест+Медведь") << triadPage(21);
    // Case is put right in the typed part too: «дом+мет» becomes «Дом+мет», and the rest of the
    // entry is added as selected text.
    QTest::newRow("triads: lower case")
        << triads << QStringLiteral("дом+мет") << 67 << QStringLiteral("Дом+метла+крысы+ключ")
        << QStringLiteral("ла+крысы+ключ") << triadPage(67);
    QTest::newRow("triads: a letter that names nothing")
        << triads << QStringLiteral("Ы") << -1 << QStringLiteral("Ы") << QString() << triadPage(10);
    // No entry is chosen at the end, yet the page shows the combination at position 0, found by
    // the early letters and kept when the later ones matched nothing.
    QTest::newRow("triads: the prompt typed")
        << triads << QStringLiteral("Выберите сочетание:") << -1
        << QStringLiteral("Выберите сочетание:") << QString() << triadPage(0);
}

void ListTypingTest::typing()
{
    QFETCH(QString, list);
    QFETCH(QString, typed);
    QFETCH(int, position);
    QFETCH(QString, field);
    QFETCH(QString, selected);
    QFETCH(QList<int>, pictures);
    QFETCH(QString, text);

    // Assigning a new form here relies on cleanup() having released the one of the row before.
    m_fixture = std::make_unique<FormFixture>(pageOf(list));
    const Controls &ui = m_fixture->ui;
    switch (pageOf(list)) {
    case PageId::Cards:
        UserInput::pickInOpenList(ui.cards, 7);
        break;
    case PageId::Pairs:
        // Entry 5 is card 6 and entry 6 is card 7. The first card must be picked first, since
        // choosing it drops the second.
        UserInput::pickInOpenList(ui.Sel1, 5);
        UserInput::pickInOpenList(ui.Sel2, 6);
        break;
    default:
        UserInput::pickInOpenList(ui.triadasComboBox, 10);
    }

    // The fetched variable «list» hides the method of the same name, hence the explicit this.
    TComboBox *box = this->list(list);
    box->setFocus();
    // Tests for null and not for empty: only a row that gives QString() picks from the list
    // instead of typing.
    if (typed.isNull()) {
        UserInput::pickInOpenList(box, 0);
    } else {
        // With all of the field selected the first key replaces the text the picks above left
        // there; otherwise the typed letters would be added to it.
        box->lineEdit()->selectAll();
        UserInput::type(box, typed);
    }
    // Compared first, as a failed comparison ends the test: an error is then reported itself and
    // not by a difference it caused.
    QCOMPARE(m_fixture->errors.take(), QStringList{});
    QCOMPARE(box->ItemIndex(), position);
    QCOMPARE(box->Text(), field);
    QCOMPARE(box->lineEdit()->selectedText(), selected);
    // Read after the field has been checked and in one go, so pictures and text belong to the same
    // state of the page.
    const Shown now = shown(list);
    QCOMPARE(now.pictures, pictures);
    QCOMPARE(now.text, text);
}

QTEST_MAIN(ListTypingTest)
#include "tst_listtyping.moc"
