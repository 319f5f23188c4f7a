// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The Introduction and About pages: what they show comes with the window, whatever the data
// folder holds.
#include "support/Controls.h"
#include "support/DataFolder.h"
#include "support/ErrorRecorder.h"
#include "support/FormFixture.h"

#include "app/MainForm.h"
#include "toolkit/TImage.h"
#include "toolkit/TLabel.h"
#include "toolkit/TMemo.h"
#include "toolkit/TPageControl.h"
#include "toolkit/TPanel.h"
#include "toolkit/TStaticText.h"

#include <QRegularExpression>
#include <QTextLayout>
#include <QtTest>

#include <memory>

// Checks the built-in pages in two ways: through a real window over a temporary data folder, and
// through the note's text asked for directly with chosen author details. The window tests create
// the folder first, then the error recorder, then the form, because reading the texts during
// construction can already report an error. Wrapping is checked by laying the text out again with
// the box's own font and width, so a changed font, box size or wording can fail a test. The
// metatype declaration lets author details travel as a test data column, and it has to stand
// outside any namespace.
Q_DECLARE_METATYPE(AboutPage::AuthorDetails)

namespace {

// The tests find their way in the note by this sentence, so new wording on the page has to be
// repeated here.
const QString kThanks = QStringLiteral("Благодарю за интерес проявленный к этой программе");

struct Laid {
    QStringList lines;
    qreal height = 0;
};

// The text laid out as the box lays it out: wrapped at words within its contents.
Laid layOut(const QString &text, const TStaticText *box)
{
    // The box's own font is needed here: another one would wrap at other words and add up to
    // another height.
    QTextLayout layout(text, box->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    Laid laid;
    layout.beginLayout();
    // A line takes in text only once its width is set, and the next createLine() goes on from
    // where that one ended. An invalid line means the text is used up, so an empty result is
    // possible only when no line could be made.
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box->contentsRect().width());
        laid.height += line.height();
        // Cut from the source text by position, so spaces at a wrap can stay in the line; callers
        // trim where that matters.
        laid.lines << text.mid(line.textStart(), line.textLength());
    }
    layout.endLayout();
    return laid;
}

// The values go in by position: first name, nickname, surname, payment service, wallet number.
// Tests change single fields of the returned copy to get their variants.
AboutPage::AuthorDetails someAuthor()
{
    return {QStringLiteral("Пётр"), QStringLiteral("Странник"), QStringLiteral("Иванов"),
            QStringLiteral("ЮMoney"), QStringLiteral("4100 1234 5678 9012")};
}

} // namespace

class BuiltInPagesTest : public QObject {
    Q_OBJECT

private slots:
    void introductionPage();
    void aboutPageWithoutDataFolder();
    void aboutNoteLinesOfTheirOwn_data();
    void aboutNoteLinesOfTheirOwn();
    void developersNoteWithoutTheAuthorsDetails();
    void authorsNoteWithTheirDetails_data();
    void authorsNoteWithTheirDetails();
    void licenceLineUnderTheNote();
};

void BuiltInPagesTest::introductionPage()
{
    DataFolder folder;
    folder.fillComplete();
    // Has to exist before the form, or errors reported while the form is being built would be
    // missed.
    ErrorRecorder errors;
    // The lambda holds the folder by reference, so the folder is declared before the form and
    // outlives it.
    TMainForm form([&] { return folder.path(); });
    const Controls ui(form);
    QCOMPARE(errors.texts(), QStringList{});
    // The portrait is decoded as the page is first shown.
    form.Show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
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
    // Nothing here asks for this page: the form goes to it by itself when the introduction cannot
    // be read.
    QCOMPARE(ui.ActivePage(), PageId::About);
    QVERIFY(ui.Image2->isVisible());
    QCOMPARE(ui.Image2->Picture().size(), QSize(250, 374));
    // The picture is stretched to fill the box and does not keep its proportions: 297/250 is about
    // 1.19 across, 468/374 about 1.25 down.
    QCOMPARE(ui.Image2->PictureRect(), QRect(0, 0, 297, 468));
    QCOMPARE(ui.Panel1->geometry(), QRect(304, 0, 478, 468));
    QCOMPARE(ui.StaticText3->mapTo(ui.Panel1, QPoint()), QPoint(10, 10));
    QCOMPARE(ui.StaticText3->size(), QSize(462, 281));
    QVERIFY(ui.StaticText3->Text().contains(kThanks));
    // A picture fault would have shown too: the one error is the introduction's.
    QCOMPARE(errors.texts().size(), 1);
}

