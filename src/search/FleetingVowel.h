// SPDX-FileCopyrightText: 2026 The Torival developers
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

// The fleeting vowel (беглая гласная) the stemmer does not see: «денег» and «деньги» stem to
// «денег» and «деньг», «отец» and «отца» to «отец» and «отц». A stem ending in «е» or «о»
// and one consonant may lose that vowel in its other forms, a soft sign or «й» sometimes
// taking its place. Only the endings where Russian drops a vowel in words of the texts count
// (-ок, -ек, -ец, -ен, -он, -ел, -ол, -ер, -ег, -ем, -ов), so that «город» stays apart from
// «гордый» and «почёт» from «почта»; the caller links a stem with the vowel only when a word
// of it ends where the stem ends (or in a soft sign), since the vowel shows only there.
namespace FleetingVowel {

// Whether a word shows the fleeting vowel its stem may have: it ends where the stem ends
// («денег»), or in a soft sign («камень»); elsewhere an ending takes the vowel's place.
bool shownIn(QStringView word, QStringView stem);

// The stems «денег» («отец», «боец») may have without its vowel: «деньг», «денг» («отц»,
// «отьц»; «бойц»). None when the stem does not end as such a vowel can.
QStringList dropped(const QString &stem);

// The stems with the vowel that a stem without it may come from: «деньг» → «денег», «деног»;
// exactly the stems whose dropped() holds it.
QStringList restored(const QString &stem);

} // namespace FleetingVowel
