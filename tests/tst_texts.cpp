// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// Every text we wrote speaks with one voice: the pair and triad meanings, the houses of the big
// tableau, the card descriptions, the introduction and the About note. The given texts keep their
// own spelling and are left out. The descriptions' neighbours name their order, so that each can be
// read against the table's cell, and no text foretells what the introduction promises no card does.
#include "support/Controls.h"
#include "support/DataFolder.h"
#include "support/ErrorRecorder.h"
#include "support/GivenTexts.h"
#include "support/NeighbourStatements.h"

#include "app/MainForm.h"
#include "meanings/PairMeanings.h"
#include "meanings/TriadTable.h"
#include "toolkit/TStaticText.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QtTest>

namespace {

const QString kCards = QStringLiteral(TORIVAL_CARDS_DIR "/");
const QString kHouses = QStringLiteral(TORIVAL_MEANINGS_DIR "/houses.tsv");

struct House {
    int number;
    QString theme;
    QString meaning;
};

struct Text {
    QString where;
    QString text;
};

QString readData(const QString &relative)
{
    QFile file(kCards + relative);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(file.fileName()));
    }
    return QStringDecoder("windows-1251")(file.readAll());
}

// The houses as the source tree holds them: house<TAB>theme<TAB>meaning after the notes. A line
// of another shape stops the test, so that no text slips past the checks unread.
QList<House> readHouses()
{
    QFile file(kHouses);
    if (!file.open(QIODevice::ReadOnly)) {
        qFatal("cannot read %s", qPrintable(file.fileName()));
    }
    QList<House> houses;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (const QString &line : lines) {
        if (line.isEmpty() || line.startsWith(u'#')) {
            continue;
        }
        const QStringList fields = line.split(u'\t');
        bool number = false;
        const int house = fields.value(0).toInt(&number);
        if (fields.size() != 3 || !number) {
            qFatal("houses.tsv: not house<TAB>theme<TAB>meaning: %s", qPrintable(line));
        }
        houses.append({house, fields[1], fields[2]});
    }
    if (houses.size() != 36) {
        qFatal("houses.tsv: %d houses, not 36", int(houses.size()));
    }
    return houses;
}

const QList<House> &houses()
{
    static const QList<House> table = readHouses();
    return table;
}

QList<Text> readOurTexts()
{
    QList<Text> texts;
    for (int r = 1; r <= 36; ++r) {
        for (int c = 1; c <= 36; ++c) {
            const auto answer = PairMeanings::lookup(r, c);
            if (r != c && answer.outcome == PairMeanings::Outcome::Text &&
                !GivenTexts::pairCells().contains({r, c})) {
                texts.append({QStringLiteral("pair %1+%2").arg(r).arg(c), answer.text});
            }
        }
    }
    for (int p = 0; p < TriadTable::kRowCount; ++p) {
        if (!GivenTexts::triadRows().contains(p)) {
            texts.append({QStringLiteral("triad %1").arg(p), TriadTable::row(p)->meaning});
        }
    }
    for (const House &house : houses()) {
        texts.append({QStringLiteral("house %1 theme").arg(house.number), house.theme});
        texts.append({QStringLiteral("house %1").arg(house.number), house.meaning});
    }
    for (int n = 1; n <= 36; ++n) {
        texts.append(
            {QStringLiteral("des/%1.txt").arg(n), readData(QStringLiteral("des/%1.txt").arg(n))});
    }
    texts.append({QStringLiteral("info.txt"), readData(QStringLiteral("info.txt"))});

    DataFolder folder;
    folder.fillComplete();
    ErrorRecorder errors;
    TMainForm form([&] { return folder.path(); });
    const Controls ui(form);
    texts.append({QStringLiteral("the About note"),
                  form.findChild<TStaticText *>(QStringLiteral("StaticText3"))->Text()});
    return texts;
}

const QList<Text> &ourTexts()
{
    static const QList<Text> texts = readOurTexts();
    return texts;
}

