// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "deck/CardNames.h"

#include <QtGlobal>

// Looks up the Russian texts shown for a card number: its name, its genitive, a padded list entry
// and a title. Both tables follow deck order and must stay in step, since card n is read from
// index n - 1 in each: card 28 is index 27, «Мужчина».
const std::array<const char *, kCardCount> CardNames = {
    "Всадник", "Клевер", "Корабль", "Дом",          "Дерево",  "Тучи",     "Змея",    "Гроб",
    "Букет",   "Коса",   "Метла",   "Совы (Птицы)", "Ребенок", "Лиса",     "Медведь", "Звёзды",
    "Аист",    "Собака", "Башня",   "Сад (Парк)",   "Гора",    "Развилка", "Крысы",   "Сердце",
    "Кольцо",  "Книга",  "Письмо",  "Мужчина",      "Женщина", "Лилии",    "Солнце",  "Луна",
    "Ключ",    "Рыбы",   "Якорь",   "Крест",
};

QString cardName(int n)
{
    // The caller must keep n within 1 to 36: the assertion is gone from a release build, and the
    // array's own operator[] need not check the index.
    Q_ASSERT(isCardNumber(n));
    return QString::fromUtf8(CardNames[size_t(n - 1)]);
}

QString cardNameGenitive(int n)
{
    static constexpr std::array<const char *, kCardCount> genitives = {
        "Всадника", "Клевера",      "Корабля", "Дома",     "Дерева",  "Туч",
        "Змеи",     "Гроба",        "Букета",  "Косы",     "Метлы",   "Сов (Птиц)",
        "Ребенка",  "Лисы",         "Медведя", "Звёзд",    "Аиста",   "Собаки",
        "Башни",    "Сада (Парка)", "Горы",    "Развилки", "Крыс",    "Сердца",
        "Кольца",   "Книги",        "Письма",  "Мужчины",  "Женщины", "Лилий",
        "Солнца",   "Луны",         "Ключа",   "Рыб",      "Якоря",   "Креста",
    };
    Q_ASSERT(isCardNumber(n));
    return QString::fromUtf8(genitives[size_t(n - 1)]);
}

QString cardEntry(int n)
{
    return QString::number(n).leftJustified(4, u' ') + cardName(n);
}

QString cardTitle(int n)
{
    const QString card = QStringLiteral("Карта %1").arg(n);
    // The number is tested before cardName is called, since that function asserts on a number such
    // as 0.
    return isCardNumber(n) ? QStringLiteral("%1 — %2").arg(card, cardName(n)) : card;
}
