// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The built-in pair table: its fixed cells, its equal texts, and the form of every text.
#include "meanings/PairMeanings.h"
#include "meanings/PairTable.h"

#include "support/GivenTexts.h"

#include <QMap>
#include <QSet>
#include <QStringEncoder>
#include <QtTest>

using Outcome = PairMeanings::Outcome;
using GivenTexts::Cell;

namespace {

// Checks the pair table at three levels: single cells against literal texts, the whole table for
// repeats, form and likeness, and the parser against deliberately damaged input. The first two
// read through PairMeanings::lookup, the same call the page's tests compare with. The last edits a
// copy of the built-in sources, parses it and compares the complete list of errors. Several totals
// are fixed numbers, so a change to the texts may need them worked out again.
const QString kSame = QString::fromUtf8(PairMeanings::kSameCard);

// Row 1 in full, as users know it.
const QStringList kRowOne = {
    kSame,
    QStringLiteral("нужно быстро ловить удачу"),
    QStringLiteral("срочная поездка"),
    QStringLiteral("незначительные изменения в доме, семье"),
    QStringLiteral("изменение «расстановки сил», новые возможности"),
    QStringLiteral("неприятное известие"),
    QStringLiteral("«злые языки»"),
    QStringLiteral(" сообщение о смерти"),
    QStringLiteral("получение подарка, ценная посылка"),
    QStringLiteral("поломка средств связи (телефона, факса, модема и т. п.)"),
    QStringLiteral("сплетни; бурные, но незначительные конфликты"),
    QStringLiteral(
        "получение информации, которая поубавит оптимизма и заставит крепко призадуматься"),
    QStringLiteral(" сообщение о ребенке"),
    QStringLiteral("уловка"),
    QStringLiteral("помощь издалека или по истечении некоторого времени"),
    QStringLiteral("благоприятные перспективы"),
    QStringLiteral(" благоприятные изменения"),
    QStringLiteral(" визит друга"),
    QStringLiteral(" обращение в государственное учреждение"),
    QStringLiteral("обмен информацией или получение совета"),
    QStringLiteral(" вести издалека (иногда из тюрьмы или больницы)"),
    QStringLiteral("неоднозначное известие"),
    QStringLiteral("ложное известие"),
    QStringLiteral("эмоционально значимое сообщение"),
    QStringLiteral("поспешное соглашение"),
    QStringLiteral(
        "периодические издания, газеты, журналы или быстрое получение знаний (экспресс-методы)"),
    QStringLiteral("получение важных документов издалека"),
    QStringLiteral(
        "рядом с картой спрашивающего — известие придет «из ближних краев» и очень скоро"),
    QStringLiteral(
        "рядом с картой спрашивающего — известие придет «из ближних краев» и очень скоро"),
    QStringLiteral(" откровение, получение информации из тонких миров"),
    QStringLiteral("события произойдут в течение года"),
    QStringLiteral("события произойдут в течение месяца"),
    QStringLiteral("успех и признание, «открытые двери»"),
    QStringLiteral("получение прибыли или денежного перевода"),
    QStringLiteral("сбор сведений"),
    QStringLiteral("быстрое изменение к худшему, плохие новости"),
};

// The text of (4, 18). Its 192 characters are also the upper limit in formOfEveryText().
const QString kLongest = QStringLiteral(
    "вы ставите интересы семьи выше личных, полный уход в домашние дела. Это далеко не всегда "
    "хорошо — постарайтесь не позволять садиться на шею, хорошие отношения легко испортить "
    "вседозволенностью");

// As first cards 28 and 29 give the refusal for each second card, so walks over the table must
// skip these rows or count the refusal as a text.
bool refusedRow(int r)
{
    return r == 28 || r == 29;
}

QString text(int r, int c)
{
    return PairMeanings::lookup(r, c).text;
}

// The built-in files with the line of (5, 7) replaced (removed when `replacement` is null)
// and a line added at the end of row 5's file; `line` and `added` tell their numbers.
QList<PairTable::Source> editRowFive(const QByteArray &replacement, const QByteArray &appended,
                                     int &line, int &added)
{
    // The edit works on this list alone; the table that lookup() reads is not changed by it.
    QList<PairTable::Source> sources = PairTable::builtInSources();
    for (PairTable::Source &source : sources) {
        if (source.name != QStringLiteral("pairs/05.tsv")) {
            continue;
        }
        QList<QByteArray> lines = source.bytes.split('\n');
        // A file that ends in a line feed splits into one empty piece too many. Dropping it lets
        // the added line follow the last real one and get the right number; the line feed is put
        // back after joining.
        if (lines.last().isEmpty()) {
            lines.removeLast();
        }
        // The row's file must contain a line for (5, 7), since the result is used at once. The
        // closing tab keeps the match to the number 7 itself.
        const auto at = std::find_if(lines.begin(), lines.end(),
                                     [](const QByteArray &l) { return l.startsWith("5\t7\t"); });
        // Worked out before the edit, because erasing invalidates the iterator. Lines count from
        // 1, as in the parser's messages.
        line = int(at - lines.begin()) + 1;
        // Null is not the same as empty: QByteArray() removes the line, while QByteArray("") would
        // leave a blank one.
        if (replacement.isNull()) {
            lines.erase(at);
        } else {
            *at = replacement;
        }
        // An empty `appended` still adds a blank line, which the parser has to pass over without
        // an error. The number is taken after a removal, so it fits the file as parsed.
        lines.append(appended);
        added = int(lines.size());
        source.bytes = lines.join('\n') + '\n';
    }
    return sources;
}

// The content words of a text, each cut to its stem: lower case, «ё» read as «е», the
// common short words left out, and five letters kept of each word (enough to match
// «перемены» with «перемен», «дом» with «дома»).
QSet<QString> stems(const QString &text)
{
    // Built once, on the first call. Words are looked up after «ё» has become «е», so a new entry
    // with «ё» must be listed with «е» as well.
    static const QSet<QString> common = [] {
        QSet<QString> words;
        const QString list = QStringLiteral(
            "и в во не на с со к ко по о об обо от до за из у а но или ли же бы то это как что "
            "чтобы для при без над под про через между так там тут где когда если уже ещё еще "
            "лишь только даже тоже также себя свой своя своё свое свои своих своим своей вы вас "
            "вам вами ваш ваша ваше ваши ваших вашей он она оно они его её ее их ему ей им ним ней "
            "нём нем который которая которое которые которого которой которых которым того тот "
            "та те этот эта эти этой этого этих всё все всех всем весь вся кто чем чего очень "
            "может можно нужно надо будет быть есть был была было были");
        for (const QString &word : list.split(u' ')) {
            words.insert(word);
        }
        return words;
    }();
    QSet<QString> result;
    QString word;
    // Ends the current word: words of one or two letters and common ones are dropped, the rest
    // give their first five letters, or all of them if shorter. «перемены» and «перемен» both give
    // «перем». The word is cleared in either case, ready for the next.
    const auto take = [&] {
        if (word.size() > 2 && !common.contains(word)) {
            result.insert(word.left(5));
        }
        word.clear();
    };
    for (QChar c : text.toLower()) {
        // Anything but a letter ends a word, so «экспресс-методы» counts as two words, «экспр» and
        // «метод».
        if (c.isLetter()) {
            word += c == u'ё' ? u'е' : c;
        } else {
            take();
        }
    }
    // The last word has no separator after it when the text ends in a letter; without this call it
    // would be lost.
    take();
    return result;
}

// How much of the longer reading the shorter one repeats: the share of common stems.
double sharedShare(const QString &a, const QString &b)
{
    const QSet<QString> x = stems(a);
    const QSet<QString> y = stems(b);
    // A text made up of common words has no stems and counts as unlike any other; two such texts
    // would otherwise divide zero by zero.
    if (x.isEmpty() || y.isEmpty()) {
        return 0;
    }
    // Dividing by the larger set keeps a short text from scoring 1 just because a long one
    // contains it: 2 shared stems out of 2 and 5 give 0.4. The copy is needed because intersect()
    // changes the set it is called on.
    return double(QSet<QString>(x).intersect(y).size()) / std::max(x.size(), y.size());
}

} // namespace