void BuiltInPagesTest::aboutNoteLinesOfTheirOwn_data()
{
    QTest::addColumn<bool>("built");
    QTest::addColumn<AboutPage::AuthorDetails>("details");
    // This row takes the note from the window, so its details stay empty and unused; the other
    // rows ask for the note of their own details.
    QTest::newRow("as built") << true << AboutPage::AuthorDetails{};
    QTest::newRow("an author's") << false << someAuthor();
    // Longer names and service make the body wrap into more lines, which tests the fixed height of
    // the box.
    AboutPage::AuthorDetails longest = someAuthor();
    longest.firstName = QStringLiteral("Константин");
    longest.nickname = QStringLiteral("Звездочёт");
    longest.surname = QStringLiteral("Преображенский");
    longest.paymentService = QStringLiteral("«Кошелёк Почты России»");
    QTest::newRow("long names") << false << longest;
}

// The body ends in a full stop; the thanks and the signature each start a line of their own;
// the whole note fits in its box.
void BuiltInPagesTest::aboutNoteLinesOfTheirOwn()
{
    QFETCH(bool, built);
    QFETCH(AboutPage::AuthorDetails, details);
    DataFolder folder;
    folder.fillComplete();
    ErrorRecorder errors;
    TMainForm form([&] { return folder.path(); });
    const Controls ui(form);
    const QString note = built ? ui.StaticText3->Text() : AboutPage::Note(details);

    // The note has runs of spaces before the thanks and the signature, not line breaks, so the
    // wrapping has to put them on new lines. If the text is not found, indexOf gives -1 and the
    // sum is 161, which the check below rejects.
    const qsizetype thanksAt = note.indexOf(QString(162, u' ') + kThanks) + 162;
    // The same guard: the thanks are 49 characters long, so a missing signature gives -1 + 49 + 42
    // = 90, less than any accepted thanksAt.
    const qsizetype signatureAt =
        note.indexOf(kThanks + QString(42, u' ') + QStringLiteral("С уважением, ")) +
        kThanks.size() + 42;
    QVERIFY(thanksAt > 162 && signatureAt > thanksAt);
    // Also proves the run is exactly 162 spaces: with one more, the body cut off here would end in
    // a space.
    QVERIFY(note.left(thanksAt - 162).endsWith(u'.'));

    const Laid laid = layOut(note, ui.StaticText3);
    // One line at least for the body, one for the thanks and one for the signature; this also
    // keeps the index below in range.
    QVERIFY2(laid.lines.size() >= 3, qPrintable(laid.lines.join(u'|')));
    // Trimmed because the 42 spaces before the signature can hang on the end of this line.
    QCOMPARE(laid.lines.at(laid.lines.size() - 2).trimmed(), kThanks);
    QVERIFY(laid.lines.last().startsWith(QStringLiteral("С уважением, ")));
    QVERIFY2(laid.height <= ui.StaticText3->height(), qPrintable(QString::number(laid.height)));
}

void BuiltInPagesTest::developersNoteWithoutTheAuthorsDetails()
{
    const AboutPage::AuthorDetails built = AboutPage::BuiltDetails();
    // The expectations below hold only for a program built without these details, so any other
    // build skips the test.
    if (!built.firstName.isEmpty() || !built.walletNumber.isEmpty()) {
        QSKIP("built with an author's details");
    }
    DataFolder folder;
    folder.fillComplete();
    ErrorRecorder errors;
    TMainForm form([&] { return folder.path(); });
    const Controls ui(form);
    const QString note = ui.StaticText3->Text();
    // Neither placeholders nor an empty slot where a name or a wallet would go.
    for (const char *word :
         {"Имя", "Псевдоним", "Фамилия", "НОМЕР", "не указан", "кошел", "«»", " ,", " .", "  ."}) {
        // simplified() turns each run of spaces into one, so the long runs in the note do not hide
        // a gap left before a comma or a full stop.
        QVERIFY2(!note.simplified().contains(QString::fromUtf8(word)), word);
    }
    QVERIFY(note.contains(kThanks));
    QVERIFY(note.section(kThanks, 1).trimmed().startsWith(QStringLiteral("С уважением, ")));
    // A note with some of the details is the same: it never names half an author.
    AboutPage::AuthorDetails half = someAuthor();
    // Only the wallet number is missing, yet the names must vanish too.
    half.walletNumber.clear();
    QCOMPARE(AboutPage::Note(half), note);
    QCOMPARE(AboutPage::Note({}), note);
}

