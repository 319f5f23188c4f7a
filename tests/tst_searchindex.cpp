// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

// The search by Russian word forms: what a query finds among a few texts written here and in
// what order, the passage each result shows, and the texts gathered from a data folder and
// from the tables built into the program.
#include "support/TextFolder.h"

#include "core/TextFile.h"
#include "deck/CardNames.h"
#include "deck/DataPaths.h"
#include "meanings/PairMeanings.h"
#include "search/SearchIndex.h"
#include "search/SearchQuery.h"
#include "search/SearchTexts.h"

#include <QtTest>

namespace {

using Kind = SearchText::Kind;

// Sets neither first nor second, the card numbers that gathered texts carry, so the tests built on
// these texts tell them apart by place alone.
SearchText text(Kind kind, const QString &place, const QString &body)
{
    SearchText made;
    made.kind = kind;
    made.place = place;
    made.text = body;
    return made;
}

// A few texts of each kind in the order gather() gives them; each place names one.
QList<SearchText> fewTexts()
{
    // The order here is part of the expectations in finds_data(): texts of one kind that match
    // equally well come out as they stand in this list. A text added or moved can therefore change
    // the expected places of several rows.
    return {
        text(Kind::Card, QStringLiteral("Лиса"),
             QStringLiteral("Хитрость и расчёт. Денег не хватает, а соседи ищут, кто виноват.")),
        text(Kind::Card, QStringLiteral("Рыбы"),
             QStringLiteral("Деньги приходят легко и так же уходят.\nПодарок от отца, письмо от "
                            "сестёр.")),
        text(Kind::Card, QStringLiteral("Собака"),
             QStringLiteral("Верный друг рядом. Дорога к дому знакома, работа спорится.")),
        text(Kind::Card, QStringLiteral("Гора"),
             QStringLiteral("Гордый человек не просит помощи, и забота о нём ложится на других.")),
        text(Kind::Pair, QStringLiteral("Дом + Рыбы"),
             QStringLiteral("разговор о деньгах за ужином; новости из дома радуют")),
        text(Kind::Pair, QStringLiteral("Дом + Собака"),
             QStringLiteral("старый друг выручит деньгами; из дома приходят новости")),
        text(Kind::Pair, QStringLiteral("Корабль + Сад (Парк)"),
             QStringLiteral("переезд в большой город; ошибка в расчётах обойдётся недорого")),
        text(Kind::Pair, QStringLiteral("Всадник + Развилка"),
             QStringLiteral("работа в дороге: из-за задержек дела идут по-новому")),
        text(Kind::Pair, QStringLiteral("Корабль + Рыбы"),
             QStringLiteral("из дальней поездки за границу привезут подарки")),
        text(Kind::Triad, QStringLiteral("Лиса+Рыбы+Тучи"),
             QStringLiteral("Нечистая игра с деньгами не прощает ошибок.")),
        text(Kind::Triad, QStringLiteral("Собака+Дом+Письмо"),
             QStringLiteral("Верность семье: в дом приходит добрая весть.")),
        text(Kind::Introduction, QStringLiteral("Знакомство"),
             QStringLiteral("Колода не про деньги, а про дорогу и работу.\n\nЕлка у порога — "
                            "знак праздника.")),
    };
}

// Cards whose descriptions have sections as the shipped ones do, each holding «деньги» in
// another of them, with pairs and combinations that hold a word in a larger or smaller share of
// their text; in the deck's order, the reverse of the order they rank in.
QList<SearchText> rankedTexts()
{
    return {
        text(Kind::Card, QStringLiteral("Гроб"),
             QStringLiteral("Символ\nНа карте закрытый ящик.\n\nРабота и деньги\nДела стоят.")),
        text(Kind::Card, QStringLiteral("Дерево"),
             QStringLiteral("Символ\nДерево растёт.\n\nРабота и деньги\nДеньги копятся "
                            "медленно.")),
        text(Kind::Card, QStringLiteral("Клевер"),
             QStringLiteral("Символ\nЛист клевера.\n\nРабота и деньги\nНемного денег, а потом "
                            "снова деньги.")),
        text(Kind::Card, QStringLiteral("Тучи"),
             QStringLiteral("Общее значение\nНеясность во всём, и в том, что касается денег."
                            "\n\nРабота и деньги\nДела в тумане.")),
        // A list of key words, however short, is no heading.
        text(Kind::Card, QStringLiteral("Рыбы"),
             QStringLiteral("Ключевые слова\nденьги, достаток\n\nОбщее значение\nДоход."
                            "\n\nРабота и деньги\nПрибыль.")),
        text(Kind::Pair, QStringLiteral("Клевер + Рыбы"),
             QStringLiteral("немного денег по счастливой случайности, а потом ещё деньги")),
        text(Kind::Pair, QStringLiteral("Дом + Письмо"),
             QStringLiteral("семейные вести на бумаге")),
        text(Kind::Pair, QStringLiteral("Дом + Рыбы"), QStringLiteral("деньги в доме")),
        text(Kind::Pair, QStringLiteral("Письмо + Дом"), QStringLiteral("бумаги о жилье")),
        text(Kind::Pair, QStringLiteral("Письмо + Рыбы"),
             QStringLiteral("письмо о деньгах из дома")),
        text(Kind::Pair, QStringLiteral("Рыбы + Якорь"), QStringLiteral("деньги надолго")),
        text(Kind::Triad, QStringLiteral("Лиса+Рыбы+Тучи"), QStringLiteral("Клевер не поможет.")),
        text(Kind::Triad, QStringLiteral("Дом+Клевер+Якорь"),
             QStringLiteral("Небольшая удача приходит в дом и остаётся там надолго.")),
    };
}

// Of the results of one kind, where each lives, in order.
QStringList placesFound(const SearchIndex &index, const QString &query, Kind kind)
{
    QStringList places;
    for (const SearchResult &result : index.find(query)) {
        const SearchText &each = index.texts().at(result.index);
        if (each.kind == kind) {
            places << each.place;
        }
    }
    return places;
}

// Turns results into places by looking up each result's index in the index's own texts. The order
// of find() is kept, so comparing the list checks the ranking as well as the matches.
QStringList placesFound(const SearchIndex &index, const QString &query)
{
    QStringList places;
    for (const SearchResult &result : index.find(query)) {
        places << index.texts().at(result.index).place;
    }
    return places;
}

// Cuts a span out of the string it was measured in. Marks are measured in the passage and firstHit
// in the whole text, so the caller must pass the matching string. A span of length 0 gives an
// empty string.
QString spanOf(const QString &string, const SearchSpan &span)
{
    return string.mid(span.start, span.length);
}

// `count` words never seen in a text: four letters each, counted on from «аааа».
QStringList madeUpWords(int count)
{
    QStringList words;
    for (int n = 0; n < count; ++n) {
        QString word;
        for (int rest = n, letter = 0; letter < 4; ++letter, rest /= 32) {
            word += QChar(char16_t(u'а' + rest % 32));
        }
        words << word + QStringLiteral("ъ");
    }
    return words;
}

} // namespace