class PairMeaningsTest : public QObject {
    Q_OBJECT

private slots:
    // QtTest calls a function once for each row that its partner ending in _data has set up.
    void outcomes_data();
    void outcomes();
    void rowOne();
    void equalTexts();
    void sharedAndUniqueTexts();
    void formOfEveryText();
    void eachOrderReadsOnItsOwn();
    void dataFilesRead();
    void faultsNameTheirLine_data();
    void faultsNameTheirLine();
};

void PairMeaningsTest::outcomes_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("outcome");
    QTest::addColumn<QString>("text");
    // The outcomes travel as plain numbers, so a failed comparison prints both values.
    const int refused = int(Outcome::Refused), found = int(Outcome::Text),
              none = int(Outcome::Nothing);
    const QString refusal = QString::fromUtf8(PairMeanings::kRefusal);
    QTest::newRow("same card") << 1 << 1 << found << kSame;
    QTest::newRow("1, 2") << 1 << 2 << found << QStringLiteral("нужно быстро ловить удачу");
    QTest::newRow("2, 1") << 2 << 1 << found << QStringLiteral("есть шанс узнать новые факты");
    // Outer spaces belong to the text: lookup() must return it untrimmed.
    QTest::newRow("36, 6 keeps its leading space") << 36 << 6 << found << QStringLiteral(" рок");
    QTest::newRow("6, 36 keeps its trailing space")
        << 6 << 36 << found << QStringLiteral("тяжелые испытания ");
    QTest::newRow("4, 18, the longest") << 4 << 18 << found << kLongest;
    QTest::newRow("28 first") << 28 << 5 << refused << refusal;
    // The first card is judged before the second: with 28 or 29 in front the answer is the
    // refusal, even if the second number is 0 or 37.
    QTest::newRow("29 first, no second") << 29 << 0 << refused << refusal;
    QTest::newRow("28 first, second beyond the deck") << 28 << 37 << refused << refusal;
    // A number outside 1 to 36 on either side gives no outcome and an empty text, unless the first
    // card is a refused one.
    QTest::newRow("no second card") << 5 << 0 << none << QString();
    QTest::newRow("no first card") << 0 << 5 << none << QString();
    QTest::newRow("second beyond the deck") << 5 << 37 << none << QString();
    QTest::newRow("first beyond the deck") << 37 << 5 << none << QString();
}

