// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "GeneratedJournal.h"

#include "deck/CardNames.h"

#include <QStringList>

#include <algorithm>

namespace {

// Questions as readers ask them; a spread is laid now and then with no question at all.
const QStringList kQuestions{
    QStringLiteral("Что ждёт меня на работе в этом месяце?"),
    QStringLiteral("Как сложатся отношения с сестрой?"),
    QStringLiteral("Стоит ли переезжать весной?"),
    QStringLiteral("Чего ждать от новой встречи?"),
    QStringLiteral("Как быть с деньгами до лета?"),
    QStringLiteral("Вернут ли мне долг до осени?"),
    QStringLiteral("Что мешает мне отдохнуть в отпуске?"),
    QStringLiteral("Ждать ли письма от старого друга?"),
    QStringLiteral("Как пройдёт дорога к родителям?"),
    QStringLiteral("Возьмут ли меня на новую работу?"),
    QStringLiteral("Что принесёт мне эта неделя?"),
    QStringLiteral("Как помириться с мужем после ссоры?"),
    QStringLiteral("Стоит ли брать кредит на квартиру?"),
    QStringLiteral("О чём подумать перед экзаменом?"),
    QStringLiteral("Получится ли продать дачу в этом году?"),
    QStringLiteral("Как наладить отношения с дочерью?"),
    QStringLiteral("Что ждёт нашу семью в новом году?"),
    QStringLiteral("Чем закончится спор с соседями?"),
    QStringLiteral("Где искать потерянные ключи?"),
    QStringLiteral("Можно ли доверять новому знакомому?"),
    QStringLiteral("Как сложится поездка на море?"),
    QStringLiteral("Приедут ли гости к празднику?"),
    QStringLiteral("Хватит ли денег на ремонт?"),
    QStringLiteral("Что ответить на предложение о переезде?"),
    QStringLiteral("Как сберечь то, что уже есть?"),
    QStringLiteral("Чего ещё ждать от этой зимы?"),
    QString(),
    QString(),
};

// Sentences of the notes; an entry's notes are up to three of them. A %1, %2, %3 is a number:
// the time of a call, a sum, a carriage.
const QStringList kSentences{
    QStringLiteral("Вышло почти так: письмо пришло через неделю, разговор был долгим."),
    QStringLiteral("Ничего не случилось, подожду ещё."),
    QStringLiteral("Дорога оказалась короче, чем думала; дома ждали гости."),
    QStringLiteral("Деньги вернули, хотя и не все сразу."),
    QStringLiteral("Разговор с начальником отложили до пятницы."),
    QStringLiteral("Сестра позвонила сама, впервые за месяц."),
    QStringLiteral("Карты легли спокойно, тревоги не было."),
    QStringLiteral("Всё решилось в последний день, как и говорил расклад."),
    QStringLiteral("На работе новый проект; пока непонятно, к добру ли."),
    QStringLiteral("Ходила к нотариусу, бумаги почти готовы."),
    QStringLiteral("Встреча перенеслась, но я о ней не жалею."),
    QStringLiteral("Приснилась река и лодка без вёсел."),
    QStringLiteral("Муж принёс цветы без всякого повода."),
    QStringLiteral("Долг отдали раньше, чем я ждала."),
    QStringLiteral("Поезд опоздал на два часа, зато в вагоне разговорилась с попутчицей."),
    QStringLiteral("Купили билеты на море, едем в июле."),
    QStringLiteral("Соседи извинились, спор затих."),
    QStringLiteral("Ключи нашлись в кармане старого пальто."),
    QStringLiteral("Экзамен сдан на четвёрку, учила не зря."),
    QStringLiteral("Ремонт затянулся, денег уходит больше, чем считали."),
    QStringLiteral("Дочь приехала на выходные, до ночи говорили на кухне."),
    QStringLiteral("Предложение пока не приняла: хочу ещё подумать."),
    QStringLiteral("Погода испортилась, поездку отложили."),
    QStringLiteral("Письмо от подруги из Казани, зовёт в гости."),
    QStringLiteral("На душе спокойнее, чем неделю назад."),
    QStringLiteral("Ёлку нарядили всей семьёй."),
    QStringLiteral("Всё ещё жду ответа по работе."),
    QStringLiteral("Сделала, как подсказали карты, и не пожалела."),
    QStringLiteral("Денег до зарплаты хватило, даже немного осталось."),
    QStringLiteral("Собака весь вечер не отходила от двери."),
    QStringLiteral("Созвонились в %1:%2, проговорили почти час."),
    QStringLiteral("Отложила %1 ₽ на отпуск."),
    QStringLiteral("Поезд в %1:%2, вагон %3."),
};

// What a reader writes under the card of the day, when anything.
const QStringList kDayNotes{
    QStringLiteral("Весь день думала о доме."),
    QStringLiteral("Хороший день, много успела."),
    QStringLiteral("Неожиданная встреча в магазине."),
    QStringLiteral("Пришло письмо, которого давно ждала."),
    QStringLiteral("Спокойный день, ничего особенного."),
    QStringLiteral("Устала, но довольна."),
    QStringLiteral("С утра всё валилось из рук, к вечеру наладилось."),
    QString(),
    QString(),
};

// The layouts a reader lays, the line of three the most often.
const QStringList kLayouts{
    QStringLiteral("line-3"), QStringLiteral("line-3"), QStringLiteral("line-3"),
    QStringLiteral("line-3"), QStringLiteral("line-2"), QStringLiteral("line-4"),
    QStringLiteral("line-5"), QStringLiteral("line-5"), QStringLiteral("line-7"),
    QStringLiteral("line-9"), QStringLiteral("square"), QStringLiteral("square"),
};

} // namespace