Q_DECLARE_METATYPE(SearchText::Kind)

class SearchIndexTest : public QObject {
    Q_OBJECT

private slots:
    void finds_data();
    void finds();
    void ranks_data();
    void ranks();
    void queryBound_data();
    void queryBound();
    void passage_data();
    void passage();
    void gatherReadsTheDataFolder();
    void moneyInTheShippedTexts();
};

void SearchIndexTest::finds_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("places");

    const QString fox = QStringLiteral("Лиса");
    const QString fish = QStringLiteral("Рыбы");
    const QString dog = QStringLiteral("Собака");
    const QString mountain = QStringLiteral("Гора");
    const QString houseFish = QStringLiteral("Дом + Рыбы");
    const QString houseDog = QStringLiteral("Дом + Собака");
    const QString shipGarden = QStringLiteral("Корабль + Сад (Парк)");
    const QString riderFork = QStringLiteral("Всадник + Развилка");
    const QString shipFish = QStringLiteral("Корабль + Рыбы");
    const QString foxTriad = QStringLiteral("Лиса+Рыбы+Тучи");
    const QString dogTriad = QStringLiteral("Собака+Дом+Письмо");
    const QString introduction = QStringLiteral("Знакомство");

    // Each form finds every other; a card never after a pair. Of two cards alike, the one
    // holding the form typed comes first; of two pairs, the shorter text.
    QTest::newRow("деньги") << QStringLiteral("деньги")
                            << QStringList{fish, fox, houseDog, houseFish, foxTriad, introduction};
    QTest::newRow("ДЕНЕГ, case") << QStringLiteral("ДЕНЕГ")
                                 << QStringList{fox,       fish,     houseDog,
                                                houseFish, foxTriad, introduction};
    QTest::newRow("деньгами") << QStringLiteral("деньгами")
                              << QStringList{fox,       fish,     houseDog,
                                             houseFish, foxTriad, introduction};
    // A fleeting vowel, both ways.
    QTest::newRow("отец → отца") << QStringLiteral("отец") << QStringList{fish};
    QTest::newRow("ошибка → ошибок")
        << QStringLiteral("ошибка") << QStringList{shipGarden, foxTriad};
    QTest::newRow("подарки → подарок") << QStringLiteral("подарки") << QStringList{fish, shipFish};
    QTest::newRow("сёстры → сестёр") << QStringLiteral("сёстры") << QStringList{fish};
    QTest::newRow("город, not гордый") << QStringLiteral("город") << QStringList{shipGarden};
    QTest::newRow("гордый, not город") << QStringLiteral("гордый") << QStringList{mountain};
    // «ё» and «е» are one letter, typed or written.
    QTest::newRow("ёлка → Елка") << QStringLiteral("ёлка") << QStringList{introduction};
    QTest::newRow("расчет → расчёт") << QStringLiteral("расчет") << QStringList{fox, shipGarden};
    // Several words, in any order, each in any form.
    QTest::newRow("работа дорога")
        << QStringLiteral("работа дорога") << QStringList{dog, riderFork, introduction};
    QTest::newRow("дорогу работой")
        << QStringLiteral("Дорогу, работой!") << QStringList{dog, riderFork, introduction};
    QTest::newRow("новости из дома, apart")
        << QStringLiteral("новости из дома") << QStringList{houseDog, houseFish};
    // A phrase: side by side, in exactly those forms.
    QTest::newRow("«новости из дома»")
        << QStringLiteral("«новости из дома»") << QStringList{houseFish};
    QTest::newRow("\"Новости из дома\"")
        << QStringLiteral("\"Новости из дома\"") << QStringList{houseFish};
    QTest::newRow("„новость из дома“") << QStringLiteral("„новость из дома“") << QStringList{};
    QTest::newRow("phrase and word")
        << QStringLiteral("ужином «из дома»") << QStringList{houseFish};
    // A word of one or two letters is only itself; a hyphenated word is its parts side by side.
    QTest::newRow("за") << QStringLiteral("за") << QStringList{shipFish, houseFish, riderFork};
    QTest::newRow("из-за") << QStringLiteral("из-за") << QStringList{riderFork};
    QTest::newRow("по-новому") << QStringLiteral("по-новому") << QStringList{riderFork};
    QTest::newRow("нового → по-новому") << QStringLiteral("нового") << QStringList{riderFork};
    // A card's and a combination's name is searched, a pair's only when it names both cards.
    QTest::newRow("собака") << QStringLiteral("собака") << QStringList{dog, dogTriad};
    QTest::newRow("both cards of a pair")
        << QStringLiteral("собаки дом") << QStringList{dog, houseDog, dogTriad};
    QTest::newRow("name and text") << QStringLiteral("лиса ошибок") << QStringList{foxTriad};
    // Nothing to find.
    QTest::newRow("nowhere") << QStringLiteral("вертолёт") << QStringList{};
    QTest::newRow("one word nowhere") << QStringLiteral("деньги вертолёт") << QStringList{};
    QTest::newRow("empty") << QString() << QStringList{};
    QTest::newRow("blank") << QStringLiteral(" \t ") << QStringList{};
    QTest::newRow("punctuation") << QStringLiteral("?!, — … «»") << QStringList{};
    // A page pasted is searched by its first words: what follows them would find nothing.
    const int kept = SearchQuery::kMaxWords;
    QTest::newRow("thousands of words, the first searched")
        << (QStringLiteral("из ").repeated(kept - 1) + QStringLiteral("новости ") +
            madeUpWords(3000).join(u' '))
        << QStringList{houseDog, houseFish};
    QTest::newRow("thousands of «и»")
        << QStringLiteral("и ").repeated(8000) << QStringList{fox, fish, mountain, introduction};
}