void PairMeaningsTest::outcomes()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, outcome);
    QFETCH(QString, text);
    const PairMeanings::Answer answer = PairMeanings::lookup(first, second);
    QCOMPARE(int(answer.outcome), outcome);
    QCOMPARE(answer.text, text);
    // Guards the literal itself, so that the limit of 192 used for the form of the texts stays
    // tied to a real text.
    QCOMPARE(kLongest.size(), 192);
}

void PairMeaningsTest::rowOne()
{
    for (int c = 1; c <= 36; ++c) {
        // Column c is entry c - 1. The first entry is the message for the same card, and columns
        // 28 and 29 repeat one text.
        QCOMPARE(text(1, c), kRowOne.at(c - 1));
    }
}

void PairMeaningsTest::equalTexts()
{
    for (const auto &[shared, cells] : GivenTexts::equalTexts()) {
        for (const Cell &cell : cells) {
            QCOMPARE(text(cell.first, cell.second), shared);
        }
    }
}

void PairMeaningsTest::sharedAndUniqueTexts()
{
    // Turns the table round: each text leads to the cells that show it. The cells are added by row
    // and then by column, an order the check for 28 and 29 below relies on.
    QMap<QString, QList<QPair<int, int>>> cellsOf;
    for (int r = 1; r <= 36; ++r) {
        if (refusedRow(r)) {
            continue;
        }
        QCOMPARE(text(r, r), kSame);
        QCOMPARE(text(r, 28), text(r, 29));
        for (int c = 1; c <= 36; ++c) {
            QVERIFY(!text(r, c).isEmpty());
            // The diagonal shows one message in each row and would look like a text used 34 times.
            if (c != r) {
                cellsOf[text(r, c)].append({r, c});
            }
        }
    }
    QSet<QString> expectedTwice;
    for (const auto &entry : GivenTexts::equalTexts()) {
        expectedTwice.insert(entry.first);
    }
    int querentTexts = 0;
    for (auto it = cellsOf.cbegin(); it != cellsOf.cend(); ++it) {
        const QList<QPair<int, int>> &cells = it.value();
        if (cells.size() == 1) {
            continue;
        }
        // The one repeat expected in each row: columns 28 and 29, in that order because the
        // columns were walked upwards.
        const bool querent = cells.size() == 2 && cells[0].first == cells[1].first &&
                             cells[0].second == 28 && cells[1].second == 29;
        querentTexts += querent ? 1 : 0;
        // Any other repeat must be a listed text in exactly two cells; a third cell fails even for
        // a listed text.
        QVERIFY2(querent || (cells.size() == 2 && expectedTwice.contains(it.key())),
                 qPrintable(QStringLiteral("«%1» stands in %2 cells, first (%3, %4)")
                                .arg(it.key())
                                .arg(cells.size())
                                .arg(cells[0].first)
                                .arg(cells[0].second)));
    }
    // One for each row that is not refused: 36 - 2.
    QCOMPARE(querentTexts, 34);
    // 34 rows of 35 cells are 1190. Taking off 34 for the shared columns 28 and 29 and 15 for
    // texts that stand twice leaves 1141, plus one for the diagonal.
    QCOMPARE(cellsOf.size() + 1, 1142); // and the diagonal's message

    // Four pairs read the same in both orders; every other pair of two cards differs.
    int mirrored = 0;
    for (int a = 1; a <= 36; ++a) {
        // Starting above a visits each pair of cards once and leaves out the diagonal.
        for (int b = a + 1; b <= 36; ++b) {
            if (!refusedRow(a) && !refusedRow(b) && text(a, b) == text(b, a)) {
                ++mirrored;
            }
        }
    }
    QCOMPARE(mirrored, 4);
}