void BuiltInPagesTest::authorsNoteWithTheirDetails_data()
{
    QTest::addColumn<AboutPage::AuthorDetails>("details");
    QTest::addColumn<QString>("author");
    // Qt Test turns a plain literal into a QString from UTF-8, which matches the column's type.
    QTest::newRow("with a nickname") << someAuthor() << "Пётр «Странник» Иванов";
    AboutPage::AuthorDetails plain = someAuthor();
    plain.nickname.clear();
    QTest::newRow("without one") << plain << "Пётр Иванов";
}

void BuiltInPagesTest::authorsNoteWithTheirDetails()
{
    QFETCH(AboutPage::AuthorDetails, details);
    QFETCH(QString, author);
    // Compared whole, so the author must read the same in the opening and in the signature.
    // Without a nickname the quotes and the extra space go as well: "Пётр Иванов".
    QCOMPARE(AboutPage::Note(details),
             QStringLiteral("Меня зовут ") + author +
                 QStringLiteral(", я программист и написал эту программу для себя, как помощника "
                                "в изучении карт колоды Ториваль. Думаю, что она поможет в этом и "
                                "другим. Платной я её делать не стал: не считаю, что она "
                                "настолько хороша, чтобы просить за неё деньги. Если вы захотите "
                                "поддержать её дальнейшее развитие, можете перевести любую сумму "
                                "на электронный кошелёк ЮMoney 4100 1234 5678 9012.") +
                 QString(162, u' ') + kThanks + QString(42, u' ') +
                 QStringLiteral("С уважением, ") + author);
}

void BuiltInPagesTest::licenceLineUnderTheNote()
{
    const FormFixture fixture(PageId::About);
    const Controls &ui = fixture.ui;

    const QString text = ui.licenceLine->Text();
    // Anchored at the start: three numbers with dots, a full stop and a space, as in "Версия
    // 1.2.3. ".
    QVERIFY2(
        QRegularExpression(QStringLiteral("^Версия \\d+\\.\\d+\\.\\d+\\. ")).match(text).hasMatch(),
        qPrintable(text));
    for (const char *part : {"MIT", "тексты и рисунки", "CC BY 4.0", "game-icons", "Lorc",
                             "Delapouite", "game-icons.net", "CC BY 3.0"}) {
        QVERIFY2(text.contains(QString::fromUtf8(part)), part);
    }
    QCOMPARE(ui.licenceLine->accessibleName(), QStringLiteral("Версия и лицензии"));

    // Shown in the panel: as wide as the note, below the note's box and above the panel's
    // inner frame, and not cut off.
    QVERIFY(ui.licenceLine->isVisible());
    // Both boxes are mapped into the panel's coordinates, so they compare rightly whatever widgets
    // lie between.
    const QRect note(ui.StaticText3->mapTo(ui.Panel1, QPoint()), ui.StaticText3->size());
    const QRect box(ui.licenceLine->mapTo(ui.Panel1, QPoint()), ui.licenceLine->size());
    QCOMPARE(box.left(), note.left());
    QCOMPARE(box.width(), note.width());
    // bottom() is the last row inside a rectangle: a note at 10 and 281 high ends at 290, so this
    // line may start at 291.
    QVERIFY(box.top() > note.bottom());
    constexpr int kInnerFrame = 9;
    QVERIFY2(box.bottom() < ui.Panel1->height() - kInnerFrame,
             qPrintable(QString::number(box.bottom())));
    const Laid laid = layOut(text, ui.licenceLine);
    QVERIFY2(laid.height <= ui.licenceLine->contentsRect().height(),
             qPrintable(laid.lines.join(u'|')));
    // The site's address stays whole on its line.
    for (const QString &line : laid.lines) {
        // Wrapping may break after a hyphen, which would leave "game-" at a line's end.
        QVERIFY2(!line.trimmed().endsWith(u'-'), qPrintable(laid.lines.join(u'|')));
    }
}

// Supplies main() with the application object that widgets need. The moc output is included after
// it because the Q_OBJECT class is defined in a source file.
QTEST_MAIN(BuiltInPagesTest)
#include "tst_builtinpages.moc"