// The sentences are drawn with replacement, so one may come twice in the same notes. Only those
// with markers draw further numbers, so how far the generator moves on depends on which sentences
// come up, and a sentence added to kSentences or taken from it changes all that is drawn
// afterwards.
QString GeneratedJournal::notes()
{
    QStringList sentences;
    // From 0 to 3: about one entry in four gets no sentence, and its notes are then the empty
    // string the join gives for an empty list.
    const int count = int(m_random.bounded(4));
    for (int i = 0; i < count; ++i) {
        QString sentence = kSentences.at(int(m_random.bounded(int(kSentences.size()))));
        // The sum is told by its ₽ and tested first, because its sentence holds a %1 too and would
        // otherwise be filled as a time. The sums run from 500 to 20000 in steps of 500.
        if (sentence.contains(QStringLiteral("₽"))) {
            // Money is put by in whole hundreds.
            sentence = sentence.arg(500 * (1 + m_random.bounded(40)));
        } else if (sentence.contains(u'%')) {
            // Each arg fills the lowest marker left, so the hour (8 to 21) goes to %1 and the
            // minute to %2. The minute is padded to two digits: 9 and 5 give 9:05.
            sentence = sentence.arg(8 + m_random.bounded(14))
                           .arg(m_random.bounded(60), 2, 10, QChar(u'0'));
            // Asked for only where the marker stands: arg on a text with no marker left changes
            // nothing and prints a Qt warning. The carriage is 1 to 16.
            if (sentence.contains(QStringLiteral("%3"))) {
                sentence = sentence.arg(1 + m_random.bounded(16));
            }
        }
        sentences << sentence;
    }
    return sentences.join(u' ');
}

// The layout is drawn first, since it decides how many cards are taken.
JournalEntry GeneratedJournal::spread()
{
    JournalEntry entry;
    entry.kind = JournalEntry::Kind::Spread;
    entry.layout = kLayouts.at(int(m_random.bounded(int(kLayouts.size()))));
    // The number follows the five characters of "line-", so "line-7" gives 7 places. "square"
    // carries no number and is given its 9 here; a layout named in another way would need a case
    // of its own, as toInt gives 0 for what is not a number.
    const int places = entry.layout == QLatin1String("square") ? 9 : entry.layout.mid(5).toInt();
    QList<int> deck;
    for (int card = 1; card <= kCardCount; ++card) {
        deck << card;
    }
    // Shuffling the whole deck and taking its head keeps a card from lying twice in one spread.
    // The shuffle draws from the same generator as the rest, so the seed decides the cards too;
    // how it uses those draws is left to the standard library, so another library may lay other
    // cards for the same seed.
    std::shuffle(deck.begin(), deck.end(), m_random);
    entry.cards = deck.first(places);
    entry.dealt = m_random.bounded(2) == 0;
    // Two of the 28 are empty, so about one spread in fourteen has no question.
    entry.question = kQuestions.at(int(m_random.bounded(int(kQuestions.size()))));
    entry.notes = notes();
    return entry;
}

JournalEntry GeneratedJournal::dayCard()
{
    JournalEntry entry;
    entry.kind = JournalEntry::Kind::DayCard;
    entry.layout = QStringLiteral("day");
    // Cards are numbered from 1, while bounded counts from 0.
    entry.cards = {1 + int(m_random.bounded(kCardCount))};
    entry.dealt = true;
    // One whole note or, two times in nine, none; the question stays as the entry was made.
    entry.notes = kDayNotes.at(int(m_random.bounded(int(kDayNotes.size()))));
    return entry;
}

// The entries are made in their final order, with no sort. A further call goes on from where the
// generator stands, so it gives other entries, but its uids start again at generated-0.
QList<JournalEntry> GeneratedJournal::entries(int count, const QDateTime &newest, int years)
{
    QList<JournalEntry> entries;
    entries.reserve(count);
    // Counted in 64 bits, as 69 years of seconds no longer fit an int. Leap days are left out.
    const qint64 span = qint64(years) * 365 * 24 * 3600;
    // With 5000 entries over 10 years a step is 63072 seconds, about 17.5 hours. The max keeps a
    // count of 0 from dividing by zero.
    const qint64 step = span / std::max(1, count);
    for (int i = 0; i < count; ++i) {
        JournalEntry entry = m_random.bounded(8) == 0 ? dayCard() : spread();
        // Entry i falls from i steps back up to just short of i + 1: with a step of 63072, entry 3
        // lies 189216 to 252287 seconds back and entry 4 starts at 252288. The cast holds for
        // steps below 2^32 seconds.
        entry.uid = QStringLiteral("generated-%1").arg(i);
        // Within its own step, so that the newest stays first.
        const qint64 back = i == 0 ? 0 : i * step + qint64(m_random.bounded(quint32(step)));
        // Only the created times follow the list's order: where a step is shorter than a day, the
        // day added to modified can carry it past the created time of newer entries.
        entry.created = newest.addSecs(-back);
        // Now and then its notes added to the next day.
        entry.modified =
            i > 0 && m_random.bounded(5) == 0 ? entry.created.addDays(1) : entry.created;
        entries << entry;
    }
    return entries;
}