void PairMeaningsTest::formOfEveryText()
{
    // Texts given from the start that begin or end with a space.
    QSet<QString> spaced;
    // Row 1 goes in whole. Its texts without outer spaces do no harm, since the set decides only
    // about texts that have one.
    for (const QString &t : kRowOne) {
        spaced.insert(t);
    }
    spaced << QStringLiteral(" высокие цели") << QStringLiteral(" рок")
           << QStringLiteral("тяжелые испытания ");

    const QString allowed = QStringLiteral(" ,.;:-()\"«»—“”");
    // Used only for its error flag: a character that windows-1251 cannot hold raises it. The flag
    // need not be reset, because the first failure ends the test.
    QStringEncoder to1251("windows-1251");
    for (int r = 1; r <= 36; ++r) {
        for (int c = 1; c <= 36; ++c) {
            if (refusedRow(r) || c == r) {
                continue;
            }
            const QString t = text(r, c);
            // Names the cell and its text in the failure message, since the loop would otherwise
            // not tell which one failed.
            const QByteArray where = QStringLiteral("(%1, %2) «%3»").arg(r).arg(c).arg(t).toUtf8();
            QVERIFY2(t.size() >= 4 && t.size() <= 192, where);
            // One leading space is set aside, so « рок» is judged by its «р». Whether the space
            // may be there at all is checked separately.
            const QString body = t.startsWith(u' ') ? t.mid(1) : t;
            QVERIFY2(!body.isEmpty() &&
                         (body.at(0).isLower() || body.at(0) == u'«' || body.at(0) == u'"'),
                     where);
            // Also catches two spaces at the start, which dropping a single one would not.
            QVERIFY2(!t.contains(QStringLiteral("  ")), where);
            QVERIFY2(spaced.contains(t) || (!t.startsWith(u' ') && !t.endsWith(u' ')), where);
            for (const QChar ch : t) {
                // This lets through letters of any script; the encoding check after it narrows
                // them to what windows-1251 has.
                QVERIFY2(ch.isLetterOrNumber() || allowed.contains(ch), where);
            }
            (void)to1251.encode(t);
            QVERIFY2(!to1251.hasError(), where);
        }
    }
}