void SearchIndexTest::finds()
{
    QFETCH(QString, query);
    QFETCH(QStringList, places);
    const SearchIndex index(fewTexts());
    QCOMPARE(placesFound(index, query), places);
}

void SearchIndexTest::ranks_data()
{
    QTest::addColumn<bool>("shipped"); // over the shipped texts, or the few of rankedTexts()
    QTest::addColumn<QString>("query");
    QTest::addColumn<Kind>("kind");
    // The results of the kind in order: all of them among the few, the first of the shipped.
    QTest::addColumn<QStringList>("first");

    // A card by where the word stands: its key words, its general meaning, a section's prose
    // (the more often, the sooner), a heading every card has.
    QTest::newRow("cards by section")
        << false << QStringLiteral("деньги") << Kind::Card
        << QStringList{QStringLiteral("Рыбы"), QStringLiteral("Тучи"), QStringLiteral("Клевер"),
                       QStringLiteral("Дерево"), QStringLiteral("Гроб")};
    // A pair by the share of its text the word is.
    QTest::newRow("pairs by share")
        << false << QStringLiteral("деньги") << Kind::Pair
        << QStringList{QStringLiteral("Рыбы + Якорь"), QStringLiteral("Дом + Рыбы"),
                       QStringLiteral("Клевер + Рыбы"), QStringLiteral("Письмо + Рыбы")};
    // Named by both its cards, in either order, before a text that holds the words; one card's
    // name alone finds no pair.
    QTest::newRow("pairs by their cards")
        << false << QStringLiteral("дома письма") << Kind::Pair
        << QStringList{QStringLiteral("Письмо + Дом"), QStringLiteral("Дом + Письмо"),
                       QStringLiteral("Письмо + Рыбы")};
    QTest::newRow("one card of a pair")
        << false << QStringLiteral("дом") << Kind::Pair
        << QStringList{QStringLiteral("Дом + Рыбы"), QStringLiteral("Письмо + Рыбы")};
    // A combination whose name holds the word before one whose meaning is more of it.
    QTest::newRow("combinations by name")
        << false << QStringLiteral("клевер") << Kind::Triad
        << QStringList{QStringLiteral("Дом+Клевер+Якорь"), QStringLiteral("Лиса+Рыбы+Тучи")};

    // In the shipped texts every description has «Работа и деньги»: Рыбы, the card of money,
    // comes first, not 35th in the deck's order.
    QTest::newRow("shipped: деньги")
        << true << QStringLiteral("деньги") << Kind::Card << QStringList{cardName(34)};
    QTest::newRow("shipped: любовь")
        << true << QStringLiteral("любовь") << Kind::Card << QStringList{cardName(24)};
    QTest::newRow("shipped: дорога")
        << true << QStringLiteral("дорога") << Kind::Card << QStringList{cardName(22)};
    const QStringList letterAndHouse{QStringLiteral("Письмо + Дом"),
                                     QStringLiteral("Дом + Письмо")};
    QTest::newRow("shipped: письмо дом")
        << true << QStringLiteral("письмо дом") << Kind::Pair << letterAndHouse;
    QTest::newRow("shipped: дома письмами")
        << true << QStringLiteral("дома письмами") << Kind::Pair << letterAndHouse;
}

