// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "support/NeighbourStatements.h"

#include "deck/CardNames.h"

#include <QHash>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <array>

namespace {

// Turns Russian prose about neighbouring cards into card numbers and their order. read() cuts one
// section out of a description, splits it into sentences and looks every word up in forms(), an
// index from inflected name to card and case; around «перед» and «после» the case tells which card
// lies first. The index is built once from kForms, whose words must keep the order of this enum,
// because a word's position in its row is cast to a Case.
enum Case { Nominative, Genitive, Dative, Accusative, Instrumental, Prepositional };

// Each card's name in the six cases, as the descriptions write it in prose.
constexpr std::array<const char *, 36> kForms = {
    "Всадник Всадника Всаднику Всадника Всадником Всаднике",
    "Клевер Клевера Клеверу Клевер Клевером Клевере",
    "Корабль Корабля Кораблю Корабль Кораблём Корабле",
    "Дом Дома Дому Дом Домом Доме",
    "Дерево Дерева Дереву Дерево Деревом Дереве",
    "Тучи Туч Тучам Тучи Тучами Тучах",
    "Змея Змеи Змее Змею Змеёй Змее",
    "Гроб Гроба Гробу Гроб Гробом Гробе",
    "Букет Букета Букету Букет Букетом Букете",
    "Коса Косы Косе Косу Косой Косе",
    "Метла Метлы Метле Метлу Метлой Метле",
    "Совы Сов Совам Сов Совами Совах",
    "Ребенок Ребенка Ребенку Ребенка Ребенком Ребенке",
    "Лиса Лисы Лисе Лису Лисой Лисе",
    "Медведь Медведя Медведю Медведя Медведем Медведе",
    "Звёзды Звёзд Звёздам Звёзды Звёздами Звёздах",
    "Аист Аиста Аисту Аиста Аистом Аисте",
    "Собака Собаки Собаке Собаку Собакой Собаке",
    "Башня Башни Башне Башню Башней Башне",
    "Сад Сада Саду Сад Садом Саде",
    "Гора Горы Горе Гору Горой Горе",
    "Развилка Развилки Развилке Развилку Развилкой Развилке",
    "Крысы Крыс Крысам Крыс Крысами Крысах",
    "Сердце Сердца Сердцу Сердце Сердцем Сердце",
    "Кольцо Кольца Кольцу Кольцо Кольцом Кольце",
    "Книга Книги Книге Книгу Книгой Книге",
    "Письмо Письма Письму Письмо Письмом Письме",
    "Мужчина Мужчины Мужчине Мужчину Мужчиной Мужчине",
    "Женщина Женщины Женщине Женщину Женщиной Женщине",
    "Лилии Лилий Лилиям Лилии Лилиями Лилиях",
    "Солнце Солнца Солнцу Солнце Солнцем Солнце",
    "Луна Луны Луне Луну Луной Луне",
    "Ключ Ключа Ключу Ключ Ключом Ключе",
    "Рыбы Рыб Рыбам Рыб Рыбами Рыбах",
    "Якорь Якоря Якорю Якорь Якорем Якоре",
    "Крест Креста Кресту Крест Крестом Кресте",
};

// One reading of a word. A spelling can have several: «Дом» is card 4 in the nominative and in the
// accusative.
struct Form {
    int card;
    Case grammaticalCase;
};

// Every form, also spelled with «е» for «ё», to the cards and cases it can be.
const QHash<QString, QList<Form>> &forms()
{
    static const QHash<QString, QList<Form>> table = [] {
        QHash<QString, QList<Form>> words;
        for (int card = 1; card <= 36; ++card) {
            // Rows are split at single spaces, so a doubled space would shift the cases after it.
            const QStringList cases = QString::fromUtf8(kForms[size_t(card - 1)]).split(u' ');
            for (int c = 0; c < cases.size(); ++c) {
                QString plain = cases[c];
                plain.replace(u'ё', u'е');
                for (const QString &spelling : {cases[c], plain}) {
                    QList<Form> &entry = words[spelling];
                    // A form without «ё» comes round twice with the same spelling; the check on
                    // the last entry keeps the second from being added again. «Дом» thus gets two
                    // entries, nominative and accusative, not four.
                    if (entry.isEmpty() || entry.back().card != card ||
                        entry.back().grammaticalCase != Case(c)) {
                        entry.append({card, Case(c)});
                    }
                }
            }
        }
        return words;
    }();
    return table;
}

// Gives the first card that the word names in this case, or 0 when there is none, which works
// since cards count from 1. Lookup is by exact spelling, so «дом» in lower case names no card.
int cardIn(const QString &word, Case grammaticalCase, int other = 0)
{
    for (const Form &form : forms().value(word)) {
        if (form.grammaticalCase == grammaticalCase && form.card != other) {
            return form.card;
        }
    }
    return 0;
}

// Only lines equal to one of these end a section; any other title would be read as body text of
// the section before it.
const QStringList &headings()
{
    static const QStringList names{QStringLiteral("Символ"),
                                   QStringLiteral("Ключевые слова"),
                                   QStringLiteral("Общее значение"),
                                   QStringLiteral("Любовь и отношения"),
                                   QStringLiteral("Работа и деньги"),
                                   QStringLiteral("Здоровье"),
                                   QStringLiteral("Карта как человек"),
                                   QStringLiteral("Время"),
                                   QStringLiteral("Совет"),
                                   QStringLiteral("Сильные соседи")};
    return names;
}

// A subject named this many words before «перед» or «после» still belongs to it: «Букет,
// лёгший перед Мужчиной».
constexpr int kSubjectReach = 4;

} // namespace