void PairMeaningsTest::eachOrderReadsOnItsOwn()
{
    // In a pair the first card is the subject and the second describes it, so (a, b) and
    // (b, a) are two readings: texts that share this much of their words say one thing twice.
    // Pairs written as near copies of each other shared 0.4 to 0.9; two readings written each
    // for its own order share a third at most.
    constexpr double kMostShared = 0.4;
    const QSet<QPair<int, int>> &given = GivenTexts::pairCells();
    QStringList alike;
    int pairs = 0;
    for (int a = 1; a <= 36; ++a) {
        for (int b = a + 1; b <= 36; ++b) {
            // One given cell is enough to leave out the pair, whichever order it is given in.
            if (refusedRow(a) || refusedRow(b) || given.contains({a, b}) ||
                given.contains({b, a})) {
                continue;
            }
            ++pairs;
            const double share = sharedShare(text(a, b), text(b, a));
            // The limit itself already counts as too alike: 2 shared stems out of 5 are reported.
            if (share >= kMostShared) {
                // The share comes first, with two decimals, so that sorting the lines as text also
                // sorts them by likeness.
                alike << QStringLiteral("%1 %2+%3 «%4» / %3+%2 «%5»")
                             .arg(share, 0, 'f', 2)
                             .arg(a)
                             .arg(b)
                             .arg(text(a, b), text(b, a));
            }
        }
    }
    // The 34 accepted cards form 34 * 33 / 2 = 561 pairs, of which the given cells take out 60. A
    // fixed count shows when a change to the given cells alters how much is compared.
    QCOMPARE(pairs, 501);
    alike.sort();
    // Puts the most similar pairs at the top.
    std::reverse(alike.begin(), alike.end());
    // The pairs are gathered first and reported together, so one run shows all that need
    // rewriting.
    QVERIFY2(alike.isEmpty(), qPrintable(QStringLiteral("%1 pairs read alike both ways:\n%2")
                                             .arg(alike.size())
                                             .arg(alike.join(u'\n'))));
}

void PairMeaningsTest::dataFilesRead()
{
    // Covers the shipped sources as they are; the fault tests below start from them and expect no
    // errors but their own.
    QCOMPARE(PairTable::builtIn().errors(), QStringList{});
}

