// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The search page as a user drives it: Ctrl+F from anywhere, the list following the typing in
// groups with its count, each result opened where it lives by Enter or a double click, the
// query and the list kept across pages, the texts read afresh each time the page comes to the
// front, and a file that cannot be read named under the list, never in an error box. The
// queries are words as the texts spell them, so that any matcher finds them.
#include "support/Contrast.h"
#include "support/Controls.h"
#include "support/DataFolder.h"
#include "support/ErrorRecorder.h"
#include "support/UserInput.h"

#include "app/Desktop.h"
#include "app/MainForm.h"
#include "meanings/PairMeanings.h"
#include "meanings/TriadTable.h"
#include "search/SearchQuery.h"
#include "toolkit/TComboBox.h"
#include "toolkit/TEdit.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TListBox.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPageControl.h"
#include "toolkit/TStaticText.h"

#include <QClipboard>
#include <QRegularExpression>
#include <QScrollBar>
#include <QtTest>

namespace {

const QString kIntroduction = QStringLiteral("Знакомство с системой Ториваль");

// The introduction: the word «Дорога» far enough down that the memo must scroll to show it.
QString introductionText()
{
    QString text = QStringLiteral("Знакомство\r\nс колодой\r\n");
    for (int line = 1; line <= 80; ++line) {
        text += QStringLiteral("Строка %1 о колоде и её картах.\r\n").arg(line);
    }
    return text + QStringLiteral("Дорога к картам начинается с первой.\r\n");
}

// A complete data folder whose card Дом and introduction speak of «дорога».
struct SearchFolder : DataFolder {
    SearchFolder()
    {
        fillComplete();
        writeText(QStringLiteral("cards/des/4.txt"),
                  QStringLiteral("Карта 4: Дом\r\n\r\nДорога домой всегда короче.\r\n"));
        writeText(QStringLiteral("cards/info.txt"), introductionText());
    }
};

// The window on that folder, shown with the search page in front.
struct SearchWindow {
    SearchWindow() : form([this] { return folder.location(); })
    {
        form.Show();
        if (!QTest::qWaitForWindowActive(&form)) {
            qWarning("the window was not activated");
        }
        form.ShowPage(PageId::Search);
    }

    // Types a query into the field, as it stands, key by key.
    void type(const QString &query) const
    {
        ui.searchEdit->setFocus(Qt::MouseFocusReason);
        UserInput::type(ui.searchEdit, query);
    }

    SearchFolder folder;
    ErrorRecorder errors;
    TMainForm form;
    Controls ui{form};
};

QStringList titles(const TListBox *list)
{
    QStringList all;
    for (int row = 0; row < list->Count(); ++row) {
        all << list->Title(row);
    }
    return all;
}

int rowOf(const TListBox *list, const QString &title)
{
    for (int row = 0; row < list->Count(); ++row) {
        if (!list->IsHeading(row) && list->Title(row) == title) {
            return row;
        }
    }
    return -1;
}

// The combination whose meaning speaks of «дорога».
int triadOnTheRoad()
{
    for (int row = 0; row < TriadTable::kRowCount; ++row) {
        const std::optional<TriadTable::Triad> triad = TriadTable::row(row);
        static const QRegularExpression road(
            QStringLiteral("(?<!\\p{L})дорог(а|и|е|у|ой)(?!\\p{L})"),
            QRegularExpression::CaseInsensitiveOption);
        if (triad && triad->meaning.contains(road)) {
            return row;
        }
    }
    return -1;
}

enum class Open { EnterInTheField, EnterInTheList, DoubleClick };

} // namespace

Q_DECLARE_METATYPE(Open)

class SearchPageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void ctrlFBringsTheFieldWithItsTextSelected_data();
    void ctrlFBringsTheFieldWithItsTextSelected();
    void typingListsTheResultsInGroups();
    void nothingFoundAndABlankField();
    void arrowKeysPassOverTheHeadings();
    void marksStandOutInTheHighlightColour();
    void resultOpensWhereItLives_data();
    void resultOpensWhereItLives();
    void openedResultShowsTheWordsMarked_data();
    void openedResultShowsTheWordsMarked();
    void goingBackKeepsTheQueryAndTheList();
    void unreadFilesAreNamedOnceWithoutAnErrorBox();
    void editedDescriptionIsFoundAsItNowReads();
    void pastedPageIsSearchedByItsFirstWords_data();
    void pastedPageIsSearchedByItsFirstWords();
};