// Card 13 is named «Ребенок» in the list; the name and its cases keep that spelling.
bool isCardThirteen(const QString &word)
{
    return word.startsWith(QStringLiteral("Ребен"));
}

} // namespace

class TextsTest : public QObject {
    Q_OBJECT

private slots:
    void yoWhereverTheWordHasIt();
    void neighbourStatementsAreRead_data();
    void neighbourStatementsAreRead();
    void neighboursNameTheirOrder_data();
    void neighboursNameTheirOrder();
    void noTextForetellsIllnessOrDeath_data();
    void noTextForetellsIllnessOrDeath();
    void everyHouseHasItsOwnText();
};

void TextsTest::yoWhereverTheWordHasIt()
{
    // Words that «ё» tells apart: «все» (all) and «всё» (everything), «всем» and «во всём»,
    // «чем» and «о чём», «звезды» (of a star) and «звёзды» (stars), «счета» (bills) and
    // «счёта» (of a count), «о жилье» and «жильё».
    const QSet<QString> twoWords{QStringLiteral("все"),   QStringLiteral("всем"),
                                 QStringLiteral("чем"),   QStringLiteral("звезды"),
                                 QStringLiteral("счета"), QStringLiteral("жилье")};
    // For each word read with «е» for «ё»: its spellings, and where each first stands.
    QMap<QString, QMap<QString, QString>> spellings;
    for (const Text &text : ourTexts()) {
        QString word;
        const auto take = [&] {
            if (!word.isEmpty() && !isCardThirteen(word)) {
                const QString lower = word.toLower();
                QString plain = lower;
                plain.replace(u'ё', u'е');
                if (!spellings[plain].contains(lower)) {
                    spellings[plain][lower] = text.where;
                }
            }
            word.clear();
        };
        for (const QChar c : text.text) {
            if (c.isLetter()) {
                word += c;
            } else {
                take();
            }
        }
        take();
    }
    QStringList both;
    for (auto it = spellings.cbegin(); it != spellings.cend(); ++it) {
        if (it.value().size() > 1 && !twoWords.contains(it.key())) {
            QStringList where;
            for (auto w = it.value().cbegin(); w != it.value().cend(); ++w) {
                where << QStringLiteral("%1 (%2)").arg(w.key(), w.value());
            }
            both << where.join(QStringLiteral(", "));
        }
    }
    // The list can be long: each word on a line of its own, not cut to the failure's length.
    for (const QString &entry : both) {
        qInfo().noquote() << entry;
    }
    QVERIFY2(
        both.isEmpty(),
        qPrintable(QStringLiteral("%1 words spelled both ways, listed above").arg(both.size())));
}

using Pairs = QList<NeighbourStatements::Pair>;
Q_DECLARE_METATYPE(Pairs)

void TextsTest::neighbourStatementsAreRead_data()
{
    QTest::addColumn<int>("card");
    QTest::addColumn<QString>("sentence");
    QTest::addColumn<Pairs>("pairs");
    QTest::addColumn<QList<int>>("unordered");

    QTest::newRow("the card first")
        << 34 << QStringLiteral("Рыбы перед Крысами — утечка.") << Pairs{{34, 23}} << QList<int>{};
    QTest::newRow("the card second") << 13 << QStringLiteral("Дерево перед Ребенком — росток.")
                                     << Pairs{{5, 13}} << QList<int>{};
    QTest::newRow("the card understood")
        << 13 << QStringLiteral("Перед Деревом он говорит о долгом росте.") << Pairs{{13, 5}}
        << QList<int>{};
    QTest::newRow("after") << 33 << QStringLiteral("Ключ после Книги — тайна раскрыта.")
                           << Pairs{{26, 33}} << QList<int>{};
    QTest::newRow("the subject a few words back")
        << 9 << QStringLiteral("Если Букет ляжет сразу перед Мужчиной, это подарок.")
        << Pairs{{9, 28}} << QList<int>{};
    QTest::newRow("both orders, «е» for «ё»")
        << 16 << QStringLiteral("Звезды перед Домом — мечта; Дом перед Звездами — планы.")
        << Pairs{{16, 4}, {4, 16}} << QList<int>{};
    QTest::newRow("beside") << 23
                            << QStringLiteral(
                                   "Рядом с Рыбами Крысы говорят о страхе; с Солнцем он уходит.")
                            << Pairs{} << QList<int>{34, 31};
    QTest::newRow("one card ordered, the next not")
        << 36 << QStringLiteral("Крест перед Сердцем и Ключом — долг любви.") << Pairs{{36, 24}}
        << QList<int>{33};
    QTest::newRow("the other querent card")
        << 28 << QStringLiteral("Рядом с Женщиной он образует пару.") << Pairs{} << QList<int>{};
    QTest::newRow("a preposition before no card")
        << 10 << QStringLiteral("После поворота перед вами откроется дорога.") << Pairs{}
        << QList<int>{};
}