void PairMeaningsTest::faultsNameTheirLine_data()
{
    QTest::addColumn<QByteArray>("replacement"); // for the line of (5, 7)
    QTest::addColumn<QByteArray>("appended");    // to row 5's file
    // %1 is the line of (5, 7), %2 the added line.
    QTest::addColumn<QStringList>("errors");
    const QString file = QStringLiteral("pairs/05.tsv:");
    // Has no line number, as there is no line to point to. It also follows an error on the line of
    // (5, 7) itself, because a rejected line fills no cell.
    const QString missing = QStringLiteral("pairs/05.tsv: (5, 7) is missing");
    // A correct line for (5, 7), used where only the added line should be at fault.
    const QByteArray keep = "5\t7\tкорни, которые держат";
    // A line that starts with # is accepted and adds nothing. With no errors expected, this row
    // also has its cell read back.
    QTest::newRow("a valid edit") << keep << QByteArray("# a note") << QStringList{};
    QTest::newRow("two fields") << QByteArray("5\t7") << QByteArray()
                                << QStringList{file + "%1: 2 fields; a line is "
                                                      "first<TAB>second<TAB>meaning",
                                               missing};
    QTest::newRow("a tab in the meaning")
        << QByteArray("5\t7\tкорни\tи ветви") << QByteArray()
        << QStringList{file + "%1: 4 fields; a line is first<TAB>second<TAB>meaning", missing};
    QTest::newRow("card beyond the deck")
        << keep << QByteArray("5\t37\tтекст")
        << QStringList{file + "%2: a card number is not one of 1 to 36: «5», «37»"};
    // The spelling counts and not just the value: «05» is refused though 5 is in range.
    QTest::newRow("leading zero") << keep << QByteArray("05\t8\tтекст")
                                  << QStringList{file + "%2: a card number is not one of 1 to "
                                                        "36: «05», «8»"};
    // The error stands at the second line and points back to the first, so both numbers are filled
    // in.
    QTest::newRow("written twice")
        << keep << QByteArray("5\t7\tещё раз")
        << QStringList{file + "%2: (5, 7) is written twice; first on line %1"};
    QTest::newRow("missing") << QByteArray() << QByteArray() << QStringList{missing};
    QTest::newRow("the same card twice")
        << keep << QByteArray("5\t5\tтекст")
        << QStringList{file + "%2: (5, 5): the same card twice has its fixed message"};
    QTest::newRow("column 29") << keep << QByteArray("5\t29\tтекст")
                               << QStringList{file + "%2: (5, 29) shows the text written for "
                                                     "(5, 28)"};
    // In the file of row 5 this line is also in the wrong place, yet only the refused first card
    // is reported.
    QTest::newRow("a refused row")
        << keep << QByteArray("28\t5\tтекст")
        << QStringList{file + "%2: card 28 is refused as a first card; its row has no texts"};
    // The range is checked before the row: 6 does not belong in this file either, but 40 is what
    // gets reported.
    QTest::newRow("another row") << keep << QByteArray("6\t40\tтекст")
                                 << QStringList{file + "%2: a card number is not one of 1 to "
                                                       "36: «6», «40»"};
    QTest::newRow("another row's cell") << keep << QByteArray("7\t5\tтекст")
                                        << QStringList{file + "%2: row 7 in the file of row 5"};
    // The tab is there, so the line has three fields and gets a different error from the one with
    // two.
    QTest::newRow("empty meaning")
        << QByteArray("5\t7\t") << QByteArray()
        << QStringList{file + "%1: (5, 7) has an empty meaning", missing};
    QTest::newRow("carriage return")
        << QByteArray("5\t7\tкорни\r") << QByteArray()
        << QStringList{file + "%1: the line ends in a carriage return; the files end lines in LF",
                       missing};
    // The bytes after the tab are all 0xE8 or higher, and none of them can continue a UTF-8
    // sequence.
    QTest::newRow("not UTF-8") << QByteArray("5\t7\t\xea\xee\xf0\xed\xe8") << QByteArray()
                               << QStringList{file + "%1: the line is not UTF-8", missing};
}

void PairMeaningsTest::faultsNameTheirLine()
{
    QFETCH(QByteArray, replacement);
    QFETCH(QByteArray, appended);
    QFETCH(QStringList, errors);
    int line = 0;
    int added = 0;
    // The call fills in `line` and `added`, so the expected messages can be completed only after
    // it.
    const PairTable table = PairTable::parse(editRowFive(replacement, appended, line, added));
    for (QString &error : errors) {
        // Uses replace() and not arg(), which fills the lowest marker present: in a message with
        // only %2 it would put the line of (5, 7) where the added line belongs.
        error.replace(QStringLiteral("%1"), QString::number(line))
            .replace(QStringLiteral("%2"), QString::number(added));
    }
    // Compares the whole list, so an extra error or a different order fails too.
    QCOMPARE(table.errors(), errors);
    if (errors.isEmpty()) {
        // Skips the four bytes of "5\t7\t", leaving the meaning, which must come back unchanged
        // from the cell.
        QCOMPARE(table.cell(5, 7), QString::fromUtf8(replacement.mid(4)));
    }
}

QTEST_MAIN(PairMeaningsTest)
#include "tst_pairmeanings.moc"