void SearchPageTest::initTestCase()
{
    // The program's own style and face, on which the marks must read.
    Desktop::prepare();
}

void SearchPageTest::ctrlFBringsTheFieldWithItsTextSelected_data()
{
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QString>("focus");
    QTest::newRow("from the card list") << PageId::Cards << "cards";
    QTest::newRow("from the introduction") << PageId::Introduction << "InfootorivalMemo";
    QTest::newRow("from the results") << PageId::Search << "resultsList";
    // Already in the field, with nothing selected: the whole text is selected all the same.
    QTest::newRow("from the field itself") << PageId::Search << "searchEdit";
}

void SearchPageTest::ctrlFBringsTheFieldWithItsTextSelected()
{
    QFETCH(PageId, page);
    QFETCH(QString, focus);
    SearchWindow window;
    window.type(QStringLiteral("дорога"));
    window.form.ShowPage(page);
    QWidget *focused = window.form.findChild<QWidget *>(focus);
    focused->setFocus(Qt::MouseFocusReason);
    window.ui.searchEdit->deselect();

    UserInput::press(Qt::CTRL | Qt::Key_F, &window.form);
    QCOMPARE(window.ui.ActivePage(), PageId::Search);
    QCOMPARE(QApplication::focusWidget(), window.ui.searchEdit);
    QCOMPARE(window.ui.searchEdit->selectedText(), QStringLiteral("дорога"));
    // The next word typed replaces the query.
    UserInput::type(window.ui.searchEdit, QStringLiteral("дом"));
    QCOMPARE(window.ui.searchEdit->Text(), QStringLiteral("дом"));
    QVERIFY(rowOf(window.ui.resultsList, QStringLiteral("Дом")) >= 0);
    QCOMPARE(window.errors.texts(), QStringList{});
}

void SearchPageTest::typingListsTheResultsInGroups()
{
    SearchWindow window;
    const Controls &ui = window.ui;
    QCOMPARE(ui.resultsList->Count(), 0);
    QCOMPARE(ui.foundLabel->Caption(), QString());
    window.type(QStringLiteral("дорога"));

    // Each group under its heading with its count, in the page's order; the count above is
    // their sum.
    const QStringList groups{QStringLiteral("Карты"), QStringLiteral("Пары"),
                             QStringLiteral("Триады"), QStringLiteral("Знакомство")};
    const QRegularExpression heading(QStringLiteral("^(\\S+) — (\\d+)$"));
    QStringList seen;
    int total = 0;
    int groupStart = -1;
    const auto closeGroup = [&](int end) {
        if (groupStart >= 0) {
            const int count = heading.match(ui.resultsList->Title(groupStart)).captured(2).toInt();
            QCOMPARE(end - groupStart - 1, count);
            total += count;
        }
    };
    QVERIFY(ui.resultsList->IsHeading(0));
    for (int row = 0; row < ui.resultsList->Count(); ++row) {
        if (ui.resultsList->IsHeading(row)) {
            closeGroup(row);
            const QRegularExpressionMatch match = heading.match(ui.resultsList->Title(row));
            QVERIFY2(match.hasMatch(), qPrintable(ui.resultsList->Title(row)));
            seen << match.captured(1);
            groupStart = row;
        }
    }
    closeGroup(ui.resultsList->Count());
    QCOMPARE(seen, groups);
    QCOMPARE(ui.foundLabel->Caption(), QStringLiteral("Найдено: %1").arg(total));

    // Where each lives, its passage below with the word marked.
    // The road may be a form of the word in the combination's meaning.
    const int roadRow = triadOnTheRoad();
    QVERIFY(roadRow >= 0);
    const QString road = TriadTable::row(roadRow)->name;
    for (const QString &place : {QStringLiteral("Дом"), road, kIntroduction}) {
        const int row = rowOf(ui.resultsList, place);
        QVERIFY2(row >= 0, qPrintable(place));
        const QString passage = ui.resultsList->ItemText(row);
        const QList<TListBox::Mark> marks = ui.resultsList->Marks(row);
        QVERIFY2(!marks.isEmpty(), qPrintable(place));
        QVERIFY2(passage.mid(marks.first().start, marks.first().length)
                     .toLower()
                     .startsWith(QStringLiteral("дорог")),
                 qPrintable(passage));
        QCOMPARE(ui.resultsList->model()->index(row, 0).data(Qt::AccessibleTextRole).toString(),
                 place + QStringLiteral(": ") + passage);
    }
    // A passage reads as one run of text, a heading closed by a full stop.
    const QString home = ui.resultsList->ItemText(rowOf(ui.resultsList, QStringLiteral("Дом")));
    QVERIFY2(home.contains(QStringLiteral("Дом. Дорога домой всегда короче.")), qPrintable(home));
    QVERIFY(!home.contains(u'\n'));
    // The first result is current, ready for Enter.
    QCOMPARE(ui.resultsList->ItemIndex(), 1);
    QCOMPARE(ui.unreadLabel->Caption(), QString());
    QCOMPARE(window.errors.texts(), QStringList{});
}