void SearchIndexTest::ranks()
{
    QFETCH(bool, shipped);
    QFETCH(QString, query);
    QFETCH(Kind, kind);
    QFETCH(QStringList, first);
    QList<SearchText> texts = rankedTexts();
    if (shipped) {
        DataPaths paths;
        paths.Fix(FilePath(QStringLiteral(TORIVAL_CARDS_DIR "/../")));
        texts = SearchTexts::gather(paths).texts;
    }
    const QStringList found = placesFound(SearchIndex(texts), query, kind);
    QCOMPARE(shipped ? found.mid(0, first.size()) : found, first);
}

void SearchIndexTest::queryBound_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("searched"); // the beginning of the query that is searched
    QTest::addColumn<int>("words");
    QTest::addColumn<bool>("cut");

    const int most = SearchQuery::kMaxWords;
    const QString few = QStringLiteral("деньги, дорога и «новости из дома»");
    QTest::newRow("a few words and a phrase, all of it") << few << few << 6 << false;
    QTest::newRow("empty") << QString() << QString() << 0 << false;
    const QString full = QStringLiteral("дом ").repeated(most - 1) + QStringLiteral("дом!");
    QTest::newRow("as many words as searched") << full << full << most << false;
    QTest::newRow("one word more")
        << full.chopped(1) + QStringLiteral(" лиса") << full.chopped(1) << most << true;
    QTest::newRow("thousands of «и»")
        << QStringLiteral("и ").repeated(8000) << QStringLiteral("и ").repeated(most).chopped(1)
        << most << true;
    // The parts of a hyphenated word are words of their own, as the texts have them.
    QTest::newRow("hyphenated words")
        << QStringLiteral("из-за ").repeated(most)
        << QStringLiteral("из-за ").repeated(most / 2).chopped(1) << most << true;
    // A phrase cut short runs to the end of what is searched.
    const QString phrase = u'«' + QStringLiteral("слово ").repeated(most + 10).chopped(1) + u'»';
    QTest::newRow("a phrase past the bound")
        << phrase << u'«' + QStringLiteral("слово ").repeated(most).chopped(1) << most << true;
    // Nine letters and a space: the word that would end past the bound of characters is left
    // out whole.
    const QString nine = QStringLiteral("дорожками ");
    const int fit = int(SearchQuery::kMaxCharacters / nine.size());
    QTest::newRow("long words, cut by the characters")
        << nine.repeated(fit + 5) << nine.repeated(fit).chopped(1) << fit << true;
    const QString spaces(SearchQuery::kMaxCharacters * 3, u' ');
    QTest::newRow("a word far beyond the characters")
        << QStringLiteral("дорога") + spaces + QStringLiteral("вертолёт")
        << QStringLiteral("дорога") << 1 << true;
    QTest::newRow("spaces beyond the characters, no word")
        << QStringLiteral("дорога") + spaces << QStringLiteral("дорога") + spaces << 1 << false;
    QTest::newRow("one word longer than the characters")
        << QString(SearchQuery::kMaxCharacters + 1, u'я') << QString() << 0 << true;
}

