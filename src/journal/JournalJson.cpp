// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "journal/JournalJson.h"

#include "core/Exception.h"
#include "deck/CardNames.h"
#include "deck/Layout.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QRegularExpression>
#include <QSet>

namespace {

constexpr const char *kFormat = "torival-journal";
constexpr int kVersion = 1;

QString kindName(JournalEntry::Kind kind)
{
    return kind == JournalEntry::Kind::DayCard ? QStringLiteral("day") : QStringLiteral("spread");
}

QString timeText(const QDateTime &time)
{
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

[[noreturn]] void refuse(const QString &why)
{
    throw Exception(QStringLiteral("Это не файл дневника: %1.").arg(why));
}

[[noreturn]] void refuseEntry(qsizetype index, const QString &why)
{
    refuse(QStringLiteral("в записи %1 %2").arg(index + 1).arg(why));
}

QString text(const QJsonObject &object, const char *key, qsizetype index, int most)
{
    const QJsonValue value = object.value(QLatin1StringView(key));
    if (!value.isString()) {
        refuseEntry(index, QStringLiteral("нет поля «%1» с текстом").arg(QLatin1StringView(key)));
    }
    const QString string = value.toString();
    if (string.size() > most) {
        refuseEntry(index, QStringLiteral("поле «%1» длиннее %2 знаков")
                               .arg(QLatin1StringView(key))
                               .arg(most));
    }
    return string;
}

QDateTime time(const QJsonObject &object, const char *key, qsizetype index)
{
    const QDateTime parsed =
        QDateTime::fromString(text(object, key, index, 64), Qt::ISODateWithMs);
    if (!parsed.isValid()) {
        refuseEntry(index, QStringLiteral("время «%1» записано не так").arg(QLatin1StringView(key)));
    }
    return parsed;
}

JournalEntry entryOf(const QJsonValue &value, qsizetype index)
{
    if (!value.isObject()) {
        refuseEntry(index, QStringLiteral("не объект"));
    }
    const QJsonObject object = value.toObject();
    JournalEntry entry;
    entry.uid = text(object, "uid", index, 64);
    static const QRegularExpression uidForm(QStringLiteral("^[0-9A-Za-z{}-]{1,64}$"));
    if (!uidForm.match(entry.uid).hasMatch()) {
        refuseEntry(index, QStringLiteral("нет имени записи (uid)"));
    }
    const QString kind = text(object, "kind", index, 16);
    if (kind == u"spread") {
        entry.kind = JournalEntry::Kind::Spread;
    } else if (kind == u"day") {
        entry.kind = JournalEntry::Kind::DayCard;
    } else {
        refuseEntry(index, QStringLiteral("неизвестный вид «%1»").arg(kind));
    }
    // A layout a later version may add is kept by its key, as it came.
    entry.layout = text(object, "layout", index, 32);
    static const QRegularExpression layoutForm(QStringLiteral("^[a-z0-9+x-]{1,32}$"));
    if (!layoutForm.match(entry.layout).hasMatch()) {
        refuseEntry(index, QStringLiteral("нет расклада"));
    }
    const QJsonValue dealt = object.value(QStringLiteral("dealt"));
    if (!dealt.isBool()) {
        refuseEntry(index, QStringLiteral("не сказано, разложены ли карты программой"));
    }
    entry.dealt = dealt.toBool();
    entry.question = text(object, "question", index, JournalJson::kMaxQuestionLength);
    entry.notes = text(object, "notes", index, JournalJson::kMaxNotesLength);
    entry.created = time(object, "created", index);
    entry.modified = time(object, "modified", index);

    const QJsonValue cards = object.value(QStringLiteral("cards"));
    if (!cards.isArray() || cards.toArray().size() > kCardCount) {
        refuseEntry(index, QStringLiteral("нет списка карт"));
    }
    QMap<int, int> byPlace;
    QSet<int> seen;
    for (const QJsonValue &card : cards.toArray()) {
        const QJsonObject laid = card.toObject();
        const int place = laid.value(QStringLiteral("place")).toInt(0);
        const int number = laid.value(QStringLiteral("number")).toInt(0);
        if (place < 1 || place > kCardCount || !isCardNumber(number) ||
            byPlace.contains(place) || seen.contains(number)) {
            refuseEntry(index, QStringLiteral("карта или её место записаны не так"));
        }
        byPlace.insert(place, number);
        seen.insert(number);
    }
    // Places follow each other from the first: a spread is laid place after place.
    int expected = 1;
    for (auto laid = byPlace.cbegin(); laid != byPlace.cend(); ++laid, ++expected) {
        if (laid.key() != expected) {
            refuseEntry(index, QStringLiteral("пропущено место %1").arg(expected));
        }
        entry.cards << laid.value();
    }
    return entry;
}

} // namespace

QByteArray JournalJson::write(const QList<JournalEntry> &entries)
{
    QJsonArray list;
    for (const JournalEntry &entry : entries) {
        QJsonArray cards;
        for (qsizetype place = 0; place < entry.cards.size(); ++place) {
            const int card = entry.cards.at(place);
            cards.append(QJsonObject{{QStringLiteral("place"), int(place + 1)},
                                     {QStringLiteral("number"), card},
                                     {QStringLiteral("name"), cardName(card)}});
        }
        QJsonObject object{
            {QStringLiteral("uid"), entry.uid},
            {QStringLiteral("kind"), kindName(entry.kind)},
            {QStringLiteral("layout"), entry.layout},
            {QStringLiteral("dealt"), entry.dealt},
            {QStringLiteral("question"), entry.question},
            {QStringLiteral("notes"), entry.notes},
            {QStringLiteral("created"), timeText(entry.created)},
            {QStringLiteral("modified"), timeText(entry.modified)},
            {QStringLiteral("cards"), cards},
        };
        if (const std::optional<Layout> layout = Layout::fromKey(entry.layout)) {
            object.insert(QStringLiteral("layoutName"), layout->name());
        }
        list.append(object);
    }
    const QJsonObject file{{QStringLiteral("format"), QLatin1StringView(kFormat)},
                           {QStringLiteral("version"), kVersion},
                           {QStringLiteral("entries"), list}};
    return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

QList<JournalEntry> JournalJson::read(const QByteArray &json)
{
    if (json.size() > kMaxFileBytes) {
        refuse(QStringLiteral("он больше %1 МБ").arg(kMaxFileBytes / (1024 * 1024)));
    }
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject()) {
        refuse(QStringLiteral("в нём не JSON"));
    }
    const QJsonObject file = document.object();
    if (file.value(QStringLiteral("format")).toString() != QLatin1StringView(kFormat)) {
        refuse(QStringLiteral("в нём нет пометки «%1»").arg(QLatin1StringView(kFormat)));
    }
    const int version = file.value(QStringLiteral("version")).toInt(0);
    if (version < 1) {
        refuse(QStringLiteral("не указана версия"));
    }
    if (version > kVersion) {
        throw Exception(QStringLiteral("Файл дневника записан более новой версией программы; "
                                       "эта версия его не прочтёт."));
    }
    const QJsonValue entries = file.value(QStringLiteral("entries"));
    if (!entries.isArray() || entries.toArray().size() > kMaxEntries) {
        refuse(QStringLiteral("в нём нет списка записей"));
    }
    QList<JournalEntry> read;
    QSet<QString> uids;
    const QJsonArray list = entries.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        JournalEntry entry = entryOf(list.at(i), i);
        if (uids.contains(entry.uid)) {
            refuseEntry(i, QStringLiteral("то же имя (uid), что у другой записи"));
        }
        uids.insert(entry.uid);
        read << entry;
    }
    return read;
}