void SearchPageTest::nothingFoundAndABlankField()
{
    SearchWindow window;
    const Controls &ui = window.ui;
    window.type(QStringLiteral("самовар"));
    QCOMPARE(ui.foundLabel->Caption(), QStringLiteral("Ничего не найдено"));
    QCOMPARE(ui.resultsList->Count(), 0);
    QCOMPARE(ui.resultsList->ItemIndex(), -1);
    // Enter with nothing found stays on the page.
    UserInput::press(QKeyCombination(Qt::Key_Return));
    QCOMPARE(ui.ActivePage(), PageId::Search);

    // Back to «дом»: the list follows each key, and a blank field finds nothing and says
    // nothing.
    for (int i = 0; i < 7; ++i) {
        UserInput::press(QKeyCombination(Qt::Key_Backspace));
    }
    UserInput::type(ui.searchEdit, QStringLiteral("дом"));
    QVERIFY(ui.foundLabel->Caption().startsWith(QStringLiteral("Найдено: ")));
    QVERIFY(rowOf(ui.resultsList, QStringLiteral("Дом")) >= 0);
    UserInput::type(ui.searchEdit, QStringLiteral("   "));
    QVERIFY(rowOf(ui.resultsList, QStringLiteral("Дом")) >= 0);
    for (int i = 0; i < 6; ++i) {
        UserInput::press(QKeyCombination(Qt::Key_Backspace));
    }
    QCOMPARE(ui.searchEdit->Text(), QString());
    QCOMPARE(ui.foundLabel->Caption(), QString());
    QCOMPARE(ui.resultsList->Count(), 0);
    QCOMPARE(window.errors.texts(), QStringList{});
}

void SearchPageTest::arrowKeysPassOverTheHeadings()
{
    SearchWindow window;
    const Controls &ui = window.ui;
    window.type(QStringLiteral("дорога"));
    TListBox *list = ui.resultsList;
    // Down from the field goes to the list, the first result still current.
    UserInput::press(QKeyCombination(Qt::Key_Down));
    QCOMPARE(QApplication::focusWidget(), list);
    QCOMPARE(list->ItemIndex(), 1);
    // Up from the first result stays there; Home comes back to it.
    UserInput::press(QKeyCombination(Qt::Key_Up));
    QCOMPARE(list->ItemIndex(), 1);

    QStringList reached{list->Title(list->ItemIndex())};
    for (int row = list->ItemIndex(); row < list->Count() - 1;) {
        UserInput::press(QKeyCombination(Qt::Key_Down));
        QVERIFY(list->ItemIndex() > row);
        row = list->ItemIndex();
        reached << list->Title(row);
    }
    QStringList results;
    for (int row = 0; row < list->Count(); ++row) {
        if (!list->IsHeading(row)) {
            results << list->Title(row);
        }
    }
    QCOMPARE(reached, results);
    UserInput::press(QKeyCombination(Qt::Key_Home));
    QCOMPARE(list->ItemIndex(), 1);
    UserInput::press(QKeyCombination(Qt::Key_End));
    QCOMPARE(list->Title(list->ItemIndex()), kIntroduction);
    // Nor does a click on a heading pick it.
    const int heading = list->Count() - 2;
    QVERIFY(list->IsHeading(heading));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->ItemRect(heading).center());
    QCOMPARE(list->Title(list->ItemIndex()), kIntroduction);
}