void SearchIndexTest::queryBound()
{
    QFETCH(QString, query);
    QFETCH(QString, searched);
    QFETCH(int, words);
    QFETCH(bool, cut);
    const SearchQuery::Bound bound = SearchQuery::bound(query);
    QCOMPARE(query.first(bound.length), searched);
    QCOMPARE(bound.words, words);
    QCOMPARE(bound.cut, cut);
    // The terms are those of the part searched, whatever follows it.
    const QList<SearchQuery::Term> terms = SearchQuery::parse(query);
    const QList<SearchQuery::Term> searchedTerms = SearchQuery::parse(searched);
    QCOMPARE(terms.size(), searchedTerms.size());
    for (qsizetype i = 0; i < terms.size(); ++i) {
        QCOMPARE(terms[i].words, searchedTerms[i].words);
        QCOMPARE(terms[i].phrase, searchedTerms[i].phrase);
    }
}

void SearchIndexTest::passage_data()
{
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QString>("passage"); // exactly, or empty for a long text's
    QTest::addColumn<bool>("cutBefore");
    QTest::addColumn<bool>("cutAfter");
    QTest::addColumn<QStringList>("marks");
    QTest::addColumn<QString>("firstHit");

    // Long enough to be cut, with «новости из дома» twice, the first time broken by a line end.
    // That break shows whether a span was measured in the passage or in the text.
    const QString story =
        QStringLiteral("Карта говорит о дороге и о доме, который ждёт. Путник долго не писал, "
                       "и близкие тревожились о нём. Но вот приходят новости\nиз дома: всё "
                       "хорошо, деньги на месте, а новости из дома радуют. Дальше речь идёт о "
                       "встречах, о переменах в работе и о том, как удержать достигнутое.");
    // The marks follow the text, not the query: «деньгах» comes first although «новости» was typed
    // first. The line end between them reads as a space in the passage.
    QTest::newRow("short, every hit marked")
        << QStringLiteral("разговор о деньгах за ужином;\nновости из дома радуют")
        << QStringLiteral("новости деньги")
        << QStringLiteral("разговор о деньгах за ужином; новости из дома радуют") << false << false
        << QStringList{QStringLiteral("деньгах"), QStringLiteral("новости")}
        << QStringLiteral("деньгах");
    // The same hit reads with a space among the marks and with the line end in firstHit, because
    // the marks are cut from the passage and firstHit from the body.
    QTest::newRow("long, a phrase")
        << story << QStringLiteral("«новости из дома» деньгами") << QString() << true << true
        << QStringList{QStringLiteral("новости из дома"), QStringLiteral("деньги"),
                       QStringLiteral("новости из дома")}
        << QStringLiteral("новости\nиз дома");
    QTest::newRow("long, near its end")
        << story << QStringLiteral("достигнутое") << QString() << true << false
        << QStringList{QStringLiteral("достигнутое")} << QStringLiteral("достигнутое");
    // A heading runs into its paragraph; the passage shows a hit in prose before one in it.
    QTest::newRow("a heading and prose")
        << QStringLiteral("Символ\nДорога и путь.\nРабота и деньги\nВ делах карта обещает "
                          "денег больше, чем ждали.")
        << QStringLiteral("деньги")
        << QStringLiteral("Символ. Дорога и путь. Работа и деньги. В делах карта обещает денег "
                          "больше, чем ждали.")
        << false << false << QStringList{QStringLiteral("деньги"), QStringLiteral("денег")}
        << QStringLiteral("денег");
    // With no hit in the prose to prefer, the one in the heading is taken, so firstHit is not left
    // empty.
    QTest::newRow("only a heading")
        << QStringLiteral("Работа и деньги\nВ делах карта обещает перемены к лучшему.")
        << QStringLiteral("деньги")
        << QStringLiteral("Работа и деньги. В делах карта обещает перемены к лучшему.") << false
        << false << QStringList{QStringLiteral("деньги")} << QStringLiteral("деньги");
    // passage() gives its single text the place Лиса, and the story never uses that word. The
    // passage is then the story's beginning, with nothing marked and a first hit of length 0.
    QTest::newRow("found by its name") << story << QStringLiteral("Лиса") << QString() << false
                                       << true << QStringList{} << QString();
}

