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

#include <cmath>
#include <utility>

namespace {

// Writes journal entries and study answers as one JSON document, and reads such a document back
// with every field it uses checked. read() goes from the outside in: size, syntax, format mark,
// version, then each entry and answer through entryOf() and reviewOf(), which rely on the small
// field readers. The first thing found wrong throws an Exception, for an entry or answer naming
// its number, so a caller gets the whole contents or none. write() checks nothing itself, and what
// it writes must stay within what read() accepts.
constexpr const char *kFormat = "torival-journal";
// The version written, and the highest one read. Files of version 1 have no list of answers; a
// change that older readers would misunderstand needs a higher number here.
constexpr int kVersion = 2;

// These words are stored in files and compared in entryOf(), so both places must change together.
QString kindName(JournalEntry::Kind kind)
{
    return kind == JournalEntry::Kind::DayCard ? QStringLiteral("day") : QStringLiteral("spread");
}

QString timeText(const QDateTime &time)
{
    // Qt writes no offset for a time in local time, and the text would then mean another moment in
    // another zone. Fixing the offset first gives, for instance, "2027-01-04T10:15:00.000+03:00".
    return time.toOffsetFromUtc(time.offsetFromUtc()).toString(Qt::ISODateWithMs);
}

// Puts the sentence around `why` and ends it with a full stop, so callers pass a fragment without
// one.
[[noreturn]] void refuse(const QString &why)
{
    throw Exception(QStringLiteral("Это не файл дневника: %1.").arg(why));
}

// Where in the file something is wrong: «в записи 3», «в ответе учёбы 12».
QString entryAt(qsizetype index)
{
    return QStringLiteral("в записи %1").arg(index + 1);
}

QString reviewAt(qsizetype index)
{
    return QStringLiteral("в ответе учёбы %1").arg(index + 1);
}

[[noreturn]] void refuseAt(const QString &where, const QString &why)
{
    refuse(where + u' ' + why);
}

// A missing field and one of another type are refused alike, but an empty string passes; callers
// that need content check its form themselves. The length is counted in UTF-16 units, as QString
// counts it.
QString text(const QJsonObject &object, const char *key, const QString &where, int most)
{
    const QJsonValue value = object.value(QLatin1StringView(key));
    if (!value.isString()) {
        refuseAt(where, QStringLiteral("нет поля «%1» с текстом").arg(QLatin1StringView(key)));
    }
    const QString string = value.toString();
    if (string.size() > most) {
        refuseAt(
            where,
            QStringLiteral("поле «%1» длиннее %2 знаков").arg(QLatin1StringView(key)).arg(most));
    }
    return string;
}

// A time without an offset is valid here and is taken as local. reviewOf() refuses such a time
// afterwards, while entryOf() accepts it.
QDateTime time(const QJsonObject &object, const char *key, const QString &where)
{
    const QDateTime parsed = QDateTime::fromString(text(object, key, where, 64), Qt::ISODateWithMs);
    if (!parsed.isValid()) {
        refuseAt(where, QStringLiteral("время «%1» записано не так").arg(QLatin1StringView(key)));
    }
    return parsed;
}

// A whole number from `least` to `most`; a number with a fraction, or none, is refused.
int number(const QJsonObject &object, const char *key, const QString &where, int least, int most,
           const QString &what)
{
    const QJsonValue value = object.value(QLatin1StringView(key));
    const double given = value.toDouble(-1);
    // JSON has only one kind of number, so 3.0 is taken as 3, while 3.5 differs from its floor and
    // is refused. The range is tested before the conversion below, because converting a double
    // that does not fit an int is undefined.
    if (!value.isDouble() || given != std::floor(given) || given < least || given > most) {
        refuseAt(where, QStringLiteral("%1 (поле «%2») — не целое число от %3 до %4")
                            .arg(what, QLatin1StringView(key))
                            .arg(least)
                            .arg(most));
    }
    return int(given);
}

// Builds an entry from one element of the list, or throws with its number counted from 1. The id
// stays 0, since a file carries only the uid.
JournalEntry entryOf(const QJsonValue &value, qsizetype index)
{
    const QString where = entryAt(index);
    if (!value.isObject()) {
        refuseAt(where, QStringLiteral("не объект"));
    }
    const QJsonObject object = value.toObject();
    JournalEntry entry;
    entry.uid = text(object, "uid", where, 64);
    static const QRegularExpression uidForm(QStringLiteral("^[0-9A-Za-z{}-]{1,64}$"));
    // An empty uid gets through text() and is stopped here, as the pattern asks for at least one
    // character.
    if (!uidForm.match(entry.uid).hasMatch()) {
        refuseAt(where, QStringLiteral("нет имени записи (uid)"));
    }
    const QString kind = text(object, "kind", where, 16);
    if (kind == u"spread") {
        entry.kind = JournalEntry::Kind::Spread;
    } else if (kind == u"day") {
        entry.kind = JournalEntry::Kind::DayCard;
    } else {
        refuseAt(where, QStringLiteral("неизвестный вид «%1»").arg(kind));
    }
    // A layout a later version may add is kept by its key, as it came.
    entry.layout = text(object, "layout", where, 32);
    static const QRegularExpression layoutForm(QStringLiteral("^[a-z0-9+x-]{1,32}$"));
    if (!layoutForm.match(entry.layout).hasMatch()) {
        refuseAt(where, QStringLiteral("нет расклада"));
    }
    const QJsonValue dealt = object.value(QStringLiteral("dealt"));
    if (!dealt.isBool()) {
        refuseAt(where, QStringLiteral("не сказано, разложены ли карты программой"));
    }
    entry.dealt = dealt.toBool();
    entry.question = text(object, "question", where, JournalJson::kMaxQuestionLength);
    entry.notes = text(object, "notes", where, JournalJson::kMaxNotesLength);
    entry.created = time(object, "created", where);
    entry.modified = time(object, "modified", where);

    const QJsonValue cards = object.value(QStringLiteral("cards"));
    // No card may lie twice, so a list longer than the deck cannot be right. An empty list is
    // accepted and gives an entry without cards.
    if (!cards.isArray() || cards.toArray().size() > kCardCount) {
        refuseAt(where, QStringLiteral("нет списка карт"));
    }
    QMap<int, int> byPlace;
    QSet<int> seen;
    for (const QJsonValue &card : cards.toArray()) {
        const QJsonObject laid = card.toObject();
        // toInt(0) turns a missing, fractional or non-numeric place into 0, which the test below
        // refuses. An element that is no object becomes an empty one and fails in the same way.
        const int place = laid.value(QStringLiteral("place")).toInt(0);
        const int number = laid.value(QStringLiteral("number")).toInt(0);
        if (place < 1 || place > kCardCount || !isCardNumber(number) || byPlace.contains(place) ||
            seen.contains(number)) {
            refuseAt(where, QStringLiteral("карта или её место записаны не так"));
        }
        byPlace.insert(place, number);
        seen.insert(number);
    }
    // Places follow each other from the first: a spread is laid place after place.
    int expected = 1;
    // The map is sorted by place, so cards may come in any order in the file: places 2, 1, 3 are
    // read as 1, 2, 3. Places 1 and 3 fail at the second step, where 2 is expected and 3 is found.
    // This lets the list of cards do without stored places.
    for (auto laid = byPlace.cbegin(); laid != byPlace.cend(); ++laid, ++expected) {
        if (laid.key() != expected) {
            refuseAt(where, QStringLiteral("пропущено место %1").arg(expected));
        }
        entry.cards << laid.value();
    }
    return entry;
}

JournalReview reviewOf(const QJsonValue &value, qsizetype index)
{
    const QString where = reviewAt(index);
    if (!value.isObject()) {
        refuseAt(where, QStringLiteral("не объект"));
    }
    const QJsonObject object = value.toObject();
    JournalReview review;
    review.question = text(object, "question", where, 32);
    // The key is checked in full because the length limit alone would let any short text become a
    // question.
    if (!JournalJson::isQuestionKey(review.question)) {
        refuseAt(where, QStringLiteral("вопрос «%1» назван не так").arg(review.question));
    }
    review.time = time(object, "time", where);
    // A time without its offset would be read in whatever zone the reader is in.
    if (review.time.timeSpec() == Qt::LocalTime) {
        refuseAt(where, QStringLiteral("у времени не указано смещение от UTC"));
    }
    review.grade = number(object, "grade", where, 1, 4, QStringLiteral("оценка"));
    review.elapsedDays = number(object, "elapsedDays", where, 0, JournalJson::kMaxElapsedDays,
                                QStringLiteral("число дней с предыдущего ответа"));
    review.answerMs = number(object, "answerMs", where, 0, JournalJson::kMaxAnswerMs,
                             QStringLiteral("время ответа в миллисекундах"));
    return review;
}

} // namespace