void SearchPageTest::marksStandOutInTheHighlightColour()
{
    SearchWindow window;
    window.type(QStringLiteral("дорога"));
    TListBox *list = window.ui.resultsList;
    const QColor mark = list->palette().color(QPalette::Active, QPalette::Highlight);
    const QColor base = list->palette().color(QPalette::Active, QPalette::Base);
    QVERIFY2(Contrast::ratio(mark.rgb(), base.rgb()) >= 4.5,
             qPrintable(QString::number(Contrast::ratio(mark.rgb(), base.rgb()))));

    // The mark's colour in the entry of Дом, which is not the current one, and in no entry
    // without a mark.
    const auto inks = [&](int row) {
        list->scrollTo(list->model()->index(row, 0));
        const QRect rect = list->ItemRect(row);
        const QImage image = list->viewport()->grab(rect).toImage();
        bool found = false;
        for (int y = 0; y < image.height() && !found; ++y) {
            for (int x = 0; x < image.width() && !found; ++x) {
                found = QColor(image.pixel(x, y)) == mark;
            }
        }
        return found;
    };
    const int home = rowOf(list, QStringLiteral("Дом"));
    list->SetItemIndex(rowOf(list, kIntroduction));
    QVERIFY(inks(home));
    QVERIFY(!inks(0));
}

void SearchPageTest::resultOpensWhereItLives_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("place");
    QTest::addColumn<Open>("open");
    QTest::addColumn<PageId>("page");
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");

    const QString road = QStringLiteral("дорога");
    QTest::newRow("card, Enter in the field")
        << road << "Дом" << Open::EnterInTheField << PageId::Cards << 4 << 0;
    QTest::newRow("pair, Enter in the list")
        << "вседозволенностью"
        << "Дом + Собака" << Open::EnterInTheList << PageId::Pairs << 4 << 18;
    QTest::newRow("pair beside the querent, double click")
        << "«верный друг на вашей стороне»"
        << "Собака + Мужчина или Женщина" << Open::DoubleClick << PageId::Pairs << 18 << 28;
    QTest::newRow("a card paired with itself")
        << "одинаковых"
        << "Карта + та же карта" << Open::EnterInTheList << PageId::Pairs << 1 << 1;
    QTest::newRow("the querent as a first card")
        << "используеться"
        << "Мужчина или Женщина + любая карта" << Open::DoubleClick << PageId::Pairs << 28 << 0;
    const int roadRow = triadOnTheRoad();
    QVERIFY(roadRow >= 0);
    const QString roadTriad = TriadTable::row(roadRow)->name;
    QTest::newRow("triad, Enter in the list")
        << road << roadTriad << Open::EnterInTheList << PageId::Triads << roadRow << 0;
    QTest::newRow("triad, double click")
        << road << roadTriad << Open::DoubleClick << PageId::Triads << roadRow << 0;
    QTest::newRow("introduction, Enter in the list")
        << road << kIntroduction << Open::EnterInTheList << PageId::Introduction << 0 << 0;
    QTest::newRow("introduction, double click")
        << road << kIntroduction << Open::DoubleClick << PageId::Introduction << 0 << 0;
}