void SearchIndexTest::passage()
{
    QFETCH(QString, body);
    QFETCH(QString, query);
    QFETCH(QString, passage);
    QFETCH(bool, cutBefore);
    QFETCH(bool, cutAfter);
    QFETCH(QStringList, marks);
    QFETCH(QString, firstHit);

    const SearchIndex index({text(Kind::Card, QStringLiteral("Лиса"), body)});
    const QList<SearchResult> results = index.find(query);
    QCOMPARE(results.size(), 1);
    const SearchResult &result = results.first();

    // An empty column means that the row does not fix the wording; the checks below still hold the
    // passage to its length, its cuts and the body's own words.
    if (!passage.isEmpty()) {
        QCOMPARE(result.passage, passage);
    }
    QCOMPARE(result.passage.startsWith(u'…'), cutBefore);
    QCOMPARE(result.passage.endsWith(u'…'), cutAfter);
    QVERIFY2(!result.passage.contains(u'\n'), qPrintable(result.passage));
    // The length counts the ellipses too. An uncut passage may be shorter than 100 characters, so
    // the range applies only where something was cut away.
    if (cutBefore || cutAfter) {
        QVERIFY2(result.passage.size() >= 100 && result.passage.size() <= 160,
                 qPrintable(result.passage));
    }
    // A passage is the text's own, cut between words, a heading closed by a full stop.
    QString inner = result.passage;
    // None of the bodies contains an ellipsis, so this takes away just those added at the cuts.
    inner.remove(u'…');
    // A line ending in a letter or digit before a capital counts as a heading: «Символ\nДорога»
    // becomes «Символ. Дорога», while «новости\nиз дома» gets no stop. Without the Unicode option
    // \w would match no Cyrillic letter and no heading would be closed.
    static const QRegularExpression headingEnd(QStringLiteral("(\\w)\n(?=[А-ЯЁ])"),
                                               QRegularExpression::UseUnicodePropertiesOption);
    const QString plain = QString(body).replace(headingEnd, QStringLiteral("\\1.\n")).simplified();
    const qsizetype at = plain.indexOf(inner);
    QVERIFY2(at >= 0, qPrintable(result.passage));
    const qsizetype end = at + inner.size();
    // A letter or digit just outside either end would mean a word cut in two. The comparisons with
    // 0 and the size come first, so that no character beyond the string is read.
    QVERIFY2(at == 0 || !plain[at - 1].isLetterOrNumber(), qPrintable(result.passage));
    QVERIFY2(end == plain.size() || !plain[end].isLetterOrNumber(), qPrintable(result.passage));

    QStringList marked;
    for (const SearchSpan &mark : result.marks) {
        marked << spanOf(result.passage, mark);
    }
    QCOMPARE(marked, marks);
    if (firstHit.isEmpty()) {
        QCOMPARE(result.firstHit.length, 0);
    } else {
        QCOMPARE(spanOf(body, result.firstHit), firstHit);
    }
}