QByteArray JournalJson::write(const QList<JournalEntry> &entries,
                              const QList<JournalReview> &reviews)
{
    QJsonArray list;
    for (const JournalEntry &entry : entries) {
        QJsonArray cards;
        for (qsizetype place = 0; place < entry.cards.size(); ++place) {
            const int card = entry.cards.at(place);
            // Places count from 1 in the file and from 0 in the list. The card's name is there for
            // people reading the file; entryOf() goes by the number alone.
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
        // A layout whose key is not known here is still written by its key, only without a name.
        // The name is not read back.
        if (const std::optional<Layout> layout = Layout::fromKey(entry.layout)) {
            object.insert(QStringLiteral("layoutName"), layout->name());
        }
        list.append(object);
    }
    QJsonArray answers;
    for (const JournalReview &review : reviews) {
        answers.append(QJsonObject{{QStringLiteral("question"), review.question},
                                   {QStringLiteral("time"), timeText(review.time.toLocalTime())},
                                   {QStringLiteral("grade"), review.grade},
                                   {QStringLiteral("elapsedDays"), review.elapsedDays},
                                   {QStringLiteral("answerMs"), review.answerMs}});
    }
    const QJsonObject file{{QStringLiteral("format"), QLatin1StringView(kFormat)},
                           {QStringLiteral("version"), kVersion},
                           {QStringLiteral("entries"), list},
                           {QStringLiteral("reviews"), answers}};
    return QJsonDocument(file).toJson(QJsonDocument::Indented);
}

JournalJson::Contents JournalJson::read(const QByteArray &json)
{
    // Comes before parsing, so that an oversized file costs no memory for its JSON tree.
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
    // A version that is missing, fractional or not a number becomes 0 and is refused below. It is
    // settled before the lists are looked at, because it decides which of them must be there.
    const int version = file.value(QStringLiteral("version")).toInt(0);
    if (version < 1) {
        refuse(QStringLiteral("не указана версия"));
    }
    if (version > kVersion) {
        // Thrown directly, since refuse() would say that this is no journal file, which is untrue
        // of a newer one.
        throw Exception(QStringLiteral("Файл дневника записан более новой версией программы; "
                                       "эта версия его не прочтёт."));
    }
    const QJsonValue entries = file.value(QStringLiteral("entries"));
    if (!entries.isArray() || entries.toArray().size() > kMaxEntries) {
        refuse(QStringLiteral("в нём нет списка записей"));
    }
    Contents read;
    QSet<QString> uids;
    const QJsonArray list = entries.toArray();
    for (qsizetype i = 0; i < list.size(); ++i) {
        JournalEntry entry = entryOf(list.at(i), i);
        // Entries are told apart by uid, so two with the same one could not both be merged into a
        // journal.
        if (uids.contains(entry.uid)) {
            refuseAt(entryAt(i), QStringLiteral("то же имя (uid), что у другой записи"));
        }
        uids.insert(entry.uid);
        read.entries << entry;
    }
    // Version 1 ends here with no answers, and a "reviews" field in such a file is ignored. From
    // version 2 on the list is required, even if empty.
    if (version < 2) {
        return read;
    }

    const QJsonValue reviews = file.value(QStringLiteral("reviews"));
    if (!reviews.isArray()) {
        refuse(QStringLiteral("в нём нет списка ответов учёбы"));
    }
    const QJsonArray answers = reviews.toArray();
    if (answers.size() > kMaxReviews) {
        refuse(QStringLiteral("в нём больше %1 ответов учёбы").arg(kMaxReviews));
    }
    // The time is compared as milliseconds since the epoch, so 10:00+03:00 and 07:00Z on the same
    // day count as one moment. The study_review table has the same rule in its UNIQUE (question,
    // reviewed).
    QSet<std::pair<QString, qint64>> given;
    read.reviews.reserve(answers.size());
    for (qsizetype i = 0; i < answers.size(); ++i) {
        const JournalReview review = reviewOf(answers.at(i), i);
        // An answer is known by its question and its time: the same one twice is no copy of a
        // journal.
        const std::pair<QString, qint64> known{review.question, review.time.toMSecsSinceEpoch()};
        if (given.contains(known)) {
            refuseAt(reviewAt(i), QStringLiteral("тот же вопрос и то же время, что у другого "
                                                 "ответа"));
        }
        given.insert(known);
        read.reviews << review;
    }
    return read;
}

// Accepts 1 to 16 small Latin letters, a slash, 1 to 4 digits and, if wanted, a hyphen with 1 to 4
// more digits. For "card/12" the letters end at 4 and the digits at 7, the key's length, so it
// passes. In "card/12345" the digits stop at 9 of 10 characters, and it fails.
bool JournalJson::isQuestionKey(QStringView key)
{
    // A run of 1 to `most` characters from `at` for which `fits` holds; where it ends.
    const auto run = [&](qsizetype at, qsizetype most, auto fits) {
        qsizetype end = at;
        while (end < key.size() && end - at < most && fits(key[end].unicode())) {
            ++end;
        }
        return end > at ? end : qsizetype(-1);
    };
    const auto letter = [](char16_t c) { return c >= u'a' && c <= u'z'; };
    const auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
    qsizetype at = run(0, 16, letter);
    if (at < 0 || at >= key.size() || key[at] != u'/') {
        return false;
    }
    at = run(at + 1, 4, digit);
    // The test for a positive `at` keeps a failed run, which gives -1, from being used as an
    // index.
    if (at > 0 && at < key.size() && key[at] == u'-') {
        at = run(at + 1, 4, digit);
    }
    // Nothing may follow the last run. A failed run leaves -1, which equals no length, so "card/"
    // and "card/12-" are refused here too.
    return at == key.size();
}