void SearchPageTest::resultOpensWhereItLives()
{
    QFETCH(QString, query);
    QFETCH(QString, place);
    QFETCH(Open, open);
    QFETCH(PageId, page);
    QFETCH(int, first);
    QFETCH(int, second);
    SearchWindow window;
    const Controls &ui = window.ui;
    window.type(query);
    TListBox *list = ui.resultsList;
    const int row = rowOf(list, place);
    QVERIFY2(row >= 0, qPrintable(titles(list).join(u'|')));

    switch (open) {
    case Open::EnterInTheField:
        QCOMPARE(row, list->ItemIndex());
        UserInput::press(QKeyCombination(Qt::Key_Return));
        break;
    case Open::EnterInTheList:
        UserInput::press(QKeyCombination(Qt::Key_Down));
        while (list->ItemIndex() < row) {
            const int before = list->ItemIndex();
            UserInput::press(QKeyCombination(Qt::Key_Down));
            QVERIFY(list->ItemIndex() > before);
        }
        QCOMPARE(list->ItemIndex(), row);
        UserInput::press(QKeyCombination(Qt::Key_Return));
        break;
    case Open::DoubleClick: {
        list->scrollTo(list->model()->index(row, 0));
        const QPoint at = list->ItemRect(row).center();
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
        break;
    }
    }

    QCOMPARE(ui.ActivePage(), page);
    switch (page) {
    case PageId::Cards:
        QCOMPARE(ui.TabSheet2->ShownCard(), first);
        QCOMPARE(ui.cardname->Caption(), place);
        QCOMPARE(ui.cards->ItemIndex(), first);
        break;
    case PageId::Pairs: {
        // Both lists as if picked, and the meaning the page shows for them.
        QCOMPARE(ui.Sel1->ItemIndex() + 1, first);
        QCOMPARE(DataFolder::cardIn(ui.sel1Image->Picture()), first);
        const PairMeanings::Answer answer = PairMeanings::lookup(first, second ? second : 1);
        QCOMPARE(ui.StaticText1->Text(), answer.text);
        if (answer.outcome == PairMeanings::Outcome::Refused) {
            QVERIFY(!ui.Sel2->isEnabled());
            QCOMPARE(ui.Sel2->ItemIndex(), -1);
        } else {
            QCOMPARE(ui.Sel2->ItemIndex() + 1, second);
            QCOMPARE(DataFolder::cardIn(ui.sel2Image->Picture()), second);
        }
        break;
    }
    case PageId::Triads:
        QCOMPARE(ui.TabSheet4->ShownRow(), first);
        QCOMPARE(ui.triadasComboBox->Text(), place);
        QCOMPARE(ui.StaticText2->Text(), TriadTable::row(first)->meaning);
        break;
    case PageId::Introduction: {
        // The hit selected in the memo, in view, with the keyboard there so that it shows.
        TMemo *memo = ui.InfootorivalMemo;
        const QTextCursor cursor = memo->textCursor();
        QCOMPARE(cursor.selectedText(), QStringLiteral("Дорога"));
        QCOMPARE(cursor.selectionStart(),
                 memo->toPlainText().indexOf(QStringLiteral("Дорога к картам")));
        QCOMPARE(QApplication::focusWidget(), memo);
        QVERIFY(memo->verticalScrollBar()->value() > 0);
        QVERIFY(memo->viewport()->rect().contains(memo->cursorRect(cursor)));
        break;
    }
    default:
        QFAIL("no result opens on that page");
    }
    QCOMPARE(window.errors.texts(), QStringList{});
}

void SearchPageTest::openedResultShowsTheWordsMarked_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("place");
    QTest::addColumn<PageId>("page");
    QTest::addColumn<QStringList>("marked"); // every hit, in the form the text has it

    QTest::newRow("card, far down its description")
        << QStringLiteral("дорога") << QStringLiteral("Дом") << PageId::Cards
        << QStringList{QStringLiteral("Дорога"), QStringLiteral("дороги")};
    QTest::newRow("pair") << QStringLiteral("вседозволенностью") << QStringLiteral("Дом + Собака")
                          << PageId::Pairs << QStringList{QStringLiteral("вседозволенностью")};
    // Found by its cards' names: its meaning holds neither.
    QTest::newRow("pair by its cards")
        << QStringLiteral("письмо дом") << QStringLiteral("Письмо + Дом") << PageId::Pairs
        << QStringList{};
}