void SearchIndexTest::gatherReadsTheDataFolder()
{
    TextFolder folder;
    folder.fillTexts();
    folder.writeText(QStringLiteral("cards/des/3.txt"),
                     QStringLiteral("Корабль везёт\r\nсамовар издалека.\r\n"));
    // Beyond what a memo takes: the card page would refuse it, and so does the search.
    folder.writeText(QStringLiteral("cards/des/5.txt"),
                     QStringLiteral("Дерево и самовар. ").repeated(5000));
    folder.writeText(QStringLiteral("cards/info.txt"),
                     QStringLiteral("Знакомство\r\nс колодой\r\n\r\nСамовары любят гостей.\r\n"));
    DataPaths paths;
    paths.Fix(folder.location());

    SearchTexts::Gathered gathered = SearchTexts::gather(paths);
    QCOMPARE(gathered.unreadable, QStringList{QStringLiteral("des/5.txt")});
    SearchIndex index(gathered.texts);

    const QList<SearchResult> samovar = index.find(QStringLiteral("самовар"));
    QCOMPARE(samovar.size(), 2);
    const SearchText &card = index.texts().at(samovar.first().index);
    QCOMPARE(card.kind, Kind::Card);
    QCOMPARE(card.first, 3);
    QCOMPARE(samovar.first().passage, QStringLiteral("Корабль везёт самовар издалека."));
    // The introduction's hit where its memo has it, line ends and all.
    const SearchResult &introduction = samovar.last();
    QCOMPARE(index.texts().at(introduction.index).kind, Kind::Introduction);
    // A memo holds its text with every line end as one LF, and counts positions in it.
    const QString shown = TextFile::unifyLineEnds(TextFile::readMemoText(paths.introduction()));
    QCOMPARE(shown.mid(introduction.firstHit.start, introduction.firstHit.length),
             QStringLiteral("Самовары"));

    // The card whose description is left out is still found by its name.
    const SearchResult tree = index.find(QStringLiteral("дерево")).first();
    QCOMPARE(index.texts().at(tree.index).kind, Kind::Card);
    QCOMPARE(index.texts().at(tree.index).first, 5);
    QCOMPARE(index.texts().at(tree.index).text, QString());
    QCOMPARE(tree.passage, QString());
    QCOMPARE(tree.firstHit.length, 0);

    // The texts that read alike wherever they stand are each one result.
    for (const char *message : {PairMeanings::kSameCard, PairMeanings::kRefusal}) {
        const QList<SearchResult> found = index.find(u'«' + QString::fromUtf8(message) + u'»');
        QCOMPARE(found.size(), 1);
        QCOMPARE(index.texts().at(found.first().index).kind, Kind::Pair);
    }
    for (int first = 1; first <= kCardCount; ++first) {
        QList<int> querent;
        for (const SearchText &each : index.texts()) {
            if (each.kind == Kind::Pair && each.first == first &&
                (each.second == 28 || each.second == 29)) {
                querent << each.second;
            }
        }
        QCOMPARE(querent, first == 28 || first == 29 ? QList<int>{} : QList<int>{28});
    }

    // Read afresh each time.
    folder.writeText(QStringLiteral("cards/des/3.txt"), QStringLiteral("Корабль в пути."));
    folder.remove(QStringLiteral("cards/info.txt"));
    gathered = SearchTexts::gather(paths);
    QCOMPARE(gathered.unreadable,
             (QStringList{QStringLiteral("des/5.txt"), QStringLiteral("info.txt")}));
    QCOMPARE(SearchIndex(gathered.texts).find(QStringLiteral("самовар")).size(), 0);
}

