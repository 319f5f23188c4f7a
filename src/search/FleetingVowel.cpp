// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#include "search/FleetingVowel.h"

namespace {

bool isVowel(QChar c)
{
    return QStringView(u"аеиоуыэюя").contains(c);
}

bool isConsonant(QChar c)
{
    return QStringView(u"бвгджзклмнпрстфхцчшщ").contains(c);
}

// The vowel and consonant a stem with a fleeting vowel ends in.
bool fleetingEnding(QChar vowel, QChar consonant)
{
    static const QStringList endings =
        QStringLiteral("ок ек ец ен он ел ол ер ег ем ов").split(u' ');
    const QChar ending[] = {vowel, consonant};
    return endings.contains(QStringView(ending, 2));
}

// What stands before the vowel keeps a vowel of its own: «сон» and «сна» are left alone, a
// stem of one syllable being too short to tell a dropped vowel from another word.
bool hasVowel(QStringView part)
{
    for (const QChar c : part) {
        if (isVowel(c)) {
            return true;
        }
    }
    return false;
}

} // namespace

QStringList FleetingVowel::dropped(const QString &stem)
{
    if (stem.size() < 3) {
        return {};
    }
    const QString before = stem.first(stem.size() - 2);
    const QChar vowel = stem[stem.size() - 2];
    const QChar consonant = stem.back();
    if (!fleetingEnding(vowel, consonant) || !hasVowel(before)) {
        return {};
    }
    if (isConsonant(before.back())) {
        return {before + consonant, before + u'ь' + consonant};
    }
    if (isVowel(before.back())) {
        return {before + u'й' + consonant};
    }
    return {};
}

QStringList FleetingVowel::restored(const QString &stem)
{
    if (stem.size() < 3 || !isConsonant(stem.back())) {
        return {};
    }
    const QChar consonant = stem.back();
    const QChar between = stem[stem.size() - 2];
    QString before;
    if (between == u'ь' || between == u'й') {
        before = stem.first(stem.size() - 2);
        if (before.isEmpty() ||
            !(between == u'ь' ? isConsonant(before.back()) : isVowel(before.back()))) {
            return {};
        }
    } else if (isConsonant(between)) {
        before = stem.first(stem.size() - 1);
    } else {
        return {};
    }
    if (!hasVowel(before)) {
        return {};
    }
    QStringList found;
    for (const QChar vowel : {QChar(u'е'), QChar(u'о')}) {
        if (fleetingEnding(vowel, consonant)) {
            found << before + vowel + consonant;
        }
    }
    return found;
}

bool FleetingVowel::shownIn(QStringView word, QStringView stem)
{
    return word == stem ||
           (word.size() == stem.size() + 1 && word.startsWith(stem) && word.back() == u'ь');
}