void SearchPageTest::openedResultShowsTheWordsMarked()
{
    QFETCH(QString, query);
    QFETCH(QString, place);
    QFETCH(PageId, page);
    QFETCH(QStringList, marked);
    SearchWindow window;
    const Controls &ui = window.ui;
    // A description the memo must scroll to show the words of.
    QString description = QStringLiteral("Общее значение\r\n");
    for (int line = 1; line <= 80; ++line) {
        description += QStringLiteral("Строка %1 о доме и его жителях.\r\n").arg(line);
    }
    description += QStringLiteral("Дорога домой всегда короче, чем дороги из дома.\r\n");
    window.folder.writeText(QStringLiteral("cards/des/4.txt"), description);
    // Read afresh as the page comes to the front again.
    window.form.ShowPage(PageId::Cards);
    window.form.ShowPage(PageId::Search);
    window.type(query);
    TListBox *list = ui.resultsList;
    const int row = rowOf(list, place);
    QVERIFY2(row >= 0, qPrintable(titles(list).join(u'|')));
    list->scrollTo(list->model()->index(row, 0));
    const QPoint at = list->ItemRect(row).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, at);
    QCOMPARE(ui.ActivePage(), page);
    const QColor highlight = window.form.palette().color(QPalette::Active, QPalette::Highlight);
    // Whether the part of a control's picture holds the colour of a selection.
    const auto highlighted = [&](QWidget *widget, const QRect &part) {
        const QImage picture = widget->grab(part).toImage();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (picture.pixelColor(x, y) == highlight) {
                    return true;
                }
            }
        }
        return false;
    };

    if (page == PageId::Cards) {
        TMemo *memo = ui.Memo1;
        QCOMPARE(ui.TabSheet2->ShownCard(), 4);
        QStringList shown;
        for (const QTextEdit::ExtraSelection &mark : memo->extraSelections()) {
            shown << mark.cursor.selectedText();
        }
        QCOMPARE(shown, marked);
        // The first selected in view, with the keyboard there, as the introduction shows one;
        // the second stands out as well.
        const QTextCursor cursor = memo->textCursor();
        QCOMPARE(cursor.selectedText(), marked.first());
        QCOMPARE(QApplication::focusWidget(), memo);
        QVERIFY(memo->verticalScrollBar()->value() > 0);
        QVERIFY(memo->viewport()->rect().contains(memo->cursorRect(cursor)));
        const QTextCursor second = memo->extraSelections().last().cursor;
        QTextCursor inSecond(memo->document());
        inSecond.setPosition(second.selectionStart() + 1);
        QVERIFY(highlighted(memo->viewport(), memo->cursorRect(inSecond).adjusted(1, 0, 2, 0)));

        // Another card picked shows its description plain.
        UserInput::pickInOpenList(ui.cards, 5);
        QCOMPARE(ui.TabSheet2->ShownCard(), 5);
        QCOMPARE(memo->extraSelections().size(), 0);
    } else {
        TStaticText *meaning = ui.StaticText1;
        QStringList shown;
        for (const TStaticText::Mark &mark : meaning->Marks()) {
            shown << meaning->Text().mid(mark.start, mark.length);
        }
        QCOMPARE(shown, marked);
        QCOMPARE(highlighted(meaning, meaning->rect()), !marked.isEmpty());
        // The text is the meaning's own, to copy and to hear.
        QCOMPARE(meaning->Text(),
                 PairMeanings::lookup(ui.Sel1->ItemIndex() + 1, ui.Sel2->ItemIndex() + 1).text);
        QCOMPARE(ui.TabSheet3->CurrentReading().contains(u'<'), false);

        // Another second card picked shows its meaning plain.
        UserInput::pickInOpenList(ui.Sel2, 1);
        QCOMPARE(meaning->Marks().size(), 0);
        QVERIFY(!highlighted(meaning, meaning->rect()));
    }
    QCOMPARE(window.errors.texts(), QStringList{});
}