void SearchIndexTest::moneyInTheShippedTexts()
{
    DataPaths paths;
    paths.Fix(FilePath(QStringLiteral(TORIVAL_CARDS_DIR "/../")));
    const SearchTexts::Gathered gathered = SearchTexts::gather(paths);
    QCOMPARE(gathered.unreadable, QStringList{});
    const SearchIndex index(gathered.texts);

    QStringList found;
    QList<int> cards;
    for (const SearchResult &result : index.find(QStringLiteral("деньгами"))) {
        const SearchText &each = index.texts().at(result.index);
        switch (each.kind) {
        case Kind::Card:
            cards << each.first;
            break;
        case Kind::Pair:
            found << QStringLiteral("%1+%2").arg(each.first).arg(each.second);
            break;
        case Kind::Triad:
            found << each.place;
            break;
        case Kind::Introduction:
            found << QStringLiteral("info.txt");
            break;
        case Kind::JournalEntry:
            QFAIL("the program's texts hold no entry of a journal");
        }
    }
    // Every description speaks of money; Рыбы and Медведь name it among their key words, Крысы
    // in its general meaning.
    QCOMPARE(cards.size(), kCardCount);
    QCOMPARE(cards.mid(0, 3), (QList<int>{34, 15, 23}));
    // «денег», «деньгах», «деньги» in pairs, combinations and the introduction.
    for (const char *expected : {"9+34", "23+33", "23+11", "34+31", "11+34", "34+9", "15+21",
                                 "Совы+Рыбы+Медведь", "Метла+Крысы+Якорь", "info.txt"}) {
        QVERIFY2(found.contains(QString::fromUtf8(expected)), expected);
    }
    // «денежный» is a word of its own, not a form of «деньги».
    for (const char *apart : {"1+34", "2+34", "8+34"}) {
        QVERIFY2(!found.contains(QString::fromUtf8(apart)), apart);
    }
}

// Supplies main() with an application object, which the TMemo in gatherReadsTheDataFolder() needs
// as a widget.
QTEST_MAIN(SearchIndexTest)
#include "tst_searchindex.moc"