void TextsTest::neighbourStatementsAreRead()
{
    QFETCH(int, card);
    QFETCH(QString, sentence);
    QFETCH(Pairs, pairs);
    QFETCH(QList<int>, unordered);

    const QString description =
        QStringLiteral("Совет\r\nС Луной не спорьте.\r\n\r\nСильные соседи\r\n") + sentence +
        QStringLiteral("\r\n");
    const QList<NeighbourStatements::Statement> statements =
        NeighbourStatements::read(card, description);
    if (pairs.isEmpty() && unordered.isEmpty()) {
        QVERIFY(statements.isEmpty());
        return;
    }
    QCOMPARE(statements.size(), 1);
    QCOMPARE(statements[0].sentence, sentence);
    QCOMPARE(statements[0].pairs, pairs);
    QCOMPARE(statements[0].unordered, unordered);
}

void TextsTest::neighboursNameTheirOrder_data()
{
    QTest::addColumn<int>("card");
    for (int card = 1; card <= 36; ++card) {
        QTest::addRow("%d %s", card, qPrintable(NeighbourStatements::name(card))) << card;
    }
}

void TextsTest::neighboursNameTheirOrder()
{
    // Which card lies first decides the reading, so «рядом с Рыбами» says nothing the table can
    // answer: every sentence that names another card says which of the two comes first.
    QFETCH(int, card);
    const QString description = readData(QStringLiteral("des/%1.txt").arg(card));
    QStringList faults;
    for (const NeighbourStatements::Statement &statement :
         NeighbourStatements::read(card, description)) {
        for (const int other : statement.unordered) {
            faults << QStringLiteral("%1 without an order: %2")
                          .arg(NeighbourStatements::name(other), statement.sentence);
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

void TextsTest::noTextForetellsIllnessOrDeath_data()
{
    // The introduction promises that no card foretells illness, recovery, death or disaster as
    // a certainty. These words make such a promise in a pair, a combination or a house (the
    // house of Дерево speaks of strength and well-being, never of health); a description's
    // «Здоровье» speaks of well-being and care, where only the section's own word is at home.
    QTest::addColumn<QString>("words");
    QTest::addColumn<bool>("refusedInHealth");

    QTest::newRow("«беда»: a disaster told as fact")
        << QStringLiteral("бед(а|ы|е|у|ой|ою|ам|ами|ах)?|бедств\\p{L}*") << true;
    QTest::newRow("«болезнь»: an illness foretold")
        << QStringLiteral("болезн\\p{L}*|болеть|болеет|болеют|заболе\\p{L}*|хвор\\p{L}*|"
                          "недуг\\p{L}*")
        << true;
    QTest::newRow("«выздоровление»: a recovery needs an illness first")
        << QStringLiteral("выздоров\\p{L}*|исцел\\p{L}*|излеч\\p{L}*|лечени\\p{L}*|"
                          "лечит\\p{L}*")
        << true;
    QTest::newRow("«здоровье»: health promised or threatened is a diagnosis")
        << QStringLiteral("здоров\\p{L}*|здрави\\p{L}*") << false;
    QTest::newRow("«смерть»: a death foretold")
        << QStringLiteral("смерт\\p{L}*|умер(?!ен)\\p{L}*|умира\\p{L}*|умр\\p{L}*") << true;
    QTest::newRow("«гибель»: a death or ruin foretold")
        << QStringLiteral("гибел\\p{L}*|погиб\\p{L}*|гибн\\p{L}*") << true;
    QTest::newRow("«утрата»: heard as a death in the family")
        << QStringLiteral("утрат\\p{L}*") << true;
    QTest::newRow("«похороны»: a death in other words")
        << QStringLiteral("похорон\\p{L}*|траур\\p{L}*|кончин\\p{L}*") << true;
    QTest::newRow("«вдова»: a partner's death foretold")
        << QStringLiteral("вдов(?!оль)\\p{L}*") << true;
    QTest::newRow("«авария»: an accident foretold")
        << QStringLiteral("авари\\p{L}*|катастроф\\p{L}*") << true;
    QTest::newRow("«травма»: an injury foretold") << QStringLiteral("травм\\p{L}*") << true;
    QTest::newRow("«больница»: a stay in hospital foretold")
        << QStringLiteral("больниц\\p{L}*|госпитал\\p{L}*") << true;
}

void TextsTest::noTextForetellsIllnessOrDeath()
{
    QFETCH(QString, words);
    QFETCH(bool, refusedInHealth);

    const QRegularExpression refused(QStringLiteral("(?<!\\p{L})(?:%1)(?!\\p{L})").arg(words),
                                     QRegularExpression::CaseInsensitiveOption);
    QVERIFY(refused.isValid());
    QStringList found;
    const auto look = [&](const QString &where, const QString &text) {
        for (auto match = refused.globalMatch(text); match.hasNext();) {
            found << QStringLiteral("%1: «%2» in %3").arg(where, match.next().captured(), text);
        }
    };
    for (const Text &text : ourTexts()) {
        if (text.where.startsWith(QStringLiteral("pair")) ||
            text.where.startsWith(QStringLiteral("triad")) ||
            text.where.startsWith(QStringLiteral("house"))) {
            look(text.where, text.text);
        } else if (refusedInHealth && text.where.startsWith(QStringLiteral("des/"))) {
            look(text.where + QStringLiteral(" «Здоровье»"),
                 NeighbourStatements::section(text.text, QStringLiteral("Здоровье")));
        }
    }
    QVERIFY2(found.isEmpty(), qPrintable(found.join(u'\n')));
}

void TextsTest::everyHouseHasItsOwnText()
{
    // A house's meaning stands beside every card that lands in it, so the table is read as a
    // whole: a theme given twice, or meanings that open with the same words, read as one text
    // filled in from a pattern.
    QMap<QString, int> themes;
    QMap<QString, int> openings;
    QStringList faults;
    QList<int> numbers;
    for (const House &house : houses()) {
        numbers << house.number;
        const QString theme = house.theme.toLower();
        if (themes.contains(theme)) {
            faults << QStringLiteral("houses %1 and %2: the theme «%3»")
                          .arg(themes[theme])
                          .arg(house.number)
                          .arg(house.theme);
        }
        themes.insert(theme, house.number);
        static const QRegularExpression word(QStringLiteral("\\p{L}+"));
        QStringList first;
        for (auto match = word.globalMatch(house.meaning); match.hasNext() && first.size() < 2;) {
            first << match.next().captured().toLower();
        }
        const QString opening = first.join(u' ');
        if (openings.contains(opening)) {
            faults << QStringLiteral("houses %1 and %2 open alike: «%3»")
                          .arg(openings[opening])
                          .arg(house.number)
                          .arg(opening);
        }
        openings.insert(opening, house.number);
    }
    std::sort(numbers.begin(), numbers.end());
    for (int n = 1; n <= 36; ++n) {
        QCOMPARE(numbers.value(n - 1), n);
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
}

QTEST_MAIN(TextsTest)
#include "tst_texts.moc"