void SearchPageTest::goingBackKeepsTheQueryAndTheList()
{
    SearchWindow window;
    const Controls &ui = window.ui;
    window.type(QStringLiteral("дорога"));
    const QStringList before = titles(ui.resultsList);
    const QString found = ui.foundLabel->Caption();
    // The third result opened.
    for (int i = 0; i < 3; ++i) {
        UserInput::press(QKeyCombination(Qt::Key_Down));
    }
    const int third = ui.resultsList->ItemIndex();
    const QString opened = ui.resultsList->Title(third);
    UserInput::press(QKeyCombination(Qt::Key_Return));
    QCOMPARE(ui.ActivePage(), PageId::Pairs);

    UserInput::clickTab(ui.PageControl1, ui.PageIndex(PageId::Search));
    QCOMPARE(ui.ActivePage(), PageId::Search);
    QCOMPARE(ui.searchEdit->Text(), QStringLiteral("дорога"));
    QCOMPARE(titles(ui.resultsList), before);
    QCOMPARE(ui.foundLabel->Caption(), found);
    // The reader goes on from the result opened.
    QCOMPARE(ui.resultsList->ItemIndex(), third);
    QCOMPARE(ui.resultsList->Title(third), opened);

    // So does Ctrl+F from another page, which leaves the keyboard in the field.
    UserInput::press(Qt::ALT | Qt::Key_1);
    UserInput::press(Qt::CTRL | Qt::Key_F);
    QCOMPARE(ui.resultsList->ItemIndex(), third);
    QCOMPARE(window.errors.texts(), QStringList{});
}

void SearchPageTest::unreadFilesAreNamedOnceWithoutAnErrorBox()
{
    SearchWindow window;
    const Controls &ui = window.ui;
    UserInput::press(Qt::ALT | Qt::Key_1);
    window.folder.remove(QStringLiteral("cards/des/5.txt"));
    window.folder.remove(QStringLiteral("cards/des/4.txt"));
    window.folder.remove(QStringLiteral("cards/info.txt"));

    const QString unread = QStringLiteral("Не удалось прочитать: des/4.txt, des/5.txt, info.txt");
    for (int opening = 0; opening < 2; ++opening) {
        UserInput::press(Qt::CTRL | Qt::Key_F);
        QCOMPARE(ui.unreadLabel->Caption(), unread);
        QVERIFY(ui.unreadLabel->isVisible());
        UserInput::type(ui.searchEdit, QStringLiteral("дом"));
        // The card is still found by its name.
        QVERIFY(rowOf(ui.resultsList, QStringLiteral("Дом")) >= 0);
        QCOMPARE(rowOf(ui.resultsList, kIntroduction), -1);
        UserInput::press(Qt::ALT | Qt::Key_1);
    }
    QCOMPARE(window.errors.texts(), QStringList{});

    // Once the files are back, nothing is named.
    window.folder.writeText(QStringLiteral("cards/des/4.txt"), DataFolder::descriptionText(4));
    window.folder.writeText(QStringLiteral("cards/des/5.txt"), DataFolder::descriptionText(5));
    window.folder.writeText(QStringLiteral("cards/info.txt"), introductionText());
    UserInput::press(Qt::CTRL | Qt::Key_F);
    QCOMPARE(ui.unreadLabel->Caption(), QString());
    QVERIFY(!ui.unreadLabel->isVisible());
}

void SearchPageTest::editedDescriptionIsFoundAsItNowReads()
{
    SearchWindow window;
    const Controls &ui = window.ui;
    window.type(QStringLiteral("самовар"));
    QCOMPARE(ui.foundLabel->Caption(), QStringLiteral("Ничего не найдено"));

    UserInput::press(Qt::ALT | Qt::Key_2);
    window.folder.writeText(QStringLiteral("cards/des/7.txt"),
                            QStringLiteral("Карта 7: Змея\r\n\r\nЗмея свернулась у самовара.\r\n"));
    window.folder.writeText(QStringLiteral("cards/des/4.txt"), DataFolder::descriptionText(4));
    UserInput::clickTab(ui.PageControl1, ui.PageIndex(PageId::Search));
    QCOMPARE(titles(ui.resultsList), (QStringList{QStringLiteral("Карты — 1"), "Змея"}));
    QCOMPARE(ui.foundLabel->Caption(), QStringLiteral("Найдено: 1"));
    QCOMPARE(ui.resultsList->ItemIndex(), 1);

    // And a word taken out of a description is no longer found there.
    ui.searchEdit->selectAll();
    UserInput::type(ui.searchEdit, QStringLiteral("дорога"));
    QCOMPARE(rowOf(ui.resultsList, QStringLiteral("Дом")), -1);
    QCOMPARE(window.errors.texts(), QStringList{});
}