// Returns an empty string for a heading that is missing from the text or from headings().
QString NeighbourStatements::section(const QString &description, const QString &heading)
{
    QStringList lines;
    bool inside = false;
    for (const QString &line : description.split(QRegularExpression(QStringLiteral("\r?\n")))) {
        if (headings().contains(line.trimmed())) {
            inside = line.trimmed() == heading;
        } else if (inside) {
            lines << line;
        }
    }
    return lines.join(u'\n').trimmed();
}

QList<NeighbourStatements::Statement> NeighbourStatements::read(int card,
                                                                const QString &description)
{
    static const QRegularExpression sentenceEnd(QStringLiteral("(?<=[.!?…])\\s+|\\n+"));
    static const QRegularExpression word(QStringLiteral("\\p{L}+(?:-\\p{L}+)*"));
    QList<Statement> statements;
    for (const QString &sentence :
         section(description, QStringLiteral("Сильные соседи")).split(sentenceEnd)) {
        QStringList words;
        for (auto match = word.globalMatch(sentence); match.hasNext();) {
            words << match.next().captured();
        }
        Statement statement{sentence.trimmed(), {}, {}};
        QList<int> named;
        for (qsizetype i = 0; i < words.size(); ++i) {
            for (const Form &form : forms().value(words[i])) {
                // Between two querent cards a mention alone does not count as naming, but a
                // «перед» or «после» between them still yields a pair below.
                const bool querents = isQuerentCard(card) && isQuerentCard(form.card);
                if (form.card != card && !querents && !named.contains(form.card)) {
                    named << form.card;
                }
            }
            const QString preposition = words[i].toLower();
            const bool before = preposition == QStringLiteral("перед");
            if ((!before && preposition != QStringLiteral("после")) || i + 1 == words.size()) {
                continue;
            }
            // The card must be the very next word: an adjective in between leaves the preposition
            // without a pair.
            const int object = cardIn(words[i + 1], before ? Instrumental : Genitive);
            if (object == 0) {
                continue;
            }
            int subject = 0;
            // Searches backwards, so the nearest nominative wins. In «Букет, лёгший перед
            // Мужчиной» the word before «перед» is no card, the next one back is card 9, and the
            // pair becomes {9, 28}.
            for (qsizetype j = i - 1; j >= 0 && j >= i - kSubjectReach && subject == 0; --j) {
                subject = cardIn(words[j], Nominative, object);
            }
            // With no subject in reach the sentence is taken to speak of the described card:
            // «после Книги» on card 33 gives {26, 33}.
            if (subject == 0 && object != card) {
                subject = card;
            }
            if (subject != 0) {
                statement.pairs << (before ? Pair{subject, object} : Pair{object, subject});
            }
        }
        for (const int other : named) {
            const bool ordered =
                std::any_of(statement.pairs.cbegin(), statement.pairs.cend(),
                            [&](const Pair &p) { return p.first == other || p.second == other; });
            if (!ordered) {
                statement.unordered << other;
            }
        }
        if (!named.isEmpty() || !statement.pairs.isEmpty()) {
            statements << statement;
        }
    }
    return statements;
}

// `card` must be 1 to 36, as it indexes kForms directly. The section() called here is QString's
// own, taking the nominative before the first space.
QString NeighbourStatements::name(int card)
{
    return QString::fromUtf8(kForms[size_t(card - 1)]).section(u' ', 0, 0);
}