void SearchPageTest::pastedPageIsSearchedByItsFirstWords_data()
{
    QTest::addColumn<QString>("kept");   // the words the search takes of the paste
    QTest::addColumn<QString>("pasted"); // the paste: those words and more
    QTest::addColumn<QString>("note");   // what the count line adds
    QTest::addColumn<bool>("finds");     // whether the words kept find anything

    const int most = SearchQuery::kMaxWords;
    // Words of no text: were any of them searched, nothing would be found.
    QStringList madeUp;
    for (int n = 0; n < 3000; ++n) {
        QString word;
        for (int rest = n, letter = 0; letter < 4; ++letter, rest /= 32) {
            word += QChar(char16_t(u'а' + rest % 32));
        }
        madeUp << word + QStringLiteral("ъ");
    }
    const QString road =
        QStringLiteral("Дорога домой") + QStringLiteral(" всегда").repeated(most - 2);
    QTest::newRow("thousands of distinct words")
        << road << road + u' ' + madeUp.join(u' ') << QStringLiteral("искались первые 50 слов")
        << true;
    QTest::newRow("thousands of «и»")
        << QStringLiteral("и ").repeated(most).chopped(1) << QStringLiteral("и ").repeated(8000)
        << QStringLiteral("искались первые 50 слов") << true;
    // Eighteen letters and a space: the bound of characters takes 21 such words.
    const QString long18 = QStringLiteral("дорогадорогадорога ");
    QTest::newRow("long words") << long18.repeated(21).chopped(1) << long18.repeated(100)
                                << QStringLiteral("искались первые 21 слово") << false;
    QTest::newRow("a word, then a page of spaces")
        << QStringLiteral("дорога")
        << QStringLiteral("дорога") + QString(500, u' ') + madeUp.join(u' ')
        << QStringLiteral("искалось только первое слово") << true;
}

void SearchPageTest::pastedPageIsSearchedByItsFirstWords()
{
    QFETCH(QString, kept);
    QFETCH(QString, pasted);
    QFETCH(QString, note);
    QFETCH(bool, finds);
    SearchWindow window;
    const Controls &ui = window.ui;
    // What the words kept find, typed.
    window.type(kept);
    const QString found = ui.foundLabel->Caption();
    QCOMPARE(found.startsWith(QStringLiteral("Найдено: ")), finds);
    const QStringList listed = titles(ui.resultsList);
    QStringList passages;
    for (int row = 0; row < ui.resultsList->Count(); ++row) {
        passages << ui.resultsList->ItemText(row);
    }

    // The paste over the whole text: the field keeps its first thousand characters (more than
    // twice what the search takes; a longer line only costs the field more at every key), the
    // list shows what the words kept find, and the count line says which words were searched.
    QGuiApplication::clipboard()->setText(pasted);
    UserInput::press(Qt::CTRL | Qt::Key_A);
    UserInput::press(Qt::CTRL | Qt::Key_V);
    QCOMPARE(ui.searchEdit->Text(), pasted.left(1000));
    QCOMPARE(ui.foundLabel->Caption(), found + QStringLiteral(" (%1)").arg(note));
    QCOMPARE(titles(ui.resultsList), listed);
    for (int row = 0; row < ui.resultsList->Count(); ++row) {
        QCOMPARE(ui.resultsList->ItemText(row), passages.at(row));
    }
    // Backspace at its end searches it again, as it searches any text.
    UserInput::press(QKeyCombination(Qt::Key_Backspace));
    QCOMPARE(ui.searchEdit->Text(), pasted.left(999));
    QCOMPARE(ui.foundLabel->Caption(), found + QStringLiteral(" (%1)").arg(note));
    QCOMPARE(titles(ui.resultsList), listed);
    QCOMPARE(window.errors.texts(), QStringList{});
}

QTEST_MAIN(SearchPageTest)
#include "tst_searchpage.moc"
